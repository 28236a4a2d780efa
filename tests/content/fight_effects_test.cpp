// The fight's small effect components, on objects of the fight scene and on
// the hit-effect templates that carry them: particles that follow their
// object's scale, a burst whose growth compounds, a falling object with a
// four-second life that strikes the opponent once, and a spinner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/gameplay/fighter_rig.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/particle_system.h"
#include "game/fight/destroy_particle.h"
#include "game/fight/list_effect.h"
#include "game/fight/particle_custom.h"
#include "game/fight/particle_scaler.h"
#include "game/fight/rotate.h"
#include "tests/content/fight_scene.h"

namespace {

using FX = content::gameplay::FightEffects;

// Starts a story fight before the body of each test, so the effects run beside a live opponent and
// on the fight's own clock. The base SetUp comes first, since the fight is built on the scene it
// prepares.
struct Effects : fight_test::FightScene {
  void SetUp() override {
    FightScene::SetUp();
    storyFight(0, 1);
    start();
  }
  // A particle object of the scene: `max` at most, none emitted by rate.
  veld::ParticleSystem& particles(veld::SceneObject& o, int max) {
    // With a rate of 0 only explicit emit calls make particles, and a lifetime of 100 outlasts
    // these tests, so live counts stay exact (6 + 10 = 16). A start speed and length scale of 1
    // let a growth factor be read off directly.
    auto& p = o.addComponent<veld::ParticleSystem>();
    p.settings().rate = 0;
    p.settings().maxParticles = max;
    p.settings().lifetime = 100;
    p.settings().startSize = 0.2f;
    p.settings().startSpeed = 1;
    p.settings().lengthScale = 1;
    p.settings().velocityScale = 0.05f;
    return p;
  }
};

// ---------------------------------------------------------------- ParticleCustom

TEST_F(Effects, ParticleCustomSizesTheLiveParticlesByTheMeanScale) {
  veld::SceneObject& o = rt.createObject("Sparks");
  o.setLocalScale({2, 2, 2});
  auto& p = particles(o, 10);
  // Emitted before the component exists: the sizing has to reach particles that are already live,
  // not just new ones.
  p.emit(6);
  auto& custom = o.addComponent<ParticleCustom>();
  custom.m_StartSpeed = 1.5f;
  frames(1);
  EXPECT_EQ(custom.m_System.get(), &p);
  // The mean of (2, 2, 2) is 2, so the speed becomes 1.5 x 2 = 3. A live particle takes the mean
  // itself as its size and its start size of 0.2 plays no part.
  EXPECT_FLOAT_EQ(p.settings().startSpeed, 3);
  for (const veld::Particle& q : p.particles()) EXPECT_FLOAT_EQ(q.size, 2);
  // The buffer follows maxParticles (10), not the six particles alive.
  EXPECT_EQ(custom.m_Particles.size(), 10u);
  // Every frame again, by the scale of that frame; the mean of three axes.
  o.setLocalScale({1, 2, 3});
  // The cap is raised before the emit, otherwise the ten new particles would not fit beside the
  // six old ones. It also outgrows the buffer of 10 from the first frame.
  p.settings().maxParticles = 30;
  p.emit(10);
  frames(1);
  EXPECT_EQ(custom.m_Particles.size(), 30u) << "a system that grew past the buffer gets a new one";
  EXPECT_EQ(p.particles().size(), 16u);
  for (const veld::Particle& q : p.particles()) EXPECT_FLOAT_EQ(q.size, 2);
  EXPECT_FLOAT_EQ(p.settings().startSpeed, 3);
  o.setLocalScale({0.5f, 0.5f, 0.5f});
  frames(1);
  // 1.5 x 0.5 = 0.75, worked out afresh from m_StartSpeed. Scaling the previous 3 instead would
  // give 1.5.
  EXPECT_FLOAT_EQ(p.settings().startSpeed, 0.75f);
  EXPECT_FLOAT_EQ(custom.m_Size, 1) << "read by nothing";
}

// ---------------------------------------------------------------- ParticleScaler

TEST_F(Effects, ParticleScalerRecordsItsStartAndRescalesByTheScaleLength) {
  veld::SceneObject& o = rt.createObject("Burst");
  auto& p = particles(o, 10);
  auto& scaler = o.addComponent<ParticleScaler>();
  // Recorded as the component is added, before a frame has run: start size, length scale and
  // velocity scale, in that order. Later rescaling starts from these values.
  ASSERT_EQ(scaler.initialSizes.size(), 3u);
  EXPECT_FLOAT_EQ(scaler.initialSizes[0], 0.2f);
  EXPECT_FLOAT_EQ(scaler.initialSizes[1], 1);
  EXPECT_FLOAT_EQ(scaler.initialSizes[2], 0.05f);
  EXPECT_TRUE(scaler.isMove);
  // A scale of (1, 1, 1) is about 1.732 long.
  scaler.UpdateScale();
  EXPECT_NEAR(p.settings().startSize, 0.2f * std::sqrt(3.0f), 1e-5);
  EXPECT_NEAR(p.settings().lengthScale, std::sqrt(3.0f), 1e-5);
  EXPECT_NEAR(p.settings().velocityScale, 0.05f * std::sqrt(3.0f), 1e-6);
  o.setLocalScale({2, 0, 0});
  scaler.UpdateScale();
  // (2, 0, 0) is 2 long, so 0.2 x 2 = 0.4. The factor applies to the recorded 0.2, not to the
  // 0.346 left by the call before, so repeated calls do not pile up.
  EXPECT_NEAR(p.settings().startSize, 0.4f, 1e-6);
  // Disabling clears isMove at once; no frame is needed in between.
  scaler.setEnabled(false);
  EXPECT_FALSE(scaler.isMove);
}

TEST_F(Effects, ParticleScalerGrowthCompoundsAndIsNeverReset) {
  veld::SceneObject& o = rt.createObject("Burst");
  auto& p = particles(o, 10);
  auto& scaler = o.addComponent<ParticleScaler>();
  scaler.StartScale();
  EXPECT_FLOAT_EQ(p.settings().startSize, 0.2f) << "the first step comes at the next update";
  frames(1);
  EXPECT_NEAR(p.settings().startSize, 0.2f * 1.1f, 1e-6);
  // Then every second of game time: 1.1 x 1.2 x 1.3 = 1.716.
  runFor(2);
  // The two seconds bring two more steps. The factor is 1 + count and count rises by 0.1 a step,
  // each applied to the current value: 0.2 x 1.716 = 0.3432.
  EXPECT_NEAR(p.settings().startSize, 0.2f * 1.716f, 1e-5);
  EXPECT_NEAR(p.settings().startSpeed, 1.716f, 1e-5);
  scaler.EndScale();
  // EndScale stops further steps but leaves both the reached sizes and count as they are.
  runFor(2);
  EXPECT_NEAR(p.settings().startSpeed, 1.716f, 1e-5);
  // A new start goes on from the last step: the next one multiplies by 1.4.
  scaler.StartScale();
  frames(1);
  // The fourth step takes count to 0.4, so 1.716 x 1.4 = 2.4024. Restarting from zero would have
  // multiplied by 1.1.
  EXPECT_NEAR(p.settings().startSpeed, 1.716f * 1.4f, 1e-4);
  EXPECT_NEAR(scaler.count, 0.4f, 1e-6);
}

// ---------------------------------------------------------------- DestroyParticle

struct FallCase {
  const char* name;
  // Speed is in units a second, turn in degrees about z.
  float speed, turn;
  // Expected displacement after one second, in world axes.
  veld::Vec2 perSecond;
};

class FallingEffect : public Effects, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallingEffect, FallsAlongItsOwnDownAxisForFourSeconds) {
  const FallCase& c = GetParam();
  veld::SceneObject& o = rt.createObject("Shard");
  o.setPosition({1, 2, 0});
  // A turn of 90 about z carries the object's own down, (0, -1), onto (1, 0); at speed 3 it
  // therefore moves by (3, 0) in a second.
  o.setLocalEulerAngles({0, 0, c.turn});
  o.addComponent<DestroyParticle>().speed = c.speed;
  runFor(1);
  const veld::Vec3 p = o.position();
  EXPECT_NEAR(p.x, 1 + c.perSecond.x, 0.02f);
  EXPECT_NEAR(p.y, 2 + c.perSecond.y, 0.02f);
  // The handle reads as empty once the object is destroyed, so the end of its life can be checked
  // without touching the object.
  const veld::Handle<veld::SceneObject> held(&o);
  // Together with the first second this makes 3.9 s; the 0.2 after it passes the four-second mark.
  runFor(2.9);
  EXPECT_TRUE(held) << "still there before its four seconds";
  runFor(0.2);
  EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FallingEffect,
                         ::testing::Values(FallCase{"speed 0 stays", 0, 0, {0, 0}},
                                           FallCase{"straight down", 2, 0, {0, -2}},
                                           FallCase{"turned a quarter: its down is to the right", 3, 90, {3, 0}}));

TEST_F(Effects, FallingEffectStrikesTheOpponentsBodyOnce) {
  veld::SceneObject& o = rt.createObject("Shard");
  o.setTag("skillPlayer3");
  o.addComponent<veld::Body>(veld::BodyType::Kinematic);
  auto& circle = o.addComponent<veld::CircleCollider>();
  circle.setRadius(0.3f);
  circle.setTrigger(true);
  o.addComponent<DestroyParticle>();
  // A wall first: not the opponent, nothing changes.
  o.setPosition({-15.2f, 0, 0});
  // A few frames, so that the physics gets to report the contact.
  frames(3);
  EXPECT_TRUE(circle.enabled());
  EnemyView* e = enemy();
  const float health = e->Heath;
  // The opponent's body is met 1.25 above its position.
  o.setPosition(e->object().position() + veld::Vec3{0, 1.25f, 0});
  frames(3);
  // Switching its own collider off is what limits the effect to one strike.
  EXPECT_FALSE(circle.enabled());
  EXPECT_LT(e->Heath, health);
}

// ---------------------------------------------------------------- Rotate

TEST_F(Effects, RotateTurnsAboutYAtAHundredDegreesASecondFromItsStart) {
  veld::SceneObject& o = rt.createObject("Spinner");
  o.setLocalEulerAngles({10, 20, 30});
  auto& r = o.addComponent<Rotate>();
  frames(1);
  runFor(1);
  // 20 at the start, 100 for the second and 100 / 60 for the single frame before it: about 121.67.
  EXPECT_NEAR(o.localEulerAngles().y, 20 + 100 + 100.0f / 60, 0.5f);
  EXPECT_FLOAT_EQ(o.localEulerAngles().x, 10);
  EXPECT_FLOAT_EQ(o.localEulerAngles().z, 30);
  EXPECT_FLOAT_EQ(r.angle.y, o.localEulerAngles().y);
  // Game time: it stands still while the clock does.
  rt.clock().setTimeScale(0);
  const float y = o.localEulerAngles().y;
  runFor(1);
  EXPECT_FLOAT_EQ(o.localEulerAngles().y, y);
  rt.clock().setTimeScale(1);
}

// ---------------------------------------------------------------- the templates that carry them

TEST_F(Effects, HitEffectTemplatesCarryTheirComponents) {
  auto* fx = comp<ListEffect>("ListEffect");
  ASSERT_NE(fx, nullptr);
  for (const std::string* name :
       {&fx->player_vacham1, &fx->enemy_vacham1, &fx->eff_vachamMelee, &fx->eff_HitUltimate, &fx->crit})
    EXPECT_TRUE(rt.hasTemplate(*name)) << *name;

  veld::SceneObject* impact = rt.instantiate(fx->enemy_vacham1, {3, 1, 0});
  ASSERT_NE(impact, nullptr);
  veld::SceneObject* sparks = impact->findChild("Sparks");
  ASSERT_NE(sparks, nullptr);
  EXPECT_NE(sparks->getComponent<ParticleCustom>(), nullptr);
  frames(3);
  auto* sys = sparks->getComponent<veld::ParticleSystem>();
  // Nothing is emitted by hand here: the template's own settings must have thrown sparks within
  // three frames.
  ASSERT_FALSE(sys->particles().empty()) << "it throws its sparks where it was placed";
  EXPECT_NEAR(sys->particles()[0].position.x, 3, 0.5f);
  EXPECT_NEAR(sys->particles()[0].size, 0.15f, 1e-5);

  veld::SceneObject* flare = rt.instantiate(fx->eff_HitUltimate, {0, 0, 0});
  ASSERT_NE(flare, nullptr);
  EXPECT_NE(flare->getComponent<Rotate>(), nullptr);
  ASSERT_NE(flare->findChild("Burst"), nullptr);
  // The start values are already recorded on a freshly instantiated copy.
  EXPECT_EQ(flare->findChild("Burst")->getComponent<ParticleScaler>()->initialSizes.size(), 3u);

  veld::SceneObject* shard = rt.instantiate(FX::kFallingShard, {0, 3, 0});
  ASSERT_NE(shard, nullptr);
  EXPECT_EQ(shard->tag(), "skillPlayer3");
  EXPECT_GT(shard->getComponent<DestroyParticle>()->speed, 0);
  auto* c = shard->getComponent<veld::CircleCollider>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isTrigger());
  EXPECT_NE(shard->getComponent<veld::Body>(), nullptr);
  EXPECT_TRUE(errors().empty());
}

}  // namespace
