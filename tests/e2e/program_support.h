#pragma once
// Running the built veldrun program from the end-to-end tests: a child
// process with arguments (no shell), its output, its files, and what it
// wrote (store dumps, scene dumps, PNG screenshots).
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;   // 128 + the signal when a signal ended it
  std::string output;  // stdout and stderr together
  bool timedOut = false;
};

// A started program; wait() reaps it.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const fs::path& outputFile, const std::vector<std::string>& extraEnv)
      : outputFile_(outputFile) {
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
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Signal dispositions as a terminal would give them, whatever the test runner ignores.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    const int err = posix_spawnp(&pid_, args[0], &files, &attr, args.data(), env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) {
      startError_ = std::string("cannot start ") + argv[0] + ": " + std::strerror(err);
      pid_ = -1;
    }
  }
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool running() const { return pid_ > 0; }
  void signal(int sig) const {
    if (pid_ > 0) ::kill(pid_, sig);
  }
  // Waits for the end; after `limit` the program is killed and counts as timed out.
  Outcome wait(std::chrono::seconds limit = std::chrono::seconds(240)) {
    Outcome r;
    if (pid_ <= 0) {
      r.output = startError_;
      return r;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
      const pid_t got = waitpid(pid_, &status, WNOHANG);
      if (got == pid_) break;
      if (got < 0 && errno != EINTR) break;
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        r.timedOut = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outputFile_);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
  }

 private:
  fs::path outputFile_;
  pid_t pid_ = -1;
  std::string startError_;
};

// Runs a program to its end; `extraEnv` entries ("NAME=value") replace inherited ones.
inline Outcome run(const std::vector<std::string>& argv, const fs::path& outputFile,
                   const std::vector<std::string>& extraEnv = {}) {
  return Child(argv, outputFile, extraEnv).wait();
}

inline bool onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((fs::path(dir) / name).c_str(), X_OK) == 0) return true;
  return false;
}

inline std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::optional<nlohmann::json> readJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  return nlohmann::json::parse(in, nullptr, false);
}

// An int of a store dump: 0 when absent, nothing when the dump is unreadable.
inline std::optional<int> storedInt(const fs::path& dump, const std::string& key) {
  auto doc = readJson(dump);
  if (!doc || doc->is_discarded()) return std::nullopt;
  const auto& v = (*doc)["values"];
  if (!v.contains(key)) return 0;
  return v[key].value("int", -1);
}

inline std::optional<int> storedTaps(const fs::path& dump) { return storedInt(dump, "showcase_taps"); }

// The lines of a text, without their line ends; no empty last line.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) out.push_back(line);
  return out;
}

// One object of a --dump-scene document, by its name path; null when absent.
inline const nlohmann::json* sceneObject(const nlohmann::json& scene, const std::string& names) {
  for (const auto& o : scene["objects"])
    if (o["names"] == names) return &o;
  return nullptr;
}

struct Rgba {
  int width = 0, height = 0;
  std::vector<unsigned char> px;
};

inline std::optional<Rgba> readPng(const fs::path& file) {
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
inline int changedPixels(const Rgba& a, const Rgba& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t i =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.px[i + c] - b.px[i + c]));
      if (d > 48) ++n;
    }
  return n;
}

// Pixels of the box [x0, x1) x [y0, y1) whose colour `test` accepts.
inline int countPixels(const Rgba& img, int x0, int y0, int x1, int y1,
                       const std::function<bool(int, int, int)>& test) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t i =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
      if (test(img.px[i], img.px[i + 1], img.px[i + 2])) ++n;
    }
  return n;
}

// A store document with these entries ("key": {"int": 1}, ...), as docs/store-format.md describes.
inline std::string storeWith(const std::string& entries) {
  return R"({"format":"veldrun-store","version":1,"values":{)" + entries + "}}";
}

// Each test gets a folder of its own, kept when it fails.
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
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    return p;
  }
  // A data folder holding this store.
  fs::path dataWith(const std::string& name, const std::string& storeEntries) {
    write(name + "/prefs.json", storeWith(storeEntries));
    return dir_ / name;
  }
  std::vector<std::string> environment(bool windowed, std::vector<std::string> extraEnv) const {
    // No sound device is needed, and none is disturbed.
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    // SDL's video stack (D-Bus, X11, Mesa) keeps allocations to the end that
    // LeakSanitizer reports in sanitizer builds; the headless runs and the
    // offscreen drawer tests keep leak checking on for our own code.
    if (windowed) {
      const char* asan = std::getenv("ASAN_OPTIONS");
      env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    }
    // Later entries name variables once: the caller's win.
    for (std::string& e : extraEnv) {
      const std::string name = e.substr(0, e.find('=') + 1);
      std::erase_if(env, [&](const std::string& x) { return x.rfind(name, 0) == 0; });
      env.push_back(std::move(e));
    }
    return env;
  }
  std::vector<std::string> command(std::vector<std::string> args, bool windowed) const {
    args.insert(args.begin(), VELDRUN_PROGRAM);
    // The display's authority file lives in the test's own folder: with a
    // folder of its own under /tmp, xvfb-run now and then failed to remove it
    // and ended with its own code 5 instead of the program's.
    if (windowed) args.insert(args.begin(), {"xvfb-run", "-a", "-f", (dir_ / "Xauthority").string()});
    return args;
  }
  Outcome veldrun(std::vector<std::string> args, const std::string& log, bool windowed = false,
                  std::vector<std::string> extraEnv = {}) {
    return run(command(std::move(args), windowed), dir_ / log, environment(windowed, std::move(extraEnv)));
  }
  // Runs the program headless until the saved store holds `key` = `value`
  // (its last step's mark), then kills it as a power cut would. False, with
  // the output, when the mark never came or an error line came first.
  bool killOnceStored(std::vector<std::string> args, const fs::path& prefs, const std::string& key, int value,
                      const std::string& log, std::string& output) {
    Child child(command(std::move(args), false), dir_ / log, environment(false, {}));
    bool done = false;
    for (int k = 0; k < 6000 && !done; ++k) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = storedInt(prefs, key) == value;
      if (readText(dir_ / log).find("[error]") != std::string::npos) break;
    }
    if (!done) {
      output = readText(dir_ / log);
      return false;
    }
    child.signal(SIGKILL);
    output = child.wait(std::chrono::seconds(10)).output;
    return true;
  }
  fs::path dir_;
};

}  // namespace e2e
