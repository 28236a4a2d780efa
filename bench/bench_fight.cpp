// Cost of the fight scene headless: a frame with both fighters shown and the
// battle running, and building the whole scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/content.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/systems.h"
#include "engine/store/preference_store.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A story fight after the tutorial: hero 3 against opponent 5.
struct Fight {
  veld::PreferenceStore store;
  veld::Runtime rt;
  Fight() {
    veld::log::setStderr(false);
    veld::installPrefs(&store);
    veld::setAudioBackend(std::make_unique<veld::RecordingAudioBackend>());
    store.setString("isTut", "false");
    store.setString("", "storyPlay");
    store.setInt("idHero", 3);
    store.setInt("idEnemy", 5);
    store.setInt("firstLose", 1);
    veld::installRuntimeSystems(rt);
    content::registerAll(rt);
  }
  ~Fight() {
    veld::installPrefs(nullptr);
    veld::setAudioBackend(nullptr);
  }
};

void BM_FightFrameWithBothFighters(benchmark::State& state) {
  Fight f;
  f.rt.loadScene("GamePlay");
  // Past the fade-in and the banner: the battle runs.
  for (int i = 0; i < 300; ++i) f.rt.frame(kFrame);
  auto* view = f.rt.find("GameManager")->getComponent<Veldrun::View::Game::GameView>();
  if (!view || !view->battleStarted || !view->player || !view->enemyView) {
    state.SkipWithError("the battle did not start");
    return;
  }
  for (auto _ : state) {
    // Keep the round from timing out during a long run.
    view->roundTime = 90;
    f.rt.frame(kFrame);
  }
}
BENCHMARK(BM_FightFrameWithBothFighters)->Repetitions(10)->ReportAggregatesOnly(true);

// The same frame with the hero at play: in turn walking with the stick,
// dashing, and holding a skill (the aim, the charge tick and the arrow post
// every frame), so each frame runs one of the hero's busiest steps.
void BM_FightFrameWithTheHeroWalkingDashingAndCharging(benchmark::State& state) {
  Fight f;
  f.rt.loadScene("GamePlay");
  for (int i = 0; i < 300; ++i) f.rt.frame(kFrame);
  auto* view = f.rt.find("GameManager")->getComponent<Veldrun::View::Game::GameView>();
  if (!view || !view->battleStarted || !view->player || !view->enemyView) {
    state.SkipWithError("the battle did not start");
    return;
  }
  Veldrun::View::Game::PlayerView& hero = *view->player;
  int turn = 0;
  for (auto _ : state) {
    view->roundTime = 90;
    hero.Mana = 100;
    hero.object().setPosition({-6.1f, -2.1f, 0});
    switch (turn++ % 3) {
      case 0:  // walking
        view->isPower = false;
        hero.isPowerUp = false;
        view->OnJoystickMove({0.7f, 0.2f});
        break;
      case 1:  // dashing
        view->OnJoystickMoveEnd({});
        hero.DashSkill(true, true);
        break;
      default:  // charging a held skill
        hero.isDash = false;
        view->STTSkill = 0.1f;
        view->countCheckPower = 1;
        view->isPower = true;
        break;
    }
    f.rt.frame(kFrame);
  }
}
BENCHMARK(BM_FightFrameWithTheHeroWalkingDashingAndCharging)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_BuildFightScene(benchmark::State& state) {
  Fight f;
  for (auto _ : state) f.rt.loadScene("GamePlay");
}
BENCHMARK(BM_BuildFightScene)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
