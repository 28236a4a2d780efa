// Brovak's casts on the opponent's side in the real fight scene, played as
// the opponent's skill sequence calls them: the charge, the release after
// the release delay, the end after the hold. Homing effects fly to the
// hero's hit anchor and end on their first hit; the flying volley keeps the
// aim it took at its start.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/random/random.h"
#include "game/skills/skill_children.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::HitProbe;
using skill_test::SkillScene;
using Veldrun::Manager::SkillEnemyManager;

// Also the row of the hold table checked at the end: 0.5, 0.5 and 1 s for slots 1 to 3.
constexpr int kBrovak = 0;  // opponent order

// Fixture that starts each test with this pairing already set up, so the tests can charge at once.
struct BrovakCasts : SkillScene {
  void SetUp() override {
    SkillScene::SetUp();
    kestrinAgainstBrovak();
  }
  // Charge, release after `delay`, and the end call after the slot's hold when it has one.
  void cast(const std::string& stt, double delay = 0.5) {
    SkillEnemyManager* m = foeSkills();
    m->Power(kBrovak, stt);
    runFor(delay);
    // Taken just before the release call, so a step that runs inside the call counts as 0 s and
    // later ones count from here, not from the charge.
    t0 = now();
    m->Skill(kBrovak, stt);
    const int slot = Veldrun::Skills::SlotOf(stt);
    runFor(SkillEnemyManager::HoldTime(kBrovak, slot));
    if (SkillEnemyManager::HasEndCall(kBrovak, slot)) m->EndSkill(kBrovak, stt);
  }
  // Reads the opponent's bone on each call, so it is usable only once SetUp has built the fight.
  veld::SceneObject* handL(std::size_t i) const { return enemy()->boneHandLeft->child(i); }
  veld::SceneObject* handR(std::size_t i) const { return enemy()->boneHandRight->child(i); }
};

struct HomingCase {
  const char* stt;
  const char* templ;
  const char* chargeClip;
  const char* releaseClip;
  const char* tag;
};

class BrovakHoming : public BrovakCasts, public ::testing::WithParamInterface<HomingCase> {};

TEST_P(BrovakHoming, FliesToTheHeroAndEndsOnItsFirstHit) {
  const HomingCase c = GetParam();
  // Added before the charge so that not even the earliest contact is missed.
  auto& probe = hero()->object().addComponent<HitProbe>();
  SkillEnemyManager* m = foeSkills();
  m->Power(kBrovak, c.stt);
  EXPECT_EQ(log.count(std::string("clip ") + c.chargeClip), 1u);
  // No wait between charge and release here: the test is about the flight, and both records below
  // are expected at 0 s.
  t0 = now();
  m->Skill(kBrovak, c.stt);
  EXPECT_TRUE(recordedAt(std::string("homing ") + c.templ + " HitAnchor", 0));
  EXPECT_TRUE(recordedAt(std::string("clip ") + c.releaseClip, 0));
  ASSERT_TRUE(runUntil([&] { return !probe.tags.empty(); }, 3)) << "the effect never reached the hero";
  EXPECT_EQ(probe.tags, std::vector<std::string>{c.tag});
  // Gives the copy that struck two frames to leave the scene before the count.
  frames(2);
  EXPECT_EQ(countNamed(c.templ), 0u) << "a copy that hit stays";
  // The hero stays in place, so an effect still alive would have time to strike a second time and
  // add another tag.
  runFor(2);
  EXPECT_EQ(probe.tags.size(), 1u) << "hit again";
}

INSTANTIATE_TEST_SUITE_P(Slots, BrovakHoming,
                         ::testing::Values(HomingCase{"0.1", "Skill/Enemy/BROVAK_Skill1", "tuskill1_brovak",
                                                      "audio_Brovakskill1", "skillBoss1"},
                                           HomingCase{"0.2", "Skill/Enemy/BROVAK_Skill2", "tuskill2_brovak",
                                                      "audio_Brovakskill2", "skillBoss2"}),
                         [](const ::testing::TestParamInfo<HomingCase>& row) {
                           // Takes the digit after the point, so "0.2" becomes "skill2"; gtest
                           // does not accept a point in a test name.
                           return std::string("skill") + row.param.stt[2];
                         });

TEST_F(BrovakCasts, ChargeGlowsAreSwitchedOffByTheirEnd) {
  struct Row {
    const char* stt;
    std::vector<veld::SceneObject*> glows;
  };
  // Built inside the test because the glows belong to the opponent's hands, which exist only after
  // SetUp.
  const Row rows[] = {{"0.1", {handL(2)}}, {"0.2", {handL(0), handR(0)}}, {"0.3", {handR(2)}}};
  for (const Row& r : rows) {
    foeSkills()->Power(kBrovak, r.stt);
    for (auto* g : r.glows) EXPECT_TRUE(g->activeSelf()) << r.stt;
    // Charges a second time before releasing, so the end must also switch off glows that were
    // already on.
    cast(r.stt);
    for (auto* g : r.glows) EXPECT_FALSE(g->activeSelf()) << r.stt;
  }
}

TEST_F(BrovakCasts, OtherTextsSwitchNothing) {
  // "0.10" equals 0.1 as a number but must not count as that slot, so reading the text as a plain
  // number would fail here.
  for (const char* stt : {"0.4", "0.8", "", "0.10"}) {
    foeSkills()->Power(kBrovak, stt);
    foeSkills()->Skill(kBrovak, stt);
    foeSkills()->EndSkill(kBrovak, stt);
  }
  // Leaves time for steps that a wrongly begun cast would run later.
  runFor(1);
  for (const auto& r : log.records())
    EXPECT_TRUE(r.kind == Veldrun::Skills::CastEvent::WindUp || r.kind == Veldrun::Skills::CastEvent::Release ||
                r.kind == Veldrun::Skills::CastEvent::End)
        << r.text();
}

TEST_F(BrovakCasts, FlyingVolleyShootsTwoOrThreeAtTheAimTakenAtItsStart) {
  std::set<std::size_t> counts;
  for (int round = 0; round < 12; ++round) {
    // Each round counts its own shots, so the records of the round before must go.
    log.clear();
    const veld::Vec2 aim = hero()->object().child(1)->position().xy();
    // Only the horizontal distance counts. At 10 units the flight takes 10 * 0.03 = 0.30 s and the
    // first shot lives 10 * 0.1 + 0.2 = 1.20 s.
    const float d = std::abs(hero()->object().position().x - enemy()->object().position().x);
    foeSkills()->Power(kBrovak, "0.3");
    t0 = now();
    foeSkills()->Skill(kBrovak, "0.3");
    // The hero walks away at once; the shots still fly where it stood.
    hero()->object().setPosition(hero()->object().position() + veld::Vec3(-3, 0, 0));
    runFor(1);
    const auto tweens = log.matching("tween Skill/Enemy/BROVAK_Skill3");
    counts.insert(tweens.size());
    ASSERT_GE(tweens.size(), 2u);
    ASSERT_LE(tweens.size(), 3u);
    char aimText[64];
    std::snprintf(aimText, sizeof aimText, "%.2f,%.2f in %.2f", static_cast<double>(aim.x), static_cast<double>(aim.y),
                  static_cast<double>(d * 0.03f));
    EXPECT_EQ(tweens.front().detail, aimText);
    // Shots leave 0.2 s apart, so a third is due at 0.4 s, well inside the second just played.
    for (std::size_t i = 0; i < tweens.size(); ++i) EXPECT_NEAR(tweens[i].time - t0, 0.2 * i, 1.5 * fight_test::kFrame);
    char life[64];
    std::snprintf(life, sizeof life, "life Skill/Enemy/BROVAK_Skill3 %.2f", static_cast<double>(d * 0.1f + 0.2f));
    // Exactly one match: a later shot logging the same life would make it two or three.
    EXPECT_EQ(log.matching(life).size(), 1u) << "the first shot's life";
    // Undoes the step to the left; otherwise the hero would drift 3 units a round, 36 over the
    // twelve.
    hero()->object().setPosition(hero()->object().position() + veld::Vec3(3, 0, 0));
    foeSkills()->EndSkill(kBrovak, "0.3");
  }
  // Both sizes must turn up within the twelve rounds, so this relies on the random draws as well
  // as on the limits checked above.
  EXPECT_EQ(counts, (std::set<std::size_t>{2, 3}));
  runFor(3);
  EXPECT_EQ(countNamed("Skill/Enemy/"), 0u);
}

TEST_F(BrovakCasts, FirstChargeFindsTheShownOpponentAndKeepsIt) {
  SkillEnemyManager* m = foeSkills();
  // Without this, the checks after the charge could pass on a reference that was set earlier.
  ASSERT_FALSE(m->enemy);
  m->Power(kBrovak, "0.1");
  EXPECT_EQ(m->enemy.get(), enemy());
  EXPECT_EQ(m->player.get(), hero());
  // A later call does not look again, even when another opponent is shown.
  enemy()->object().setActive(false);
  m->Power(kBrovak, "0.2");
  EXPECT_EQ(m->enemy.get(), enemy());
}

TEST_F(BrovakCasts, EachReleaseIsACastOfItsOwn) {
  SkillEnemyManager* m = foeSkills();
  m->Skill(kBrovak, "0.1");
  // Held by value, so it still describes the first release after the second has replaced the
  // current cast.
  const SkillEnemyManager::Cast first = m->CurrentCast();
  EXPECT_EQ(first.number, 0.1f);
  EXPECT_TRUE(m->IsCurrent(first));
  m->Skill(kBrovak, "0.3");
  // A sequence still running for the first cast can tell from this that a newer release has taken
  // over.
  EXPECT_FALSE(m->IsCurrent(first));
  EXPECT_EQ(m->CurrentCast().number, 0.3f);
}

// The opponent's skill sequence holds a released skill this long, and four
// slots get no end call because their own sequences end them.
TEST(EnemyHoldTable, HoldsAndTheSlotsWithoutAnEndCall) {
  // Rows are opponent orders from 0, columns are slots from 1, hence the slot - 1 below: order 6,
  // slot 3 reads holds[6][2], 1.2 s.
  const float holds[10][3] = {{0.5f, 0.5f, 1}, {1, 0.3f, 0.6f},     {0.5f, 0.5f, 1}, {1, 0.5f, 1},    {1, 0.3f, 0.3f},
                              {1, 0.3f, 0.6f}, {0.75f, 0.5f, 1.2f}, {1, 0.7f, 0.6f}, {0.5f, 0.5f, 1}, {1, 0.5f, 1}};
  for (int order = 0; order < 10; ++order)
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_FLOAT_EQ(SkillEnemyManager::HoldTime(order, slot), holds[order][slot - 1]) << order << "/" << slot;
  // Collecting the pairs and comparing whole sets catches a slot that wrongly lost its end call as
  // well as one that wrongly kept it.
  std::set<std::pair<int, int>> noEnd;
  for (int order = 0; order < 10; ++order)
    for (int slot = 1; slot <= 3; ++slot)
      if (!SkillEnemyManager::HasEndCall(order, slot)) noEnd.insert({order, slot});
  // Gorrath 3, Jinsai 1, Aldrake 2, Raskel 2.
  EXPECT_EQ(noEnd, (std::set<std::pair<int, int>>{{2, 3}, {4, 1}, {5, 2}, {7, 2}}));
  // One past each range: slot 4 must give no hold, and order 10 no end call.
  EXPECT_EQ(SkillEnemyManager::HoldTime(0, 4), 0);
  EXPECT_FALSE(SkillEnemyManager::HasEndCall(10, 1));
}

}  // namespace
