// The hero's melee, dash, transformation and refill on the real scene: the
// melee window and its strike distance, the dash's stops, the 10 s
// transformation under its 20 s lock, the refill's price and cap, and
// nothing bought once the fight is decided.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "tests/common/named_cases.h"
#include "tests/content/hero_fight.h"

namespace {

using fight_test::HeroFight;
using fight_test::kFrame;
using veld::test::PrintTo;
namespace F = Veldrun::Fight;

struct Moves : HeroFight {
  // Asks for all four strike boxes, while boxesOff() asks for none. The two are not opposites:
  // with only some boxes on, both are false, so a half-finished switch fails either check.
  bool boxesOn() const {
    return p->objCollHandL->activeSelf() && p->objCollHandR->activeSelf() && p->objCollLegL->activeSelf() &&
           p->objCollLegR->activeSelf();
  }
  bool boxesOff() const {
    return !p->objCollHandL->activeSelf() && !p->objCollHandR->activeSelf() && !p->objCollLegL->activeSelf() &&
           !p->objCollLegR->activeSelf();
  }
  veld::SceneObject* heroChild(std::size_t i) const { return p->object().child(i); }
};

// ---------------------------------------------------------------- the melee button

struct MeleeCase {
  const char* name;
  float enemyX;  // the hero stands at 0
  bool skillsAfter;
};

TEST_F(Moves, MeleeButtonStrikesForItsWindowThenHandsBackByCloseness) {
  // The two distances sit on either side of the limit of 5. Below it the first skill stays
  // unusable after the melee; at exactly 5 it comes back.
  const std::vector<MeleeCase> cases = {{"opponent 4.9 away", 4.9f, false}, {"opponent 5 away", 5, true}};
  for (const MeleeCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeHero(0);
    placeEnemy(c.enemyX);
    ASSERT_TRUE(tap("btnDame"));
    EXPECT_TRUE(p->isMeleeBT);
    EXPECT_TRUE(anim("isMeleeBT"));
    EXPECT_TRUE(boxesOn());
    EXPECT_TRUE(button("btnDame")->object().child(F::ButtonChild::kFlash)->activeSelf());
    for (const char* b : {"btnSkill1", "btnSkill4", "btnvanC", "btnMetaHuman", "btnDame"}) EXPECT_FALSE(usable(b)) << b;
    // A second press during the melee starts no melee but its own end.
    ASSERT_TRUE(tap("btnDame"));
    // The melee must still run at 1.3 s and be over at 1.5 s, so its end lies between the two. An
    // end brought forward by the second press would show at the first check.
    stillFor(1.3f);
    EXPECT_TRUE(p->isMeleeBT) << "1.3 s into the window";
    stillFor(0.2f);
    EXPECT_FALSE(p->isMeleeBT);
    EXPECT_FALSE(anim("isMeleeBT"));
    EXPECT_TRUE(boxesOff());
    EXPECT_FALSE(button("btnDame")->object().child(F::ButtonChild::kFlash)->activeSelf());
    EXPECT_EQ(usable("btnSkill1"), c.skillsAfter);
    EXPECT_TRUE(usable("btnSkill4"));
    EXPECT_TRUE(usable("btnMetaHuman"));
    EXPECT_FALSE(usable("btnDame")) << "the melee button waits a second more";
    // This brings the time since the press to 2.6 s, past the melee's end and the extra second its
    // own button waits.
    stillFor(1.1f);
    EXPECT_TRUE(usable("btnDame"));
    stillFor(1.5f);  // the second press's end has run too
  }
}

TEST_F(Moves, MeleeButtonDoesNothingButItsEndWhileTheHeroIsHit) {
  p->isHit = true;
  p->hitRate = 100;  // the stun outlasts the case
  v->OnClickBtnMelee();
  EXPECT_FALSE(p->isMeleeBT);
  EXPECT_TRUE(boxesOff());
  // Long enough for the melee's end to run. It is set going even when the press starts no melee,
  // and it is what makes the buttons usable.
  stillFor(1.5f);
  EXPECT_TRUE(usable("btnSkill4")) << "the end ran";
}

// ---------------------------------------------------------------- the fighter's melee

struct StrikeCase {
  const char* name;
  float closeTo;  // where the opponent is moved once the approach has run
  bool strikes;
};

TEST_F(Moves, MeleeApproachesToOnePointFourAndStrikesOnlyWithinOnePointTwo) {
  const std::vector<StrikeCase> cases = {{"opponent stays 1.4 away", 1.4f, false},
                                         {"opponent comes to 1.0", 1.0f, true}};
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeHero(-3);
    placeEnemy(3);
    // The flag is set directly, so the fighter's own melee runs without the button's window and
    // locks.
    p->isMelee = true;
    stillFor(0.4f);
    EXPECT_TRUE(p->moveToFaceBoss);
    // The opponent stands at 3, so the hero stops at 1.6. That gap of 1.4 is wider than the strike
    // distance of 1.2, so walking up alone does not switch the boxes on.
    EXPECT_NEAR(p->object().position().x, 3 - 1.4f, 1e-3f) << "the approach stops short";
    EXPECT_TRUE(boxesOff());
    // The opponent is placed from where the hero really stopped: about 1.6 + 1.0 = 2.6 in the
    // striking case. The other case puts it back at 1.4, still out of reach.
    placeEnemy(p->object().position().x + c.closeTo);
    still(2);
    EXPECT_EQ(boxesOn(), c.strikes);
    EXPECT_EQ(anim("isMelee"), c.strikes);
    // The 0.4 s approach, two frames and this 0.9 s make a little over 1.3 s. The melee has to end
    // on time whether it struck or not.
    stillFor(0.9f);
    EXPECT_TRUE(p->isMelee) << "1.3 s in";
    stillFor(0.2f);
    EXPECT_FALSE(p->isMelee);
    EXPECT_FALSE(anim("isMelee"));
    EXPECT_TRUE(boxesOff());
    EXPECT_FALSE(p->moveToFaceBoss);
    EXPECT_EQ(p->mlTimer, 0);
    EXPECT_TRUE(p->canScale);
  }
}

// ---------------------------------------------------------------- the dash

struct DashCase {
  const char* name;
  float heroX, enemyX, enemyY;
  // The range allows for the last frame's overshoot. With the opponent at -1 the dash is out of
  // range beyond -1 + 14.1 = 13.1, and 0.4 more is about one frame's travel at 23 units a second.
  float stopsBetween, andAt;  // where the hero's x ends up
};

TEST_F(Moves, DashRunsUntilPastRangeOrAtAnEdgeAndGivesTheControlsBack) {
  const std::vector<DashCase> cases = {
      // Passing above the opponent: out of range once more than 14.1 beyond it.
      {"misses and runs out of range", -6, -1, 3.5f, 13.1f, 13.5f},
      // The edge limits stand at -14.2 and 14.2.
      {"runs into the right edge", 8, 10, 3.5f, 14.2f, 14.6f},
      {"runs into the left edge", -12, -13.5f, 3.5f, -14.6f, -14.2f},
  };
  for (const DashCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeHero(c.heroX);
    placeEnemy(c.enemyX, c.enemyY);
    // The dash goes towards the opponent, and this side also picks which of the two trails must
    // light up.
    const bool right = c.heroX < c.enemyX;
    v->OnclickSkill4();
    EXPECT_TRUE(locked("btnSkill4"));
    still(1);
    EXPECT_TRUE(p->isDash);
    EXPECT_FALSE(p->canScale);
    EXPECT_TRUE(anim("isDash"));
    EXPECT_TRUE(heroChild(right ? F::HeroChild::kTrailRight : F::HeroChild::kTrailLeft)->activeSelf());
    EXPECT_FALSE(usable("btnSkill1"));
    ASSERT_TRUE(runUntil(
        [&] {
          // The opponent is held in place each frame. If it walked, the distance that ends the
          // dash would change while it runs.
          holdOpponent();
          return !p->isDash;
        },
        3));
    const float x = p->object().position().x;
    EXPECT_GE(x, c.stopsBetween);
    EXPECT_LE(x, c.andAt);
    EXPECT_TRUE(p->canScale);
    EXPECT_FALSE(anim("isDash"));
    EXPECT_FALSE(heroChild(F::HeroChild::kTrailRight)->activeSelf());
    EXPECT_FALSE(heroChild(F::HeroChild::kTrailLeft)->activeSelf());
    EXPECT_TRUE(usable("btnSkill1"));
    EXPECT_TRUE(usable("btnvanC"));
    // The dash button's own 5 s lock, without the id.
    EXPECT_TRUE(locked("btnSkill4"));
    v->RestartButton();
    // 5.1 s counted from the end of the dash covers the whole 5 s lock, which began with the
    // press.
    stillFor(5.1f);
    EXPECT_FALSE(locked("btnSkill4"));
  }
}

// The dash covers 23 units a second and the physics steps at its own rate,
// so where the last frame of a dash lands against the edge varies with its
// start: from every start the edge marker stops it, before the hero's body
// meets the wall beyond it (that would be a wall stop short of the edge).
TEST_F(Moves, ADashStopsAtTheEdgeMarkerFromEveryStride) {
  // The eight starts run from 8.00 to 8.35 in steps of 0.05. At 23 units a second a frame of a
  // sixtieth covers about 0.38, so together they try the positions within one frame's stride.
  for (int i = 0; i < 8; ++i) {
    for (const bool right : {true, false}) {
      const float side = right ? 1.0f : -1.0f;
      const float from = side * (8 + 0.05f * static_cast<float>(i));
      SCOPED_TRACE(std::to_string(from));
      placeHero(from);
      // The edge at 14.2 is only 4.2 beyond the opponent, well within the range of 14.1. The edge
      // must therefore be what ends this dash.
      placeEnemy(side * 10, 3.5f);  // passed above, within range
      p->DashSkill(true, right);
      ASSERT_TRUE(runUntil(
          [&] {
            holdOpponent();
            return !p->isDash;
          },
          2));
      const float x = std::fabs(p->object().position().x);
      EXPECT_GE(x, 14.2f);
      EXPECT_LE(x, 14.6f);
      still(5);
    }
  }
}

TEST_F(Moves, ASecondDashWhileLockedIsRefused) {
  placeHero(-6);
  v->OnclickSkill4();
  still(1);
  // Cleared by hand, so a second dash that got through would show as a fresh true. The button's
  // lock is then all that can refuse it.
  p->isDash = false;
  v->OnclickSkill4();
  still(1);
  EXPECT_FALSE(p->isDash);
}

// ---------------------------------------------------------------- the transformation

struct TransformCase {
  const char* name;
  float mana;
  bool transforms;
  float left;
};

TEST_F(Moves, TransformationNeedsMoreThanThirtyManaRunsTenSecondsAndLocksForTwenty) {
  // The price is 30, but the hero needs more than that: exactly 30 is refused and stays, 31 leaves
  // 1 and 100 leaves 70.
  const std::vector<TransformCase> cases = {
      {"30 mana", 30, false, 30}, {"31 mana", 31, true, 1}, {"100 mana", 100, true, 70}};
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.name);
    p->Mana = c.mana;
    v->outofMana->setActive(false);
    ASSERT_TRUE(tap("btnMetaHuman"));
    EXPECT_FLOAT_EQ(p->Mana, c.left);
    EXPECT_EQ(v->onClickedTransform, c.transforms);
    EXPECT_EQ(locked("btnMetaHuman"), c.transforms);
    EXPECT_EQ(v->outofMana->activeSelf(), !c.transforms);
    if (!c.transforms) continue;
    EXPECT_TRUE(p->isMetaHuman);
    EXPECT_TRUE(heroChild(F::HeroChild::kFlashA)->activeSelf());
    stillFor(0.6f);
    EXPECT_FALSE(p->isMetaHuman) << "the flash lasts half a second";
    EXPECT_FALSE(heroChild(F::HeroChild::kFlashA)->activeSelf());
    // A click while locked does nothing.
    const float mana = p->Mana;
    // Plenty of mana is given for this click, so only the lock can be the reason it is refused.
    // The real amount is put back afterwards.
    p->Mana = 100;
    v->OnMetaHumanClick();
    EXPECT_FLOAT_EQ(p->Mana, 100);
    p->Mana = mana;
    // The waits add up to 0.6 + 9.2 = 9.8 s, then 10.2, 19.8 and 20.2 s. That brackets the end of
    // the transformation at 10 s and the end of the lock at 20 s.
    stillFor(9.2f);
    EXPECT_TRUE(v->onClickedTransform) << "9.8 s in";
    stillFor(0.4f);
    EXPECT_FALSE(v->onClickedTransform);
    EXPECT_TRUE(locked("btnMetaHuman"));
    stillFor(9.6f);
    EXPECT_TRUE(locked("btnMetaHuman")) << "19.8 s in";
    stillFor(0.4f);
    EXPECT_FALSE(locked("btnMetaHuman"));
  }
}

TEST_F(Moves, TransformedSkinOnlyForAnOwnedTransformationAndBasicAgainAfterTenSeconds) {
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "owned" : "not owned");
    p->isUnlockTranform = owned;
    p->UpdateMetaHuman(true);
    // The flash comes in both cases, but the changed skin and isBienhinh depend on owning the
    // transformation.
    EXPECT_EQ(p->isBienhinh, owned);
    EXPECT_EQ(p->skeletonAni->skinName(), owned ? "bien hinh" : "co ban");
    // False only clears the flag: the flash and the skin go on.
    p->UpdateMetaHuman(false);
    EXPECT_FALSE(p->isMetaHuman);
    EXPECT_TRUE(heroChild(F::HeroChild::kFlashA)->activeSelf());
    stillFor(9.8f);
    EXPECT_EQ(p->isBienhinh, owned);
    stillFor(0.4f);
    EXPECT_FALSE(p->isBienhinh);
    EXPECT_EQ(p->skeletonAni->skinName(), "co ban");
  }
}

// ---------------------------------------------------------------- the refill

struct RefillCase {
  const char* name;
  int gold;
  float healthShare;  // of the starting health
  int goldAfter;
  float healthAfterShare;
  bool popup;
};

TEST_F(Moves, RefillBuysThirtyPercentForTwoThousandGoldUpToTheCap) {
  const float first = v->healthPLFirst;
  ASSERT_GT(first, 0);
  // The refill adds 0.3 of the starting health: 0.5 becomes 0.8, while 0.9 would become 1.2 and is
  // cut to 1.0 at the full price. 2000 gold is just enough; with 1999 nothing changes and the
  // pop-up shows.
  const std::vector<RefillCase> cases = {
      {"half health", 5000, 0.5f, 3000, 0.8f, false},
      {"90 percent: capped", 5000, 0.9f, 3000, 1.0f, false},
      {"exactly 2000 gold", 2000, 0.5f, 0, 0.8f, false},
      {"1999 gold", 1999, 0.5f, 1999, 0.5f, true},
  };
  for (const RefillCase& c : cases) {
    SCOPED_TRACE(c.name);
    store.setInt("keygold", c.gold);
    p->Health = first * c.healthShare;
    // The bar is set to the same share as the health, because the check at the end expects it to
    // grow from there by 0.3, up to 1.
    v->player_barHealthGreen->setFillAmount(c.healthShare);
    discardSaved();
    ASSERT_TRUE(tap("btnRegenHealth"));
    EXPECT_EQ(store.getInt("keygold"), c.goldAfter);
    EXPECT_NEAR(p->Health, first * c.healthAfterShare, 1e-3f);
    EXPECT_EQ(popup(F::PopupChild::kNoGold)->activeSelf(), c.popup);
    if (c.popup) {
      EXPECT_EQ(timeScale(), 0);
      EXPECT_FALSE(v->joysticks->activated());
      ASSERT_TRUE(tap("PopupNotEnoughGold/btnClose"));
      EXPECT_EQ(timeScale(), 1);
      continue;
    }
    EXPECT_EQ(savedInt("keygold"), c.goldAfter) << "saved at once";
    EXPECT_EQ(v->txt_gold->text(), std::to_string(c.goldAfter));
    EXPECT_EQ(v->txt_healthPL->text(), std::to_string(static_cast<int>(std::trunc(p->Health))));
    EXPECT_NEAR(v->player_barHealthGreen->fillAmount(), std::min(1.0f, c.healthShare + 0.3f), 1e-4f);
  }
}

// The not-enough-gold pop-up keeps the clock's scale it found: closing it
// during a slow motion does not speed the fight up.
TEST_F(Moves, ClosingTheNotEnoughGoldPopUpBringsBackTheScaleItFound) {
  store.setInt("keygold", 100);
  rt.clock().setTimeScale(0.5f);
  ASSERT_TRUE(tap("btnRegenHealth"));
  EXPECT_EQ(timeScale(), 0);
  ASSERT_TRUE(tap("PopupNotEnoughGold/btnClose"));
  EXPECT_EQ(timeScale(), 0.5f);
}

// An emblem's health bonus lifts the hero above its starting health: the
// refill neither lowers it nor stops at the starting health.
struct EmblemRefill : HeroFight {
  void prepareStore() override {
    // The base's entries go in first and the emblem is added after them, before the test body
    // reads the hero's health.
    HeroFight::prepareStore();
    store.setInt("iditem", 1);  // health, armor and resist up
  }
};

TEST_F(EmblemRefill, NeverLowersHealthAndCapsAtTheHealthWithTheEmblem) {
  const float first = v->healthPLFirst;
  const float full = p->Health;
  ASSERT_GT(full, first) << "the emblem raises the health";
  p->Health = full;
  v->OnClickRegenHealth();
  EXPECT_FLOAT_EQ(p->Health, full) << "a full hero stays full";
  p->Health = first * 0.9f;
  v->OnClickRegenHealth();
  // 0.9 + 0.3 gives 1.2 times the starting health. The cap is the health with the emblem, so the
  // smaller of the two is expected, and that may lie above the starting health.
  EXPECT_FLOAT_EQ(p->Health, std::min(full, first * 1.2f));
}

// ---------------------------------------------------------------- after the knockout

TEST_F(Moves, NothingIsBoughtOnceAFighterIsKnockedOut) {
  p->Mana = 100;
  e->Heath = 0;
  // The knockout is brought about directly, with the opponent's health at 0, and the ASSERT makes
  // sure the fight counts as decided before any purchase is tried.
  e->CheckDie();
  ASSERT_TRUE(v->KnockedOut());
  const int gold = store.getInt("keygold");
  // Half health leaves room for a refill, and 100 mana would pay for a transformation. Neither
  // being full nor being short of mana can then explain the refusals below.
  p->Health = v->healthPLFirst * 0.5f;
  const float health = p->Health;
  v->OnClickRegenHealth();
  v->OnMetaHumanClick();
  v->hudcontroller->BuySkill(2);
  EXPECT_EQ(store.getInt("keygold"), gold);
  EXPECT_FLOAT_EQ(p->Health, health);
  EXPECT_FLOAT_EQ(p->Mana, 100);
  EXPECT_FALSE(v->onClickedTransform);
  EXPECT_FALSE(v->isOpenSkill2);
  EXPECT_FALSE(popup(F::PopupChild::kNoGold)->activeSelf());
}

// ---------------------------------------------------------------- the reset

TEST_F(Moves, ResetPutsEverySkillDashAndMeleeEffectBack) {
  struct Distance {
    const char* name;
    float enemyX;
    bool skills;
  };
  for (const Distance& d : {Distance{"4.9 away", 4.9f, false}, Distance{"far", 8, true}}) {
    SCOPED_TRACE(d.name);
    placeHero(0);
    placeEnemy(d.enemyX);
    v->toaDoSkill->setPosition({1, 1, 0});
    veld::SceneObject* gauge = v->toaDoSkill->child(F::AimChild::kGauge);
    for (std::size_t i = 0; i < gauge->childCount(); ++i)
      gauge->child(i)->getComponent<veld::SpriteRenderer>()->setSprite(p->sprOn);
    // Everything the reset has to undo is first put out of its resting state: flags, counters,
    // positions, effects and boxes. An item the reset forgot would keep its value from here.
    p->isPowerUp = p->isSKill = p->isDash = p->isMelee = p->isMeleeBT = true;
    p->canScale = false;
    v->isPower = true;
    v->countSkill = v->countDameSkill1 = 7;
    veld::SceneObject* proxy = at("SetCollider");
    proxy->setPosition({3, 3, 0});
    for (veld::SceneObject* o :
         {p->objHandLeft->child(0), p->objHandLeft->child(1), p->objHandLeft->child(2), p->objHandRight->child(0),
          p->objHandRight->child(1), p->objHandRight->child(2), p->boneDao->child(0), p->boneThan->child(3),
          p->objCollTieu.get(), heroChild(F::HeroChild::kFlashA), heroChild(F::HeroChild::kChargeAura),
          heroChild(F::HeroChild::kTrailRight), heroChild(F::HeroChild::kTrailLeft), p->boneBall->child(0)->child(0),
          p->boneBall->child(1)->child(0)})
      o->setActive(true);
    Veldrun::Fight::Show(p->objCollHandL.get(), true);
    Veldrun::Fight::Show(p->objCollLegR.get(), true);
    v->setEnableButton(false, false, false, false, false, false, false);

    p->ResetEffect();
    EXPECT_NEAR(v->toaDoSkill->position().x, 20.4f, 1e-4f);
    EXPECT_NEAR(v->toaDoSkill->position().y, 2.6f, 1e-4f);
    for (std::size_t i = 0; i < gauge->childCount(); ++i)
      EXPECT_EQ(gauge->child(i)->getComponent<veld::SpriteRenderer>()->sprite(), p->sprOff);
    EXPECT_NEAR(p->effArrowSkill->position().x, 28.4f, 1e-4f);
    EXPECT_NEAR(p->effArrowSkill->position().y, -3.2f, 1e-4f);
    EXPECT_FALSE(p->isPowerUp || p->isSKill || p->isDash || p->isMelee || p->isMeleeBT);
    EXPECT_TRUE(p->canScale);
    EXPECT_FALSE(v->isPower);
    EXPECT_EQ(v->countSkill, 0);
    EXPECT_EQ(v->countDameSkill1, 0);
    EXPECT_NEAR(proxy->position().x, -2.67f, 1e-4f);
    EXPECT_NEAR(proxy->position().y, 6.38f, 1e-4f);
    for (veld::SceneObject* o :
         {p->objHandLeft->child(0), p->objHandLeft->child(1), p->objHandLeft->child(2), p->objHandRight->child(0),
          p->objHandRight->child(1), p->objHandRight->child(2), p->boneDao->child(0), p->boneThan->child(3),
          p->objCollTieu.get(), heroChild(F::HeroChild::kFlashA), heroChild(F::HeroChild::kChargeAura),
          heroChild(F::HeroChild::kTrailRight), heroChild(F::HeroChild::kTrailLeft), p->boneBall->child(0)->child(0),
          p->boneBall->child(1)->child(0)})
      EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_TRUE(boxesOff());
    // The first skill follows the distance, as after a melee: off at 4.9, on at 8. The other
    // buttons come back at either distance.
    EXPECT_EQ(usable("btnSkill1"), d.skills);
    for (const char* b : {"btnSkill4", "btnvanC", "btnMetaHuman", "btnDame"}) EXPECT_TRUE(usable(b)) << b;
  }
  // In a tutorial the buttons stay as the lesson set them.
  v->isTutorial = true;
  // All buttons are switched off under the tutorial flag, so one found usable after the reset
  // would mean that the reset had overruled the lesson.
  v->setEnableButton(false, false, false, false, false, false, false);
  p->ResetEffect();
  EXPECT_FALSE(usable("btnDame"));
}

TEST_F(Moves, AHitStunEndsAfterItsSecondWithTheWholeReset) {
  p->isHit = true;
  p->htTimer = 0;
  p->anim->setBool("isHit", true);
  v->countSkill = 5;
  // Stands for a player holding the stick to the right. The stun must clear the move flag, and x
  // must not change at all.
  p->isMove = true;
  p->dx = 1;
  const float x = p->object().position().x;
  stillFor(0.9f);
  EXPECT_TRUE(p->isHit);
  EXPECT_FALSE(p->isMove) << "a stunned hero does not walk";
  EXPECT_EQ(p->object().position().x, x);
  stillFor(0.2f);
  EXPECT_FALSE(p->isHit);
  EXPECT_FALSE(anim("isHit"));
  EXPECT_EQ(v->countSkill, 0) << "the reset ran";
}

}  // namespace
