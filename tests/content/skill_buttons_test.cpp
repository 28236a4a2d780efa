// Casting through the fight's own controls: holding a skill button runs the
// gauge and the wind-up, letting go releases the skill 0.25 s later, and the
// end hands the controls back, for each of Kestrin's three skills.
#include <gtest/gtest.h>

#include <string>

#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::SkillScene;

struct SkillButtons : SkillScene {
  void SetUp() override {
    SkillScene::SetUp();
    kestrinAgainstBrovak();
  }
};

struct ButtonCase {
  const char* button;
  const char* text;
  const char* released;  // a record the release step makes
  double end;            // seconds from the release step to its end
};

class KestrinButtons : public SkillButtons, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(KestrinButtons, HoldAndReleaseCastTheSkill) {
  const ButtonCase c = GetParam();
  ASSERT_TRUE(hold(c.button));
  runFor(0.7);  // two gauge ticks
  EXPECT_EQ(log.count("flag segment 1"), 1u);
  ASSERT_TRUE(release(c.button));
  ASSERT_TRUE(runUntil([&] { return log.find(std::string("release Kestrin ") + c.text) != nullptr; }, 1));
  t0 = log.find(std::string("release Kestrin ") + c.text)->time;
  runFor(c.end + 0.3);
  EXPECT_FALSE(log.matching(c.released).empty()) << c.released;
  EXPECT_TRUE(recordedAt(std::string("end ") + c.text, c.end));
  EXPECT_FALSE(hero()->isSKill);
  EXPECT_FALSE(gv()->isUltimated);
}

INSTANTIATE_TEST_SUITE_P(Skills, KestrinButtons,
                         ::testing::Values(ButtonCase{"btnSkill1", "0.1", "proxy SetCollider skillPlayer1", 1.1},
                                           ButtonCase{"btnSkill2", "0.2", "spawn Skill/Player/objSkill2", 0.8},
                                           // One lit segment past the first: countTimePower 1, raised to 2 shots.
                                           ButtonCase{"btnSkill3", "0.3", "tween Skill/Player/objSkill3", 0.6}),
                         [](const ::testing::TestParamInfo<ButtonCase>& row) { return std::string(row.param.button); });

}  // namespace
