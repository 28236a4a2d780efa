// The hero's movement and skill controls on the real scene: the joystick's
// clamps, the press's mana check and the out-of-mana note, the hold's charge
// ticks and gauge, the release's cost, the cooldown locks with their ids and
// durations, and what a hit or a refused release leaves of a hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "tests/common/named_cases.h"
#include "tests/content/hero_fight.h"

namespace {

using fight_test::HeroFight;
using fight_test::kFrame;
using veld::test::PrintTo;

struct Controls : HeroFight {
  // Lit segments of the aiming gauge.
  int litSegments() const {
    veld::SceneObject* gauge = v->toaDoSkill->child(Veldrun::Fight::AimChild::kGauge);
    int lit = 0;
    for (std::size_t i = 0; i < gauge->childCount(); ++i)
      if (gauge->child(i)->getComponent<veld::SpriteRenderer>()->sprite() == p->sprOn) ++lit;
    return lit;
  }
};

// ---------------------------------------------------------------- the joystick

struct StickCase {
  const char* name;
  float heroX, heroY, enemyX;
  veld::Vec2 in, out;
};

TEST_F(Controls, JoystickStopsAtTheArenaEdgesAndAtTheLargestSeparation) {
  // Edges: left and right limits at -14.2 and 14.2, the top marker at 4.4
  // (walkable up to 1.0), the bottom one at -4.6. The separation is
  // asymmetric: 14.1 left of the opponent still walks away, 14.1 right does not.
  const std::vector<StickCase> cases = {
      {"left edge, up-left", -14.2f, -2.1f, -5, {-0.6f, 0.8f}, {0, 0.8f}},
      {"right edge, right", 14.2f, -2.1f, 5, {1, 0}, {0, 0}},
      {"right edge, left", 14.2f, -2.1f, 5, {-1, 0}, {-1, 0}},
      {"top margin, up-right", 0, 1.0f, 5, {0.6f, 0.8f}, {0.6f, 0}},
      {"just below the top margin, up", 0, 0.9f, 5, {0, 1}, {0, 1}},
      {"bottom marker, down", 0, -4.6f, 5, {0, -1}, {0, 0}},
      {"15 left of it, left", -10, -2.1f, 5, {-1, 0}, {0, 0}},
      {"15 left of it, right", -10, -2.1f, 5, {1, 0}, {1, 0}},
      {"exactly 14.1 left of it, left", -14.1f, -2.1f, 0, {-1, 0}, {-1, 0}},
      {"exactly 14.1 right of it, right", 14.1f, -2.1f, 0, {1, 0}, {0, 0}},
      {"15 right of it, left", 10, -2.1f, -5, {-1, 0}, {-1, 0}},
      {"15 right of it, right", 10, -2.1f, -5, {1, 0}, {0, 0}},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeHero(c.heroX, c.heroY);
    placeEnemy(c.enemyX);
    v->OnJoystickMove(c.in);
    EXPECT_FLOAT_EQ(p->dx, c.out.x);
    EXPECT_FLOAT_EQ(p->dy, c.out.y);
    EXPECT_TRUE(p->isMove);
    EXPECT_TRUE(v->joysticks->moving);
    EXPECT_TRUE(v->joystickRotate);
    EXPECT_NEAR(v->joystickAngle, std::atan2(c.out.y, c.out.x) * 57.29578f, 1e-4f);
  }
}

TEST_F(Controls, TheStickWalksTheHeroAndItsReleaseStopsIt) {
  placeHero(-6, -2.1f);
  ASSERT_TRUE(joystick(1, 0));
  still(30);
  const float walked = p->object().position().x + 6;
  // 12 units a second, for about half a second.
  EXPECT_NEAR(walked, 6, 0.5f);
  EXPECT_TRUE(p->anim->getBool("isMove"));
  ASSERT_TRUE(joystickRelease());
  still(2);
  EXPECT_FALSE(p->isMove);
  EXPECT_EQ(p->dx, 0);
  EXPECT_EQ(p->dy, 0);
  EXPECT_FALSE(v->joysticks->moving);
  EXPECT_FALSE(v->joystickRotate);
  const float x = p->object().position().x;
  still(30);
  EXPECT_EQ(p->object().position().x, x);
}

TEST_F(Controls, TheKeyboardStillSteersTheStick) {
  placeHero(-6, -2.1f);
  veld::input().keyDown(veld::Key::D);
  still(20);
  veld::input().keyUp(veld::Key::D);
  still(2);
  EXPECT_GT(p->object().position().x, -4);
  EXPECT_FALSE(p->isMove);
}

// ---------------------------------------------------------------- the press

struct PressCase {
  const char* name;
  float mana;
  bool noteShowing;
  bool selected, noteAfter;
};

TEST_F(Controls, APressNeedsFifteenManaElseTheNoteShowsForASecond) {
  const std::vector<PressCase> cases = {
      {"10 mana", 10, false, false, true},
      {"10 mana while the note shows", 10, true, false, true},
      {"15 mana", 15, false, true, false},
      {"17 mana", 17, false, true, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    v->countCheckPower = 0;
    v->STTSkill = 0.1f;
    p->skillStt = 0.1f;
    v->outofMana->setActive(c.noteShowing);
    p->Mana = c.mana;
    v->OnSkillPress(0.2f);
    EXPECT_EQ(v->countCheckPower, c.selected ? 1 : 0);
    EXPECT_FLOAT_EQ(v->STTSkill, c.selected ? 0.2f : 0.1f);
    EXPECT_FLOAT_EQ(p->skillStt, c.selected ? 0.2f : 0.1f);
    EXPECT_EQ(v->outofMana->activeSelf(), c.noteAfter);
    // A note shown by someone else has no timer of its own.
    if (c.noteShowing) v->outofMana->setActive(false);
    // Under 20 the hold does nothing.
    EXPECT_FALSE(v->isPower);
    v->OnSkillRelease();
    EXPECT_FALSE(locked("btnSkill2"));
    EXPECT_FALSE(p->isSKill);
    EXPECT_FLOAT_EQ(p->Mana, c.mana);
    still(62);
    EXPECT_FALSE(v->outofMana->activeSelf());
  }
}

// ---------------------------------------------------------------- the hold

TEST_F(Controls, HoldTicksOnItsFirstFrameThenEverySixTenthsAndLightsTheGauge) {
  p->Mana = 100;
  v->timeRun = 0;
  ASSERT_TRUE(hold("btnSkill1"));
  ASSERT_TRUE(v->isPower);
  // The press reaches the button after the controller's frame step: the
  // hold's first frame is the next one, and it ticks at once.
  EXPECT_EQ(v->countDameSkill1, 0);
  still(1);
  EXPECT_EQ(v->countDameSkill1, 1);
  std::vector<int> tickFrames;
  int last = v->countDameSkill1;
  for (int f = 1; f <= 60 * 9; ++f) {
    still(1);
    if (v->countDameSkill1 != last) {
      EXPECT_EQ(v->countDameSkill1, last + 1);
      tickFrames.push_back(f);
      last = v->countDameSkill1;
    }
    EXPECT_EQ(litSegments(), std::min(last, 12)) << "after " << last << " ticks";
  }
  ASSERT_GE(tickFrames.size(), 13u);
  int previous = 0;
  for (int f : tickFrames) {
    // The first frame past 0.6 s of game time.
    EXPECT_GE(f - previous, 36);
    EXPECT_LE(f - previous, 37);
    previous = f;
  }
  EXPECT_EQ(v->countSkill, v->countDameSkill1) << "the damage ticks go on past a full gauge";
  // The marker sits on the opponent's hit anchor, the arrow on the hero's, turned toward the opponent.
  const veld::Vec3 anchor = e->object().child(Veldrun::Fight::EnemyChild::kHitAnchor)->position();
  EXPECT_NEAR(v->toaDoSkill->position().x, anchor.x, 1e-4f);
  EXPECT_NEAR(v->toaDoSkill->position().y, anchor.y, 1e-4f);
  const veld::Vec3 arrowAt = p->object().child(Veldrun::Fight::HeroChild::kHitAnchor)->position();
  EXPECT_NEAR(p->effArrowSkill->position().x, arrowAt.x, 1e-4f);
  EXPECT_EQ(p->effArrowSkill->localScale().x, -1.3f);
  EXPECT_EQ(p->effArrowSkill->localScale().y, 1.52f);
  EXPECT_TRUE(p->isPowerUp);
  EXPECT_TRUE(anim("isPower"));
}

// ---------------------------------------------------------------- the release

struct ReleaseCase {
  const char* name;
  float mana, left;
};

TEST_F(Controls, ReleaseCastsForTwentyManaLocksTheButtonForFiveSecondsAndHandsBack) {
  const std::vector<ReleaseCase> cases = {{"25 mana", 25, 5}, {"exactly 20", 20, 0}, {"100 mana", 100, 80}};
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeHero(-6.1f);
    placeEnemy(6.1f);
    p->Mana = c.mana;
    ASSERT_TRUE(hold("btnSkill1"));
    still(20);
    ASSERT_TRUE(release("btnSkill1"));
    const double released = rt.clock().timePrecise();
    auto until = [&](double t) {
      while (rt.clock().timePrecise() - released < t) still(1);
    };
    EXPECT_FLOAT_EQ(p->Mana, c.left);
    EXPECT_FALSE(v->isPower);
    EXPECT_TRUE(p->isSKill);
    EXPECT_EQ(v->countDameSkill1, 0);
    EXPECT_TRUE(locked("btnSkill1"));
    EXPECT_FALSE(usable("btnSkill1"));
    EXPECT_TRUE(lockTweens());
    EXPECT_EQ(litSegments(), 0);
    EXPECT_NEAR(v->toaDoSkill->position().x, 20.4f, 1e-4f);
    EXPECT_NEAR(p->effArrowSkill->position().x, 29, 1e-4f);
    EXPECT_TRUE(anim("isSkill"));
    // The skill player ends the cast, however long the hero's skill lasts:
    // the controls come back, the button stays locked.
    ASSERT_TRUE(runUntil(
        [&] {
          holdOpponent();
          return !p->isSKill;
        },
        4.5));
    EXPECT_EQ(v->countCheckPower, 0);
    EXPECT_TRUE(locked("btnSkill1"));
    until(4.8);
    EXPECT_TRUE(locked("btnSkill1")) << "4.8 s after the release";
    until(5.1);
    EXPECT_FALSE(locked("btnSkill1"));
    EXPECT_TRUE(usable("btnSkill1"));
  }
}

// The trigger's release runs the lock before the cast: the other order would
// find the hero casting, lock nothing and leave the hold set.
TEST_F(Controls, ReleaseOrderIsFixedWhateverTheBinding) {
  p->Mana = 100;
  ASSERT_TRUE(hold("btnSkill2"));
  ASSERT_TRUE(release("btnSkill2"));
  EXPECT_TRUE(locked("btnSkill2"));
  EXPECT_FALSE(v->isPower);
  EXPECT_TRUE(p->isSKill);
  // The cast the release started is not cast twice by a stray second call.
  const float mana = p->Mana;
  v->OnSkillRelease();
  EXPECT_FLOAT_EQ(p->Mana, mana);
}

// ---------------------------------------------------------------- locks

struct LockCase {
  const char* name;
  bool tutorial;
  const char* button;
  float stt;
  bool retry;        // started by the hit's lock, not by a release
  float seconds;     // how long it covers the button
  bool withId;       // its tween runs under the id RestartButton kills
  bool staysAtZero;  // ends while the tutorial runs: the cover stays, at fill 0
};

TEST_F(Controls, EachLockRunsItsTimeUnderItsIdAndEndsAsItsStarterSays) {
  const std::vector<LockCase> cases = {
      {"skill 1 released", false, "btnSkill1", 0.1f, false, 5, true, false},
      {"skill 3 released", false, "btnSkill3", 0.3f, false, 5, true, false},
      {"skill 2 released in a tutorial", true, "btnSkill2", 0.2f, false, 60, true, true},
      {"skill 3 released in a tutorial", true, "btnSkill3", 0.3f, false, 5, true, true},
      {"skill 2 after a hit", false, "btnSkill2", 0.2f, true, 5, false, false},
      {"dash after a hit", false, "btnSkill4", 0.4f, true, 5, false, false},
  };
  for (const LockCase& c : cases) {
    for (bool restart : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (restart ? ", then restarted" : ""));
      v->isTutorial = c.tutorial;
      if (c.retry) {
        v->RetryLoadButton(c.stt);
      } else {
        p->Mana = 100;
        v->OnSkillPress(c.stt);
        v->OnSkillRelease();
        // No cast runs in between.
        p->stopAllSequences();
        p->ResetEffect();
        p->isSKill = false;
      }
      ASSERT_TRUE(locked(c.button));
      EXPECT_FALSE(button(c.button)->interactableSelf());
      EXPECT_EQ(lockTweens(), c.withId);
      if (restart) {
        // Every showing lock is freed; only the tweens under the id are killed.
        v->RestartButton();
        EXPECT_FALSE(locked(c.button));
        EXPECT_TRUE(button(c.button)->interactableSelf());
        EXPECT_FALSE(lockTweens());
        still(2);
      } else {
        stillFor(c.seconds - 0.2f);
        EXPECT_TRUE(locked(c.button));
        EXPECT_GT(lockFill(c.button), 0);
        stillFor(0.4f);
        EXPECT_EQ(locked(c.button), c.staysAtZero);
        if (c.staysAtZero) {
          EXPECT_FLOAT_EQ(lockFill(c.button), 0);
          EXPECT_FALSE(button(c.button)->interactableSelf());
        } else {
          EXPECT_TRUE(button(c.button)->interactableSelf());
        }
      }
      // Back to a free button for the next case.
      v->isTutorial = false;
      veld::runtime().tweens().kill("LOCKBUTTON");
      Veldrun::Fight::LockOf(button(c.button))->setActive(false);
      Veldrun::Fight::SetUsable(*button(c.button), true);
      v->countCheckPower = 0;
    }
  }
  v->RetryLoadButton(0.5f);
  for (const char* b : {"btnSkill1", "btnSkill2", "btnSkill3", "btnSkill4"}) EXPECT_FALSE(locked(b)) << b;
}

TEST_F(Controls, SwitchingTheButtonsLeavesLockedOnesAlone) {
  v->RetryLoadButton(0.2f);
  v->setEnableButton(true, true, true, true, true, true, true);
  EXPECT_FALSE(usable("btnSkill2"));
  for (const char* b : {"btnSkill1", "btnSkill3", "btnSkill4", "btnvanC", "btnMetaHuman", "btnDame"})
    EXPECT_TRUE(usable(b)) << b;
  v->setEnableButton(false, false, false, false, false, false, false);
  for (const char* b : {"btnSkill1", "btnSkill3", "btnSkill4", "btnvanC", "btnMetaHuman", "btnDame"})
    EXPECT_FALSE(usable(b)) << b;
}

// ---------------------------------------------------------------- a hold that ends without a cast

// The wind-up may have raised an ultimate that holds the round clock and the
// opponent; a hold that ends without its cast must not leave it standing.
TEST_F(Controls, AHitOnAHeldSkillEndsTheHoldLocksItsButtonAndCancelsTheWindUp) {
  p->Mana = 100;
  ASSERT_TRUE(hold("btnSkill3"));
  still(10);
  v->isUltimated = true;
  p->InterruptHeldSkill();
  EXPECT_FALSE(v->isPower);
  EXPECT_FALSE(p->isPowerUp);
  EXPECT_FALSE(v->isUltimated);
  EXPECT_EQ(v->countCheckPower, 0);
  EXPECT_EQ(litSegments(), 0);
  EXPECT_TRUE(locked("btnSkill3"));
  EXPECT_FALSE(lockTweens()) << "the hit's lock has no id";
  EXPECT_TRUE(usable("btnSkill1"));
  EXPECT_TRUE(usable("btnSkill2"));
  // Its release, when the finger comes up, casts nothing.
  ASSERT_TRUE(release("btnSkill3"));
  EXPECT_FALSE(p->isSKill);
  EXPECT_FLOAT_EQ(p->Mana, 100);
  stillFor(4.6f);
  EXPECT_TRUE(locked("btnSkill3"));
  stillFor(0.6f);
  EXPECT_FALSE(locked("btnSkill3"));
  EXPECT_TRUE(usable("btnSkill3"));
}

TEST_F(Controls, AReleaseRefusedForWantOfManaEndsTheHoldAndCancelsTheWindUp) {
  p->Mana = 45;
  ASSERT_TRUE(hold("btnSkill1"));
  still(10);
  v->isUltimated = true;
  // The transformation takes 30 while the button is held: 15 are left.
  v->OnMetaHumanClick();
  ASSERT_FLOAT_EQ(p->Mana, 15);
  ASSERT_TRUE(release("btnSkill1"));
  EXPECT_FALSE(v->isPower);
  EXPECT_FALSE(v->isUltimated);
  EXPECT_FALSE(p->isSKill);
  EXPECT_EQ(v->countCheckPower, 0);
  EXPECT_EQ(litSegments(), 0);
  EXPECT_FALSE(locked("btnSkill1"));
  // The round clock runs again once the fight does.
  v->pauseGame = false;
  const int before = v->roundTime;
  frames(130);
  EXPECT_LT(v->roundTime, before);
}

// ---------------------------------------------------------------- the first press without mana

struct ChargeLesson : HeroFight {
  void prepareStore() override {
    HeroFight::prepareStore();
    store.deleteKey("firstNotEnoughMana");
  }
};

TEST_F(ChargeLesson, OpensOnTheFirstPressWithoutManaAndTheChargeButtonClosesIt) {
  p->Mana = 5;
  v->OnSkillPress(0.1f);
  EXPECT_TRUE(v->isTutorial);
  EXPECT_EQ(v->countTut, 9);
  EXPECT_EQ(v->txt_tut->text(), "Hold here to charge mana");
  EXPECT_TRUE(v->imgChe->object().activeSelf());
  EXPECT_TRUE(v->pn_tutorials->activeSelf());
  EXPECT_TRUE(v->img_HandTut->activeSelf());
  EXPECT_TRUE(v->outofMana->activeSelf());
  EXPECT_FALSE(e->enabled());
  EXPECT_FALSE(p->isMove);
  EXPECT_EQ(store.getInt("firstNotEnoughMana"), 1);
  EXPECT_TRUE(usable("btnvanC"));
  for (const char* b : {"btnSkill1", "btnSkill2", "btnSkill3", "btnSkill4", "btnMetaHuman", "btnDame"})
    EXPECT_FALSE(button(b)->interactableSelf()) << b;
  EXPECT_FALSE(v->joysticks->activated());

  // Charging while held; letting go closes the lesson.
  ASSERT_TRUE(hold("btnvanC"));
  EXPECT_TRUE(p->isRestoreMana);
  EXPECT_TRUE(p->object().child(Veldrun::Fight::HeroChild::kChargeAura)->activeSelf());
  still(30);
  EXPECT_GT(p->Mana, 5);
  ASSERT_TRUE(release("btnvanC"));
  EXPECT_FALSE(p->isRestoreMana);
  EXPECT_FALSE(p->object().child(Veldrun::Fight::HeroChild::kChargeAura)->activeSelf());
  EXPECT_FALSE(v->isTutorial);
  EXPECT_TRUE(e->enabled());
  EXPECT_FALSE(v->imgChe->object().activeSelf());
  EXPECT_FALSE(v->pn_tutorials->activeSelf());
  EXPECT_TRUE(v->joysticks->activated());
  for (const char* b :
       {"btnSkill1", "btnSkill4", "btnvanC", "btnMetaHuman", "btnDame", "btnFreeCoins", "btnRegenHealth"})
    EXPECT_TRUE(button(b)->interactableSelf()) << b;
  EXPECT_EQ(store.getInt("firstNotEnoughMana"), 0);
  // Never again on this device: the key is there.
  p->Mana = 5;
  still(70);
  v->OnSkillPress(0.1f);
  EXPECT_FALSE(v->isTutorial);
}

}  // namespace
