/*
 * Checks a bone skeleton: where bones end up in the world, what limbs it draws, how skins colour
 * them, and how clips are played, queued and blended. The tests share one fixture that builds a
 * three-bone chain on an object at (10, 5), so the expected numbers follow from that layout. Clip
 * tests either call advance() directly for exact times or run whole frames through the runtime,
 * which reaches the skeleton through the animator system and the scaled clock. Clip keys are
 * offsets on top of the rest pose, which explains sums such as 90 + 45. Parameterised suites cover
 * mirroring, limb placement and skins.
 */
#include "tests/common/named_cases.h"
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator_system.h"
#include "engine/anim/bone_follower.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"

namespace {

using veld::test::PrintTo;
using veld::test::sameAngle;

using veld::Color;
using veld::Skeleton;
using veld::Vec2;

// One frame at 60 frames per second, so 30 frames make 0.5 s and 15 make 0.25 s.
constexpr float kStep = 1.0f / 60.0f;
constexpr float kNear = 1e-4f;

// root (not drawn) -> arm (pointing up from x = 1) -> hand (pointing right from the arm's tip).
struct SkeletonTest : ::testing::Test {
  veld::Runtime rt;
  // hero and sk are plain pointers to things the runtime holds. Once a test calls
  // destroyNow(*hero), neither may be used again.
  veld::SceneObject* hero = nullptr;
  Skeleton* sk = nullptr;

  SkeletonTest() {
    rt.addSystem<veld::AnimatorSystem>();
    hero = &rt.createObject("hero");
    // The arm's joint lands at (10 + 1, 5) = (11, 5). It points up with length 1, so the hand's
    // joint is at (11, 6), and the hand's world turn is 90 - 90 = 0.
    hero->setPosition({10, 5, 0});
    sk = &hero->addComponent<Skeleton>();
    // Parents go in before their children, because addBone refuses a bone whose parent is unknown.
    // The order also fixes the indices in bones(): 0 root, 1 arm, 2 hand.
    sk->addBone({"root"});
    sk->addBone({"arm", "root", {1, 0}, 90, 1, 0.2f});
    sk->addBone({"hand", "arm", {1, 0}, -90, 0.5f, 0.1f});
  }
  // value() throws on an unknown name, so a misspelt bone fails the test instead of giving a
  // made-up position.
  Vec2 at(const char* bone) const { return sk->boneWorld(bone).value().position; }
  float turn(const char* bone) const { return sk->boneWorld(bone).value().rotation; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
  // Turns "arm" from 0 to 90 degrees over 1 s and moves "root" up by 1.
  void addRaise(const std::string& name = "raise") {
    // A key is time, turn, then offset, both added to the rest pose. The arm therefore goes from
    // 90 to 180 degrees in its parent's frame.
    sk->addClip({name, 1.0f, {{"arm", {{0, 0, {}}, {1, 90, {}}}}, {"root", {{0, 0, {}}, {1, 0, {0, 1}}}}}});
  }
};

// ---------------- where bones are ----------------

struct PlacementCase {
  std::string name;
  bool flipX;
  bool objectTurnedAboutY;  // the object's own 180 degree mirror turn
  const char* bone;
  Vec2 position;
  float rotation;
};

// Mirroring reflects about the object's x = 10: the arm's joint at 11 moves to 9, and the hand's
// turn goes from 0 to 180. A flip and a half turn about y undo each other.
class SkeletonPlacement : public SkeletonTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SkeletonPlacement, BoneWorldPositionFollowsTheTreeAndMirroring) {
  const PlacementCase& c = GetParam();
  sk->setFlipX(c.flipX);
  if (c.objectTurnedAboutY) hero->setEulerAngles({0, 180, 0});
  const auto p = sk->boneWorld(c.bone);
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->position.x, c.position.x, kNear);
  EXPECT_NEAR(p->position.y, c.position.y, kNear);
  EXPECT_TRUE(sameAngle(p->rotation, c.rotation));
}

INSTANTIATE_TEST_SUITE_P(Skeleton, SkeletonPlacement,
                         ::testing::Values(PlacementCase{"Arm", false, false, "arm", {11, 5}, 90},
                                           PlacementCase{"HandOnTheArmsTip", false, false, "hand", {11, 6}, 0},
                                           PlacementCase{"FlippedArm", true, false, "arm", {9, 5}, 90},
                                           PlacementCase{"FlippedHandPointsLeft", true, false, "hand", {9, 6}, 180},
                                           PlacementCase{"TurnedObjectMirrorsToo", false, true, "hand", {9, 6}, 180},
                                           PlacementCase{"FlipOnATurnedObjectCancels", true, true, "hand", {11, 6}, 0}),
                         [](const ::testing::TestParamInfo<PlacementCase>& p) { return p.param.name; });

TEST_F(SkeletonTest, UnknownBonesAndBadParentsAreReported) {
  EXPECT_FALSE(sk->boneWorld("tail").has_value());
  EXPECT_FALSE(sk->findBone("tail"));
  veld::log::Capture log;
  // The first bone names a parent that does not exist, the second repeats a name already taken.
  // Both are refused, so the count stays at the fixture's three.
  EXPECT_FALSE(sk->addBone({"wing", "back"}));
  EXPECT_TRUE(log.contains(veld::log::Level::Error, "back"));
  EXPECT_FALSE(sk->addBone({"arm"}));
  EXPECT_EQ(sk->bones().size(), 3u);
}

TEST_F(SkeletonTest, TurningABoneByCodeMovesItsChildren) {
  veld::BoneRef arm = sk->findBone("arm");
  ASSERT_TRUE(arm);
  // Writing through the reference changes the bone at once, with no advance() needed. With the arm
  // flat its tip is at (11 + 1, 5), and the hand keeps its own -90 relative to it.
  arm->rotation = 0;
  EXPECT_NEAR(at("hand").x, 12, kNear);
  EXPECT_NEAR(at("hand").y, 5, kNear);
  EXPECT_TRUE(sameAngle(turn("hand"), -90));
}

TEST_F(SkeletonTest, BoneRefReadsEmptyOnceTheSkeletonIsGone) {
  veld::BoneRef hand = sk->findBone("hand");
  ASSERT_TRUE(hand);
  // The reference notices that its skeleton is gone and turns false, so holders can test it before
  // use. The fixture's sk has no such check.
  rt.destroyNow(*hero);
  EXPECT_FALSE(hand);
}

// ---------------- drawn limbs ----------------

struct LimbCase {
  std::string name;
  bool flipX;
  Vec2 armCenter;
  float armRotation;
  bool armFlipped;
};

class SkeletonLimbs : public SkeletonTest, public ::testing::WithParamInterface<LimbCase> {};

TEST_P(SkeletonLimbs, OneItemPerBoneWithLength) {
  const LimbCase& c = GetParam();
  sk->setFlipX(c.flipX);
  sk->setSorting(3, 7);
  veld::DrawList list;
  sk->draw(list);
  // Items come in bone order, so index 0 is the arm and 1 the hand. An item is placed by its
  // centre: the arm runs from y = 5 to 6, which gives 5.5.
  ASSERT_EQ(list.items().size(), 2u);  // the root has no length
  const veld::DrawItem& arm = list.items()[0];
  EXPECT_EQ(arm.space, veld::DrawSpace::World);
  EXPECT_EQ(arm.layer, 3);
  EXPECT_EQ(arm.order, 7);
  EXPECT_NEAR(arm.center.x, c.armCenter.x, kNear);
  EXPECT_NEAR(arm.center.y, c.armCenter.y, kNear);
  EXPECT_NEAR(arm.size.x, 1, kNear);
  EXPECT_NEAR(arm.size.y, 0.2f, kNear);
  EXPECT_TRUE(sameAngle(arm.rotation, c.armRotation));
  EXPECT_EQ(arm.flipX, c.armFlipped);
}

INSTANTIATE_TEST_SUITE_P(Skeleton, SkeletonLimbs,
                         ::testing::Values(LimbCase{"Plain", false, {11, 5.5f}, 90, false},
                                           // Drawn flipped, so the image's x axis still runs joint to tip.
                                           LimbCase{"Flipped", true, {9, 5.5f}, -90, true}),
                         [](const ::testing::TestParamInfo<LimbCase>& p) { return p.param.name; });

TEST_F(SkeletonTest, LimbsFollowTheObjectsScale) {
  hero->setLocalScale({2, 3, 1});
  veld::DrawList list;
  sk->draw(list);
  ASSERT_EQ(list.items().size(), 2u);
  // The arm points along y: its length scales by 3, its width by 2.
  EXPECT_NEAR(list.items()[0].size.x, 3, kNear);
  // Thickness 0.2 times the x scale 2 gives 0.4. The centre sits half of the scaled length above
  // the joint, 3 / 2 = 1.5.
  EXPECT_NEAR(list.items()[0].size.y, 0.4f, kNear);
  EXPECT_NEAR(list.items()[0].center.y, 5 + 1.5f, kNear);
}

// ---------------- skins and tint ----------------

struct SkinCase {
  std::string name;
  std::string skin;  // empty: the first one added
  Color tint;
  Color arm;
  Color hand;
  std::string handSprite;
};

// A bone the skin lists uses its own colour and sprite; the others use the skin's base colour. The
// tint then multiplies per channel, alpha included: base 0.5 under tint red 0.5 gives 0.25.
class SkeletonSkins : public SkeletonTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkeletonSkins, SkinPaletteTimesTint) {
  const SkinCase& c = GetParam();
  sk->addSkin({"co ban", {0.5f, 0.5f, 0.5f, 1}, {{"arm", {{1, 0, 0, 1}, ""}}}});
  sk->addSkin({"bien hinh", {1, 0.8f, 0, 1}, {{"hand", {{1, 1, 1, 1}, "Sprites/fx/hand_gold"}}}});
  // An empty name skips setSkin, which shows that the first skin added is worn without being
  // chosen.
  if (!c.skin.empty()) {
    ASSERT_TRUE(sk->setSkin(c.skin));
  }
  sk->setColor(c.tint);
  veld::DrawList list;
  sk->draw(list);
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(list.items()[0].color, c.arm);
  EXPECT_EQ(list.items()[1].color, c.hand);
  EXPECT_EQ(list.items()[1].sprite, c.handSprite);
  EXPECT_EQ(list.items()[1].kind, c.handSprite.empty() ? veld::DrawKind::Rect : veld::DrawKind::Sprite);
}

INSTANTIATE_TEST_SUITE_P(
    Skeleton, SkeletonSkins,
    ::testing::Values(
        SkinCase{"FirstSkinIsWorn", "", {1, 1, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, ""},
        SkinCase{"Transformed", "bien hinh", {1, 1, 1, 1}, {1, 0.8f, 0, 1}, {1, 1, 1, 1}, "Sprites/fx/hand_gold"},
        SkinCase{"BackToBasic", "co ban", {1, 1, 1, 1}, {1, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, ""},
        SkinCase{"TintMultiplies", "co ban", {0.5f, 1, 1, 0.5f}, {0.5f, 0, 0, 0.5f}, {0.25f, 0.5f, 0.5f, 0.5f}, ""},
        SkinCase{"BlackTint", "bien hinh", {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, "Sprites/fx/hand_gold"}),
    [](const ::testing::TestParamInfo<SkinCase>& p) { return p.param.name; });

TEST_F(SkeletonTest, UnknownSkinKeepsTheWornOne) {
  sk->addSkin({"co ban", {}, {}});
  sk->addSkin({"bien hinh", {}, {}});
  // Switch away from the first skin before the failed call, so that falling back to the first
  // would be noticed.
  sk->setSkin("bien hinh");
  veld::log::Capture log;
  EXPECT_FALSE(sk->setSkin("golden"));
  EXPECT_TRUE(log.contains(veld::log::Level::Error, "golden"));
  EXPECT_EQ(sk->skinName(), "bien hinh");
}

// ---------------- clips, queue, rest pose ----------------

TEST_F(SkeletonTest, KeysBlendLinearlyFromTheRestPose) {
  addRaise();
  sk->play("raise", false);
  // Half of the 1 s clip gives half of the arm's 90 degrees, added to the rest turn of 90.
  sk->advance(0.5f);
  EXPECT_NEAR(sk->bones()[1].rotation, 90 + 45, kNear);
  // Root up by 0.5; the arm turned to 135 degrees, so the hand starts up and to the left of x = 11.
  const float r = 135 * veld::kDegToRad;
  EXPECT_NEAR(at("hand").x, 11 + std::cos(r), kNear);
  EXPECT_NEAR(at("hand").y, 5.5f + std::sin(r), kNear);
  sk->advance(2.0f);  // a clip that does not loop holds its last pose
  EXPECT_NEAR(sk->bones()[1].rotation, 180, kNear);
  EXPECT_TRUE(sk->finished());
}

// Trace: walk reaches 0.4; 0.2 more overshoots its 0.5 s by 0.1, so attack is at 0.1; 0.3 more
// overshoots its 0.3 s by 0.1, so idle is at 0.1; a further 1.0 wraps idle back to 0.1.
TEST_F(SkeletonTest, QueuedClipsFollowInOrder) {
  sk->addClip({"walk", 0.5f, {}});
  sk->addClip({"attack", 0.3f, {}});
  sk->addClip({"idle", 1.0f, {}});
  sk->play("walk", true);
  sk->queue("attack", false);
  sk->queue("idle", true);
  struct Expect {
    float advance;
    const char* clip;
    float time;
  };
  // A looping clip gives way at the end of its pass; the overflow carries into the next.
  for (const Expect& e : {Expect{0.4f, "walk", 0.4f}, Expect{0.2f, "attack", 0.1f}, Expect{0.3f, "idle", 0.1f},
                          Expect{1.0f, "idle", 0.1f}}) {
    sk->advance(e.advance);
    EXPECT_EQ(sk->currentClip(), e.clip);
    EXPECT_NEAR(sk->clipTime(), e.time, kNear);
  }
  EXPECT_EQ(sk->queued(), 0u);
}

TEST_F(SkeletonTest, PlayCutsTheQueueAndQueueAfterAnEndedClipStartsAtOnce) {
  sk->addClip({"walk", 0.5f, {}});
  sk->addClip({"attack", 0.3f, {}});
  sk->play("walk", true);
  sk->queue("attack", false);
  // Playing the clip that already runs still empties the queue. After 2 s, four passes of walk,
  // attack would have taken over had it stayed queued.
  sk->play("walk", true);
  EXPECT_EQ(sk->queued(), 0u);
  sk->advance(2.0f);
  EXPECT_EQ(sk->currentClip(), "walk");

  sk->play("attack", false);
  sk->advance(1.0f);
  ASSERT_TRUE(sk->finished());
  // A finished clip has no end left to wait for, so queue() starts the next one right away and
  // finished() turns false.
  sk->queue("walk", true);
  EXPECT_EQ(sk->currentClip(), "walk");
  EXPECT_FALSE(sk->finished());

  veld::log::Capture log;
  EXPECT_FALSE(sk->play("fly", true));
  EXPECT_TRUE(log.contains(veld::log::Level::Error, "fly"));
  EXPECT_EQ(sk->currentClip(), "walk");
}

TEST_F(SkeletonTest, RestPoseUntilTheRunningClipStepsAgain) {
  addRaise();
  sk->play("raise", true);
  sk->advance(0.5f);
  // Guards the test itself: the pose must have left rest (the root is up by 0.5) for the reset to
  // show anything.
  ASSERT_NE(at("arm").y, 5.0f);
  // The reset touches the pose but not the clip's time. The next step goes on from 0.5 to 0.75 s,
  // and 0.75 of 90 degrees is 67.5.
  sk->setToRestPose();
  EXPECT_NEAR(at("arm").x, 11, kNear);
  EXPECT_NEAR(at("arm").y, 5, kNear);
  EXPECT_TRUE(sameAngle(turn("arm"), 90));
  sk->advance(0.25f);
  EXPECT_NEAR(sk->bones()[1].rotation, 90 + 67.5f, kNear);
}

TEST_F(SkeletonTest, ANewClipStartsFromTheRestPose) {
  addRaise();
  // This clip has a track for the hand alone, with a single key that holds. Bones without a track
  // must drop what the raise left on them, and that happens in play() itself, before a step.
  sk->addClip({"wave", 1.0f, {{"hand", {{0, 30, {}}}}}});
  sk->play("raise", false);
  sk->advance(1.0f);
  sk->play("wave", true);
  EXPECT_NEAR(sk->bones()[0].position.y, 0, kNear);  // the raise's root offset is gone
  EXPECT_NEAR(sk->bones()[1].rotation, 90, kNear);
  EXPECT_NEAR(sk->bones()[2].rotation, -90 + 30, kNear);
}

TEST_F(SkeletonTest, AdvancesInTheSystemOnScaledTime) {
  addRaise();
  sk->play("raise", true);
  frames(30);
  // The looser tolerance allows for rounding summed over many frame steps.
  EXPECT_NEAR(sk->clipTime(), 0.5f, 1e-3f);
  rt.clock().setTimeScale(0);
  frames(30);
  EXPECT_NEAR(sk->clipTime(), 0.5f, 1e-3f);
  // At half speed 30 frames add 0.25 s, taking the clip from 0.5 to 0.75.
  rt.clock().setTimeScale(0.5f);
  frames(30);
  EXPECT_NEAR(sk->clipTime(), 0.75f, 1e-3f);
}

TEST_F(SkeletonTest, BoneFollowerRidesTheBone) {
  addRaise();
  auto& glow = rt.createObject("glow");
  glow.setPosition({0, 0, -2});
  auto& follower = glow.addComponent<veld::BoneFollower>();
  follower.setBone(sk, "hand");
  sk->setFlipX(true);
  sk->play("raise", true);
  frames(15);
  // The bone moves each frame, so this close match means the follower reads the pose of the same
  // frame, not the one before. Its own z of -2 is kept.
  EXPECT_NEAR(glow.position().x, at("hand").x, kNear);
  EXPECT_NEAR(glow.position().y, at("hand").y, kNear);
  EXPECT_EQ(glow.position().z, -2);
  EXPECT_LT(glow.position().x, 10);  // mirrored to the left of the body

  rt.destroyNow(*hero);
  const veld::Vec3 last = glow.position();
  frames(2);
  EXPECT_EQ(glow.position(), last);  // the bone is gone: it stays
}

}  // namespace
