// End to end on the real fight scene: each of the twenty story opponents,
// with the game's random numbers seeded per opponent (as the program's
// --seed does), casts its three skills the way its skill sequence calls
// them, against a hero the test walks about with the on-screen stick. After
// every cast the scene holds as many objects as before it, nothing of the
// opponent stays lit or armed, the proxy is back, the clock runs at normal
// speed, and the hero still walks when pushed. Run under the sanitizers by
// the sanitizer build like every test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "tests/content/skill_enemy_scene.h"

namespace {

using foe_test::FoeScene;

constexpr std::uint64_t kSeedBase = 0x5eedf0e5ULL;

class StoryOpponents : public FoeScene, public ::testing::WithParamInterface<int> {};

TEST_P(StoryOpponents, CastAllThreeSkillsAndLeaveTheSceneAsTheyFoundIt) {
  const int story = GetParam();
  const std::uint64_t seed = kSeedBase + static_cast<std::uint64_t>(story);
  SCOPED_TRACE("seed " + std::to_string(seed));
  veld::random().seed(seed);
  fightStory(story, (story - 1) % 10);
  const veld::Vec3 proxyRest = at("SetColliderEnemy")->position();
  const std::size_t objects = objectCount();
  ASSERT_EQ(leftOn(), std::vector<std::string>{});

  // The hero walks while each skill comes at it.
  const veld::Vec2 walks[] = {{1, 0}, {-1, 0.6f}, {0.5f, -1}};
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string stt = Veldrun::Skills::SkillText(Veldrun::Skills::NumberOfSlot(slot));
    SCOPED_TRACE("skill " + stt);
    const veld::Vec2 walk = walks[slot - 1];
    ASSERT_TRUE(joystick(walk.x, walk.y));
    cast(stt);
    ASSERT_TRUE(joystickRelease());
    // The cast's own sequences may run on past the hold (the fan's to 1.4 s after the release).
    runFor(1.5);
    EXPECT_TRUE(runUntil([&] { return objectCount() == objects; }, Veldrun::Skills::kCopyMaxLife + 3))
        << objectCount() << " objects against " << objects;
    EXPECT_EQ(countNamed("Skill/Enemy/"), 0u);
    EXPECT_EQ(leftOn(), std::vector<std::string>{});
    EXPECT_EQ(at("SetColliderEnemy")->position(), proxyRest);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_FALSE(enemy()->isSkill);
    // The hero's stick still moves it.
    const veld::Vec3 before = hero()->object().position();
    ASSERT_TRUE(joystick(-walk.x, -walk.y));
    runFor(0.4);
    EXPECT_GT(veld::distance(hero()->object().position().xy(), before.xy()), 0.3f) << "the hero does not walk";
    ASSERT_TRUE(joystickRelease());
    runFor(0.2);
  }
  EXPECT_TRUE(errors().empty()) << errors().front();
  EXPECT_TRUE(log.of(Veldrun::Skills::CastEvent::Missing).empty())
      << log.of(Veldrun::Skills::CastEvent::Missing).front().text();
}

INSTANTIATE_TEST_SUITE_P(Ladder, StoryOpponents, ::testing::Range(1, 21), [](const ::testing::TestParamInfo<int>& row) {
  return "opponent" + std::to_string(row.param);
});

}  // namespace
