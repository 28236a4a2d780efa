// The projectile and effect scripts: the straight projectile's real-time
// life, the homing projectile's steering, the drifting effect and the emitter.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "game/skills/projectiles.h"

namespace {

using namespace Veldrun::Skills;
constexpr float kStep = 1.0f / 60;

struct Projectiles : ::testing::Test {
  veld::Runtime rt;
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
};

TEST_F(Projectiles, BulletExpiresTwoRealSecondsAfterItsFirstFrameEvenWhilePaused) {
  rt.clock().setTimeScale(0);  // its first frame falls into a pause
  veld::SceneObject& o = rt.createObject("bullet");
  o.addComponent<Bullet>();
  veld::Handle<veld::SceneObject> alive(&o);
  frames(119);
  EXPECT_TRUE(alive);
  EXPECT_EQ(o.position(), veld::Vec3(0, 0, 0));  // no game time: no motion
  frames(3);
  EXPECT_FALSE(alive);
}

TEST_F(Projectiles, BulletMovesAlongItsForwardAxisOnGameTime) {
  veld::SceneObject& o = rt.createObject("bullet");
  o.addComponent<Bullet>();
  frames(61);
  EXPECT_NEAR(o.position().z, 0.8f, 0.02f);
}

struct Steering : Projectiles, ::testing::WithParamInterface<std::pair<veld::Vec2, float>> {};

// The projectile heads along +x; where the target sits sets the turn's sign.
TEST_P(Steering, TurnsByTheCrossProductTowardTheTarget) {
  const auto [targetAt, sign] = GetParam();
  veld::SceneObject& t = rt.createObject("target");
  t.setPosition({targetAt.x, targetAt.y, 0});
  veld::SceneObject& o = rt.createObject("missile");
  auto& body = o.addComponent<veld::Body>(veld::BodyType::Kinematic);
  body.setFixedRotation(false);
  auto& d = o.addComponent<DanDuoi>();
  d.target = &t;
  frames(2);  // one physics step: it has barely turned yet
  EXPECT_NEAR(body.velocity().length(), 5, 1e-3f);
  if (sign == 0)
    EXPECT_NEAR(body.angularVelocity(), 0, 1e-3f);
  else
    EXPECT_NEAR(body.angularVelocity(), sign * 200, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Targets, Steering,
                         ::testing::Values(std::pair{veld::Vec2{0, 5}, 1.0f},  // left of the heading: counter-clockwise
                                           std::pair{veld::Vec2{0, -5}, -1.0f},   // right: clockwise
                                           std::pair{veld::Vec2{8, 0}, 0.0f},     // straight ahead
                                           std::pair{veld::Vec2{-8, 0}, 0.0f}));  // straight behind: it flies on away

TEST_F(Projectiles, HomingProjectileWithoutATargetFliesStraight) {
  veld::SceneObject& o = rt.createObject("missile");
  auto& body = o.addComponent<veld::Body>(veld::BodyType::Kinematic);
  o.addComponent<DanDuoi>();
  frames(2);
  EXPECT_NEAR(body.angularVelocity(), 0, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 5, 1e-3f);
}

TEST_F(Projectiles, DriftOnlyWhileMoving) {
  veld::SceneObject& o = rt.createObject("drift");
  auto& s = o.addComponent<SkillController>();
  s.vt_Move = {0.1f, 0, 0};
  frames(30);
  EXPECT_EQ(o.position(), veld::Vec3(0, 0, 0));
  s.isMove = true;
  o.setEulerAngles({0, 0, 90});  // its own x axis now points up
  frames(60);
  EXPECT_NEAR(o.position().y, 4, 0.08f);
  EXPECT_NEAR(o.position().x, 0, 1e-3f);
}

TEST_F(Projectiles, EmitterCopiesEveryTenthUntilCancelled) {
  rt.registerTemplate("puff", [](veld::Runtime&) { return std::make_unique<veld::SceneObject>("puff"); });
  veld::SceneObject& o = rt.createObject("emitter");
  o.setPosition({2, 3, 5});
  auto& e = o.addComponent<ControllerSkill>();
  e.skill = "puff";
  e.InvoSkill();
  frames(1);
  std::size_t n = 0;
  rt.forEachObject(true, [&](veld::SceneObject& x) {
    if (x.name() == "puff") {
      ++n;
      EXPECT_EQ(x.position(), veld::Vec3(2, 3, 0));
    }
    return true;
  });
  EXPECT_EQ(n, 1u);
  frames(30);  // half a second more: five more copies
  e.CantInvoke();
  frames(30);
  n = 0;
  rt.forEachObject(true, [&](veld::SceneObject& x) {
    n += x.name() == "puff";
    return true;
  });
  EXPECT_EQ(n, 6u);
}

}  // namespace
