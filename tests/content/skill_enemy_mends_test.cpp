// What outlives an opponent's cast on the real fight scene: a second cast
// begun before the first's later steps run takes none of them over (each
// sequence works on the cast taken at its release, not on the opponent's
// skill number of the moment); a cast whose opponent is knocked out stops,
// switches off what it switched on and leaves the knockout's slow motion
// alone; a cast whose scene is left touches nothing more.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/content/skill_enemy_scene.h"

namespace {

using foe_test::FoeScene;
using Veldrun::Skills::CastEvent;

// ---- two casts, the second begun before the first's later steps ----

struct Mark {
  std::string text;  // the start of a record's text
  double t;          // seconds after its own cast's release
};
struct Overlap {
  const char* name;
  int story;
  const char* first;
  const char* second;
  double secondCharge;                                      // after the first release; its release follows 0.5 s later
  std::vector<Mark> firstMarks;                             // the first cast's own branch
  std::vector<Mark> secondMarks;                            // the second's
  std::vector<std::pair<std::string, std::size_t>> counts;  // records starting with the text, in all
};
void PrintTo(const Overlap& o, std::ostream* os) { *os << o.name; }

class FoeOverlap : public FoeScene, public ::testing::WithParamInterface<Overlap> {};

TEST_P(FoeOverlap, EachCastTakesItsOwnBranch) {
  const Overlap& o = GetParam();
  fightStory(o.story);
  standApart();
  charge(o.first);
  release(o.first);
  const double first = t0;
  runFor(o.secondCharge);
  // The opponent's next charge stores its own skill number.
  charge(o.second);
  runFor(0.5);
  release(o.second);
  const double second = t0;
  runFor(2);
  t0 = first;
  for (const Mark& m : o.firstMarks) EXPECT_TRUE(startsAt(m.text, m.t)) << "first cast";
  t0 = second;
  for (const Mark& m : o.secondMarks) EXPECT_TRUE(startsAt(m.text, m.t)) << "second cast";
  for (const auto& [text, n] : o.counts) EXPECT_EQ(countFrom(text), n) << text;
}

INSTANTIATE_TEST_SUITE_P(Opponent, FoeOverlap,
                         ::testing::Values(
                             // The volley's branch is taken at 0.3, after the strike's charge stored 0.1.
                             Overlap{
                                 "GorrathVolleyThenStrike",
                                 9,
                                 "0.3",
                                 "0.1",
                                 0.1,
                                 {{"spawn Skill/Enemy/HARVIK_Skill3", 0.3}, {"spawn Skill/Enemy/HARVIK_Skill3", 0.6}},
                                 {{"spawn Skill/Enemy/HARVIK_Skill1", 0.1}},
                                 {{"spawn Skill/Enemy/HARVIK_Skill1", 1}, {"end Harvik 0.3", 1}}},
                             // The beam's end at 1 comes after the balls' charge stored 0.3.
                             Overlap{"JinsaiBeamThenBalls",
                                     4,
                                     "0.2",
                                     "0.3",
                                     0.35,
                                     {{"proxy SetColliderEnemy back", 1}, {"glow HandLeft#1 off", 1}},
                                     {{"timescale 1", 0.5}},
                                     {{"timescale 1", 1}, {"proxy SetColliderEnemy back", 1}}},
                             // The beam's proxy lands at 0.4, after the volley's charge stored 0.3.
                             Overlap{"IlvaneBeamThenVolley",
                                     7,
                                     "0.1",
                                     "0.3",
                                     0.05,
                                     {{"proxy SetColliderEnemy skillBoss1 on HitAnchor", 0.4}},
                                     {{"spawn Skill/Enemy/ILVANE_Skill3", 0.2}},
                                     {{"proxy SetColliderEnemy skillBoss1", 1}}}),
                         [](const ::testing::TestParamInfo<Overlap>& row) { return std::string(row.param.name); });

// ---- the opponent knocked out during a cast ----

struct Knockout {
  const char* name;
  int story;
  const char* stt;
  double at;                                                // after the release
  std::vector<std::string> never;                           // records that must not come after the knockout
  std::vector<std::pair<std::string, std::size_t>> atMost;  // records starting with the text, at most
};
void PrintTo(const Knockout& k, std::ostream* os) { *os << k.name; }

class FoeKnockout : public FoeScene, public ::testing::WithParamInterface<Knockout> {};

TEST_P(FoeKnockout, StopsTheCastAndPutsBackWhatItSwitchedOn) {
  const Knockout& k = GetParam();
  fightStory(k.story);
  standApart();
  const veld::Vec3 proxyRest = at("SetColliderEnemy")->position();
  const std::size_t objects = objectCount();
  charge(k.stt);
  release(k.stt);
  runFor(k.at);
  const double knockedOut = now();
  enemy()->Heath = 0;
  enemy()->CheckDie();
  ASSERT_TRUE(enemy()->isDie);
  const float slowMotion = timeScale();
  ASSERT_LT(slowMotion, 1);
  // Every step the cast had left would have come within a second of game
  // time, before the win pop-up puts the clock back.
  runFor(1.0 / slowMotion);
  EXPECT_FLOAT_EQ(timeScale(), slowMotion) << "a cast put the knockout's slow motion back";
  runFor(1.0);
  for (const auto& r : log.records()) {
    if (r.time <= knockedOut) continue;
    for (const std::string& text : k.never) EXPECT_NE(r.text().rfind(text, 0), 0u) << r.text();
  }
  for (const auto& [text, n] : k.atMost) EXPECT_LE(countFrom(text), n) << text;
  EXPECT_EQ(leftOn(), std::vector<std::string>{});
  EXPECT_EQ(at("SetColliderEnemy")->position(), proxyRest);
  EXPECT_TRUE(runUntil([&] { return objectCount() == objects; }, Veldrun::Skills::kCopyMaxLife / slowMotion + 2))
      << objectCount() << " objects against " << objects;
}

INSTANTIATE_TEST_SUITE_P(
    Opponent, FoeKnockout,
    ::testing::Values(
        Knockout{
            "MorcantFallingVolley", 5, "0.3", 0.1, {"spawn", "end Morcant"}, {{"spawn Skill/Enemy/MORCANT_Skill3", 1}}},
        Knockout{"JinsaiBalls", 4, "0.3", 0.2, {"timescale"}, {}},
        Knockout{"KestrinBeam", 1, "0.1", 0.1, {"proxy SetColliderEnemy skillBoss1"}, {}},
        Knockout{"AldrakeFan",
                 10,
                 "0.2",
                 0.3,
                 {"spawn", "homing"},
                 {{"homing Skill/Enemy/ALDRAKE_Skill2 AldrakeFanAimA", 2}}},
        Knockout{"GorrathVolley", 9, "0.3", 0.4, {"spawn", "end Harvik"}, {{"spawn Skill/Enemy/HARVIK_Skill3", 1}}},
        Knockout{"ThrennVolley", 3, "0.3", 0.1, {"spawn"}, {}}, Knockout{"JinsaiOrb", 4, "0.1", 0.02, {"tween"}, {}}),
    [](const ::testing::TestParamInfo<Knockout>& row) { return std::string(row.param.name); });

// ---- the scene left during casts ----

TEST_F(FoeScene, CastsOfALeftSceneTouchNothingMore) {
  fightStory(4);  // Jinsai: the orb's flight ends in a completion that starts the end sequence
  hero()->object().setPosition({-12, foe_test::kFloorY, 0});
  enemy()->object().setPosition({12, foe_test::kFloorY, 0});
  frames(1);
  charge("0.1");
  release("0.1");
  frames(2);
  charge("0.2");
  runFor(0.5);
  release("0.2");  // its proxy at 0.3, its end at 1
  frames(1);
  const std::size_t before = log.records().size();
  // Replay: the fight scene is built afresh.
  ASSERT_TRUE(rt.loadScene("GamePlay"));
  const double reloaded = now();
  runFor(2.5);
  for (const auto& r : log.records()) {
    if (r.time >= reloaded) ADD_FAILURE() << "after the scene was left: " << r.text();
  }
  EXPECT_EQ(log.records().size(), before);
  EXPECT_TRUE(errors().empty());
}

}  // namespace
