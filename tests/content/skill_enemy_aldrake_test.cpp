// Aldrake's casts on the opponent's side in the real fight scene. Its later
// steps work on the cast taken at the release: a cast begun in between takes
// none of them over, and an earlier cast's end leaves a later cast's
// releasing mark alone. The fan's aim points go with their cast.
#include <gtest/gtest.h>

#include <string>

#include "game/skills/skill_children.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::HitProbe;
using skill_test::SkillScene;
using Veldrun::Manager::SkillEnemyManager;

constexpr int kAldrake = 5;  // opponent order

struct AldrakeCasts : SkillScene {
  void SetUp() override {
    SkillScene::SetUp();
    storyFight(3, 10);  // story opponent 10 is played by the Aldrake object
    start();
    untilBattle();
    ASSERT_EQ(enemy()->character, EnemyView::Character::Aldrake);
    log.clear();
  }
  // The opponent's release as its skill sequence makes it.
  void release(const std::string& stt) {
    enemy()->sttSkill = Veldrun::Skills::NumberOfSlot(Veldrun::Skills::SlotOf(stt));
    foeSkills()->Power(kAldrake, stt);
    t0 = now();
    foeSkills()->Skill(kAldrake, stt);
    enemy()->isSkill = true;
  }
};

TEST_F(AldrakeCasts, BeamPlacesTheProxyAtPointThreeAndTheEndReturnsIt) {
  auto& probe = hero()->object().addComponent<HitProbe>();
  const veld::Vec2 parked = at("SetColliderEnemy")->position().xy();
  release("0.1");
  EXPECT_FALSE(enemy()->boneEyes->child(0)->activeSelf());
  EXPECT_TRUE(recordedAt("arc Skill/Enemy/ALDRAKE_Skill1 Eyes>HitAnchor", 0));
  runFor(0.65);
  EXPECT_TRUE(recordedAt("proxy SetColliderEnemy skillBoss1 on HitAnchor", 0.3));
  EXPECT_TRUE(recordedAt("flag opponent isSkill false", 0.6));
  EXPECT_FALSE(enemy()->isSkill);
  ASSERT_FALSE(probe.tags.empty());
  EXPECT_EQ(probe.tags.front(), "skillBoss1");
  runFor(0.35);
  foeSkills()->EndSkill(kAldrake, "0.1");  // the hold of 1 s
  EXPECT_EQ(at("SetColliderEnemy")->position().xy(), parked);
}

// The fault this guards: the start and end sequences read the opponent's
// current skill number when they ran, so a skill-2 cast begun during a
// skill-1 beam turned the beam's proxy step into a second fan, and the
// beam's end cleared the releasing mark of the fan's cast.
TEST_F(AldrakeCasts, ACastBegunInBetweenTakesNoStepOfTheEarlierOne) {
  release("0.1");
  runFor(0.1);
  const double beam = t0;
  release("0.2");
  const double fan = t0;
  runFor(0.6);
  t0 = beam;
  EXPECT_TRUE(recordedAt("proxy SetColliderEnemy skillBoss1 on HitAnchor", 0.3)) << "the beam's proxy";
  // One fan only: twelve shots, six waves from the fan's release.
  runFor(1.2);
  EXPECT_EQ(log.matching("homing Skill/Enemy/ALDRAKE_Skill2").size(), 12u);
  // The beam's end at 0.6 came while the fan's cast was current: the mark stayed.
  EXPECT_TRUE(timesOf("flag opponent isSkill false").size() == 1);
  t0 = fan;
  EXPECT_TRUE(recordedAt("flag opponent isSkill false", 1.4)) << "the fan's own end";
}

TEST_F(AldrakeCasts, FanAimsEachPairAtTheHeroAndItsMirrorAndItsAimPointsGo) {
  hero()->object().setPosition({4, hero()->object().position().y, 0});
  release("0.2");
  frames(2);
  veld::SceneObject* a = nullptr;
  veld::SceneObject* b = nullptr;
  rt.forEachObject(false, [&](veld::SceneObject& o) {
    if (o.name() == "AldrakeFanAimA") a = &o;
    if (o.name() == "AldrakeFanAimB") b = &o;
    return true;
  });
  ASSERT_TRUE(a && b);
  const float x1 = hero()->object().child(1)->position().x;
  EXPECT_FLOAT_EQ(a->position().x, x1);
  EXPECT_FLOAT_EQ(b->position().x, -x1);
  EXPECT_FLOAT_EQ(a->position().y, 1.5f);
  runFor(1.5);
  EXPECT_TRUE(recordedAt("glow HandLeft#0 off", 1.2));
  EXPECT_TRUE(recordedAt("tag BoxHandL boxEnemyMelee", 1.4));
  runFor(Veldrun::Skills::kCopyMaxLife + 0.2);
  EXPECT_EQ(countNamed("AldrakeFanAim"), 0u);
  EXPECT_EQ(countNamed("Skill/Enemy/"), 0u);
}

TEST_F(AldrakeCasts, GroundBlastUnderTheHeroForOneSecond) {
  release("0.3");
  char spawn[96];
  std::snprintf(spawn, sizeof spawn, "spawn Skill/Enemy/ALDRAKE_Skill3 %.2f,-4.07",
                static_cast<double>(hero()->object().position().x));
  EXPECT_TRUE(recordedAt(spawn, 0));
  EXPECT_TRUE(recordedAt("life Skill/Enemy/ALDRAKE_Skill3 1.00", 0));
  EXPECT_TRUE(enemy()->object().child(Veldrun::Skills::EnemySkillChild::kAura)->activeSelf());
  runFor(0.6);
  foeSkills()->EndSkill(kAldrake, "0.3");
  EXPECT_FALSE(enemy()->object().child(Veldrun::Skills::EnemySkillChild::kAura)->activeSelf());
  EXPECT_FALSE(enemy()->boneHandLeft->child(0)->activeSelf());
}

}  // namespace
