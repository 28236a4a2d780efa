// Travelling effects and arcs as the hero skills use them: a limited turn
// onto a moving target, flying on without a target, the end on the first
// hit of a listed tag and by the maximum life; an arc that follows both
// anchors every frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "engine/random/random.h"
#include "engine/render/effect_system.h"
#include "engine/render/lightning_arc.h"
#include "engine/render/travel_to_target.h"

namespace {

using veld::Vec2;
using veld::Vec3;
constexpr float kStep = 1.0f / 60;

struct TravelEffect : ::testing::Test {
  veld::Runtime rt;
  veld::SceneObject* target = nullptr;
  veld::SceneObject* bolt = nullptr;
  veld::TravelToTarget* travel = nullptr;
  veld::Handle<veld::SceneObject> alive;
  TravelEffect() {
    rt.addSystem<veld::EffectSystem>();
    veld::random().seed(7);
    target = &rt.createObject("anchor");
    target->setPosition({6, 0, 0});
    bolt = &rt.createObject("bolt");
    travel = &bolt->addComponent<veld::TravelToTarget>();
    travel->setTarget(target);
    travel->setSpeed(6);
    alive = bolt;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
  // A collider to touch, tagged.
  veld::Collider& body(const char* name, const char* tag) {
    veld::SceneObject& o = rt.createObject(name);
    o.setTag(tag);
    return o.addComponent<veld::CircleCollider>(0.5f);
  }
};

TEST_F(TravelEffect, ALimitedTurnCurvesOntoTheTargetAndReachesIt) {
  travel->setTurnRate(240);
  travel->setHeading({0, 1});  // flying up, the target to its right
  frames(1);
  // One frame turns at most 240°/s × 1/60 s = 4°.
  const float turned = std::atan2(travel->heading().x, travel->heading().y) * 57.29578f;
  EXPECT_NEAR(turned, 4.0f, 0.05f);
  int arrivals = 0;
  travel->setOnArrive([&] { ++arrivals; });
  frames(600);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(alive);
}

TEST_F(TravelEffect, FollowsAMovingTargetUntilItArrives) {
  travel->setTurnRate(720);
  travel->setDestroyOnArrival(false);
  // The target walks up at 2 units/s; the bolt, three times faster, still arrives on it.
  int frame = 0;
  while (!travel->arrived() && frame++ < 300) {
    target->setPosition(target->position() + Vec3(0, 2 * kStep, 0));
    frames(1);
  }
  ASSERT_TRUE(travel->arrived());
  EXPECT_LT(veld::distance(bolt->position().xy(), target->position().xy()), 0.2f);
  EXPECT_GT(target->position().y, 1.0f);  // it did move away meanwhile
}

TEST_F(TravelEffect, WithoutATargetFliesStraightOnAndEndsByItsLife) {
  travel->setTarget(nullptr);
  travel->setFlyOnWhenLost(true);
  travel->setHeading({-1, 0});
  travel->setMaxLife(1);
  frames(30);
  EXPECT_NEAR(bolt->position().x, -3, 0.11f);
  EXPECT_NEAR(bolt->position().y, 0, 1e-4f);
  frames(29);
  EXPECT_TRUE(alive);
  frames(3);
  EXPECT_FALSE(alive);
}

TEST_F(TravelEffect, ATargetDestroyedInFlightLeavesItFlyingOnItsHeading) {
  travel->setFlyOnWhenLost(true);
  frames(10);
  rt.destroyNow(*target);
  const float x = bolt->position().x;
  frames(10);
  EXPECT_NEAR(bolt->position().x - x, 1.0f, 0.02f);  // 6 units/s for 1/6 s, still along +x
}

TEST_F(TravelEffect, EndsOnItsFirstHitOfAListedTagOnly) {
  travel->setHitTags({"Enemy"});
  int hits = 0;
  travel->setOnHit([&](veld::Collider&) { ++hits; });
  travel->onTriggerEnter(body("wall", "Limited"));
  frames(1);
  EXPECT_TRUE(alive);
  EXPECT_EQ(hits, 0);
  veld::Collider& foe = body("foe", "Enemy");
  travel->onTriggerEnter(foe);
  travel->onTriggerEnter(foe);  // a second contact in the same delivery counts for nothing
  EXPECT_TRUE(travel->hasHit());
  EXPECT_TRUE(alive);  // destroyed at the structural point, after the delivery
  frames(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(hits, 1);
}

TEST_F(TravelEffect, MaximumLifeEndsAnEffectThatCirclesItsTarget) {
  // Too slow a turn for its speed: it circles the target and never arrives.
  travel->setTurnRate(45);
  travel->setHeading({0, 1});
  travel->setMaxLife(4);
  int arrivals = 0;
  travel->setOnArrive([&] { ++arrivals; });
  frames(239);
  EXPECT_TRUE(alive);
  frames(2);
  EXPECT_FALSE(alive);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(TravelEffect, HoldAfterArrivalRidesOnTheTargetThenGoes) {
  travel->setSpeed(60);
  travel->setHoldAfterArrival(0.2f);
  frames(8);
  ASSERT_TRUE(travel->arrived());
  target->setPosition({6, 2, 0});
  frames(1);
  EXPECT_EQ(bolt->position().xy(), Vec2(6, 2));
  frames(12);
  EXPECT_FALSE(alive);
}

TEST_F(TravelEffect, ArcFollowsBothAnchorsEveryFrame) {
  auto& arc = rt.createObject("arc").addComponent<veld::LightningArc>();
  arc.setAnchors(bolt, target);
  frames(1);
  bolt->setPosition({1, 1, 0});
  target->setPosition({-4, 3, 0});
  // No frame has run since the move: the shape points are read from the anchors as they are.
  const auto pts = arc.points();
  ASSERT_FALSE(pts.empty());
  EXPECT_EQ(pts.front(), Vec2(1, 1));
  EXPECT_EQ(pts.back(), Vec2(-4, 3));
  rt.destroyNow(*target);
  EXPECT_TRUE(arc.points().empty());
}

}  // namespace
