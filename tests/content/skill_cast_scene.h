#pragma once
// The real fight scene with the hero skills' cast log installed, and the
// fight's side of the casting contract played by the test: the gauge called
// every frame of a hold with the tick count, the release 0.25 s after the
// button is let go, the opponent's charge, release and end calls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/player_handler.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"
#include "tests/content/fight_scene.h"

namespace skill_test {

using Veldrun::Controller::Game::PlayerHandler;
using Veldrun::Manager::SkillEnemyManager;
using Veldrun::Manager::SkillPlayerManager;
using Veldrun::Skills::CastRecorder;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

// Tags of the skill colliders that reached an object.
class HitProbe : public veld::Component {
 public:
  std::vector<std::string> tags;
  void onTriggerEnter(veld::Collider& other) override {
    if (other.tag().rfind("skill", 0) == 0 || other.tag() == "player_transform") tags.push_back(other.tag());
  }
};

struct SkillScene : fight_test::FightScene {
  CastRecorder log;
  double t0 = 0;  // game time of the last release step

  void SetUp() override {
    FightScene::SetUp();
    Veldrun::Skills::InstallCastRecorder(&log);
  }
  void TearDown() override { Veldrun::Skills::InstallCastRecorder(nullptr); }

  // Kestrin (hero 3) against Brovak (story opponent 2, the first opponent object), battle running.
  void kestrinAgainstBrovak() {
    storyFight(3, 2);
    start();
    untilBattle();
    ASSERT_TRUE(hero() && enemy());
    ASSERT_EQ(hero()->character, PlayerView::Character::Kestrin);
    ASSERT_EQ(enemy()->character, EnemyView::Character::Brovak);
    log.clear();
  }

  SkillPlayerManager* skills() const { return comp<SkillPlayerManager>("SkillPlayer_Manager"); }
  SkillEnemyManager* foeSkills() const { return comp<SkillEnemyManager>("SkillEnemy_Manager"); }
  PlayerHandler* gauge() const { return hero() ? hero()->object().getComponent<PlayerHandler>() : nullptr; }
  veld::SceneObject* marker() const { return gv() ? gv()->toaDoSkill.get() : nullptr; }
  double now() const { return rt.clock().timePrecise(); }

  // A skill button held for `seconds`, as the fight controller calls the
  // gauge: every frame, with a tick when more than 0.6 s of game time has
  // passed since the last one (the first on the first frame).
  void holdSkill(float stt, double seconds) {
    PlayerView* p = hero();
    p->skillStt = stt;
    int ticks = 0;
    double lastTick = -1e9;
    const double until = now() + seconds;
    while (now() < until - 1e-6) {
      int count = 0;
      if (now() - lastTick > 0.6) {
        count = ++ticks;
        lastTick = now();
      }
      gauge()->UpdatePosSKill1(count, stt, marker(), true, nullptr, nullptr, p->sprOn, p->sprOff);
      frames(1);
    }
  }
  // The button let go: the gauge cleared, the fighter casting, and 0.25 s
  // later the release step with the number's text.
  void releaseSkill(float stt) {
    PlayerView* p = hero();
    gauge()->UpdatePosSKill1(0, stt, marker(), false, nullptr, nullptr, p->sprOn, p->sprOff);
    p->isSKill = true;
    const veld::Vec3 foe = enemy()->object().position();
    p->posSkillX = foe.x;
    p->posSkillY = foe.y + 1.3f;
    runFor(0.25);
    t0 = now();
    skills()->Skill(static_cast<int>(p->character), Veldrun::Skills::SkillText(stt));
  }
  void cast(float stt, double hold) {
    holdSkill(stt, hold);
    releaseSkill(stt);
  }

  // The records of `text`, as seconds after the last release step.
  std::vector<double> timesOf(std::string_view text) const {
    std::vector<double> out;
    for (const auto& r : log.records())
      if (r.text() == text) out.push_back(r.time - t0);
    return out;
  }
  // `text` was recorded about `at` seconds after the release step (within a frame and a half).
  ::testing::AssertionResult recordedAt(std::string_view text, double at) const {
    std::vector<double> times = timesOf(text);
    for (double t : times)
      if (std::abs(t - at) <= 1.5 * fight_test::kFrame) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "\"" << text << "\" not at " << at << " s; at:";
    for (double t : times) failure << " " << t;
    if (times.empty()) failure << " never";
    return failure;
  }
  // Objects of the scene whose name starts with `prefix`.
  std::size_t countNamed(std::string_view prefix) const {
    std::size_t n = 0;
    rt.forEachObject(true, [&](veld::SceneObject& o) {
      if (o.name().rfind(prefix, 0) == 0 && !o.markedForDestroy()) ++n;
      return true;
    });
    return n;
  }
};

}  // namespace skill_test
