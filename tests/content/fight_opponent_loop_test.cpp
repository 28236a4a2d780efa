// The opponent's decision loop on the real fight scene: the timeline of its
// decisions under given draws, each state's step and length, the distance
// check, the cool-down, the hit stun and its follow-up move, the dodge, the
// dash, the reset of its effects, and the loop's start with the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/body.h"
#include "engine/store/preference_store.h"
#include "engine/tween/tween.h"
#include "game/core/tables/keys.h"
#include "game/fight/fight_children.h"
#include "tests/common/named_cases.h"
#include "tests/content/opponent_timeline.h"

namespace {

using veld::test::PrintTo;
using AI = EnemyView::AIState;
using Anim = PlayerConstant::NameAnimation;
using opponent_test::OpponentFight;
using Veldrun::Fight::EnemyChild;

constexpr double kTol = 2.5 / 60;  // two frames and a half

// Opponent 1's record: "1.6-1.2-1.4-0.5-1.417".
constexpr double kNearWait = 1.2, kCoolDown = 1.4, kMelee = 1.417;

struct OpponentLoop : OpponentFight {
  // Keeps the distance check off (as from the start of a fight until something clears the flag).
  void skipDistance() { enemy()->isHit = true; }
  void placeBoth(float enemyX, float enemyY, float heroX, float heroY) {
    place(enemy()->object(), enemyX, enemyY);
    place(hero()->object(), heroX, heroY);
  }
};

// ---------------------------------------------------------------- the loop as a timeline

struct TimelineCase {
  const char* name;
  float draw;                      // every draw of the random source
  std::vector<std::string> first;  // the events of the first decision and its cool-down, in order
  // Times of some of them after the battle began.
  std::vector<std::pair<std::string, double>> at;
};

class DecisionTimeline : public OpponentLoop, public ::testing::WithParamInterface<TimelineCase> {};

// From the start of the battle the opponent waits out its near wait (its
// state at creation), decides by the far rules (the distance check is off
// until its hit flag is first cleared), acts, cools down, and goes on.
TEST_P(DecisionTimeline, EachDecisionFollowsItsDraws) {
  const TimelineCase& c = GetParam();
  storyBattle(1);
  drawAlways(c.draw);
  record();
  play(4.5);
  const auto names = timeline.names(0, 3.5);
  EXPECT_EQ(names, c.first) << timeline.dump();
  for (const auto& [what, when] : c.at) {
    const auto t = timeline.first(what);
    ASSERT_TRUE(t) << what << " never happened\n" << timeline.dump();
    EXPECT_NEAR(*t, when, kTol) << what << "\n" << timeline.dump();
  }
  EXPECT_TRUE(errors().empty());
}

// Draw 0.55: attack (0.55 >= 0.5), skill 2 of the attack table "50-80-90" (0.5 to 0.8),
// a charge wait of 0.5 + 0.55 x 0.5 = 0.775 s, Kestrin's hold of skill 2 0.3 s,
// and the near wait next (0.55 < 0.6).
// Draw 0.95: attack, the dash (0.9 and up) in the band, and the far wait next.
// Draw 0.2: a move (far table "15-30-45-70": outcome 1, down away from the height 4).
INSTANTIATE_TEST_SUITE_P(
    Draws, DecisionTimeline,
    ::testing::Values(TimelineCase{"skill 2 then the near wait",
                                   0.55f,
                                   {"PowerSkill_Kestrin 0.2", "state ResetAI", "+isPower", "+randomizeAttack",
                                    "Skill_Kestrin 0.2", "-isPower", "+isSkill", "EndSkill_Kestrin 0.2", "-isSkill",
                                    "-randomizeAttack", "state closeState"},
                                   {{"PowerSkill_Kestrin 0.2", kNearWait},
                                    {"Skill_Kestrin 0.2", kNearWait + 0.775},
                                    {"EndSkill_Kestrin 0.2", kNearWait + 0.775 + 0.3},
                                    {"state closeState", kNearWait + kCoolDown}}},
                      TimelineCase{"the dash reaches the hero and turns into melee",
                                   0.95f,
                                   {"state ResetAI", "+isDashing", "+randomizeAttack", "state meleeState", "-isDashing",
                                    "+isDaming", "state ResetAI", "-isDaming", "-isHit"},
                                   // The dash covers 12.2 - 1.5 units at 23 units/s before the bodies touch.
                                   {{"+isDashing", kNearWait}, {"state meleeState", kNearWait + 10.7 / 23}}},
                      TimelineCase{"a move, then the near wait",
                                   0.2f,
                                   {"state ResetAI", "state closeState"},
                                   {{"state ResetAI", kNearWait}, {"state closeState", kNearWait + kCoolDown}}}));

// After the melee its hit flag is cleared, so the distance check runs again:
// the cool-down's end (the far wait by the draw 0.95) is replaced at once by
// the near wait, the opponent standing beside the hero, and the near wait's
// decision (near: a dash in the band) dashes again.
TEST_F(OpponentLoop, MeleeEndsIntoTheCoolDownThenTheNearWait) {
  storyBattle(1);
  drawAlways(0.95f);
  record();
  play(8);
  const auto dash = timeline.first("+isDashing");
  const auto melee = timeline.first("state meleeState");
  ASSERT_TRUE(dash && melee) << timeline.dump();
  const auto coolDown = timeline.first("state ResetAI", *melee);
  ASSERT_TRUE(coolDown);
  EXPECT_NEAR(*coolDown - *melee, kMelee, kTol);
  // The cool-down's timer ran during the dash too and is only reset at its end.
  const auto nearWait = timeline.first("state closeState", *coolDown);
  ASSERT_TRUE(nearWait) << timeline.dump();
  EXPECT_NEAR(*nearWait - *coolDown, kCoolDown - (*melee - *dash), kTol);
  EXPECT_EQ(timeline.names(*coolDown, *nearWait - 1e-3),
            (std::vector<std::string>{"state ResetAI", "-isDaming", "-isHit"}));
  const auto next = timeline.first("+isDashing", *nearWait);
  ASSERT_TRUE(next) << timeline.dump();
  EXPECT_NEAR(*next - *nearWait, kNearWait, kTol);
}

// ---------------------------------------------------------------- each state's step and length

struct StateCase {
  const char* name;
  AI state;
  float EnemyView::*rate;
  AI after;  // the state once the rate has run out
};

class StateLength : public OpponentLoop, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateLength, EndsOnceItsTimerExceedsItsRate) {
  const StateCase& c = GetParam();
  storyBattle(1);
  // A move for every decision and the near wait after every cool-down; the hero far.
  drawAlways(0.2f);
  EnemyView* e = enemy();
  skipDistance();
  e->clsTimer = e->nrmTimer = e->aiTimer = e->hitTimer = e->mlTimer = e->blTimer = e->hrTimer = 0;
  e->*c.rate = 0.5f;
  e->aiState = c.state;
  int n = 0;
  while (e->aiState == c.state && n < 120) {
    frames(1);
    ++n;
  }
  // More than 0.5 s: the 31st frame (30 x 1/60 is not yet more).
  EXPECT_NEAR(n, 31, 1) << "left " << opponent_test::StateName(c.state);
  EXPECT_EQ(e->aiState, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    States, StateLength,
    ::testing::Values(StateCase{"near wait, then the decision", AI::closeState, &EnemyView::closeRate, AI::ResetAI},
                      StateCase{"far wait, then the decision", AI::normalState, &EnemyView::normalRate, AI::ResetAI},
                      StateCase{"cool-down, then the near wait", AI::ResetAI, &EnemyView::aiStateLife, AI::closeState},
                      StateCase{"melee", AI::meleeState, &EnemyView::meleeRate, AI::ResetAI},
                      StateCase{"block pose", AI::blockState, &EnemyView::blockRate, AI::ResetAI},
                      StateCase{"dodge", AI::hideState, &EnemyView::hideRate, AI::ResetAI}));

TEST_F(OpponentLoop, FarWaitHoldsTheBodyStillAndPutsTheClockBack) {
  storyBattle(1);
  EnemyView* e = enemy();
  skipDistance();
  e->aiState = AI::normalState;
  e->normalRate = 0.5f;
  e->speed = 5;
  auto* body = e->object().getComponent<veld::Body>();
  body->setVelocity({3, 1});
  frames(1);
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  EXPECT_FLOAT_EQ(body->velocity().y, 0);
  rt.clock().setTimeScale(0.8f);
  ASSERT_TRUE(runUntil([&] { return e->aiState != AI::normalState; }, 2));
  EXPECT_FLOAT_EQ(rt.clock().timeScale(), 1);
  EXPECT_FLOAT_EQ(e->speed, 23);
  EXPECT_FLOAT_EQ(e->nrmTimer, 0);
}

TEST_F(OpponentLoop, BlockPoseHoldsItsAnimatorFlagUntilItEnds) {
  storyBattle(1);
  EnemyView* e = enemy();
  skipDistance();
  e->aiState = AI::blockState;
  e->blockRate = 0.3f;
  e->anim->setBool(Anim::isMelee, true);
  frames(1);
  EXPECT_TRUE(e->anim->getBool(Anim::isBlock));
  ASSERT_TRUE(runUntil([&] { return e->aiState != AI::blockState; }, 1));
  EXPECT_FALSE(e->anim->getBool(Anim::isBlock));
  EXPECT_FALSE(e->anim->getBool(Anim::isMelee));
  EXPECT_FALSE(e->blocking);
  EXPECT_EQ(e->aiState, AI::ResetAI);
}

TEST_F(OpponentLoop, MeleeEndSwitchesItsHitBoxesOff) {
  storyBattle(1);
  EnemyView* e = enemy();
  e->aiState = AI::meleeState;
  e->isDaming = true;
  e->meleeRate = 0.2f;
  for (auto* box : {&e->objColliderHandL, &e->objColliderHandR, &e->objColliderLegL, &e->objColliderLegR})
    (*box)->setActive(true);
  ASSERT_TRUE(runUntil([&] { return e->aiState != AI::meleeState; }, 1));
  for (auto* box : {&e->objColliderHandL, &e->objColliderHandR, &e->objColliderLegL, &e->objColliderLegR})
    EXPECT_FALSE((*box)->activeSelf());
  EXPECT_FALSE(e->isDaming);
  EXPECT_FALSE(e->isHit);  // the default animator state clears it, so the distance check runs again
  EXPECT_EQ(e->aiState, AI::ResetAI);
}

// ---------------------------------------------------------------- the cool-down

struct CoolDownCase {
  const char* name;
  bool isPower, isSkill;
  bool attackFreed;
};

class CoolDownEnd : public OpponentLoop, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(CoolDownEnd, PutsTheDecisionFlagsBack) {
  const CoolDownCase& c = GetParam();
  storyBattle(1);
  drawAlways(0.7f);  // 0.7 >= 0.6: the far wait next
  EnemyView* e = enemy();
  e->aiState = AI::ResetAI;
  e->aiStateLife = 0.1f;
  e->gotRandom = e->inititiateAI = e->isDaming = e->isHide = e->isDashing = true;
  e->randomizeAttack = true;
  e->isPower = c.isPower;
  e->isSkill = c.isSkill;
  e->canScale = false;
  e->anim->setBool(Anim::isHit, true);
  e->anim->setBool(Anim::isBlock, true);
  e->object().child(EnemyChild::kTrailLeft)->setActive(true);
  e->object().child(EnemyChild::kTrailRight)->setActive(true);
  rt.clock().setTimeScale(0.5f);
  skipDistance();
  ASSERT_TRUE(runUntil([&] { return e->aiState != AI::ResetAI; }, 1));
  EXPECT_EQ(e->aiState, AI::normalState);
  EXPECT_FALSE(e->gotRandom);
  EXPECT_FALSE(e->inititiateAI);
  EXPECT_FALSE(e->isDaming);
  EXPECT_FALSE(e->isHide);
  EXPECT_FALSE(e->isDashing);
  EXPECT_TRUE(e->canScale);
  EXPECT_FALSE(e->anim->getBool(Anim::isHit));
  EXPECT_FALSE(e->anim->getBool(Anim::isBlock));
  EXPECT_FALSE(e->object().child(EnemyChild::kTrailLeft)->activeSelf());
  EXPECT_FALSE(e->object().child(EnemyChild::kTrailRight)->activeSelf());
  EXPECT_FLOAT_EQ(rt.clock().timeScale(), 1);
  EXPECT_EQ(e->curNumAttack, 1);
  EXPECT_EQ(e->randomizeAttack, !c.attackFreed);
}

INSTANTIATE_TEST_SUITE_P(Flags, CoolDownEnd,
                         ::testing::Values(CoolDownCase{"nothing running", false, false, true},
                                           CoolDownCase{"a charge running", true, false, false},
                                           CoolDownCase{"a release running", false, true, false}));

TEST_F(OpponentLoop, CoolDownDrawsTheNearWaitSixTimesInTen) {
  storyBattle(1);
  EnemyView* e = enemy();
  struct Row {
    float draw;
    AI next;
  };
  for (const Row& r : {Row{0.0f, AI::closeState}, Row{0.599f, AI::closeState}, Row{0.6f, AI::normalState},
                       Row{1.0f, AI::normalState}}) {
    drawAlways(r.draw);
    e->aiState = AI::ResetAI;
    e->aiStateLife = 0;
    skipDistance();
    frames(1);
    EXPECT_EQ(e->aiState, r.next) << "draw " << r.draw;
  }
}

// ---------------------------------------------------------------- the decision's draw

TEST_F(OpponentLoop, NearDecisionMovesWithTheRecordsChanceAndReusesItsDraw) {
  storyBattle(1);  // "aigent" "50-70": near, a move with 70 %
  EnemyView* e = enemy();
  // Near: the draw 0.65 is a move (below 0.7); far it would be an attack (above 0.5).
  drawAlways(0.65f);
  e->isNearPlayer = true;
  e->gotRandom = false;
  e->inititiateAI = true;
  e->isMove = true;  // a move is in progress: the movement choice does nothing
  skipDistance();
  frames(1);
  EXPECT_EQ(e->storeRandom, 0);
  EXPECT_TRUE(e->gotRandom);
  EXPECT_TRUE(e->inititiateAI) << "the blocked move leaves the decision due";
  EXPECT_EQ(e->aiState, AI::ResetAI);
  // Due again next frame: the stored draw is reused, not drawn afresh.
  drawAlways(0.99f);
  frames(1);
  EXPECT_EQ(e->storeRandom, 0);
  EXPECT_TRUE(e->inititiateAI);
  // Far, with a fresh draw, 0.65 is an attack.
  e->isNearPlayer = false;
  e->gotRandom = false;
  e->isMove = false;
  drawAlways(0.65f);
  frames(1);
  EXPECT_EQ(e->storeRandom, 1);  // the attack choice stored its own draw: skill 2 of "50-80-90"
  EXPECT_TRUE(e->randomizeAttack);
  EXPECT_FALSE(e->inititiateAI);
}

// ---------------------------------------------------------------- the distance check

struct DistanceCase {
  const char* name;
  float heroX;
  AI before;
  bool near;
  AI after;
};

class DistanceCheck : public OpponentLoop, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceCheck, ReplacesEveryStateButTheCoolDown) {
  const DistanceCase& c = GetParam();
  storyBattle(1);
  EnemyView* e = enemy();
  placeBoth(2, -2.1f, c.heroX, 3.0f);  // the hero well above: only x counts
  e->isHit = false;
  e->aiState = c.before;
  e->clsTimer = e->nrmTimer = e->aiTimer = e->hrTimer = e->blTimer = 0;
  e->closeRate = e->normalRate = e->aiStateLife = e->hideRate = e->blockRate = 10;
  frames(1);
  EXPECT_EQ(e->isNearPlayer, c.near);
  EXPECT_EQ(e->closeCombat, c.near);
  EXPECT_FLOAT_EQ(e->distancePL, std::abs(c.heroX - 2));
  EXPECT_EQ(e->aiState, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, DistanceCheck,
    ::testing::Values(DistanceCase{"nearer than 6", -3.99f, AI::normalState, true, AI::closeState},
                      DistanceCase{"exactly 6 is far", -4.0f, AI::closeState, false, AI::normalState},
                      DistanceCase{"right of it too", 8.5f, AI::normalState, false, AI::normalState},
                      DistanceCase{"a dodge is replaced", 0.0f, AI::hideState, true, AI::closeState},
                      DistanceCase{"the block pose is replaced", -9.0f, AI::blockState, false, AI::normalState},
                      DistanceCase{"the cool-down stays", 0.0f, AI::ResetAI, true, AI::ResetAI}));

TEST_F(OpponentLoop, NoDistanceCheckDuringHitStunOrItsMelee) {
  storyBattle(1);
  EnemyView* e = enemy();
  placeBoth(2, -2.1f, 0, -2.1f);
  e->isNearPlayer = false;
  for (int i = 0; i < 2; ++i) {
    e->isHit = i == 0;
    e->isDaming = i == 1;
    e->aiState = AI::blockState;
    e->blockRate = 10;
    frames(1);
    EXPECT_FALSE(e->isNearPlayer);
    EXPECT_EQ(e->aiState, AI::blockState);
  }
}

// ---------------------------------------------------------------- the hit stun

struct HitStunCase {
  const char* name;
  float draw;    // the follow-up draw, weights 50 : 15 : 15 : 20 (and the move's length)
  float dx, dy;  // the sign of the move's direction
};

class HitStun : public OpponentLoop, public ::testing::WithParamInterface<HitStunCase> {};

TEST_P(HitStun, HoldsTheHitPoseThenMovesOnByADraw) {
  const HitStunCase& c = GetParam();
  storyBattle(1);
  EnemyView* e = enemy();
  placeBoth(2, -2.1f, -6.1f, -2.1f);
  drawAlways(c.draw);
  e->aiState = AI::hitState;
  e->isHit = true;
  e->hitRate = 0.3f;
  e->gotRandom = e->isDaming = e->randomizeAttack = true;
  frames(2);
  EXPECT_TRUE(e->anim->getBool(Anim::isHit));
  EXPECT_TRUE(e->isHit);
  ASSERT_TRUE(runUntil([&] { return !e->isHit; }, 1));
  EXPECT_FALSE(e->gotRandom);
  EXPECT_FALSE(e->isDaming);
  EXPECT_FALSE(e->randomizeAttack);
  EXPECT_FALSE(e->anim->getBool(Anim::isHit));
  EXPECT_FLOAT_EQ(e->hitTimer, 0);
  // The distance check of the same frame ends the state: the hero is 8.1 away.
  EXPECT_EQ(e->aiState, AI::normalState);
  const float mx = e->posEnemy.x - 2, my = e->posEnemy.y + 2.1f;
  EXPECT_EQ(mx > 0.01f ? 1 : mx < -0.01f ? -1 : 0, c.dx) << "target " << e->posEnemy.x << "," << e->posEnemy.y;
  EXPECT_EQ(my > 0.01f ? 1 : my < -0.01f ? -1 : 0, c.dy) << "target " << e->posEnemy.x << "," << e->posEnemy.y;
  EXPECT_TRUE(rt.tweens().isTweening(EnemyView::kMoveTween));
}

INSTANTIATE_TEST_SUITE_P(Draws, HitStun,
                         ::testing::Values(HitStunCase{"back, away from the hero", 0.2f, 1, 0},
                                           HitStunCase{"up", 0.55f, 0, 1}, HitStunCase{"down", 0.7f, 0, -1},
                                           HitStunCase{"forward, toward the hero", 0.9f, -1, 0}));

TEST_F(OpponentLoop, HitStunOfAKnockedOutOpponentShowsItsFall) {
  storyBattle(1);
  EnemyView* e = enemy();
  e->setEnabled(true);
  e->isDie = true;
  e->aiState = AI::hitState;
  e->hitRate = 10;
  frames(1);
  EXPECT_TRUE(e->anim->getBool(Anim::isDie));
  EXPECT_FALSE(e->anim->getBool(Anim::isHit));
}

// ---------------------------------------------------------------- the dodge

TEST_F(OpponentLoop, DodgeIsDrawnOncePerCastAndMovesWhileTheCheckIsOff) {
  storyBattle(1);
  EnemyView* e = enemy();
  placeBoth(2, -2.1f, -6.1f, -2.1f);
  e->closeRate = e->normalRate = e->aiStateLife = 10;
  e->aiState = AI::normalState;
  // While the distance check runs, a drawn dodge is replaced in the same frame.
  e->isHit = false;
  drawAlways(0.3f);  // below 0.5: a dodge
  hero()->isSKill = true;
  frames(1);
  EXPECT_TRUE(e->isHide);
  EXPECT_EQ(e->aiState, AI::normalState);
  // One draw per cast: nothing more while the cast lasts.
  e->isHit = true;
  frames(1);
  EXPECT_EQ(e->aiState, AI::normalState);
  // The next cast, with the check off (hit stun), dodges.
  e->isHide = false;
  e->aiState = AI::normalState;
  frames(1);
  EXPECT_EQ(e->aiState, AI::hideState);
  hero()->isSKill = false;  // the cast ends: no new draw after the dodge step
  frames(1);
  // Its step draws 20 : 20 : 20 : 40 (0.3 is the second: down) and uses the draw up.
  EXPECT_FALSE(e->isHide);
  EXPECT_FLOAT_EQ(e->storeRandom, 1);
  EXPECT_LT(e->posEnemy.y, -2.1f);
  EXPECT_TRUE(rt.tweens().isTweening(EnemyView::kMoveTween));
  ASSERT_TRUE(runUntil([&] { return e->aiState != AI::hideState; }, 2));
  EXPECT_EQ(e->aiState, AI::ResetAI);
}

TEST_F(OpponentLoop, DodgeDrawsHalfTheCasts) {
  storyBattle(1);
  EnemyView* e = enemy();
  e->closeRate = e->normalRate = e->aiStateLife = 10;
  hero()->isSKill = true;
  for (float draw : {0.49f, 0.5f}) {
    drawAlways(draw);
    e->isHit = true;
    e->isHide = false;
    e->aiState = AI::normalState;
    frames(1);
    EXPECT_EQ(e->aiState == AI::hideState, draw < 0.5f) << "draw " << draw;
  }
}

// ---------------------------------------------------------------- the dash

struct DashCase {
  const char* name;
  float enemyX, heroX;
  float endX;  // where the dash ends, within one frame's step
};

class DashMotion : public OpponentLoop, public ::testing::WithParamInterface<DashCase> {};

TEST_P(DashMotion, RunsFourteenPastTheHeroOrToItsEnd) {
  const DashCase& c = GetParam();
  storyBattle(1);
  EnemyView* e = enemy();
  placeBoth(c.enemyX, -2.1f, c.heroX, 3.5f);  // the hero out of its way
  e->closeRate = e->normalRate = e->aiStateLife = 10;
  e->aiState = AI::normalState;
  skipDistance();
  e->Power("0.4");
  EXPECT_TRUE(e->isDashing);
  EXPECT_FALSE(e->canScale);
  const bool leftward = c.enemyX > c.heroX;
  EXPECT_EQ(e->isDashRight, leftward);
  frames(1);
  EXPECT_TRUE(e->anim->getBool(Anim::isPower));
  EXPECT_FLOAT_EQ(e->anim->getFloat(Anim::countSTT), 0.4f);
  EXPECT_TRUE(e->object().child(leftward ? EnemyChild::kTrailLeft : EnemyChild::kTrailRight)->activeSelf());
  ASSERT_TRUE(runUntil([&] { return !e->isDashing; }, 3));
  const float step = 23.0f / 60;
  EXPECT_NEAR(e->object().position().x, c.endX, step);
  EXPECT_FLOAT_EQ(e->posEnemy.x, e->object().position().x);
  EXPECT_TRUE(e->canScale);
  EXPECT_FALSE(e->anim->getBool(Anim::isPower));
  EXPECT_FALSE(e->object().child(EnemyChild::kTrailLeft)->activeSelf());
  EXPECT_FALSE(e->object().child(EnemyChild::kTrailRight)->activeSelf());
  EXPECT_FALSE(e->isHit);  // the reset of its effects ran
}

INSTANTIATE_TEST_SUITE_P(Starts, DashMotion,
                         ::testing::Values(DashCase{"from the right, to the left end", 6.1f, 0, -13.75f},
                                           DashCase{"from the right, 14 past the hero", 8, 5, -9},
                                           DashCase{"from the left, 14 past the hero", -8, -5, 9},
                                           DashCase{"from the left, to the right end", -6, 3, 13.25f}));

// ---------------------------------------------------------------- the reset of its effects

TEST_F(OpponentLoop, ResetEffectHidesEverySkillEffectAndParksTheProxy) {
  storyBattle(1);
  EnemyView* e = enemy();
  std::vector<veld::SceneObject*> shown;
  // Of a hand's three children the glow and the last effect (the middle one is the skill player's).
  for (auto* hand : {e->boneHandLeft.get(), e->boneHandRight.get()}) {
    shown.push_back(hand->child(0));
    shown.push_back(hand->child(2));
  }
  shown.push_back(e->boneDao->child(0));
  shown.push_back(e->boneEyes->child(0));
  shown.push_back(e->boneHong->child(3));
  for (std::size_t i = 0; i < e->boneBalls->childCount(); ++i) shown.push_back(e->boneBalls->child(i)->child(0));
  for (std::size_t i :
       {EnemyChild::kSkillEffect, EnemyChild::kTrailRight, EnemyChild::kTrailLeft, std::size_t{8}, std::size_t{9}})
    shown.push_back(e->object().child(i));
  shown.push_back(e->objColliderTieu.get());
  for (veld::SceneObject* o : shown) o->setActive(true);
  at("SetColliderEnemy")->setPosition({-6, -1, 0});
  e->isHit = true;
  e->ResetEffect();
  for (veld::SceneObject* o : shown) EXPECT_FALSE(o->activeSelf()) << o->name();
  const veld::Vec3 proxy = at("SetColliderEnemy")->position();
  EXPECT_FLOAT_EQ(proxy.x, 1.38f);
  EXPECT_FLOAT_EQ(proxy.y, 6.13f);
  EXPECT_FALSE(e->isHit);
}

// ---------------------------------------------------------------- the loop starts with the battle

TEST_F(OpponentLoop, NothingActsBeforeTheBattleButItFacesTheHero) {
  storyFight(0, 20);  // the quickest opponent: its near wait is 0.3 s
  start();
  EnemyView* e = enemy();
  record();
  // The fade-in and the banner: 4.6 s, with the battle not yet released.
  play(4.0);
  ASSERT_FALSE(gv()->battleStarted);
  EXPECT_TRUE(timeline.events().empty()) << timeline.dump();
  EXPECT_FLOAT_EQ(e->clsTimer, 0);
  place(hero()->object(), 9, -2.1f);
  frames(1);
  EXPECT_FALSE(e->skeletonAni->flipX()) << "it turned to the hero on its right";
  untilBattle();
  play(1.0);
  EXPECT_TRUE(timeline.first("state ResetAI")) << "the battle's first decision";
}

// ---------------------------------------------------------------- the tutorial opponent

TEST_F(OpponentLoop, TutorialOpponentWithoutARecordRunsOnZeroTexts) {
  store.setString(GlobalData::KEYDATA::isTut, "true");
  start();
  EnemyView* e = enemy();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->enemyGlobal.getRate().empty());
  for (float EnemyView::*rate : {&EnemyView::normalRate, &EnemyView::closeRate, &EnemyView::aiStateLife,
                                 &EnemyView::hitRate, &EnemyView::meleeRate})
    EXPECT_FLOAT_EQ(e->*rate, 0);
  // Its loop waits for the tutorial; with the tutorial flag cleared and the battle on,
  // every zero text still makes a decision (move texts 0: back; attack texts 0: the last choice).
  gv()->isTutorial = false;
  gv()->battleStarted = true;
  record();
  play(6);
  EXPECT_FALSE(timeline.events().empty());
  EXPECT_TRUE(errors().empty());
  EXPECT_NE(e->thePlayer.get(), nullptr);
  EXPECT_NE(e->anim.get(), nullptr);
}

TEST_F(OpponentLoop, TutorialStepStopsEverythingButTheFacing) {
  store.setString(GlobalData::KEYDATA::isTut, "true");
  start();
  EnemyView* e = enemy();
  ASSERT_TRUE(gv()->isTutorial);
  gv()->battleStarted = true;
  e->aiState = AI::closeState;
  record();
  play(3);
  EXPECT_TRUE(timeline.events().empty()) << timeline.dump();
  place(hero()->object(), 9, -2.1f);
  frames(1);
  EXPECT_FALSE(e->skeletonAni->flipX());
}

}  // namespace
