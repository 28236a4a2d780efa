// The veldrun program: the game in a window, or headless for tests and tools.
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/options.h"
#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/calendar/calendar.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/file_output.h"
#include "engine/platform/headless/headless_loop.h"
#include "engine/platform/scene_dump.h"
#include "engine/platform/script.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/platform/sdl/windowed_loop.h"
#include "engine/platform/settings.h"
#include "engine/platform/systems.h"
#include "engine/random/random.h"
#include "engine/render/draw_list.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics.h"
#include "engine/services/icon_cache.h"
#include "engine/services/link_opener.h"
#include "engine/services/push_client.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/screen_space.h"
#include "game/core/data/table_validation.h"
#include "game/core/util/helper.h"
#include "game/menu/form_watch_ads.h"
#include "game/platform/qv_interface.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// Interrupt, termination and a closed terminal all end the run in order, so
// progress is saved. A hang-up that was ignored when we started (nohup) stays ignored.
void catchStopSignals() {
  struct sigaction stop {};
  stop.sa_handler = onSignal;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  struct sigaction before {};
  if (sigaction(SIGHUP, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) return;
  sigaction(SIGHUP, &stop, nullptr);
}

std::filesystem::path assetsBesideTheProgram() {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (!ec) {
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::exists(dir / "assets" / "datagame.json", ec)) return dir / "assets";
  }
  return "assets";
}

// The headless run's last frame, drawn offscreen by the desktop drawer.
bool headlessScreenshot(const std::filesystem::path& file, std::string& error) {
  veld::DrawList list;
  list.camera = veld::CameraView{};
  veld::collectDrawList(list);
  const auto pixels = veld::renderOffscreen(list, static_cast<int>(veld::kReferenceScreen.x),
                                            static_cast<int>(veld::kReferenceScreen.y), error);
  return pixels && veld::savePng(*pixels, file, error);
}

int runProgram(int argc, char** argv) {
  veld::Settings s;
  if (int rc = app::parseArguments(argc, argv, s)) return rc < 0 ? 0 : rc;
  veld::readEnvironment(s);
  if (!s.renderer.empty() && !veld::isRendererName(s.renderer)) {
    std::fprintf(stderr,
                 "veldrun: VELDRUN_RENDERER '%s' is not opengl, opengles2, opengles or software; using the default\n",
                 s.renderer.c_str());
    s.renderer.clear();
  }
  veld::useSettings(s);

  // A script is checked whole before anything runs.
  std::optional<veld::ScriptRunner> script;
  if (s.script) {
    try {
      script.emplace(veld::loadScript(*s.script), s.script->string());
    } catch (const veld::ScriptError& e) {
      std::fprintf(stderr, "veldrun: %s\n", e.what());
      return 2;
    }
  }

  const auto dataDir = veld::dataFolder(s);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "veldrun: cannot use data folder '%s': %s\n", dataDir.c_str(), ec.message().c_str());
    return 1;
  }
  // At 60 fps a fight frame fits its 16.7 ms on three threads of a CPU
  // rasteriser, with room to spare; uncapped, every core is welcome.
  if (!s.headless && !s.uncapped) veld::limitRasterThreads(3);
  veld::log::setVerbose(s.verbose);
  veld::log::setFile(dataDir / "veldrun.log");
  // Lines from the push client's worker carry no stamp: the clock is the main thread's.
  veld::log::setStampSource([mainThread = std::this_thread::get_id()]() -> std::optional<veld::log::Stamp> {
    if (std::this_thread::get_id() != mainThread) return std::nullopt;
    const veld::Runtime* rt = veld::Runtime::currentOrNull();
    if (!rt) return std::nullopt;
    return veld::log::Stamp{rt->clock().frameCount(), rt->clock().timePrecise()};
  });
  struct LogClose {
    ~LogClose() {
      veld::log::setStampSource(nullptr);
      veld::log::setFile({});
    }
  } logClose;
  veld::assets().setRoot(s.assetsDir ? *s.assetsDir : assetsBesideTheProgram());

  // A broken packaged table stops the program here, with one line naming it.
  try {
    GameTables::Validate();
    Helper::Init();
  } catch (const TableError& e) {
    veld::log::error(e.what());
    return 1;
  }

  // A run repeats only when asked to: the seed is in the log for replaying it.
  const std::uint64_t seed = s.seed.value_or(veld::entropySeed());
  veld::random().seed(seed);
  veld::log::info("Random seed " + std::to_string(seed) + (s.seed ? " (--seed)" : " (from the system)"));
  if (s.date) {
    veld::log::info("The calendar starts at " + veld::formatLocalTime(*s.date));
    veld::calendar().inject(veld::runningFrom(*s.date, [] {
      const veld::Runtime* rt = veld::Runtime::currentOrNull();
      return rt ? rt->clock().unscaledTimePrecise() : 0.0;
    }));
  }
  veld::setAdAppKeySetting(s.adAppKey);
  // Every link of the game goes through the one opener; a headless run only
  // logs what it would open.
  QV_Interface::OpenLink = [](const std::string& url) { veld::openLink(url); };
  if (!s.headless) veld::setLinkLauncher(veld::launchWithDesktopOpener);
  FormWatchAds::DeveloperKeys = s.developerMode;
  veld::analytics().setFile(s.analyticsFile);
  veld::pushClient().configure(s.pushDelay, s.pushStatus);
  veld::iconCache().setFolder(dataDir / "icons");

  veld::PreferenceStore store(dataDir / "prefs.json");
  store.load();
  veld::installPrefs(&store);
  struct PrefsRelease {
    ~PrefsRelease() { veld::installPrefs(nullptr); }
  } prefsRelease;

  catchStopSignals();

  int exitCode = 0;
  {
    veld::Runtime rt;
    veld::installRuntimeSystems(rt);
    veld::adNetwork().apply(s.ads);
    content::registerAll(rt);
    const std::string first = s.scene.value_or(content::firstScene());
    if (!rt.hasScene(first)) {
      veld::log::error("Unknown scene '" + first + "' (try --help for the scenes)");
      exitCode = 1;
    } else {
      rt.loadScene(first);
      const bool untilScriptEnds = s.headless && script && s.frames == 0 && s.seconds <= 0;
      auto beforeFrame = [&](veld::Runtime& r) {
        if (g_stop) r.requestQuit();
        if (!script) return;
        if (untilScriptEnds && script->finished()) r.requestQuit();
        script->beforeFrame(r);
        if (script->failed() && exitCode == 0) {
          veld::log::error(script->error());
          exitCode = script->expectationFailed() ? 3 : 1;
          r.requestQuit();
        }
      };
      if (s.headless) {
        veld::HeadlessOptions ho;
        ho.frames = s.frames;
        ho.seconds = s.seconds;
        ho.beforeFrame = beforeFrame;
        veld::runHeadless(rt, ho);
        std::string error;
        if (s.screenshot && !headlessScreenshot(*s.screenshot, error)) {
          veld::log::error("Screenshot failed: " + error);
          if (exitCode == 0) exitCode = 1;
        }
      } else {
        veld::WindowedOptions wo;
        wo.frames = s.frames;
        wo.seconds = s.seconds;
        wo.screenshot = s.screenshot ? s.screenshot->string() : std::string();
        wo.beforeFrame = beforeFrame;
        wo.frameStats = s.frameStats ? s.frameStats->string() : std::string();
        wo.uncapped = s.uncapped;
        wo.window.vsync = !s.uncapped;
        wo.window.renderer = s.renderer;
        if (int rc = veld::runWindowed(rt, wo); rc != 0 && exitCode == 0) exitCode = rc;
      }
      // The scene as the run left it, before the quit steps run.
      std::string error;
      if (s.dumpScene && !veld::writeSceneDump(rt, *s.dumpScene, error)) {
        veld::log::error("Cannot write the scene to '" + s.dumpScene->string() + "': " + error);
        if (exitCode == 0) exitCode = 1;
      }
      rt.applicationQuit();
    }
  }
  veld::pushClient().cancelAndJoin();
  // An orderly quit keeps progress.
  store.save();
  if (s.dumpStore) {
    std::string error;
    if (!veld::writeWholeFile(*s.dumpStore, store.toJson().dump(2) + "\n", error)) {
      veld::log::error("Cannot write the store to '" + s.dumpStore->string() + "': " + error);
      if (exitCode == 0) exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing escapes: whatever stops the program says so in one line.
  try {
    return runProgram(argc, argv);
  } catch (const std::bad_alloc&) {
    veld::log::error("veldrun: out of memory");
  } catch (const std::exception& e) {
    veld::log::error(std::string("veldrun: stopped by an unexpected error: ") + e.what());
  } catch (...) {
    veld::log::error("veldrun: stopped by an unexpected error");
  }
  return 1;
}
