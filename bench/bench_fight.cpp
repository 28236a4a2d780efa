// Cost of the fight scene headless: a frame with both fighters shown and the
// battle running, and building the whole scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "content/content.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/platform/systems.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::uint64_t kBrawlSeed = 20;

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

// ---- both fighters fighting ----

// A story fight against the quickest opponent (20) in which hits land both
// ways: the opponent decides, moves, dashes and strikes on its own, and a
// melee box of the hero's strikes it every half second. Health is topped
// up so the fight never ends. Each one is seeded alike, so every repetition
// fights the same fight: a draw left to the benchmarks before it could give
// one in which a side went a minute unhit.
struct Brawl : Fight {
  Brawl() {
    veld::random().seed(kBrawlSeed);
    store.setInt("idEnemy", 20);
    rt.loadScene("GamePlay");
    for (int i = 0; i < 300; ++i) rt.frame(kFrame);
    view = rt.find("GameManager")->getComponent<Veldrun::View::Game::GameView>();
    fist = &rt.createObject("BenchFist");
    fist->setTag("boxMelee");
    fist->addComponent<veld::Body>(veld::BodyType::Kinematic);
    fist->addComponent<veld::CircleCollider>().setTrigger(true);
    fist->setPosition({0, 40, 0});
  }
  bool ready() const { return view && view->battleStarted && view->player && view->enemyView; }
  // One frame of the fight; every 30th the fist lands on the opponent or leaves it.
  void step() {
    if (++frame % 30 == 0) {
      const bool landing = (frame / 30) % 2 == 1;
      const veld::Vec3 at = view->enemyView->object().position();
      fist->setPosition(landing ? veld::Vec3{at.x, at.y + 1.25f, 0} : veld::Vec3{0, 40, 0});
    }
    rt.frame(kFrame);
  }
  void topUp() {
    view->roundTime = 90;
    if (view->player->Health < 100) view->player->Health = 1e6f;
    if (view->enemyView->Heath < 100) view->enemyView->Heath = 1e6f;
  }
  Veldrun::View::Game::GameView* view = nullptr;
  veld::SceneObject* fist = nullptr;
  long frame = 0;
};

void BM_FightFrameBothFighting(benchmark::State& state) {
  Brawl f;
  if (!f.ready()) {
    state.SkipWithError("the battle did not start");
    return;
  }
  // Fought untimed first until both sides have been hit, so the timed frames are a fight's.
  f.view->player->Health = f.view->enemyView->Heath = 1e6f;
  for (int i = 0; i < 60 * 60 && (f.view->player->Health >= 1e6f || f.view->enemyView->Heath >= 1e6f); ++i) {
    f.topUp();
    f.step();
  }
  if (f.view->player->Health >= 1e6f || f.view->enemyView->Heath >= 1e6f) {
    state.SkipWithError("no hits landed in a minute of fighting");
    return;
  }
  for (auto _ : state) {
    f.topUp();
    f.step();
  }
}
BENCHMARK(BM_FightFrameBothFighting)->MinTime(2.0)->Repetitions(10)->ReportAggregatesOnly(true);

// A whole fight, from loading the scene to the result pop-up: the opponent
// (20) against a hero whose only act is the fist above. Reported: wall
// seconds per 90 s of game time ("per90").
void BM_WholeFightToTheResult(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto begun = std::chrono::steady_clock::now();
    Brawl f;
    if (!f.ready()) {
      state.SkipWithError("the battle did not start");
      return;
    }
    veld::SceneObject* pops = f.view->pn_POPUP.get();
    auto shown = [&] {
      for (std::size_t i : {Veldrun::Fight::PopupChild::kVictory, Veldrun::Fight::PopupChild::kDefeat})
        if (veld::SceneObject* p = pops ? pops->child(i) : nullptr; p && p->activeInHierarchy()) return true;
      return false;
    };
    const double t0 = f.rt.clock().timePrecise();
    while (!shown() && f.rt.clock().timePrecise() - t0 < 120) f.step();
    if (!shown()) {
      state.SkipWithError("no result pop-up");
      return;
    }
    gameSeconds += 5 + f.rt.clock().timePrecise() - t0;  // the 300 set-up frames included
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  }
  state.counters["per90"] = gameSeconds > 0 ? wallSeconds * 90 / gameSeconds : 0;
}
BENCHMARK(BM_WholeFightToTheResult)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
