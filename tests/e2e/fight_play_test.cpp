// A fight played through the real program, headless, by a script as a
// person would play it: walk with the stick, hold and release a skill,
// transform, dash and buy a refill; the store dump and the log tell what
// the fight did.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs the program with arguments (no shell), its output into `log`; the exit code.
int runProgram(std::vector<std::string> argv, const fs::path& log) {
  argv.insert(argv.begin(), VELDRUN_PROGRAM);
  std::vector<std::string> envStore{"SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
  std::vector<char*> env, args;
  for (auto& s : envStore) env.push_back(s.data());
  env.push_back(nullptr);
  for (auto& s : argv) args.push_back(s.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&files);
  if (err != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct FightPlay : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("veldrun_fightplay_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }
};

TEST_F(FightPlay, AScriptedStoryFightWalksCastsTransformsDashesAndBuysARefill) {
  // Hero 3 against opponent 5, after the tutorial, before any defeat.
  std::ofstream(dir / "data" / "prefs.json")
      << R"({"format":"veldrun-store","version":1,"values":{"":{"text":"storyPlay"},"isTut":{"text":"false"},)"
         R"("idHero":{"int":3},"idEnemy":{"int":5},"firstNotEnoughMana":{"int":0},"keygold":{"int":5000}}})";
  std::ofstream(dir / "play.json") << R"([{"wait": 5},
    {"joystick": [1, 0]}, {"wait": 0.4}, {"joystickRelease": true},
    {"hold": "btnSkill1"}, {"wait": 1.2}, {"release": "btnSkill1"}, {"wait": 1},
    {"tap": "btnMetaHuman"}, {"wait": 0.7},
    {"tap": "btnSkill4"}, {"wait": 1},
    {"tap": "btnRegenHealth"}, {"wait": 0.3}])";
  const int code = runProgram({"--headless", "--data-dir", (dir / "data").string(), "--scene", "GamePlay", "--script",
                               (dir / "play.json").string(), "--dump-store", (dir / "out.json").string()},
                              dir / "run.log");
  const std::string output = readAll(dir / "run.log");
  ASSERT_EQ(code, 0) << output;
  const nlohmann::json doc = nlohmann::json::parse(readAll(dir / "out.json"), nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << output;
  const nlohmann::json& values = doc["values"];
  // The refill cost its 2000 gold and was saved at once.
  EXPECT_EQ(values["keygold"].value("int", -1), 3000) << output;
  // The first transformation before any defeat marks itself.
  ASSERT_TRUE(values.contains("firstTransform")) << output;
  EXPECT_EQ(values["firstTransform"].value("int", -1), 1);
  // The refill logs the hero's health, which it never lowers: a full hero stays at its full 500.
  const std::string log = readAll(dir / "data" / "veldrun.log");
  EXPECT_NE(log.find(" s] 500\n"), std::string::npos) << log;
  EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
}

}  // namespace
