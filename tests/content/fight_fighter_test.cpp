// The hero's fighter and the fight camera on the real scene: the skill's
// aiming rule beyond 40 degrees, the release's wait on the game clock,
// facing, the walk's direction for the animator, the charge aura, the
// camera's midpoint and clamps, its single instance, the hand glows of the
// wind-up states and the visibility that switches a paused fighter back on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_space.h"
#include "game/fight/game_play_manager.h"
#include "tests/common/named_cases.h"
#include "tests/content/hero_fight.h"

namespace {

using fight_test::HeroFight;
using fight_test::kFrame;
using veld::test::PrintTo;
namespace F = Veldrun::Fight;

struct Fighter : HeroFight {};

// ---------------------------------------------------------------- aiming

struct AimCase {
  const char* name;
  veld::Vec3 hero, enemy;
  float leftMarkerX, rightMarkerX;
  // The point expected in posSkillX and posSkillY.
  veld::Vec2 aimed;
};

TEST_F(Fighter, ASkillAimsAtTheGivenPointWithinFortyDegreesElseAlongTheSidesMarker) {
  // The release gives the opponent's x and its y + 1.3.
  const std::vector<AimCase> cases = {
      {"level with it", {-6.1f, -2.1f, 0}, {6.1f, -2.1f, 0}, -8, 8, {6.1f, -0.8f}},
      {"straight above: the left marker", {0, -2.1f, 0}, {0, 3, 0}, -8, 8, {-8, -12.366412f}},
      {"right, marker 8, hero lower", {0, -2.1f, 0}, {1, 4, 0}, -8, 8, {8, 5.52f}},
      {"right, marker 8, hero higher", {0, 4, 0}, {1, -2.1f, 0}, -8, 8, {8, -5.2f}},
      {"right, marker 6", {0, -2.1f, 0}, {1, 4, 0}, -8, 6, {6, 9.274809f}},
      {"left, marker -5, hero lower", {0, -2.1f, 0}, {-1, 4, 0}, -5, 8, {-5, 5.2f}},
      {"left, marker -5, hero higher", {0, 4, 0}, {-1, -2.1f, 0}, -5, 8, {-5, -5.2f}},
      {"left, marker -8", {0, -2.1f, 0}, {-1, 4, 0}, -8, 8, {-8, -12.366412f}},
  };
  // Level: from (-6.1, -2.1) to (6.1, -0.8) the line rises 1.3 over 12.2, about 6 degrees, so the
  // point is kept. From (0, -2.1) to (1, 5.3) it rises 7.4 over 1, about 82 degrees, so the aim's
  // x becomes the marker's. An opponent exactly above counts as left: the right marker needs a
  // larger x than the hero's.
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    p->object().setPosition(c.hero);
    e->object().setPosition(c.enemy);
    p->pos_LimitSkillL->setPosition({c.leftMarkerX, 0, 0});
    p->pos_LimitSkillR->setPosition({c.rightMarkerX, 0, 0});
    // Called the way a release calls it, with the 1.3 already added to y.
    p->UpdateSKill(c.enemy.x, c.enemy.y + 1.3f);
    EXPECT_NEAR(p->posSkillX, c.aimed.x, 1e-4f);
    EXPECT_NEAR(p->posSkillY, c.aimed.y, 1e-4f);
    EXPECT_TRUE(p->isSKill);
    EXPECT_TRUE(anim("isSkill"));
    EXPECT_FALSE(anim("isPower"));
    EXPECT_NEAR(p->effArrowSkill->position().x, 29, 1e-4f);
    // The release has started a cast that waits on the clock. Both calls clear it, so that it
    // cannot run on into the next case.
    p->ResetEffect();
    p->stopAllSequences();
  }
}

TEST_F(Fighter, AReleasedSkillWaitsForTheGameClockToRun) {
  p->Mana = 100;
  rt.clock().setTimeScale(0);
  p->UpdateSKill(6.1f, -0.8f);
  // Frames pass but game time does not, so a wait counted in frames or real time would have ended
  // by now.
  still(120);
  EXPECT_TRUE(p->isSKill) << "no cast while the clock stands";
  rt.clock().setTimeScale(1);
  ASSERT_TRUE(runUntil([&] { return !p->isSKill; }, 6)) << "the skill player ends the cast";
}

// ---------------------------------------------------------------- facing and walking

TEST_F(Fighter, TheHeroFacesTheOpponentWhileItMayTurn) {
  struct Case {
    const char* name;
    float heroX;
    bool canScale, flipped;
  };
  // With the opponent at 0 the sign of heroX alone decides the side.
  placeEnemy(0);
  for (const Case& c : {Case{"left of it", -3, true, false}, Case{"right of it", 3, true, true},
                        Case{"on it", 0, true, true}, Case{"right of it, dashing", 3, false, false}}) {
    SCOPED_TRACE(c.name);
    // Reset for each case, so a true afterwards comes from this case's turn. Without it the
    // dashing case would inherit the flip of the case before.
    p->skeletonAni->setFlipX(false);
    placeHero(c.heroX);
    p->canScale = c.canScale;
    still(1);
    // Standing on the same x counts as right of the opponent: the hero is unflipped only when
    // strictly left of it.
    EXPECT_EQ(p->skeletonAni->flipX(), c.flipped);
  }
  p->canScale = true;
}

TEST_F(Fighter, WalkingTowardTheOpponentIsForwardForTheAnimatorOnEitherSide) {
  placeEnemy(0);
  placeHero(-3);
  v->OnJoystickMove({1, 0.5f});
  EXPECT_FLOAT_EQ(p->anim->getFloat("posX"), 1);
  EXPECT_FLOAT_EQ(p->anim->getFloat("posY"), 0.5f);
  placeHero(3);
  v->OnJoystickMove({1, 0});
  // Right of the opponent the stick's x changes sign for the animator: pushing 1 walks away, so
  // posX is -1. The y passes through unchanged.
  EXPECT_FLOAT_EQ(p->anim->getFloat("posX"), -1);
}

TEST_F(Fighter, NothingWalksWhileASkillIsChargedHeldOrCast) {
  struct Case {
    const char* name;
    // A pointer to the flag, so one loop can raise and clear flags that live on different objects.
    bool* flag;
  };
  for (const Case& c :
       {Case{"charging", &p->isPowerUp}, Case{"casting", &p->isSKill}, Case{"a button held", &v->isPower}}) {
    SCOPED_TRACE(c.name);
    placeHero(-6, -2.1f);
    *c.flag = true;
    v->OnJoystickMove({1, 0});
    still(10);
    // Compared exactly: not even a small drift is allowed.
    EXPECT_EQ(p->object().position().x, -6);
    *c.flag = false;
    p->isPowerUp = false;  // a held button's aiming sets it too
    still(10);
    // The stick was pushed once, before the flag fell. Its value stays in force, so clearing the
    // flags is enough to start the walk.
    EXPECT_GT(p->object().position().x, -6) << "and walks once it is over";
  }
}

// ---------------------------------------------------------------- the charge aura

TEST_F(Fighter, TheChargeAuraIsCopiedAboveAStandingHeroAndGoesWithTheCharge) {
  placeHero(-2, -2.1f);
  p->isMove = true;
  p->RestoreMana(true);
  EXPECT_TRUE(p->isRestoreMana);
  // The mana flag goes up in spite of the walk; just the visible aura is held back.
  EXPECT_FALSE(p->objRestore) << "not while walking";
  p->isMove = false;
  p->RestoreMana(true);
  ASSERT_TRUE(p->objRestore);
  EXPECT_NEAR(p->objRestore->position().x, -2, 1e-4f);
  // The copy stands 2 above the hero: -2.1 + 2 = -0.1.
  EXPECT_NEAR(p->objRestore->position().y, -0.1f, 1e-4f);
  veld::SceneObject* first = p->objRestore.get();
  p->RestoreMana(true);
  EXPECT_EQ(p->objRestore.get(), first) << "one copy";
  p->RestoreMana(false);
  EXPECT_FALSE(p->isRestoreMana);
  // The flag falls at once, while the copy's removal is checked a frame later.
  frames(1);
  EXPECT_FALSE(p->objRestore);
  p->RestoreMana(false);  // nothing to destroy
}

// ---------------------------------------------------------------- the hand glows

TEST_F(Fighter, HandsGlowExactlyWhileAWindUpStateRuns) {
  veld::SceneObject* left = p->objHandLeft->child(0);
  veld::SceneObject* right = p->objHandRight->child(0);
  // countSTT picks the wind-up state: 0.1 leads to Power, 0.3 further down to PowerHeavy. It is
  // set before isPower so that the transition sees it.
  p->anim->setFloat("countSTT", 0.1f);
  p->anim->setBool("isPower", true);
  still(2);
  ASSERT_EQ(p->anim->currentState(), "Power");
  EXPECT_TRUE(left->activeSelf());
  EXPECT_TRUE(right->activeSelf());
  p->anim->setBool("isPower", false);
  still(2);
  EXPECT_FALSE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
  // Leaving the state hides them even when something else showed them meanwhile.
  p->anim->setFloat("countSTT", 0.3f);
  p->anim->setBool("isPower", true);
  still(2);
  ASSERT_EQ(p->anim->currentState(), "PowerHeavy");
  // Shown by hand after the state's entry, so what hides it again is the exit.
  left->setActive(true);
  p->anim->setBool("isPower", false);
  still(2);
  EXPECT_FALSE(left->activeSelf());
}

// ---------------------------------------------------------------- visibility

TEST_F(Fighter, APausedFighterComesBackOnWhenItIsSeenAgain) {
  p->setEnabled(false);
  still(3);
  // Being visible does not enable the fighter; the change from unseen to seen does.
  EXPECT_FALSE(p->enabled()) << "seen all along: nothing new";
  // The camera stops at 7 and cannot follow to 60, so the hero leaves the view.
  placeHero(60);
  still(2);
  placeHero(-2);
  still(1);
  EXPECT_TRUE(p->enabled());
}

// ---------------------------------------------------------------- the camera

struct CameraCase {
  const char* name;
  float heroX, enemyX, cameraX;
};

TEST_F(Fighter, CameraCentresOnTheFightersWithinItsBoundsAtAFixedDepth) {
  const DualObjectCamera* camera = DualObjectCamera::Instance.get();
  ASSERT_NE(camera, nullptr);
  // The table's bound cases are worked out for this limit.
  ASSERT_EQ(camera->xMax, 7);
  veld::SceneObject& holder = camera->object();
  // A y of 0.25 is a value the follow would not produce itself, so a write to y would show.
  holder.setPosition({0, 0.25f, -10});
  const std::vector<CameraCase> cases = {{"start places", -6.1f, 6.1f, 0},
                                         {"left of centre", -8, 4, -2},
                                         {"at the right bound", 2, 12, 7},
                                         {"past the right bound", 10, 12, 7},
                                         {"past the left bound", -12, -10, -7}};
  // Midpoint first, then the clamp: -8 and 4 give -2; 10 and 12 give 11, cut to 7; -12 and -10
  // give -11, raised to -7.
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.name);
    placeHero(c.heroX);
    placeEnemy(c.enemyX);
    still(3);
    EXPECT_NEAR(holder.position().x, c.cameraX, 1e-4f);
    EXPECT_FLOAT_EQ(holder.position().y, 0.25f) << "the follow never moves y";
    EXPECT_FLOAT_EQ(holder.position().z, -10) << "-minDistance";
    // centerPosition keeps the midpoint before the clamp: 11 in the case where the camera stands
    // at 7.
    EXPECT_NEAR(camera->centerPosition, (c.heroX + c.enemyX) / 2, 1e-4f);
  }
  // While the ultimate flag is up the camera stays.
  v->isUsedUltimate = true;
  placeHero(-12);
  placeEnemy(-10);
  still(3);
  EXPECT_NEAR(holder.position().x, -7, 1e-4f);
  // This placement is the telling one: -12 and 0 have their middle at -6, inside the bounds, so a
  // camera still following would leave -7.
  placeEnemy(0);
  still(3);
  EXPECT_NEAR(holder.position().x, -7, 1e-4f);
  v->isUsedUltimate = false;
}

TEST_F(Fighter, CameraSizesComeFromTheScreenAtCreationAndASecondCameraRemovesItself) {
  const veld::Camera* main = veld::Camera::current();
  ASSERT_NE(main, nullptr);
  EXPECT_FLOAT_EQ(DualObjectCamera::CAMERA_HEIGHT, 2 * main->orthographicSize());
  // The stored width keeps the 16:9 aspect of the moment of creation, while the live camera has
  // since gone to 1.6. The two are not expected to agree.
  EXPECT_NEAR(DualObjectCamera::CAMERA_WIDTH, DualObjectCamera::CAMERA_HEIGHT * 16.0f / 9.0f, 1e-4f)
      << "the aspect before the first frame";
  EXPECT_FLOAT_EQ(main->aspect(), 1.6f) << "framed for the fight from the first frame";
  DualObjectCamera* first = DualObjectCamera::Instance.get();
  veld::SceneObject& extra = rt.createObject("SecondCamera");
  extra.addComponent<DualObjectCamera>();
  // Held by handle, because the second camera takes its whole object with it and a plain reference
  // would dangle.
  const veld::Handle<veld::SceneObject> held(&extra);
  frames(1);
  EXPECT_FALSE(held) << "its object is gone";
  EXPECT_EQ(DualObjectCamera::Instance.get(), first);
}

// ---------------------------------------------------------------- the tap-to-move prototype

TEST_F(Fighter, TapToMovePrototypeTweensItsObjectToTheTappedPoint) {
  veld::SceneObject& mover = rt.createObject("TapMover");
  veld::SceneObject& target = rt.createObject("Walker");
  target.setPosition({0, 0, 0});
  auto& m = mover.addComponent<GamePlayManager>();
  m._thePlayer = &target;
  frames(1);
  const veld::Vec2 screen{900, 200};
  // Converted before the tap, with the view the tap itself will meet.
  const veld::Vec3 world = veld::screenToWorld(veld::Camera::current()->view(), screen);
  tapAt(screen);
  // Long enough for the tween to arrive; the checks are on the end point, not the path.
  runFor(1.4);
  EXPECT_NEAR(target.position().x, world.x, 1e-3f);
  EXPECT_NEAR(target.position().y, world.y, 1e-3f);
  // _direction holds the destination in world units, not a unit vector.
  EXPECT_NEAR(m._direction.x, world.x, 1e-3f);
}

}  // namespace
