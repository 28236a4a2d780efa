// The opponent's moves and attacks on the real fight scene: the three
// movement tables, the four moves with their edges, limits and margins, the
// end of a move and the return sequence, the attack choice per distance band,
// the charge wait, the hold after each hero's release, and the skill texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/tables/keys.h"
#include "game/fight/dual_object_camera.h"
#include "tests/common/named_cases.h"
#include "tests/content/opponent_timeline.h"

namespace {

using veld::test::PrintTo;
using Anim = PlayerConstant::NameAnimation;
using EC = EnemyView::Character;
using opponent_test::OpponentFight;

// Slack for every timed check, about 0.042 s. Durations are read off the frame clock, so an event
// shows up a little after the moment it is due.
constexpr double kTol = 2.5 / 60;

// A fight whose opponent's loop is held (the tutorial flag stops it), so each
// case calls a move or an attack itself; sequences and tweens still run.
struct OpponentMoves : OpponentFight {
  void SetUp() override {
    OpponentFight::SetUp();
    // The camera size is static and view() overwrites it, so it is saved here and put back in
    // TearDown. Without that, the size one case chose would leak into the tests that run after it.
    width_ = DualObjectCamera::CAMERA_WIDTH;
    height_ = DualObjectCamera::CAMERA_HEIGHT;
  }
  void TearDown() override {
    DualObjectCamera::CAMERA_WIDTH = width_;
    DualObjectCamera::CAMERA_HEIGHT = height_;
    OpponentFight::TearDown();
  }
  void held(int opponent = 1, int heroId = 0) {
    storyBattle(opponent, heroId);
    // Both flags are set after storyBattle, so that they land on the fight it has just begun. A
    // test that wants the opponent's own loop back clears isTutorial again.
    gv()->isTutorial = true;
    enemy()->isHit = true;
  }
  // The view the moves keep to: centred on the camera, of the given size.
  void view(float camX, float camY, float w, float h) {
    DualObjectCamera::CAMERA_WIDTH = w;
    DualObjectCamera::CAMERA_HEIGHT = h;
    gv()->cam->object().setPosition({camX, camY, -10});
  }
  // Sees just the tween registered under kMoveTween. A movement that runs without this id reads as
  // not moving although the opponent travels, which is why the movement choice tests poll the
  // position as well.
  bool moving() { return rt.tweens().isTweening(EnemyView::kMoveTween); }
  float animFloat(const char* name) const { return enemy()->anim->getFloat(name); }

 private:
  float width_ = 0, height_ = 0;
};

// ---------------------------------------------------------------- the four moves

enum class Move { Back, Forward, Up, Down };

// One move from a fixed start. The expected direction belongs to the move that really ran, so a
// back move that falls back to forward expects posX 1. Back is -1 and forward 1 on either side of
// the hero: the value is relative to the hero and not to the world's x axis.
struct MoveCase {
  const char* name;
  Move move;
  veld::Vec2 from, hero;
  float draw;                       // the uniform draw of the distance: 0 its lower end, 1 its upper end
  // The target and not the distance: back from x 2 by the least distance 2 gives 4. When it is
  // empty the test also expects posEnemy to be left at the start.
  std::optional<veld::Vec2> to;     // none: no move at all
  float posX, posY;                 // the animator's direction of the move that ran last
  float camX = 0, viewHeight = 10;  // the view: 20 wide around (camX, 0)
};

class OpponentMove : public OpponentMoves, public ::testing::WithParamInterface<MoveCase> {};

// The view is 20 x 10 around (0, 0): edges -10, 10, -5, 5, unless a case says otherwise
// (a low view: its top 3.5 is under 4, so the up move's limit is 1 below it).
TEST_P(OpponentMove, GoesAsFarAsItsEdgesAndLimitsAllow) {
  // Each case checks the target right after the call, before a frame runs, then lets the tween
  // finish and checks the duration, the final position and the cleared animator state.
  const MoveCase& c = GetParam();
  held();
  view(c.camX, 0, 20, c.viewHeight);
  EnemyView* e = enemy();
  place(e->object(), c.from.x, c.from.y);
  place(hero()->object(), c.hero.x, c.hero.y);
  drawAlways(c.draw);
  // posEnemy holds the target of a move. Seeding it with the start lets the cases without a move
  // prove that nothing wrote a new target.
  e->posEnemy = {c.from.x, c.from.y, 0};
  switch (c.move) {
    case Move::Back: e->MoveBack(); break;
    case Move::Forward: e->MoveForward(); break;
    case Move::Up: e->MoveUp(); break;
    case Move::Down: e->MoveDown(); break;
  }
  // The direction has to be read before time passes, because the end of the move sets both values
  // back to 0, as checked further down.
  EXPECT_FLOAT_EQ(animFloat(Anim::posX), c.posX);
  EXPECT_FLOAT_EQ(animFloat(Anim::posY), c.posY);
  if (!c.to) {
    EXPECT_FALSE(moving());
    EXPECT_FALSE(e->isMove);
    EXPECT_FLOAT_EQ(e->posEnemy.x, c.from.x);
    EXPECT_FLOAT_EQ(e->posEnemy.y, c.from.y);
    return;
  }
  // Asserted, since without a running tween the wait below would return at once and its time would
  // mean nothing.
  ASSERT_TRUE(moving());
  EXPECT_NEAR(e->posEnemy.x, c.to->x, 1e-4);
  EXPECT_NEAR(e->posEnemy.y, c.to->y, 1e-4);
  // 0.13 s per unit, linear, then the end of the move.
  const float d = std::hypot(c.to->x - c.from.x, c.to->y - c.from.y);
  const double begun = rt.clock().timePrecise();
  // The bound of 5 s leaves ample room: the longest trip of the table, from 7 to -8.2, is 15.2
  // units and takes 15.2 * 0.13 = 1.98 s.
  ASSERT_TRUE(runUntil([&] { return !moving(); }, 5));
  EXPECT_NEAR(rt.clock().timePrecise() - begun, d * EnemyView::SPEED_MOVE, kTol);
  EXPECT_NEAR(e->object().position().x, c.to->x, 1e-3);
  EXPECT_NEAR(e->object().position().y, c.to->y, 1e-3);
  EXPECT_FALSE(e->anim->getBool(Anim::isMove));
  EXPECT_FLOAT_EQ(animFloat(Anim::posX), 0);
  EXPECT_FLOAT_EQ(animFloat(Anim::posY), 0);
  EXPECT_TRUE(e->canScale);
}

// Draws 0 and 1 pin both ends of a range. Back from x 2 reaches at most 10 - 1.8 = 8.2. From x 7
// just 1.2 is left, under the least distance 2, so the fallback runs. Forward from 6 with the hero
// at -3 has a gap of 9, less 1.5 makes 7.5, and ends at -1.5. From 2 with the hero at -2 the gap
// gives 2.5, so the least distance 3 wins and the target is -1.
INSTANTIATE_TEST_SUITE_P(
    Edges, OpponentMove,
    ::testing::Values(
        // Back: away from the hero by 2 up to the room left 1.8 inside the edge.
        MoveCase{"back, right of the hero, least", Move::Back, {2, -2}, {-3, -2}, 0, veld::Vec2{4, -2}, -1, 0},
        MoveCase{"back, right of the hero, most", Move::Back, {2, -2}, {-3, -2}, 1, veld::Vec2{8.2f, -2}, -1, 0},
        MoveCase{"back, left of the hero", Move::Back, {-2, -2}, {3, -2}, 0, veld::Vec2{-4, -2}, -1, 0},
        // No room behind with the hero far: forward instead.
        MoveCase{"back without room: forward", Move::Back, {7, -2}, {-3, -2}, 0, veld::Vec2{4, -2}, 1, 0},
        // No room behind with the hero close: past the hero, 3 or more.
        MoveCase{"back cornered, least", Move::Back, {7, -2}, {5, -2}, 0, veld::Vec2{4, -2}, -1, 0},
        MoveCase{"back cornered, most", Move::Back, {7, -2}, {5, -2}, 1, veld::Vec2{-8.2f, -2}, -1, 0},
        MoveCase{"back cornered on the left", Move::Back, {-7, -2}, {-5, -2}, 0, veld::Vec2{-4, -2}, -1, 0},
        // Forward: toward the hero by 3 up to the gap less 1.5 (from the right) or 1.8 (from the left).
        MoveCase{"forward from the right, most", Move::Forward, {6, -2}, {-3, -2}, 1, veld::Vec2{-1.5f, -2}, 1, 0},
        MoveCase{"forward from the left, most", Move::Forward, {-6, -2}, {3, -2}, 1, veld::Vec2{1.2f, -2}, 1, 0},
        MoveCase{"forward never less than 3", Move::Forward, {2, -2}, {-2, -2}, 1, veld::Vec2{-1, -2}, 1, 0},
        MoveCase{"forward within 3: back", Move::Forward, {2, -2}, {-1, -2}, 0, veld::Vec2{4, -2}, -1, 0},
        MoveCase{"forward past -11: back", Move::Forward, {-11.5f, -2}, {-16, -2}, 0, veld::Vec2{-9.5f, -2}, -1, 0},
        MoveCase{"forward from 10.75: back", Move::Forward, {10.75f, -2}, {15, -2}, 0, veld::Vec2{8.75f, -2}, -1, 0},
        MoveCase{"forward short of 10.75", Move::Forward, {10.7f, -2}, {15, -2}, 0, veld::Vec2{13.7f, -2}, 1, 0},
        // Up: to at most 3 below the height 4 (the view's top is above 4); down: to the bottom.
        MoveCase{"up, most", Move::Up, {0, -2}, {-5, -2}, 1, veld::Vec2{0, 1}, 0, 1},
        MoveCase{"down, least", Move::Down, {0, -2}, {-5, -2}, 0, veld::Vec2{0, -3.5f}, 0, -1},
        MoveCase{"down without room: up", Move::Down, {0, -4}, {-5, -2}, 0, veld::Vec2{0, -2.5f}, 0, 1},
        MoveCase{"up without room: down", Move::Up, {0, 0}, {-5, -2}, 0, veld::Vec2{0, -1.5f}, 0, -1},
        // Neither way has room: one fallback, then the move ends without moving.
        MoveCase{"up and down in a low view", Move::Up, {0, -2}, {-5, -2}, 0, std::nullopt, 0, 0, 0, 7},
        MoveCase{"down and up in a low view", Move::Down, {0, -2}, {-5, -2}, 0, std::nullopt, 0, 0, 0, 7},
        // The view's right edge 1.8 + 0.2 beyond it, the hero 4.5 to its left, past -11.
        MoveCase{"back and forward in a corner", Move::Back, {-11.5f, -2}, {-16, -2}, 0, std::nullopt, 0, 0, -19.5f},
        MoveCase{
            "forward and back in a corner", Move::Forward, {-11.5f, -2}, {-16, -2}, 0, std::nullopt, 0, 0, -19.5f}));

// ---------------------------------------------------------------- the movement choice

enum class Table { Fixed, Near, Far };
// What a drawn outcome does, apart from its number, since the same number means different moves in
// different tables. Both Level kinds go to the hero's height in 1 s; LevelNoId does so without the
// move tween's id, so moving() stays false for it.
enum class Kind { Back, Forward, Up, Down, CloseIn, LevelNoId, LevelWithId };

// The draw is compared with the running sums of the table's weights, and outcome is the index it
// falls on, which Movement leaves in storeRandom. The hero's height decides between the variants
// of far outcome 0 and gives the Level kinds their target.
struct ChoiceCase {
  const char* name;
  Table table;
  float draw;
  float heroY;
  int outcome;
  Kind kind;
};

class MovementChoice : public OpponentMoves, public ::testing::WithParamInterface<ChoiceCase> {};

// Opponent 1's "move" text is "15-30-45-70-40-55-70-85": far weights 15, 15,
// 15, 25, 30 and near weights 40, 15, 15, 15, 15; the fixed table's are 50,
// 10, 10, 25, 5. The opponent stands at (2, -2), the hero 5 to its left.
TEST_P(MovementChoice, DrawsItsTableAndMoves) {
  const ChoiceCase& c = GetParam();
  held();
  view(0, 0, 20, 10);
  EnemyView* e = enemy();
  place(e->object(), 2, -2);
  place(hero()->object(), -3, c.heroY);
  // These two flags select the table: isNear_Dir1 the fixed one, isNearPlayer the near one, and
  // neither of them the far one. No case sets both.
  e->isNear_Dir1 = c.table == Table::Fixed;
  e->isNearPlayer = c.table == Table::Near;
  // Starts false so that the check below can show that a far choice sets it and the other two
  // tables leave it alone.
  e->gotRandom = false;
  e->inititiateAI = true;
  drawAlways(c.draw);
  e->Movement();
  EXPECT_FLOAT_EQ(e->storeRandom, static_cast<float>(c.outcome));
  EXPECT_TRUE(e->anim->getBool(Anim::isMove));
  EXPECT_FALSE(e->inititiateAI);
  EXPECT_FALSE(e->isMove) << "the choice's own end of the last move clears it";
  EXPECT_EQ(e->gotRandom, c.table == Table::Far);
  // Kept as a copy, because the timed part below goes on running frames while it compares the
  // opponent's position with this target.
  const veld::Vec3 to = e->posEnemy;
  switch (c.kind) {
    case Kind::Back:
      // The direction is checked with a margin of 0.01 and not the exact distance, which the edge
      // cases above cover. The other coordinate must stay exactly where it was.
      EXPECT_GT(to.x, 2.01f);
      EXPECT_FLOAT_EQ(to.y, -2);
      break;
    case Kind::Forward:
      EXPECT_LT(to.x, 1.99f);
      EXPECT_FLOAT_EQ(to.y, -2);
      break;
    case Kind::Up:
      EXPECT_GT(to.y, -1.99f);
      EXPECT_FLOAT_EQ(to.x, 2);
      break;
    case Kind::Down:
      EXPECT_LT(to.y, -2.01f);
      EXPECT_FLOAT_EQ(to.x, 2);
      break;
    case Kind::CloseIn:
      // The target is the hero's own x, with no gap kept, unlike the forward move, which stops
      // short of the hero.
      EXPECT_FLOAT_EQ(to.x, -3);
      EXPECT_FLOAT_EQ(to.y, -2);
      break;
    case Kind::LevelNoId:
    case Kind::LevelWithId:
      EXPECT_FLOAT_EQ(to.x, 2);
      EXPECT_FLOAT_EQ(to.y, c.heroY);
      EXPECT_FLOAT_EQ(animFloat(Anim::posY), c.heroY > -2 ? 1 : -1);
      break;
  }
  EXPECT_EQ(moving(), c.kind != Kind::LevelNoId);
  // This forward move keeps the opponent from turning while it runs, so canScale must be false
  // here, before any frame has passed. The move tests expect it to be true once a move has ended.
  if (c.table == Table::Fixed && c.kind == Kind::Forward) {
    EXPECT_FALSE(e->canScale);
  }
  // The timed moves of the choice: 0.6 s closing in, 1 s to the hero's height.
  if (c.kind == Kind::CloseIn || c.kind == Kind::LevelNoId || c.kind == Kind::LevelWithId) {
    const double begun = rt.clock().timePrecise();
    // Arrival is polled by position and not through moving(), which is already false for LevelNoId
    // while the opponent is still on its way.
    ASSERT_TRUE(runUntil(
        [&] {
          const veld::Vec3 p = e->object().position();
          return std::abs(p.x - to.x) < 1e-3f && std::abs(p.y - to.y) < 1e-3f;
        },
        3));
    EXPECT_NEAR(rt.clock().timePrecise() - begun, c.kind == Kind::CloseIn ? 0.6 : 1.0, kTol);
  }
}

// The sums are 0.5, 0.6, 0.7, 0.95 for the fixed table, 0.4, 0.55, 0.7, 0.85 for near and 0.15,
// 0.3, 0.45, 0.7 for far. So 0.45 is outcome 1 near the hero, and 0.4 is outcome 2 far from it.
// Far 0 also looks at the height: a hero 2 away is levelled with, while one 0.5 above gives a
// plain move up and one 1 below a plain move down.
INSTANTIATE_TEST_SUITE_P(
    Tables, MovementChoice,
    ::testing::Values(ChoiceCase{"fixed 0: back", Table::Fixed, 0.2f, -2, 0, Kind::Back},
                      ChoiceCase{"fixed 1: up", Table::Fixed, 0.55f, -2, 1, Kind::Up},
                      ChoiceCase{"fixed 2: down", Table::Fixed, 0.65f, -2, 2, Kind::Down},
                      ChoiceCase{"fixed 3: forward, not turning", Table::Fixed, 0.8f, -2, 3, Kind::Forward},
                      ChoiceCase{"fixed 4: to the hero's height", Table::Fixed, 0.97f, 0, 4, Kind::LevelNoId},
                      ChoiceCase{"near 0: back", Table::Near, 0.2f, -2, 0, Kind::Back},
                      ChoiceCase{"near 1: up", Table::Near, 0.45f, -2, 1, Kind::Up},
                      ChoiceCase{"near 2: down", Table::Near, 0.6f, -2, 2, Kind::Down},
                      ChoiceCase{"near 3: close in", Table::Near, 0.75f, -2, 3, Kind::CloseIn},
                      ChoiceCase{"near 4: forward", Table::Near, 0.9f, -2, 4, Kind::Forward},
                      ChoiceCase{"far 0: to a far height", Table::Far, 0.1f, 0, 0, Kind::LevelWithId},
                      ChoiceCase{"far 0: near the height, up", Table::Far, 0.1f, -1.5f, 0, Kind::Up},
                      ChoiceCase{"far 0: near the height, down", Table::Far, 0.1f, -3, 0, Kind::Down},
                      ChoiceCase{"far 1: down away from 4", Table::Far, 0.2f, -2, 1, Kind::Down},
                      ChoiceCase{"far 2: up away from 4.5", Table::Far, 0.4f, -2, 2, Kind::Up},
                      ChoiceCase{"far 3: forward", Table::Far, 0.6f, -2, 3, Kind::Forward},
                      ChoiceCase{"far 4: back", Table::Far, 0.9f, -2, 4, Kind::Back}));

// With isMove set the choice must return before it draws: storeRandom keeps the 3 planted here,
// and inititiateAI stays true so that the decision is still due later.
TEST_F(OpponentMoves, MovementChoiceDuringAMoveDoesNothing) {
  held();
  EnemyView* e = enemy();
  e->isMove = true;
  e->inititiateAI = true;
  e->storeRandom = 3;
  const veld::Vec3 before = e->posEnemy;
  e->Movement();
  EXPECT_TRUE(e->inititiateAI);
  EXPECT_FLOAT_EQ(e->storeRandom, 3);
  EXPECT_FLOAT_EQ(e->posEnemy.x, before.x);
  EXPECT_FALSE(moving());
}

TEST_F(OpponentMoves, MovementChoiceCutsTheRunningMoveShort) {
  held();
  view(0, 0, 20, 10);
  EnemyView* e = enemy();
  place(e->object(), 2, -2);
  drawAlways(0);
  e->MoveUp();
  // Draw 0 makes the move up 1.5 units, about 0.2 s long, so after three frames it is still under
  // way.
  frames(3);
  ASSERT_TRUE(moving());
  const float y = e->object().position().y;
  e->isNearPlayer = true;
  drawAlways(0.2f);  // near 0: back
  // A running tween alone does not hold the choice back, in contrast to isMove in the test above.
  // The choice ends the old move first, so the new target takes its height from where the opponent
  // is now and not from the old target.
  e->Movement();
  EXPECT_FLOAT_EQ(e->posEnemy.y, y) << "the new move starts where the cut one stopped";
  ASSERT_TRUE(moving());
  EXPECT_GT(e->posEnemy.x, 2);
}

// ---------------------------------------------------------------- the return sequence

TEST_F(OpponentMoves, EndOfAMoveWithTheReturnAskedRunsBackToItsPlace) {
  held();
  EnemyView* e = enemy();
  place(e->object(), -1, -2);
  e->isDame = true;
  e->EndMove();
  EXPECT_TRUE(e->anim->getBool(Anim::isSkill));
  // The two runs bracket the 1.5 s mark by two sixtieths on each side, so a change that comes
  // early or late fails.
  runFor(1.5 - 2.0 / 60);
  EXPECT_TRUE(e->anim->getBool(Anim::isSkill));
  runFor(4.0 / 60);
  EXPECT_FALSE(e->anim->getBool(Anim::isSkill));
  EXPECT_FALSE(e->isDame);
  runFor(0.5);
  EXPECT_FLOAT_EQ(e->posEnemy.x, 6.73f);
  runFor(1.5 + 2.0 / 60);
  EXPECT_NEAR(e->object().position().x, 6.73f, 1e-3);
  EXPECT_FALSE(e->anim->getBool(Anim::isMove));
}

// ---------------------------------------------------------------- the attack choice

enum class Act { Dash, Back, Skill1, Skill2, Skill3, None };

// One decision of the attack choice. With near set the height alone decides between dash and back;
// otherwise the draw picks from the table, and the height matters just for its last entry. None
// stands for a decision that starts nothing.
struct AttackCase {
  const char* name;
  bool near;
  float dy;    // the opponent's height above the hero
  float draw;  // the attack table "50-80-90": 0.5 / 0.3 / 0.1 / 0.1
  bool aldrake = false, casting = false;
  float heroSkill = 0.1f;
  Act act = Act::None;
};

class AttackChoice : public OpponentMoves, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackChoice, PicksBySideAndBand) {
  const AttackCase& c = GetParam();
  // Hero 6 is Aldrake, against whom the middle attack depends on what the hero is casting; hero 0
  // stands for the plain case.
  held(1, c.aldrake ? 6 : 0);
  view(0, 0, 20, 10);
  EnemyView* e = enemy();
  place(hero()->object(), -3, -2);
  place(e->object(), 2, -2 + c.dy);
  e->isNearPlayer = c.near;
  e->inititiateAI = true;
  // Set beforehand so that the check after the call shows the attack clearing it.
  e->anim->setBool(Anim::isHit, true);
  hero()->isSKill = c.casting;
  hero()->skillStt = c.heroSkill;
  drawAlways(c.draw);
  std::vector<std::string> calls;
  // Collects each skill call as its name and text joined by a space, the same form the timeline
  // uses.
  e->skillCalls = [&](std::string_view op, const std::string& stt) { calls.push_back(std::string(op) + " " + stt); };
  e->Attack();
  // The hook refers to the local vector, so it is dropped before the test body ends; a later call
  // during teardown would otherwise write into a destroyed object.
  e->skillCalls = nullptr;
  // The attack counts as under way even when nothing was started, as in the case of the idle
  // Aldrake.
  EXPECT_TRUE(e->randomizeAttack);
  EXPECT_FALSE(e->inititiateAI);
  EXPECT_FALSE(e->anim->getBool(Anim::isHit));
  EXPECT_EQ(e->isDashing, c.act == Act::Dash);
  EXPECT_EQ(moving(), c.act == Act::Back);
  const char* charge = c.act == Act::Skill1   ? "PowerSkill_Kestrin 0.1"
                       : c.act == Act::Skill2 ? "PowerSkill_Kestrin 0.2"
                       : c.act == Act::Skill3 ? "PowerSkill_Kestrin 0.3"
                                              : nullptr;
  if (charge) {
    // Exactly one call is expected: no time has passed since the attack, so the release cannot
    // have come yet.
    EXPECT_EQ(calls, std::vector<std::string>{charge});
    EXPECT_TRUE(e->isPower);
  } else {
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(e->isPower);
  }
  if (c.act == Act::Back) {
    EXPECT_GT(e->posEnemy.x, 2);
  }
}

// The sums are 0.5, 0.8 and 0.9, so 0.6 draws the second attack and 0.95 the fourth. The fourth is
// a dash if the opponent is within the height band and skill 1 if not, as at 3 above. The near
// cases sit on both sides of the band's limits: -1.4 and 2.4 still dash, -1.45 and 2.45 go back.
INSTANTIATE_TEST_SUITE_P(
    Bands, AttackChoice,
    ::testing::Values(
        AttackCase{"near, level: dash", true, 0, 0.5f, false, false, 0.1f, Act::Dash},
        AttackCase{"near, 1.4 below: dash", true, -1.4f, 0.5f, false, false, 0.1f, Act::Dash},
        AttackCase{"near, lower: back", true, -1.45f, 0.5f, false, false, 0.1f, Act::Back},
        AttackCase{"near, 2.4 above: dash", true, 2.4f, 0.5f, false, false, 0.1f, Act::Dash},
        AttackCase{"near, higher: back", true, 2.45f, 0.5f, false, false, 0.1f, Act::Back},
        AttackCase{"far 0: skill 1", false, 0, 0.2f, false, false, 0.1f, Act::Skill1},
        AttackCase{"far 1: skill 2", false, 0, 0.6f, false, false, 0.1f, Act::Skill2},
        AttackCase{"far 2: skill 3", false, 0, 0.85f, false, false, 0.1f, Act::Skill3},
        AttackCase{"far 3 in the band: dash", false, 2.4f, 0.95f, false, false, 0.1f, Act::Dash},
        AttackCase{"far 3 out of it: skill 1", false, 3, 0.95f, false, false, 0.1f, Act::Skill1},
        AttackCase{"far 1 against Aldrake idle: none", false, 0, 0.6f, true, false, 0.1f, Act::None},
        AttackCase{"far 1 against Aldrake's skill 2: skill 1", false, 0, 0.6f, true, true, 0.2f, Act::Skill1},
        AttackCase{"far 1 against Aldrake's skill 3: skill 2", false, 0, 0.6f, true, true, 0.3f, Act::Skill2}));

// randomizeAttack is the lock. While it is set Attack starts nothing and leaves inititiateAI true,
// so the decision is taken up again once the lock is gone.
TEST_F(OpponentMoves, AttackUnderWayBlocksTheNextAndKeepsTheDecisionDue) {
  held();
  EnemyView* e = enemy();
  e->randomizeAttack = true;
  e->inititiateAI = true;
  e->isNearPlayer = true;
  e->Attack();
  EXPECT_TRUE(e->inititiateAI);
  EXPECT_FALSE(e->isDashing);
  EXPECT_FALSE(e->isPower);
}

// Against Aldrake the opponent that draws the middle attack while the hero is
// idle attacks nothing, yet stays blocked until the cool-down's end.
TEST_F(OpponentMoves, IdleAldrakeLeavesTheOpponentBlockedUntilItsCoolDownEnds) {
  held(1, 6);
  // Gives the opponent its loop back, which held() had stopped: here the loop itself has to call
  // the attack and run the cool-down.
  gv()->isTutorial = false;
  EnemyView* e = enemy();
  place(e->object(), 2, -2);
  place(hero()->object(), -6, -2);
  drawAlways(0.6f);
  e->isNearPlayer = false;
  e->aiState = EnemyView::AIState::closeState;
  e->closeRate = 0;
  e->aiStateLife = 0.5f;
  frames(1);
  EXPECT_TRUE(e->randomizeAttack);
  EXPECT_FALSE(e->isPower);
  // The first frame must already have entered ResetAI, or this wait would end at once with the
  // lock still set. Leaving that state is what releases the lock.
  ASSERT_TRUE(runUntil([&] { return e->aiState != EnemyView::AIState::ResetAI; }, 1));
  EXPECT_FALSE(e->randomizeAttack);
}

// ---------------------------------------------------------------- a skill's charge, release and end

struct HeroSkillRow {
  EC character;
  // The call names are written out because they do not follow from the character: Kestrin's charge
  // has a prefix of its own, and Gorrath's calls carry the name Harvik.
  const char* charge;
  const char* release;
  const char* end;
  // Seconds from the release to the end, with skill 0.1 at index 0.
  float hold[3];
  bool endCall[3];
};

// The hold after each hero's release and which ends go through the skill player.
const std::vector<HeroSkillRow>& heroSkills() {
  static const std::vector<HeroSkillRow> rows = {
      {EC::Brovak, "Power_Brovak", "Skill_Brovak", "EndSkill_Brovak", {0.5f, 0.5f, 1}, {true, true, true}},
      {EC::Kestrin, "PowerSkill_Kestrin", "Skill_Kestrin", "EndSkill_Kestrin", {1, 0.3f, 0.6f}, {true, true, true}},
      {EC::Gorrath, "Power_Harvik", "Skill_Harvik", "EndSkill_Harvik", {0.5f, 0.5f, 1}, {true, true, false}},
      {EC::Pellow, "Power_Pellow", "Skill_Pellow", "EndSkill_Pellow", {1, 0.5f, 1}, {true, true, true}},
      {EC::Jinsai, "Power_Jinsai", "Skill_Jinsai", "EndSkill_Jinsai", {1, 0.3f, 0.3f}, {false, true, true}},
      {EC::Aldrake, "Power_Aldrake", "Skill_Aldrake", "EndSkill_Aldrake", {1, 0.3f, 0.6f}, {true, false, true}},
      {EC::Threnn, "Power_Threnn", "Skill_Threnn", "EndSkill_Threnn", {0.75f, 0.5f, 1.2f}, {true, true, true}},
      {EC::Raskel, "Power_Raskel", "Skill_Raskel", "EndSkill_Raskel", {1, 0.7f, 0.6f}, {true, false, true}},
      {EC::Ilvane, "Power_Ilvane", "Skill_Ilvane", "EndSkill_Ilvane", {0.5f, 0.5f, 1}, {true, true, true}},
      {EC::Morcant, "Power_Morcant", "Skill_Morcant", "EndSkill_Morcant", {1, 0.5f, 1}, {true, true, true}},
  };
  return rows;
}

TEST_F(OpponentMoves, EveryHerosSkillsChargeReleaseAndEndOnTheirHolds) {
  held();
  EnemyView* e = enemy();
  drawAlways(0);  // every charge waits 0.5 s
  for (const HeroSkillRow& row : heroSkills()) {
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string stt = "0." + std::to_string(slot);
      const std::string where = std::string(row.charge) + " " + stt;
      // Changing this field is enough to switch the set of skill calls, so one fight serves all
      // the rows.
      e->character = row.character;
      // Set as if an attack had started the skill, to show that the skill's end unlocks the next
      // attack.
      e->randomizeAttack = true;
      record();
      e->Power(stt);
      EXPECT_TRUE(e->isPower) << where;
      EXPECT_TRUE(e->anim->getBool(Anim::isPower)) << where;
      EXPECT_FLOAT_EQ(e->anim->getFloat(Anim::countSTT), static_cast<float>(slot) / 10) << where;
      const float hold = row.hold[slot - 1];
      // Long enough for charge, hold and a margin of 0.2 s. The longest is Threnn's third skill
      // with 0.5 + 1.2 + 0.2 = 1.9 s.
      play(0.5 + hold + 0.2);
      const auto charged = timeline.first(std::string(row.charge) + " " + stt);
      const auto released = timeline.first(std::string(row.release) + " " + stt);
      const auto unmarked = timeline.first("-isSkill");
      const auto endCall = timeline.first(std::string(row.end) + " " + stt);
      // Has to be an assertion, as the optional times are dereferenced below; the end call is left
      // out because some slots have none.
      ASSERT_TRUE(charged && released && unmarked) << where << "\n" << timeline.dump();
      EXPECT_NEAR(*released - *charged, 0.5, kTol) << where;
      EXPECT_EQ(endCall.has_value(), row.endCall[slot - 1]) << where;
      // The hold ends with the end call, or for a slot without one by clearing
      // the releasing mark. Aldrake's beam clears the mark itself at 0.6 s,
      // before its hold of 1 s is over.
      if (endCall) {
        EXPECT_NEAR(*endCall - *released, hold, kTol) << where;
      }
      const double mark = row.character == EC::Aldrake && slot == 1 ? 0.6 : hold;
      EXPECT_NEAR(*unmarked - *released, mark, kTol) << where;
      EXPECT_FALSE(e->randomizeAttack) << where;
      EXPECT_FALSE(e->anim->getBool(Anim::isSkill)) << where;
      EXPECT_FALSE(e->isPower) << where;
      // The recording is taken off and emptied before the next skill, since first() would
      // otherwise find the marks of an earlier one.
      timeline.detach();
      timeline.clear();
    }
  }
}

struct WaitCase {
  const char* name;
  EC character;
  const char* charge;
  const char* release;
  const char* stt;
  float draw;
  double wait;
};

class ChargeWait : public OpponentMoves, public ::testing::WithParamInterface<WaitCase> {};

// The wait is 0.5 + 0.5 * draw seconds, so a draw of 0.5 gives 0.75. Jinsai's skill 0.2 ignores
// the draw and stays at 0.5 even with a draw of 1.
TEST_P(ChargeWait, IsDrawnFromHalfASecondToOne) {
  const WaitCase& c = GetParam();
  held();
  EnemyView* e = enemy();
  e->character = c.character;
  drawAlways(c.draw);
  record();
  e->Power(c.stt);
  // Covers the longest wait of 1 s with room to spare; the end of the skill is of no interest
  // here.
  play(1.3);
  const auto charged = timeline.first(std::string(c.charge) + " " + c.stt);
  const auto released = timeline.first(std::string(c.release) + " " + c.stt);
  ASSERT_TRUE(charged && released) << timeline.dump();
  EXPECT_NEAR(*released - *charged, c.wait, kTol) << timeline.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ChargeWait,
    ::testing::Values(
        WaitCase{"shortest", EC::Kestrin, "PowerSkill_Kestrin", "Skill_Kestrin", "0.1", 0, 0.5},
        WaitCase{"longest", EC::Kestrin, "PowerSkill_Kestrin", "Skill_Kestrin", "0.3", 1, 1.0},
        WaitCase{"between", EC::Brovak, "Power_Brovak", "Skill_Brovak", "0.2", 0.5f, 0.75},
        WaitCase{"Jinsai's skill 2 always half a second", EC::Jinsai, "Power_Jinsai", "Skill_Jinsai", "0.2", 1, 0.5},
        WaitCase{"Jinsai's other skills drawn", EC::Jinsai, "Power_Jinsai", "Skill_Jinsai", "0.3", 1, 1.0}));

TEST_F(OpponentMoves, HitDuringTheChargeDropsTheSkill) {
  held();
  EnemyView* e = enemy();
  // Draw 1 stretches the charge to 1 s, so the hit after 0.3 s falls well inside it.
  drawAlways(1);
  record();
  e->Power("0.2");
  play(0.3);
  e->OnHit();
  EXPECT_FALSE(e->isPower);
  EXPECT_FALSE(e->anim->getBool(Anim::isPower));
  // Runs to 2.3 s in all, past the release due at 1 s and its hold of 0.3 s, so a skill that was
  // still pending would show up in the timeline.
  play(2.0);
  EXPECT_FALSE(timeline.first("Skill_Kestrin 0.2").has_value()) << timeline.dump();
  EXPECT_FALSE(timeline.first("EndSkill_Kestrin 0.2").has_value()) << timeline.dump();
  EXPECT_FALSE(timeline.first("+isSkill").has_value());
}

TEST_F(OpponentMoves, DashAndTransformSkinNeedNoRelease) {
  held();
  EnemyView* e = enemy();
  record();
  e->Power("0.8");
  EXPECT_EQ(e->skeletonAni->skinName(), "bien hinh");
  e->Power("0.5");
  // Longer than the longest charge wait of 1 s, so a delayed release would have been recorded. The
  // empty timeline also means that neither text set the power or skill marks.
  play(1.5);
  EXPECT_TRUE(timeline.events().empty()) << timeline.dump();
  EXPECT_FLOAT_EQ(e->sttSkill, 0.5f);
}

// During a release the opponent keeps the angle from the hero to itself; once the skill ends it stops.
TEST_F(OpponentMoves, ReleaseFollowsTheHerosAngleUntilItsEnd) {
  held();
  EnemyView* e = enemy();
  place(e->object(), 2, -2);
  place(hero()->object(), -3, -7);
  drawAlways(0);
  e->Power("0.3");
  runFor(0.5 + 2.0 / 60);
  ASSERT_TRUE(e->isSkill);
  // The vector from the hero at (-3, -7) to the opponent at (2, -2) is (5, 5), hence 45 degrees.
  // With the hero at (7, -7) it is (-5, 5), hence 135.
  EXPECT_NEAR(e->angle, 45, 1e-3);
  place(hero()->object(), 7, -7);
  frames(1);
  EXPECT_NEAR(e->angle, 135, 1e-3);
  ASSERT_TRUE(runUntil([&] { return !e->isSkill; }, 2));
  // From here the angle would be -90 if it were still followed, so the unchanged 135 proves that
  // it stopped with the skill.
  place(hero()->object(), 2, 3);
  frames(1);
  EXPECT_NEAR(e->angle, 135, 1e-3);
}

// The skill text is the number with one decimal and a point, whatever the locale.
TEST_F(OpponentMoves, SkillTextsKeepTheirPointInAnyLocale) {
  held();
  const char* before = std::setlocale(LC_ALL, nullptr);
  // Copied before the locale changes, because setlocale may reuse the storage its result points
  // to.
  const std::string saved = before ? before : "C";
  // The two spellings cover systems that name the same locale differently. A failed setlocale
  // changes nothing, so the skip has nothing to restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
    GTEST_SKIP() << "no German locale on this machine";
  EnemyView* e = enemy();
  drawAlways(0);
  record();
  e->Power("0.3");
  play(0.5 + 1 + 0.2);
  const std::vector<std::string> texts{EnemyView::SkillText(0.1f), EnemyView::SkillText(0.2f),
                                       EnemyView::SkillText(0.3f), EnemyView::SkillText(0.4f)};
  // The old locale returns before the checks, so that their output and the later tests do not run
  // under the German one. The texts were already made while it was active.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(texts, (std::vector<std::string>{"0.1", "0.2", "0.3", "0.4"}));
  // The order matters too: each skill call comes before the marks that go with it, and the power
  // mark is cleared before the skill mark is set.
  EXPECT_EQ(timeline.names(), (std::vector<std::string>{"PowerSkill_Kestrin 0.3", "+isPower", "Skill_Kestrin 0.3",
                                                        "-isPower", "+isSkill", "EndSkill_Kestrin 0.3", "-isSkill"}));
}

}  // namespace
