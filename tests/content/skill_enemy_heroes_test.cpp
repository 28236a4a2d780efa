// The opponent heroes' skills where they depend on where the fighters stand
// or on what an earlier cast left: Threnn's kick and its clamp, Jinsai's
// orb, the flying volley's flight, Raskel's one charge effect, the proxy's
// saved place, Morcant's two end calls, Gorrath's log line; and texts that
// name no skill.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/circle_collider.h"
#include "tests/content/skill_enemy_scene.h"

namespace {

using foe_test::FoeScene;
using foe_test::kFloorY;
using Veldrun::Manager::SkillEnemyManager;
using Veldrun::Skills::CastEvent;

std::string Fmt(const char* format, double a, double b, double c) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}

// ---- texts that name no skill ----

struct NoSkill {
  const char* hero;
  int story;
  const char* chargeClip;  // the clip a wind-up plays before it looks at the text (nullptr: none)
};
void PrintTo(const NoSkill& r, std::ostream* os) { *os << r.hero; }

class FoeOtherTexts : public FoeScene, public ::testing::WithParamInterface<NoSkill> {};

TEST_P(FoeOtherTexts, SwitchNothingOnOrOff) {
  const NoSkill& r = GetParam();
  fightStory(r.story);
  const std::vector<std::string> before = leftOn();
  const std::size_t objects = objectCount();
  for (const char* stt : {"0.4", "0.8", "", "0.10", "1"}) {
    enemy()->sttSkill = 0.4f;
    foeSkills()->Power(order(), stt);
    foeSkills()->Skill(order(), stt);
    foeSkills()->EndSkill(order(), stt);
  }
  runFor(1.5);
  std::vector<std::string> done;
  for (const auto& rec : log.records())
    if (rec.kind != CastEvent::WindUp && rec.kind != CastEvent::Release && rec.kind != CastEvent::End)
      done.push_back(rec.text());
  const std::vector<std::string> clips(r.chargeClip ? 5 : 0, r.chargeClip ? std::string("clip ") + r.chargeClip : "");
  EXPECT_EQ(done, clips);
  EXPECT_EQ(leftOn(), before);
  EXPECT_EQ(objectCount(), objects);
  EXPECT_EQ(foeSkills()->CurrentCast().id, 0u) << "a release without a skill began a cast";
}

INSTANTIATE_TEST_SUITE_P(Opponent, FoeOtherTexts,
                         ::testing::Values(NoSkill{"Brovak", 2, nullptr}, NoSkill{"Kestrin", 1, nullptr},
                                           NoSkill{"Gorrath", 9, "tu1_harvik"}, NoSkill{"Pellow", 6, "tu2_aldrake"},
                                           NoSkill{"Jinsai", 4, nullptr}, NoSkill{"Aldrake", 10, nullptr},
                                           NoSkill{"Threnn", 3, "tu1_harvik"}, NoSkill{"Raskel", 8, nullptr},
                                           NoSkill{"Ilvane", 7, "tu1_ilvane"}, NoSkill{"Morcant", 5, nullptr}),
                         [](const ::testing::TestParamInfo<NoSkill>& row) { return std::string(row.param.hero); });

// ---- Threnn's flying kick ----

struct Kick {
  const char* name;
  float heroX, foeX;
  float landsAt;  // clamped to 13.5 on the side of the skill player's own object (x 0) where the hero is
  float seconds;  // by the whole distance
};
void PrintTo(const Kick& k, std::ostream* os) { *os << k.name; }

class ThrennKick : public FoeScene, public ::testing::WithParamInterface<Kick> {};

TEST_P(ThrennKick, LandsClampedAndTakesTheWholeDistance) {
  const Kick& k = GetParam();
  fightStory(3);
  ASSERT_EQ(enemy()->character, EnemyView::Character::Threnn);
  ASSERT_FLOAT_EQ(foeSkills()->object().position().x, 0);
  hero()->object().setPosition({k.heroX, kFloorY, 0});
  enemy()->object().setPosition({k.foeX, kFloorY, 0});
  frames(1);
  charge("0.1");
  release("0.1");
  EXPECT_TRUE(startsAt(Fmt("tween New Threnn %.2f,%.2f in %.2f", k.landsAt, kFloorY, k.seconds), 0));
  EXPECT_FLOAT_EQ(enemy()->posEnemy.x, k.landsAt);
  EXPECT_FALSE(enemy()->canScale) << "it turned during the kick";
  runFor(k.seconds + 0.05);
  EXPECT_NEAR(enemy()->object().position().x, k.landsAt, 1e-3);
  EXPECT_NEAR(enemy()->object().position().y, kFloorY, 1e-3);
  endHold("0.1");
  EXPECT_TRUE(enemy()->canScale);
}

INSTANTIATE_TEST_SUITE_P(Opponent, ThrennKick,
                         ::testing::Values(Kick{"HeroFarRight", 20, 5, 13.5f, 0.75f},
                                           Kick{"HeroFarLeft", -20, -5, -13.5f, 0.75f},
                                           Kick{"HeroInReach", -5, 5, -5, 0.5f},
                                           // Right of the skill player but left of the opponent: the right-hand clamp.
                                           Kick{"SideOfTheSkillPlayerNotOfTheOpponent", 14, 16, 13.5f, 0.1f}),
                         [](const ::testing::TestParamInfo<Kick>& row) { return std::string(row.param.name); });

// ---- what depends on the distance between the fighters ----

TEST_F(FoeScene, JinsaisOrbFliesByTheDistanceAndComesHomeAfterItArrives) {
  fightStory(4);
  hero()->object().setPosition({-10, kFloorY, 0});
  enemy()->object().setPosition({10, kFloorY, 0});
  frames(1);
  veld::SceneObject* orb = enemy()->object().child(Veldrun::Skills::EnemySkillChild::kOrb);
  auto* collider = orb->getComponent<veld::CircleCollider>();
  charge("0.1");
  EXPECT_TRUE(orb->activeSelf());
  collider->setEnabled(false);  // as a hit may leave it
  release("0.1");
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(startsAt("tween SkillEffect8 -10.00,-0.65 in 0.16", 0));
  runFor(0.17);
  EXPECT_NEAR(orb->position().x, -10, 1e-3);
  EXPECT_TRUE(orb->activeSelf());
  runFor(0.25);
  EXPECT_TRUE(startsAt("glow SkillEffect8 off", 0.36));
  const veld::Vec3 home = enemy()->object().child(Veldrun::Skills::EnemySkillChild::kOrbHome)->position();
  EXPECT_NEAR(orb->position().x, home.x, 1e-3);
  EXPECT_NEAR(orb->position().y, home.y, 1e-3);
  // The opponent makes no end call for this slot, and the end step would change nothing anyway.
  EXPECT_FALSE(SkillEnemyManager::HasEndCall(order(), 1));
}

TEST_F(FoeScene, FlyingVolleyAtTheSameXArrivesAtOnceAndLivesAFifthOfASecond) {
  fightStory(1);  // Kestrin's volley
  hero()->object().setPosition({2, kFloorY, 0});
  enemy()->object().setPosition({2, kFloorY + 3, 0});
  frames(1);
  charge("0.3");
  release("0.3");
  runFor(0.5);
  EXPECT_TRUE(startsAt("tween Skill/Enemy/KESTRIN_Skill3 2.00,-0.65 in 0.00", 0));
  EXPECT_TRUE(startsAt("life Skill/Enemy/KESTRIN_Skill3 0.20", 0));
  EXPECT_TRUE(startsAt("life Skill/Enemy/KESTRIN_Skill3 0.20", 0.2));
}

TEST_F(FoeScene, MorcantsFallingShotsStartSevenAboveTheHeroAndEndFiveBelowIt) {
  fightStory(5);
  hero()->object().setPosition({-3, kFloorY, 0});
  frames(1);
  charge("0.3");
  release("0.3");
  // Each shot aims at where the hero is at that shot.
  runFor(0.1);
  hero()->object().setPosition({1, kFloorY, 0});
  runFor(0.5);
  const auto spawns = log.matching("spawn Skill/Enemy/MORCANT_Skill3");
  const auto tweens = log.matching("tween Skill/Enemy/MORCANT_Skill3");
  ASSERT_GE(spawns.size(), 2u);
  ASSERT_EQ(tweens.size(), spawns.size());
  const float heroX[] = {-3, 1, 1};
  for (std::size_t i = 0; i < spawns.size(); ++i) {
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(spawns[i].detail.c_str(), "%f,%f", &x, &y), 2);
    EXPECT_GE(x, heroX[i] - 3 - 0.01f);
    EXPECT_LE(x, heroX[i] + 3 + 0.01f);
    EXPECT_NEAR(y, kFloorY + 7, 0.01f);
    EXPECT_EQ(tweens[i].detail, Fmt("%.2f,%.2f in %.2f", heroX[i], kFloorY - 5, 1.2));
  }
}

// ---- what an earlier cast leaves ----

TEST_F(FoeScene, RaskelKeepsOneChargeEffectUntilARelease) {
  fightStory(8);
  charge("0.2");
  EXPECT_EQ(countNamed("Skill/Enemy/PowerUp"), 1u);
  // A hit cut the charge short; the next charge finds the effect still there.
  enemy()->isPower = false;
  charge("0.2");
  EXPECT_EQ(countNamed("Skill/Enemy/PowerUp"), 1u);
  EXPECT_EQ(log.count("clip tu2_raskel"), 2u);
  EXPECT_TRUE(release("0.2"));
  frames(1);
  EXPECT_EQ(countNamed("Skill/Enemy/PowerUp"), 0u);
  EXPECT_FALSE(foeSkills()->eff);
  charge("0.2");
  EXPECT_EQ(countNamed("Skill/Enemy/PowerUp"), 1u);
}

TEST_F(FoeScene, APlacementOnTheHeroSavesTheHerosPlaceForTheNextReturn) {
  fightStory(1);  // Kestrin's beam
  standApart();
  veld::SceneObject* proxy = at("SetColliderEnemy");
  const veld::Vec3 rest = proxy->position();
  charge("0.1");
  release("0.1");
  runFor(0.35);
  const veld::Vec3 onHero = proxy->position();
  EXPECT_NE(onHero, rest);
  // A second beam before the first's end: its placement saves the place on the hero.
  charge("0.1");
  release("0.1");
  runFor(0.35);
  foeSkills()->EndSkill(order(), "0.1");
  EXPECT_EQ(proxy->position(), onHero);
  // The proxy's tag stays the last one set.
  EXPECT_EQ(proxy->tag(), "skillBoss1");
}

TEST_F(FoeScene, MorcantsVolleyEndsItsSkillAndTheHoldsEndFindsItOff) {
  fightStory(5);
  charge("0.3");
  EXPECT_TRUE(enemy()->boneHandLeft->child(0)->activeSelf());
  release("0.3");
  runFor(0.8);  // the volley's own end at 0.5 or 0.75
  EXPECT_EQ(log.count("end Morcant 0.3"), 1u);
  EXPECT_FALSE(enemy()->boneHandLeft->child(0)->activeSelf());
  EXPECT_FALSE(enemy()->boneHandRight->child(0)->activeSelf());
  const std::size_t records = log.records().size();
  runFor(0.2);
  endHold("0.3");  // the hold's end at 1
  EXPECT_EQ(log.count("end Morcant 0.3"), 2u);
  EXPECT_EQ(log.records().size(), records + 1) << "the second end switched something";
}

TEST_F(FoeScene, GorrathsVolleyWritesItsLogLineAndItsFallingStrikeKeepsItsTarget) {
  fightStory(9);
  ASSERT_EQ(enemy()->character, EnemyView::Character::Gorrath);
  charge("0.3");
  release("0.3");
  EXPECT_TRUE(logged("---vao skill r ne----"));
  runFor(1.3);
  endHold("0.3");
  charge("0.2");
  release("0.2");
  runFor(0.25);
  EXPECT_EQ(foeSkills()->skill_harvik.get(), hero()->object().child(1));
}

TEST_F(FoeScene, GorrathsStrikeStaysOnTheHeroAWhileAndLandsOnce) {
  fightStory(9);
  standApart();
  auto& probe = hero()->object().addComponent<skill_test::HitProbe>();
  charge("0.1");
  release("0.1");
  runFor(0.15);
  // It appears on the hero's anchor at 0.1 and is still there to be seen.
  EXPECT_EQ(countNamed("Skill/Enemy/HARVIK_Skill1"), 1u);
  EXPECT_EQ(probe.tags, std::vector<std::string>{"skillBoss1"});
  runFor(0.6);
  EXPECT_EQ(countNamed("Skill/Enemy/HARVIK_Skill1"), 0u);
  EXPECT_EQ(probe.tags.size(), 1u) << "it struck again";
}

TEST_F(FoeScene, MorcantsThrownWeaponStrikesWithTheTagTheSceneGivesIt) {
  fightStory(5);
  veld::SceneObject* weapon = enemy()->objColliderTieu.get();
  ASSERT_TRUE(weapon);
  // Within reach of the hero's body, as the throw brings it.
  auto& probe = hero()->object().addComponent<skill_test::HitProbe>();
  charge("0.1");
  release("0.1");
  EXPECT_TRUE(weapon->activeSelf());
  EXPECT_EQ(weapon->tag(), "skillBoss1");
  frames(2);  // it rides the hand from its first frame on
  hero()->object().setPosition(weapon->position() - veld::Vec3(0, 1.25f, 0));
  runFor(0.1);
  EXPECT_EQ(probe.tags, std::vector<std::string>{"skillBoss1"});
  runFor(0.9);
  endHold("0.1");
  EXPECT_FALSE(weapon->activeSelf());
  EXPECT_FALSE(enemy()->bonePhiTieu->child(0)->activeSelf());
}

TEST_F(FoeScene, JinsaisReleaseFindsTheOpponentItself) {
  fightStory(4);
  ASSERT_FALSE(foeSkills()->enemy);
  enemy()->sttSkill = 0.3f;
  foeSkills()->Skill(order(), "0.3");
  EXPECT_EQ(foeSkills()->enemy.get(), enemy());
  // For every text the end step changes nothing.
  log.clear();
  for (const char* stt : {"0.1", "0.2", "0.3", "0.4"}) foeSkills()->EndSkill_Jinsai(stt);
  EXPECT_TRUE(log.records().empty());
}

}  // namespace
