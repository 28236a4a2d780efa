// What the real program shows over a fight, read from its screenshots on a
// virtual display: the pause menu opened during the "FIGHT!" banner is drawn
// over the banner, and the free-coins pop-up's text stays inside its panel.
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // Pixels of the box [x0, x1) x [y0, y1) that `test` accepts.
  int count(int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        if (test(rgba[i], rgba[i + 1], rgba[i + 2])) ++n;
      }
    return n;
  }
};

std::optional<Shot> readPng(const fs::path& file) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) return std::nullopt;
  img.format = PNG_FORMAT_RGBA;
  Shot out;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.rgba.resize(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  return out;
}

bool onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / name).c_str(), X_OK) == 0) return true;
  return false;
}

// The button green of RESUME, the banner's gold of "FIGHT!", the labels' white.
bool green(int r, int g, int b) { return g > 120 && g > r + 40 && g > b + 40; }
bool gold(int r, int g, int b) { return r > 170 && g > 140 && b < 120 && r > g; }
bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }

class FightScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("veldrun_screen_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!HasFailure() && !dir_.empty()) fs::remove_all(dir_);
  }

  // A story fight (tutorial done) in the window, the script played, the
  // frame at `seconds` saved; the screenshot, or a failure with the output.
  std::optional<Shot> shoot(const std::string& name, const std::string& script, double seconds) {
    const fs::path data = dir_ / (name + "_data");
    fs::create_directories(data);
    std::ofstream(data / "prefs.json")
        << R"({"format":"veldrun-store","version":1,"values":{"":{"text":"storyPlay"},"isTut":{"text":"false"},)"
           R"("idHero":{"int":3},"idEnemy":{"int":2},"firstLose":{"int":1}}})";
    const fs::path scriptFile = dir_ / (name + ".json"), png = dir_ / (name + ".png");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> argv{"xvfb-run", "-a", VELDRUN_PROGRAM, "--scene", "GamePlay", "--data-dir", data.string(),
                                  "--script", scriptFile.string(), "--screenshot", png.string(), "--seconds",
                                  std::to_string(seconds)};
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    // SDL's video stack keeps allocations to the end that LeakSanitizer would report.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    std::string output;
    const int code = run(argv, env, dir_ / (name + ".log"), output);
    EXPECT_EQ(code, 0) << output;
    std::optional<Shot> shot = readPng(png);
    EXPECT_TRUE(shot) << "no screenshot " << png << "\n" << output;
    if (shot) {
      EXPECT_EQ(shot->width, 1280);
      EXPECT_EQ(shot->height, 720);
      if (shot->width != 1280 || shot->height != 720) return std::nullopt;
    }
    return shot;
  }

  static int run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, const fs::path& log,
                 std::string& output) {
    std::vector<std::string> envStore(extraEnv);
    for (char** e = environ; *e; ++e) {
      bool replaced = false;
      for (const std::string& x : extraEnv) replaced |= std::strncmp(*e, x.c_str(), x.find('=') + 1) == 0;
      if (!replaced) envStore.emplace_back(*e);
    }
    std::vector<char*> env, args;
    for (auto& s : envStore) env.push_back(s.data());
    env.push_back(nullptr);
    std::vector<std::string> argStore(argv);
    for (auto& s : argStore) args.push_back(s.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) {
      output = std::string("cannot start ") + argv[0] + ": " + std::strerror(err);
      return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    output = ss.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  fs::path dir_;
};

// The banner shows from the end of the 2 s fade-in for 2.6 s; the pause
// stops it where it stands.
TEST_F(FightScreen, ThePauseMenuOpenedDuringTheFightBannerIsDrawnOverIt) {
  // RESUME's button, inside its rounded border (the button is 300 x 70 at 640, 340).
  constexpr int x0 = 510, y0 = 315, x1 = 770, y1 = 365;
  const int area = (x1 - x0) * (y1 - y0);

  const std::optional<Shot> banner = shoot("banner", R"([{"wait": 3}])", 3.1);
  ASSERT_TRUE(banner);
  EXPECT_GT(banner->count(x0, y0, x1, y1, gold), area / 10) << "the banner's FIGHT! is not where RESUME will be";

  const std::optional<Shot> paused =
      shoot("paused", R"([{"wait": 3}, {"tap": "Canvas/HUD/TopBar/btnPause"}, {"wait": 0.4}])", 3.5);
  ASSERT_TRUE(paused);
  EXPECT_GT(paused->count(x0, y0, x1, y1, green), area / 2) << "RESUME is covered";
  EXPECT_LT(paused->count(x0, y0, x1, y1, gold), area / 100) << "the banner's FIGHT! shows over RESUME";
}

// The pop-up's panel spans 330..950; its text runs below the picture, in
// the rows above the buttons.
TEST_F(FightScreen, TheFreeCoinsTextStaysInsideItsPanel) {
  const std::optional<Shot> shot =
      shoot("freecoins", R"([{"wait": 5.5}, {"tap": "Canvas/HUD/TopBar/btnFreeCoins"}, {"wait": 0.4}])", 6);
  ASSERT_TRUE(shot);
  constexpr int top = 340, bottom = 462;
  EXPECT_GT(shot->count(345, top, 935, bottom, white), 1000) << "no text in the panel";
  EXPECT_EQ(shot->count(0, top, 330, bottom, white), 0) << "text left of the panel";
  EXPECT_EQ(shot->count(950, top, 1280, bottom, white), 0) << "text right of the panel";
}

}  // namespace
