// Cost of a headless fight frame while both sides cast: the hero holds a
// skill (the gauge runs every frame) and keeps a beam and volleys going, the
// opponent keeps homing effects coming, so about ten copies and an arc are
// live in every measured frame.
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
#include "game/skills/player_handler.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_player_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Fight {
  veld::PreferenceStore store;
  veld::Runtime rt;
  Fight() {
    veld::log::setStderr(false);
    veld::installPrefs(&store);
    veld::setAudioBackend(std::make_unique<veld::RecordingAudioBackend>());
    store.setString("isTut", "false");
    store.setString("", "storyPlay");
    store.setInt("idHero", 3);   // Kestrin
    store.setInt("idEnemy", 2);  // against Brovak
    store.setInt("firstLose", 1);
    veld::installRuntimeSystems(rt);
    content::registerAll(rt);
  }
  ~Fight() {
    veld::installPrefs(nullptr);
    veld::setAudioBackend(nullptr);
  }
};

std::size_t liveCopies(const veld::Runtime& rt) {
  std::size_t n = 0;
  rt.forEachObject(false, [&](veld::SceneObject& o) {
    n += o.name().rfind("Skill/", 0) == 0;
    return true;
  });
  return n;
}

void BM_FightFrameWithBothSidesCasting(benchmark::State& state) {
  using Veldrun::View::Game::GameView;
  Fight f;
  f.rt.loadScene("GamePlay");
  for (int i = 0; i < 300; ++i) f.rt.frame(kFrame);
  auto* view = f.rt.find("GameManager")->getComponent<GameView>();
  if (!view || !view->battleStarted || !view->player || !view->enemyView) {
    state.SkipWithError("the battle did not start");
    return;
  }
  auto* hero = view->player.get();
  auto* gauge = hero->object().getComponent<Veldrun::Controller::Game::PlayerHandler>();
  auto* skills = f.rt.find("SkillPlayer_Manager")->getComponent<Veldrun::Manager::SkillPlayerManager>();
  auto* foe = f.rt.find("SkillEnemy_Manager")->getComponent<Veldrun::Manager::SkillEnemyManager>();
  veld::SceneObject* marker = view->toaDoSkill.get();
  std::uint64_t frame = 0;
  std::size_t copies = 0, samples = 0;
  for (auto _ : state) {
    view->roundTime = 90;
    // The casting schedule: a beam every 1.2 s, a four-shot volley every 0.6 s,
    // an opponent homing effect every 0.2 s.
    if (frame % 72 == 0) {
      hero->skillStt = 0.1f;
      skills->Skill(0, "0.1");
    }
    if (frame % 36 == 18) {
      hero->skillStt = 0.3f;
      skills->countTimePower = 4;
      hero->posSkillX = view->enemy->position().x;
      hero->posSkillY = view->enemy->position().y + 1.3f;
      skills->Skill(0, "0.3");
    }
    if (frame % 12 == 6) foe->Skill(0, "0.1");
    gauge->UpdatePosSKill1(frame % 36 == 0 ? 1 : 0, 0.1f, marker, true, nullptr, nullptr, hero->sprOn, hero->sprOff);
    f.rt.frame(kFrame);
    if (frame % 60 == 0) {
      state.PauseTiming();
      copies += liveCopies(f.rt);
      ++samples;
      state.ResumeTiming();
    }
    ++frame;
  }
  if (samples) state.counters["live_copies"] = static_cast<double>(copies) / static_cast<double>(samples);
}
BENCHMARK(BM_FightFrameWithBothSidesCasting)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
