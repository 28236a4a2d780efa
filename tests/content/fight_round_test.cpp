// The fight's per-frame clock work on the real scene at the fixed 1/60 s
// step: the round clock and its time-out, the bars, mana charging and the
// distance rule of the skill buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/content/fight_scene.h"

namespace {

using fight_test::FightScene;
using Veldrun::View::Game::GameView;

// Runs a story fight and checks what the view does with its own fields and the fighters' fields
// frame by frame. Tests write those fields directly, step frames and read back the view, its
// widgets or the fighters. The set-up stores its keys before the scene starts, then keeps the view
// of that start in v. A test that starts another fight must fetch v again, as the time-out test
// does.
struct Round : FightScene {
  GameView* v = nullptr;
  void SetUp() override {
    FightScene::SetUp();
    storyFight(3, 5);
    store.setInt("firstLose", 1);
    start();
    v = gv();
    ASSERT_NE(hero(), nullptr);
    ASSERT_NE(enemy(), nullptr);
  }
  // Only x changes, so the distance to the opponent is set along one axis and the hero keeps his
  // height and depth.
  void placeHeroAt(float x) {
    veld::Vec3 p = hero()->object().position();
    p.x = x;
    hero()->object().setPosition(p);
  }
  float enemyX() const { return enemy()->object().position().x; }
};

// ---------------------------------------------------------------- the clock

TEST_F(Round, ClockTicksOncePerSecondOfGameTimeFromTheFirstBattleFrame) {
  frames(30);
  EXPECT_EQ(v->roundTime, 90);  // the fade-in and banner hold it
  untilBattle();
  // The banner releases the battle after the clock's step of that frame.
  frames(1);
  EXPECT_EQ(v->roundTime, 89);
  EXPECT_EQ(v->txt_roundTime->text(), "89");
  // A tick comes on the first frame after more than a second: every 61 frames.
  frames(61 * 5);
  // The 305 frames hold exactly five ticks, 89 down to 84; 300 frames would end before the fifth.
  EXPECT_EQ(v->roundTime, 84);
}

TEST_F(Round, ClockHoldsWhileAnythingPausesItButTheLabelIsRewritten) {
  untilBattle();
  struct Case {
    const char* name;
    bool GameView::*flag;
  };
  const std::vector<Case> cases = {{"trial offer", &GameView::pauseGame},
                                   {"tutorial step", &GameView::isTutorial},
                                   {"ultimate", &GameView::isUltimated},
                                   {"battle held", &GameView::battleStarted}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The battle flag works the other way round: the clock holds while it is false. The value that
    // holds the clock is therefore false for that case and true for the others, and its opposite
    // lets the clock run again.
    const bool set = c.flag != &GameView::battleStarted;
    v->*c.flag = set;
    const int before = v->roundTime;
    // The number does not change during a hold, so only a foreign text can show that the label is
    // still written.
    v->txt_roundTime->setText("stale");
    // At 2.5 seconds, a clock that was not held would have ticked at least twice.
    frames(150);
    EXPECT_EQ(v->roundTime, before);
    EXPECT_EQ(v->txt_roundTime->text(), std::to_string(before));
    v->*c.flag = !set;
  }
  frames(70);
  // The clock still stands at 90 here, because the first hold began before any battle frame.
  // Falling below 89 takes two ticks, which 70 frames have room for.
  EXPECT_LT(v->roundTime, 89);
}

TEST_F(Round, ClockFollowsTheTimeScale) {
  untilBattle();
  // This frame takes the first tick, so the count below starts right after one.
  frames(1);
  const int start = v->roundTime;
  rt.clock().setTimeScale(0.5f);
  // At half speed a tick needs 121 frames, so two take 242 of these 250 and a third is far off.
  frames(60 * 4 + 10);  // two seconds of game time
  EXPECT_EQ(v->roundTime, start - 2);
  rt.clock().setTimeScale(0);
  frames(300);
  EXPECT_EQ(v->roundTime, start - 2);
}

TEST_F(Round, TimeOutKnocksOutTheFighterWithLessHealthAndADrawGoesToThePlayer) {
  struct Case {
    const char* name;
    float heroHealth, enemyHealth;
    bool heroLoses;
  };
  const std::vector<Case> cases = {
      {"draw", 40, 40, false}, {"hero ahead", 60, 40, false}, {"hero behind", 39, 40, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A knockout ends the battle, so every case needs a new fight and a new view.
    storyFight(3, 5);
    store.setInt("countMatch", 0);  // no trial offer in the way
    start();
    untilBattle();
    hero()->Health = c.heroHealth;
    enemy()->Heath = c.enemyHealth;
    v = gv();
    v->roundTime = 1;
    // With the last tick put back to zero, the next frame is already more than a second later and
    // takes the clock from 1 to 0.
    v->lastTimeUpdate = 0;
    frames(1);
    EXPECT_EQ(v->roundTime, 0);
    if (c.heroLoses) {
      EXPECT_EQ(hero()->Health, 0);
      EXPECT_TRUE(hero()->isEndround);
      EXPECT_EQ(enemy()->Heath, c.enemyHealth);
    } else {
      EXPECT_EQ(enemy()->Heath, 0);
      EXPECT_TRUE(enemy()->isDie);
      EXPECT_EQ(hero()->Health, c.heroHealth);
    }
    // The knockout stops the battle, so the time-out acts once.
    EXPECT_FALSE(v->battleStarted);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    // The knockout leaves the game at half speed, which must not carry over into the next case.
    rt.clock().setTimeScale(1);
  }
}

// ---------------------------------------------------------------- bars

TEST_F(Round, BarsEaseDownAHundredthPerFrameAndNeverRiseOnTheirOwn) {
  struct Bar {
    const char* name;
    veld::Image* image;
    std::function<void()> halve;
    std::function<void()> restore;
  };
  const float heroHealth = hero()->Health, heroMana = hero()->Mana, enemyHealth = enemy()->Heath;
  const std::vector<Bar> bars = {
      {"hero health", v->player_barHealth.get(), [&] { hero()->Health = heroHealth / 2; },
       [&] { hero()->Health = heroHealth; }},
      {"hero mana", v->player_barMana.get(), [&] { hero()->Mana = heroMana / 2; }, [&] { hero()->Mana = heroMana; }},
      {"opponent health", v->enemy_barHealth.get(), [&] { enemy()->Heath = enemyHealth / 2; },
       [&] { enemy()->Heath = enemyHealth; }},
      {"opponent mana", v->enemy_barMana.get(), [&] { enemy()->Mana = 50; }, [&] { enemy()->Mana = 100; }},
  };
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.name);
    ASSERT_NE(b.image, nullptr);
    // A full bar gives the easing a known start: ten frames later it must stand at 0.90.
    b.image->setFillAmount(1);
    b.halve();
    for (int i = 1; i <= 10; ++i) {
      frames(1);
      EXPECT_NEAR(b.image->fillAmount(), 1 - 0.01f * static_cast<float>(i), 1e-4f);
    }
    frames(60);
    // Fifty steps reach one half, and 70 frames have run by now. The tolerance is just over one
    // step, as the bar may stop a step away from the exact value.
    EXPECT_NEAR(b.image->fillAmount(), 0.5f, 0.0101f);
    b.restore();
    const float low = b.image->fillAmount();
    frames(30);
    EXPECT_EQ(b.image->fillAmount(), low);
  }
}

// ---------------------------------------------------------------- charging

TEST_F(Round, ChargingAddsTwoPercentStepsAndStopsAtTheDefault) {
  auto* p = hero();
  p->manaDefault = 100;
  p->Mana = 99;
  p->isRestoreMana = true;
  frames(20);
  // One step takes 99 to 101; being past the default then blocks the steps of the remaining
  // frames.
  EXPECT_FLOAT_EQ(p->Mana, 101);  // the last step may pass the default
  EXPECT_NEAR(v->player_barMana->fillAmount(), 1, 1e-6f);

  p->Mana = 0;
  frames(60);
  // A step at most every 0.05 s and at most one per frame: about 40 % a second.
  EXPECT_GE(p->Mana, 26);
  // A step every third frame gives 20 steps or 40 mana, every fourth frame 15 steps or 30. The
  // bounds leave a little room around both.
  EXPECT_LE(p->Mana, 42);
  // While charging, the bar follows the mana upwards at once instead of waiting below it.
  EXPECT_NEAR(v->player_barMana->fillAmount(), p->Mana / 100, 1e-4f);
  p->isRestoreMana = false;
  const float held = p->Mana;
  frames(30);
  EXPECT_EQ(p->Mana, held);
}

// ---------------------------------------------------------------- distance rule

TEST_F(Round, SkillButtonsNeedDistanceUnlessBoughtOrLocked) {
  struct Case {
    const char* name;
    float distance;
    bool bought2, lock1;
    bool usable1, usable2;
  };
  // The limit itself counts as far enough: 4.99 disables both skills and 5.0 enables them.
  const std::vector<Case> cases = {
      {"near", 4.99f, false, false, false, false},
      {"far", 5.0f, false, false, true, true},
      {"bought skill 2 near", 1.0f, true, false, false, true},
      {"locked skill 1 far", 8.0f, false, true, false, true},
  };
  veld::Button* s1 = v->btnSkill1.get();
  veld::Button* s2 = v->btnSkill2.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    v->isOpenSkill2 = c.bought2;
    // In the far case the button starts disabled, so the frame itself has to enable it.
    s2->setInteractable(c.bought2);
    // The first child being active is what marks skill 1 as locked, whatever the distance.
    s1->object().child(0)->setActive(c.lock1);
    placeHeroAt(enemyX() - c.distance);
    frames(1);
    EXPECT_EQ(s1->interactableSelf(), c.usable1);
    EXPECT_EQ(s1->object().getComponent<veld::HoldTrigger>()->enabled(), c.usable1);
    EXPECT_EQ(s2->interactableSelf(), c.usable2);
    s1->object().child(0)->setActive(false);
  }
  // A held skill or a cast leaves the buttons as they are.
  v->isOpenSkill2 = false;
  placeHeroAt(enemyX() - 2);
  frames(1);
  // The button must be off before the cast begins; otherwise the last check could not tell a
  // frozen button from an updated one.
  ASSERT_FALSE(s1->interactableSelf());
  hero()->isSKill = true;
  placeHeroAt(enemyX() - 9);
  frames(1);
  EXPECT_FALSE(s1->interactableSelf());
}

}  // namespace
