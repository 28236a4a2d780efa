// The real program, headless, plays a story fight against the last story
// opponent with a script in which the hero only walks and strikes: the
// opponent fights until a knockout, the result pop-up writes the store, and
// two runs with the same seed and script leave the same store.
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

struct Outcome {
  int exitCode = -1;
  std::string output;
};

// The program with arguments, no shell; stdout and stderr into `outputFile`.
Outcome launch(std::vector<std::string> args, const fs::path& outputFile) {
  args.insert(args.begin(), VELDRUN_PROGRAM);
  std::vector<std::string> envStore{"SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
  std::vector<char*> env, argv;
  for (auto& s : envStore) env.push_back(s.data());
  env.push_back(nullptr);
  for (auto& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  Outcome r;
  const int err = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&files);
  if (err != 0) {
    r.output = std::string("cannot start the program: ") + std::strerror(err);
    return r;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(outputFile);
  std::stringstream ss;
  ss << in.rdbuf();
  r.output = ss.str();
  return r;
}

nlohmann::json values(const fs::path& dump) {
  std::ifstream in(dump);
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  return doc.is_object() && doc.contains("values") ? doc["values"] : nlohmann::json::object();
}

int storedInt(const nlohmann::json& v, const std::string& key) { return v.contains(key) ? v[key].value("int", -1) : 0; }

constexpr int kStartGold = 1000;

// A story fight of hero 0, weakened to 120 health, against opponent 20 (the
// quickest and hardest), so that a knockout comes well inside the round.
void writeStore(const fs::path& dataDir) {
  fs::create_directories(dataDir);
  std::ofstream(dataDir / "prefs.json")
      << R"({"format":"veldrun-store","version":1,"values":{"":{"text":"storyPlay"},"isTut":{"text":"false"},)"
         R"("idHero":{"int":0},"idEnemy":{"int":20},"charHealth0":{"float":120},"charhealthDefault0":{"float":120},)"
         R"("keygold":{"int":)"
      << kStartGold << "}}}";
}

// Waits out the fade-in and the banner, then walks toward the opponent and
// strikes, again and again, for 72 s of play: the whole script (79 s) ends
// before the round's time-out (4.6 s of fade-in and banner, then 90 s).
std::string walkAndStrikeScript() {
  std::string s = R"([{"wait": 5})";
  for (int i = 0; i < 45; ++i) {
    s += R"(, {"joystick": [1, 0]}, {"wait": 0.6}, {"joystickRelease": true})";
    s += R"(, {"tap": "Canvas/HUD/Controls/btnDame"}, {"wait": 0.8})";
    s += R"(, {"joystick": [-1, 0]}, {"wait": 0.2}, {"joystickRelease": true})";
  }
  s += R"(, {"wait": 2}])";
  return s;
}

class OpponentFightProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("veldrun_opponent_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "fight.json") << walkAndStrikeScript();
    // The seed, when the program takes one; otherwise its random source starts from its fixed seed.
    const Outcome help = launch({"--help"}, dir_ / "help.txt");
    if (help.output.find("--seed") != std::string::npos) seed_ = {"--seed", "4242"};
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  Outcome play(const std::string& name) {
    const fs::path data = dir_ / name;
    writeStore(data);
    // The program opens the menu first; the stored hand-over names the fight.
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  "GamePlay",
                                  "--data-dir",
                                  data.string(),
                                  "--script",
                                  (dir_ / "fight.json").string(),
                                  "--dump-store",
                                  (dir_ / (name + ".json")).string()};
    args.insert(args.end(), seed_.begin(), seed_.end());
    return launch(args, dir_ / (name + ".log"));
  }
  fs::path dir_;
  std::vector<std::string> seed_;
};

TEST_F(OpponentFightProgram, FightEndsInAKnockoutAndReplaysTheSame) {
  const Outcome first = play("first");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const nlohmann::json a = values(dir_ / "first.json");
  ASSERT_FALSE(a.empty()) << first.output;
  // The script ends before the round's clock runs out: only a knockout opens a result pop-up so soon.
  EXPECT_EQ(storedInt(a, "countCheckRate"), 1) << a.dump(1);
  const int gold = storedInt(a, "keygold") - kStartGold;
  if (storedInt(a, "countLose") == 1) {
    // The opponent knocked the hero out: the defeat pop-up's consolation gold.
    EXPECT_GE(gold, 300);
    EXPECT_LE(gold, 999);
    EXPECT_EQ(storedInt(a, "firstLose"), 1);
    EXPECT_EQ(storedInt(a, "rated"), 1);
  } else {
    // The hero won: opponent 20's first-victory gold, and the ladder stays at the last opponent.
    EXPECT_EQ(gold, 39500) << a.dump(1);
    EXPECT_EQ(storedInt(a, "idEnemy"), 20);
    EXPECT_EQ(storedInt(a, "mission2"), 1);
  }

  const Outcome second = play("second");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const nlohmann::json b = values(dir_ / "second.json");
  EXPECT_EQ(a, b) << "the same seed and script gave another store";
}

}  // namespace
