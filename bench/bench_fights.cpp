// Fight after fight in one headless process, as a long test run or a tool
// plays them: each fight loads "GamePlay" (a fight-mode fight past the
// tutorial), runs to the battle and then some seconds of it. Reports the
// time per fight of the first and the last hundred (the process's CPU time,
// which other work on a busy machine disturbs less than the wall clock, and
// the wall time) and the peak memory.
//   bench_fights [FIGHTS [BATTLE_SECONDS]]   (default 1000 fights, 10 s of battle each)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/systems.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "game/fight/game_view.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS"); 0 when unreadable.
long statusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
  return 0;
}

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double meanOf(const std::vector<double>& v, std::size_t from, std::size_t n) {
  double s = 0;
  for (std::size_t k = from; k < from + n; ++k) s += v[k];
  return s / static_cast<double>(n);
}

}  // namespace

int main(int argc, char** argv) {
  const int fights = argc > 1 ? std::max(200, std::atoi(argv[1])) : 1000;
  const double battleSeconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;
  if (const char* env = std::getenv("VELDRUN_ASSETS"); env && *env) veld::assets().setRoot(env);
  veld::log::setStderr(false);
  char dir[] = "/tmp/veldrun_fights_XXXXXX";
  if (!mkdtemp(dir)) return 1;
  int rc = 0;
  {
    veld::PreferenceStore store(std::string(dir) + "/prefs.json");
    store.setString("", "fightPlay");
    store.setInt("idBossFP", 2);
    store.setInt("idHero", 3);
    store.setString("isTut", "false");
    veld::installPrefs(&store);
    veld::setAudioBackend(std::make_unique<veld::RecordingAudioBackend>());
    veld::random().seed(1);
    veld::Runtime rt;
    veld::installRuntimeSystems(rt);
    content::registerAll(rt);
    const int battleFrames = static_cast<int>(battleSeconds * 60);
    std::vector<double> perFight, cpuPerFight;
    long peakAfterFirst = 0;
    for (int f = 0; f < fights && rc == 0; ++f) {
      const auto t = Clock::now();
      const double c0 = cpuMs();
      // Every fight alike: no transformation-trial offer holds the banner back.
      store.setInt("countMatch", 0);
      rt.loadScene("GamePlay");
      Veldrun::View::Game::GameView* view = nullptr;
      for (int i = 0; i < 600 && !(view && view->battleStarted); ++i) {
        rt.frame(kFrame);
        auto* gm = rt.find("GameManager");
        view = gm ? gm->getComponent<Veldrun::View::Game::GameView>() : nullptr;
      }
      if (!view || !view->battleStarted) {
        std::fprintf(stderr, "bench_fights: the battle of fight %d did not start\n", f + 1);
        rc = 1;
        break;
      }
      for (int i = 0; i < battleFrames; ++i) rt.frame(kFrame);
      perFight.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
      cpuPerFight.push_back(cpuMs() - c0);
      if (f == 99) peakAfterFirst = statusKb("VmHWM");
      if ((f + 1) % 100 == 0) {
        const auto from = static_cast<std::size_t>(f - 99);
        std::printf("  fights %4d-%4d: %.1f ms CPU a fight (%.1f ms wall), resident %ld KiB\n", f - 98, f + 1,
                    meanOf(cpuPerFight, from, 100), meanOf(perFight, from, 100), statusKb("VmRSS"));
        std::fflush(stdout);
      }
    }
    if (rc == 0) {
      const std::size_t lastFrom = perFight.size() - 100;
      const double first = meanOf(cpuPerFight, 0, 100), last = meanOf(cpuPerFight, lastFrom, 100);
      const long peak = statusKb("VmHWM");
      if (auto* rec = dynamic_cast<veld::RecordingAudioBackend*>(&veld::audioBackend()))
        std::printf("sound: %zu voices playing, %zu events in the log\n", rec->voiceCount(), rec->events().size());
      std::printf("wall time: first hundred %.1f ms a fight, last hundred %.1f ms\n", meanOf(perFight, 0, 100),
                  meanOf(perFight, lastFrom, 100));
      std::printf(
          "%d fights (%.0f s of battle each): first hundred %.1f ms CPU a fight, last hundred %.1f ms (%+.1f%%)\n",
          fights, battleSeconds, first, last, 100.0 * (last - first) / first);
      std::printf("peak memory %.1f MiB, after the first hundred %.1f MiB: growth %.2f MiB\n", peak / 1024.0,
                  peakAfterFirst / 1024.0, (peak - peakAfterFirst) / 1024.0);
    }
    veld::installPrefs(nullptr);
    veld::setAudioBackend(nullptr);
  }
  std::filesystem::remove_all(dir);
  return rc;
}
