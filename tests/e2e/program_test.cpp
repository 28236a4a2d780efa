// The built veldrun program run as a person or CI would: headless with a
// script and a store dump, and, when xvfb-run is present, in a window on a
// virtual display with screenshots before and after a scripted tap.
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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
  std::string output;  // stdout and stderr together
};

// Runs a program with arguments (no shell); `extraEnv` entries ("NAME=value") replace inherited ones.
Outcome run(const std::vector<std::string>& argv, const fs::path& outputFile, const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> envStore(extraEnv);
  const auto overridden = [&](const char* entry) {
    for (const std::string& x : extraEnv)
      if (std::strncmp(entry, x.c_str(), x.find('=') + 1) == 0) return true;
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!overridden(*e)) envStore.emplace_back(*e);
  std::vector<char*> env, args;
  for (auto& s : envStore) env.push_back(s.data());
  env.push_back(nullptr);
  std::vector<std::string> argStore(argv);
  for (auto& s : argStore) args.push_back(s.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  Outcome r;
  const int err = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&files);
  if (err != 0) {
    r.output = std::string("cannot start ") + argv[0] + ": " + std::strerror(err);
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

bool onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / name).c_str(), X_OK) == 0) return true;
  return false;
}

std::optional<nlohmann::json> readJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  return nlohmann::json::parse(in, nullptr, false);
}

// An int of a store dump: 0 when absent, nothing when the dump is unreadable.
std::optional<int> storedInt(const fs::path& dump, const std::string& key) {
  auto doc = readJson(dump);
  if (!doc || doc->is_discarded()) return std::nullopt;
  const auto& v = (*doc)["values"];
  if (!v.contains(key)) return 0;
  return v[key].value("int", -1);
}

std::optional<int> storedTaps(const fs::path& dump) { return storedInt(dump, "showcase_taps"); }

struct Rgba {
  int width = 0, height = 0;
  std::vector<unsigned char> px;
};

std::optional<Rgba> readPng(const fs::path& file) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) return std::nullopt;
  img.format = PNG_FORMAT_RGBA;
  Rgba out;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.px.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.px.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  return out;
}

// Pixels inside the box whose colour differs clearly between the images.
int changedPixels(const Rgba& a, const Rgba& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.px[i + c] - b.px[i + c]));
      if (d > 48) ++n;
    }
  return n;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("veldrun_e2e_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  fs::path write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p;
  }
  Outcome veldrun(std::vector<std::string> args, const std::string& log, bool windowed = false) {
    args.insert(args.begin(), VELDRUN_PROGRAM);
    if (windowed) args.insert(args.begin(), {"xvfb-run", "-a"});
    // No sound device is needed, and none is disturbed.
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    // SDL's video stack (D-Bus, X11, Mesa) keeps allocations to the end that
    // LeakSanitizer reports in sanitizer builds; the headless runs and the
    // offscreen drawer tests keep leak checking on for our own code.
    if (windowed) {
      const char* asan = std::getenv("ASAN_OPTIONS");
      env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    }
    return run(args, dir_ / log, env);
  }
  fs::path dir_;
};

const char* kTapScript = R"([{"wait": 0.3}, {"tap": "Canvas/Counter/TapButton"}, {"wait": 0.2}])";

// A story fight paused and left for the menu, then the menu's way back in:
// the fight counts both matches and marks the way home.
TEST_F(Program, FightLeftThroughThePauseMenuAndStartedAgain) {
  fs::create_directories(dir_ / "data");
  {
    std::ofstream store(dir_ / "data" / "prefs.json");
    store << R"({"format":"veldrun-store","version":1,"values":{"":{"text":"storyPlay"},"isTut":{"text":"false"},)"
             R"("idHero":{"int":3},"idEnemy":{"int":2},"firstLose":{"int":1}}})";
  }
  const fs::path script = write("leave.json", R"([{"wait": 5},
    {"tap": "Canvas/HUD/TopBar/btnPause"}, {"wait": 0.3},
    {"tap": "Canvas/HUD/pn_POPUP/PopupPause/btnHome"}, {"wait": 0.3},
    {"tap": "Canvas/HUD/pn_POPUP/PopupLeave/btnYes"}, {"wait": 1.5},
    {"tap": "Canvas/btnFight"}, {"wait": 1}])");
  const Outcome r = veldrun({"--headless", "--data-dir", (dir_ / "data").string(), "--script", script.string(),
                             "--dump-store", (dir_ / "out.json").string()},
                            "leave.log");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(storedInt(dir_ / "out.json", "countMatch"), 2) << r.output;
  EXPECT_EQ(storedInt(dir_ / "out.json", "nextfightplay"), 0);
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.json"));
}

TEST_F(Program, HeadlessScriptedTapWritesTheStore) {
  const fs::path script = write("tap.json", kTapScript);
  const Outcome r = veldrun({"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script",
                         script.string(), "--dump-store", (dir_ / "out.json").string()},
                        "headless.log");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(storedTaps(dir_ / "out.json"), 1);
  // The orderly quit saved the store in the data folder too.
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.json"));
}

TEST_F(Program, HeadlessRunWithoutTapLeavesTheStoreEmpty) {
  const fs::path script = write("wait.json", R"([{"wait": 0.6}])");
  const Outcome r = veldrun({"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script",
                         script.string(), "--dump-store", (dir_ / "out.json").string()},
                        "headless.log");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(storedTaps(dir_ / "out.json"), 0);
}

TEST_F(Program, MalformedScriptNamesFileAndActionAndRunsNothing) {
  const fs::path script = write("bad.json", R"([{"wait": 0.1}, {"tap": 7}])");
  const Outcome r = veldrun({"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script",
                         script.string(), "--dump-store", (dir_ / "out.json").string()},
                        "bad.log");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find(script.string()), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("action [1]"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "out.json"));
  EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST_F(Program, ScriptTappingAMissingObjectFails) {
  const fs::path script = write("missing.json", R"([{"tap": "Canvas/NoSuchButton"}])");
  const Outcome r = veldrun({"--headless", "--scene", "Showcase", "--data-dir", (dir_ / "data").string(), "--script",
                         script.string()},
                        "missing.log");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("Canvas/NoSuchButton"), std::string::npos) << r.output;
}

TEST_F(Program, WindowShowsTheTapInTheLabel) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path script = write("tap.json", kTapScript);
  const fs::path before = dir_ / "before.png", after = dir_ / "after.png";
  const Outcome a = veldrun({"--scene", "Showcase", "--data-dir", (dir_ / "data1").string(), "--screenshot", before.string(),
                         "--seconds", "1"},
                        "before.log", true);
  ASSERT_EQ(a.exitCode, 0) << a.output;
  const Outcome b = veldrun({"--scene", "Showcase", "--data-dir", (dir_ / "data2").string(), "--script", script.string(),
                         "--screenshot", after.string(), "--seconds", "1", "--dump-store", (dir_ / "out.json").string()},
                        "after.log", true);
  ASSERT_EQ(b.exitCode, 0) << b.output;
  EXPECT_EQ(storedTaps(dir_ / "out.json"), 1);

  const auto p = readPng(before), q = readPng(after);
  ASSERT_TRUE(p && q);
  ASSERT_EQ(p->width, 1280);
  ASSERT_EQ(p->height, 720);
  ASSERT_EQ(q->width, p->width);
  ASSERT_EQ(q->height, p->height);
  // The label ("Taps: 0" then "Taps: 1") sits on its panel at (640, 470).
  EXPECT_GT(changedPixels(*p, *q, 440, 435, 840, 505), 300);
  // The title above stays as it was: the change is the label's, not noise.
  EXPECT_LT(changedPixels(*p, *q, 400, 10, 880, 58), 20);
}

}  // namespace

namespace {

// A packaged table with a hole stops the program at start with one line
// naming the file, the row and the field, and leaves saved progress alone.
TEST_F(Program, BrokenPackagedTableStopsTheStartNamingFileRowAndField) {
  const fs::path assets = dir_ / "assets";
  fs::copy(fs::path(VELDRUN_BINARY_DIR) / "assets", assets, fs::copy_options::recursive);
  std::string table;
  {
    std::ifstream in(assets / "datagame.json");
    table.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string field = "\"nameskill1\"";
  const auto at = table.find(field);
  ASSERT_NE(at, std::string::npos);
  table.replace(at, field.size(), "\"nameskillX\"");  // the first hero row loses the field
  std::ofstream(assets / "datagame.json") << table;
  const Outcome r = veldrun({"--headless", "--frames", "5", "--assets", assets.string(), "--data-dir",
                             (dir_ / "data").string()},
                            "broken.log");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("datagame.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"character\" row 0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("nameskill1"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.json"));
}

}  // namespace
