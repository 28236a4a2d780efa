// The veldrun program: the game in a window, or headless for tests and tools.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/data_dir.h"
#include "engine/platform/systems.h"
#include "game/core/data/table_validation.h"
#include "engine/platform/headless/headless_loop.h"
#include "engine/platform/script.h"
#include "engine/platform/sdl/windowed_loop.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"

#ifndef VELDRUN_VERSION
#define VELDRUN_VERSION "0.0.0"
#endif

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

struct Options {
  bool headless = false;
  std::uint64_t frames = 0;
  double seconds = 0;
  std::optional<std::string> dataDir;
  std::optional<std::string> scene;
  std::optional<std::string> dumpStore;
  std::optional<std::string> assetsDir;
  std::optional<std::string> screenshot;
  std::optional<std::string> script;
};

void usage(std::FILE* out) {
  std::fprintf(out,
               "Usage: veldrun [options]\n"
               "Opens the game in a 1280x720 window (resizable, F11 for fullscreen): the mouse\n"
               "is the touch, arrows or WASD steer, Space and R act, Escape goes back.\n"
               "  --headless          run without a window or sound at a fixed 1/60 s step\n"
               "  --frames N          stop after N frames\n"
               "  --seconds S         stop after S seconds of frame time (unscaled)\n"
               "  --scene NAME        open this scene first\n"
               "  --data-dir DIR      keep progress, settings and the log in DIR\n"
               "                      (default: $VELDRUN_DATA_DIR, else the user's data directory)\n"
               "  --assets DIR        packaged assets folder (default: $VELDRUN_ASSETS, else beside the program)\n"
               "  --dump-store FILE   write the preference store as JSON to FILE at exit\n"
               "  --screenshot FILE   with --seconds or --frames: write the window's last frame\n"
               "                      as a PNG to FILE, then exit (not with --headless)\n"
               "  --script FILE       play a JSON list of timed actions, e.g.\n"
               "                      [{\"wait\": 0.5}, {\"tap\": \"Canvas/Play\"}, {\"key\": \"Escape\"}]\n"
               "                      actions: wait (seconds), tap, hold, release (an object's\n"
               "                      path in the scene), joystick ([x, y], -1..1, y up),\n"
               "                      joystickRelease (true), key (Escape, Space, R, Left, Right,\n"
               "                      Up, Down, W, A, S, D, F11, Enter, Backspace). Headless with\n"
               "                      no --frames or --seconds, the run ends after the last action.\n"
               "                      A malformed script stops the program with exit code 2.\n"
               "  --help              show this text\n"
               "  --version           show the version\n");
}

// Returns 0 to go on, else the exit code (1 for bad arguments, -1 for a clean early exit).
int parse(int argc, char** argv, Options& o) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "veldrun: %s needs %s\n", a.c_str(), what);
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      usage(stdout);
      return -1;
    } else if (a == "--version") {
      std::printf("veldrun %s\n", VELDRUN_VERSION);
      return -1;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      auto v = value("a number of frames");
      auto n = v ? veld::text::parseLong(*v) : std::nullopt;
      if (!n || *n < 0) {
        std::fprintf(stderr, "veldrun: --frames needs a whole number of frames, got '%s'\n", v ? v->c_str() : "");
        return 1;
      }
      o.frames = static_cast<std::uint64_t>(*n);
    } else if (a == "--seconds") {
      auto v = value("a number of seconds");
      auto s = v ? veld::text::parseDouble(*v) : std::nullopt;
      if (!s || *s < 0) {
        std::fprintf(stderr, "veldrun: --seconds needs a number of seconds, got '%s'\n", v ? v->c_str() : "");
        return 1;
      }
      o.seconds = *s;
    } else if (a == "--scene") {
      if (!(o.scene = value("a scene name"))) return 1;
    } else if (a == "--data-dir") {
      if (!(o.dataDir = value("a folder"))) return 1;
    } else if (a == "--assets") {
      if (!(o.assetsDir = value("a folder"))) return 1;
    } else if (a == "--dump-store") {
      if (!(o.dumpStore = value("a file"))) return 1;
    } else if (a == "--screenshot") {
      if (!(o.screenshot = value("a PNG file"))) return 1;
    } else if (a == "--script") {
      if (!(o.script = value("a script file"))) return 1;
    } else {
      std::fprintf(stderr, "veldrun: unknown option '%s' (try --help)\n", a.c_str());
      return 1;
    }
  }
  if (o.screenshot && o.headless) {
    std::fprintf(stderr, "veldrun: --screenshot needs the window; leave out --headless\n");
    return 1;
  }
  if (o.screenshot && o.frames == 0 && o.seconds <= 0) {
    std::fprintf(stderr, "veldrun: --screenshot needs --seconds or --frames to say when\n");
    return 1;
  }
  return 0;
}

std::filesystem::path defaultAssets(const char* argv0) {
  if (const char* env = std::getenv("VELDRUN_ASSETS"); env && *env) return env;
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (!ec) {
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::exists(dir / "assets" / "datagame.json")) return dir / "assets";
  }
  (void)argv0;
  return "assets";
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (int rc = parse(argc, argv, opt)) return rc < 0 ? 0 : rc;

  // A script is checked whole before anything runs.
  std::optional<veld::ScriptRunner> script;
  if (opt.script) {
    try {
      script.emplace(veld::loadScript(*opt.script), *opt.script);
    } catch (const veld::ScriptError& e) {
      std::fprintf(stderr, "veldrun: %s\n", e.what());
      return 2;
    }
  }

  const auto dataDir = veld::resolveDataDir(opt.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "veldrun: cannot use data folder '%s': %s\n", dataDir.c_str(), ec.message().c_str());
    return 1;
  }
  veld::log::setFile(dataDir / "veldrun.log");
  veld::assets().setRoot(opt.assetsDir ? std::filesystem::path(*opt.assetsDir) : defaultAssets(argv[0]));

  // A broken packaged table stops the program here, with one line naming it.
  try {
    GameTables::Validate();
  } catch (const TableError& e) {
    veld::log::error(e.what());
    veld::log::setFile({});
    return 1;
  }

  veld::PreferenceStore store(dataDir / "prefs.json");
  store.load();
  veld::installPrefs(&store);

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);

  int exitCode = 0;
  {
    veld::Runtime rt;
    veld::installRuntimeSystems(rt);
    content::registerAll(rt);
    const std::string first = opt.scene.value_or(content::firstScene());
    if (!rt.hasScene(first)) {
      veld::log::error("Unknown scene '" + first + "'");
      exitCode = 1;
    } else {
      rt.loadScene(first);
      const bool untilScriptEnds = opt.headless && script && opt.frames == 0 && opt.seconds <= 0;
      auto beforeFrame = [&](veld::Runtime& r) {
        if (g_stop) r.requestQuit();
        if (!script) return;
        if (untilScriptEnds && script->finished()) r.requestQuit();
        script->beforeFrame(r);
        if (script->failed() && exitCode == 0) {
          veld::log::error(script->error());
          exitCode = 1;
          r.requestQuit();
        }
      };
      if (opt.headless) {
        veld::HeadlessOptions ho;
        ho.frames = opt.frames;
        ho.seconds = opt.seconds;
        ho.beforeFrame = beforeFrame;
        veld::runHeadless(rt, ho);
      } else {
        veld::WindowedOptions wo;
        wo.frames = opt.frames;
        wo.seconds = opt.seconds;
        wo.screenshot = opt.screenshot.value_or("");
        wo.beforeFrame = beforeFrame;
        if (int rc = veld::runWindowed(rt, wo); rc != 0 && exitCode == 0) exitCode = rc;
      }
      rt.applicationQuit();
    }
  }
  // An orderly quit keeps progress.
  store.save();
  if (opt.dumpStore) {
    std::ofstream out(*opt.dumpStore);
    out << store.toJson().dump(2) << '\n';
    if (!out) {
      std::fprintf(stderr, "veldrun: cannot write '%s'\n", opt.dumpStore->c_str());
      exitCode = exitCode ? exitCode : 1;
    }
  }
  veld::installPrefs(nullptr);
  veld::log::setFile({});
  return exitCode;
}
