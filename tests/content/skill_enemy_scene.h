#pragma once
// The real fight scene with the opponent's casts played as its skill
// sequence makes them: the skill number stored and the charge called, the
// release after the charge wait (unless a hit cleared the charge), the end
// call after the slot's hold when the slot has one. The opponent's own
// decision loop is held still, so the casts are the test's alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/random.h"
#include "game/skills/skill_children.h"
#include "tests/content/skill_cast_scene.h"

namespace foe_test {

using skill_test::SkillScene;
using Veldrun::Manager::SkillEnemyManager;
using Veldrun::Skills::CastEvent;
using Veldrun::Skills::CastRecord;

// Where the fighters stand for a cast: 10 units apart, the hero on the left
// of the skill player's own object (at the arena's middle).
inline constexpr float kHeroX = -5, kFoeX = 5, kFloorY = -2.1f;

struct FoeScene : SkillScene {
  double chargedAt = 0;  // game time of the last charge call

  // Hero Kestrin against story opponent `story`, the battle running.
  void fightStory(int story, int heroId = 3) {
    storyFight(heroId, story);
    start();
    untilBattle();
    ASSERT_TRUE(hero() && enemy());
    // The decision loop turns to the player and does nothing else.
    gv()->isTutorial = true;
    log.clear();
  }
  int order() const { return static_cast<int>(enemy()->character); }
  void standApart() {
    hero()->object().setPosition({kHeroX, kFloorY, 0});
    enemy()->object().setPosition({kFoeX, kFloorY, 0});
    frames(1);
  }

  // The charge as the opponent's skill sequence makes it.
  void charge(const std::string& stt) {
    EnemyView* e = enemy();
    e->sttSkill = Veldrun::Skills::NumberOfSlot(Veldrun::Skills::SlotOf(stt));
    e->isPower = true;
    chargedAt = now();
    foeSkills()->Power(order(), stt);
  }
  // The release (t0 is its time), when the charge still stands.
  bool release(const std::string& stt) {
    EnemyView* e = enemy();
    if (!e->isPower) return false;
    e->isPower = false;
    e->isSkill = true;
    e->randomizeAttack = true;
    t0 = now();
    foeSkills()->Skill(order(), stt);
    return true;
  }
  // The end of the hold: the end call when the slot has one.
  void endHold(const std::string& stt) {
    const int slot = Veldrun::Skills::SlotOf(stt);
    enemy()->randomizeAttack = false;
    if (SkillEnemyManager::HasEndCall(order(), slot)) foeSkills()->EndSkill(order(), stt);
    enemy()->isSkill = false;
  }
  // A whole cast: charge, the drawn wait, release, hold, end.
  void cast(const std::string& stt) {
    const int slot = Veldrun::Skills::SlotOf(stt);
    charge(stt);
    const bool exact = order() == static_cast<int>(EnemyView::Character::Jinsai) && slot == 2;
    runFor(exact ? Veldrun::Manager::kJinsaiSkill2Release
                 : veld::random().range(Veldrun::Manager::kEnemyReleaseMin, Veldrun::Manager::kEnemyReleaseMax));
    if (!release(stt)) return;
    runFor(SkillEnemyManager::HoldTime(order(), slot));
    endHold(stt);
  }

  // Records whose text starts with `prefix`, as seconds after the release.
  std::vector<double> timesFrom(std::string_view prefix) const {
    std::vector<double> out;
    for (const CastRecord& r : log.records())
      if (r.text().rfind(prefix, 0) == 0) out.push_back(r.time - t0);
    return out;
  }
  std::size_t countFrom(std::string_view prefix) const { return timesFrom(prefix).size(); }
  // A record starting with `prefix` about `at` s after the release (within a frame and a half).
  ::testing::AssertionResult startsAt(std::string_view prefix, double at) const {
    const std::vector<double> times = timesFrom(prefix);
    for (double t : times)
      if (std::abs(t - at) <= 1.5 * fight_test::kFrame) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "\"" << prefix << "\" not at " << at << " s; at:";
    for (double t : times) failure << " " << t;
    if (times.empty()) failure << " never";
    return failure;
  }

  // Every object of the scene, shown or hidden, that is not on its way out.
  std::size_t objectCount() const {
    std::size_t n = 0;
    rt.forEachObject(true, [&](veld::SceneObject& o) {
      if (!o.markedForDestroy()) ++n;
      return true;
    });
    return n;
  }

  // What the opponent's skills may have left on: each anchor's glows, the
  // hit boxes and their tags, the orb, the aura, the thrown weapon's glow.
  std::vector<std::string> leftOn() const {
    std::vector<std::string> on;
    EnemyView* e = enemy();
    auto children = [&](veld::SceneObject* anchor) {
      if (!anchor) return;
      for (std::size_t i = 0; i < anchor->childCount(); ++i) {
        // The weapon's muzzle is a point that is always there.
        if (anchor == e->boneDao.get() && i == Veldrun::Skills::GlowChild::kEffect2) continue;
        if (anchor->child(i)->activeSelf()) on.push_back(Veldrun::Skills::GlowName(anchor, i));
      }
    };
    for (auto* a : {e->boneHandLeft.get(), e->boneHandRight.get(), e->boneHong.get(), e->boneEyes.get(),
                    e->boneDao.get(), e->bonePhiTieu.get(), e->boneLegL.get(), e->boneLegR.get()})
      children(a);
    if (veld::SceneObject* balls = e->boneBalls.get())
      for (std::size_t i = 0; i < balls->childCount(); ++i) children(balls->child(i));
    for (auto* box : {e->objColliderHandL.get(), e->objColliderHandR.get(), e->objColliderLegL.get(),
                      e->objColliderLegR.get(), e->objColliderTieu.get()}) {
      if (box->activeSelf()) on.push_back(box->name());
      if (box != e->objColliderTieu.get() && box->tag() != SkillEnemyManager::tagMelee)
        on.push_back(box->name() + " tagged " + box->tag());
    }
    for (std::size_t c : {Veldrun::Skills::EnemySkillChild::kAura, Veldrun::Skills::EnemySkillChild::kOrb})
      if (e->object().child(c)->activeSelf()) on.push_back(e->object().child(c)->name());
    if (!e->canScale) on.push_back("canScale off");
    return on;
  }
};

}  // namespace foe_test
