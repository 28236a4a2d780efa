// The player's hero skills of the nine heroes beside Kestrin, each cast
// checked against its timeline in the real fight scene: what the wind-up
// switches on once, what the release and its sequences place and when, the
// volley sizes with their floors, and the end handing the controls back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/skills/skill_children.h"
#include "tests/common/named_cases.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::SkillScene;
using veld::test::PrintTo;
using Veldrun::View::Game::GameView;

// Hero ids as the menu numbers them.
enum Hero {
  // These are the ids storyFight takes as its first argument, a different numbering from its
  // second: Brovak is 1 here but story opponent 2. The enum is unscoped so that the values convert
  // to the int in CastCase. There is no entry for 3.
  Jinsai = 0,
  Brovak = 1,
  Ilvane = 2,
  Raskel = 4,
  Morcant = 5,
  Aldrake = 6,
  Pellow = 7,
  // The rows, clips and copies of this hero are spelled Harvik or HARVIK.
  Gorrath = 8,
  Threnn = 9
};

// A record and every time it must appear, in seconds after the release step.
struct Expect {
  // Has to be spelled as the log writes it, capitals included, which is why one row says
  // THRENN_SKill2.
  std::string text;
  // Both the number and the order count. Two equal times, as for "glow Effect off" in
  // jinsai_balls, mean two records in the same step. An empty list means the record must not
  // appear at all: raskel_charged_bolt uses it to rule out the transformed hero's copy.
  std::vector<double> at;
};

// One cast and all that is expected of it. The same skill may have several rows that differ in
// hold time or transformation, since both can change the number of shots and the copy that is
// fired.
struct CastCase {
  const char* name;
  int hero;
  // Used as a number for the hold and the release, and turned into text by SkillText for the "end"
  // record.
  float stt;
  // A longer hold does not simply mean more shots. Gorrath's volley fires three after 0.3 s but
  // two after 1.5 s, because the tap is raised to a floor of three while a count of two is kept.
  double hold;  // seconds the button is held (0.3: one tick, the gauge at 0)
  // Written to the hero before the hold begins, because the wind-up can depend on it too:
  // brovak_ultimate_four_shots expects its flag during the hold.
  bool transformed;
  // Matched by the beginning of the text, so an entry may leave out what follows, such as the
  // coordinates of a spawn. An empty list skips the check.
  std::vector<std::string> windUp;  // recorded exactly once during the hold
  std::vector<Expect> timeline;
  // For a volley this follows from the shots: first + gap * n plus a short tail.
  // harvik_volley_tap_floor_three gives 0.2 + 0.25 * 3 + 0.2 = 1.15, and with two shots 0.2 + 0.25
  // * 2 + 0.2 = 0.9. A change to a row's shot count therefore needs a new end as well.
  double end;      // the end step, seconds after the release step
  // Not always the number of shots. brovak_ultimate_four_shots fires four and leaves 3, and
  // harvik_sweep_transformed fires six and leaves 0, while ilvane_volley_tap_transformed fires six
  // and leaves 6.
  int countAfter;  // countTimePower after the cast; -1: not checked
};

// n times from `first`, `gap` apart.
std::vector<double> every(int n, double first, double gap) {
  std::vector<double> out;
  // Each time is computed from the start instead of adding up gaps, so rounding does not build up.
  // every(3, 0.2, 0.25) gives 0.2, 0.45 and 0.7; n = 0 gives an empty list, which as an
  // expectation means "must not appear".
  for (int i = 0; i < n; ++i) out.push_back(first + gap * i);
  return out;
}

// Builds the path under which the player's copies appear in the log; the opponent's copies use
// Skill/Enemy/ instead.
std::string P(const std::string& field) { return "Skill/Player/" + field; }
// The target is part of the text, so a shot at the wrong one is not found. Rows override the
// default for the fan's two aim points and for the transformed sweeps, which home on SkillEffect8.
std::string homing(const std::string& field, const std::string& target = "HitAnchor") {
  return "homing " + P(field) + " " + target;
}
// Takes the seconds as text because the log prints two decimals: "0.80" matches, "0.8" would not
// be the same text.
std::string life(const std::string& field, const char* seconds) { return "life " + P(field) + " " + seconds; }

// The table is built on the first call and then kept. Its texts come from the helpers above, and a
// static inside the function means that whoever asks first, here the test registration, finds it
// complete.
const std::vector<CastCase>& Casts() {
  static const std::vector<CastCase> cases = {
      // ---- Brovak ----
      {"brovak_bolt",
       Brovak,
       0.1f,
       1.0,
       false,
       {"glow HandLeft#1 on", "clip tuskill1_brovak"},
       {{homing("Brovak_Skill1"), {0}}, {"clip audio_Brovakskill1", {0}}, {"glow HandLeft#1 off", {0.4}}},
       0.4,
       -1},
      {"brovak_big_bolt",
       Brovak,
       0.2f,
       1.0,
       false,
       {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tuskill2_brovak"},
       {{homing("Brovak_Skill2"), {0}}, {"clip audio_Brovakskill2", {0}}, {"glow HandLeft#1 on", {}}},
       0.3,
       -1},
      {"brovak_volley_tap",
       Brovak,
       0.3f,
       0.3,
       false,
       {"glow HandRight#1 on", "clip tuskill1_brovak"},
       {{life("Brovak_Skill3", "0.80"), every(2, 0, 0.2)},
        {"clip skill3_threnn", every(2, 0, 0.2)},
        {"glow HandRight#1 off", {0.7}}},
       0.7,
       2},
      {"brovak_volley_four_ticks",
       Brovak,
       0.3f,
       2.0,
       false,
       {},
       {{life("Brovak_Skill3", "0.80"), every(3, 0, 0.2)}},
       0.9,
       3},
      {"brovak_ultimate_four_shots",
       Brovak,
       0.3f,
       2.0,
       true,
       {"flag isUltimated true"},
       {{life("ultimate_SkillBrovak", "0.80"), every(4, 0, 0.2)}, {"flag isUltimated false", {1.1}}},
       1.1,
       3},
      // ---- Pellow ----
      {"pellow_fists",
       Pellow,
       0.1f,
       1.0,
       false,
       {"glow HandRight#0 on", "clip tu2_aldrake"},
       {{"clip skill1_pellow", {0}},
        {"tag BoxHandL skillPlayer1", {0}},
        {"tag BoxHandR skillPlayer1", {0}},
        {"tag BoxHandL boxMelee", {0.5}},
        {"tag BoxHandR boxMelee", {0.5}}},
       0.5,
       -1},
      {"pellow_fists_two",
       Pellow,
       0.2f,
       1.0,
       false,
       {"glow HandRight#1 on", "glow HandLeft#1 on", "clip tu2_aldrake"},
       {{"tag BoxHandL skillPlayer2", {0}},
        {"tag BoxHandR skillPlayer2", {0}},
        {"tag BoxHandL boxMelee", {0.5}},
        {"glow HandLeft#1 off", {0.5}}},
       0.5,
       -1},
      {"pellow_volley_tap",
       Pellow,
       0.3f,
       0.3,
       false,
       {"glow HandRight#0 on"},
       {{homing("PELLOW_Skill2"), every(2, 0.2, 0.4)}, {"clip audio_IlvaneSkill3", every(2, 0.2, 0.4)}},
       1.2,
       2},
      {"pellow_volley_transformed",
       Pellow,
       0.3f,
       0.3,
       true,
       {},
       {{homing("PELLOW_Ultimate"), every(2, 0.2, 0.4)}, {homing("PELLOW_Skill2"), {}}},
       1.2,
       2},
      // ---- Harvik (Gorrath) ----
      {"harvik_bolt_on_the_target",
       Gorrath,
       0.1f,
       1.0,
       false,
       {"glow Weapon#0 on", "clip tu1_harvik", "glow HandLeft#0 on", "glow HandRight#0 on"},
       {{"clip skill1_harvik", {0}}, {homing("HARVIK_Skill1"), {0.2}}, {"glow Weapon#0 off", {0.3}}},
       0.3,
       -1},
      {"harvik_fall_from_above",
       Gorrath,
       0.2f,
       1.0,
       false,
       {"glow HandLeft#0 on", "clip tu1_harvik"},
       {{"clip skill2_harvik", {0.2}}, {homing("HARVIK_Skill2"), {0.2}}},
       0.5,
       -1},
      {"harvik_volley_tap_floor_three",
       Gorrath,
       0.3f,
       0.3,
       false,
       {"glow HandRight#1 on", "glow Weapon#0 on", "glow Weapon#3 on", "clip tu1_harvik"},
       {{homing("HARVIK_Skill3"), every(3, 0.2, 0.25)},
        {"clip skill3_harvik", every(3, 0.2, 0.25)},
        {"glow Weapon#3 off", {1.15}},
        {"glow HandRight#1 off", {}}},
       1.15,
       3},
      {"harvik_volley_two_stays_two",
       Gorrath,
       0.3f,
       1.5,
       false,
       {},
       {{homing("HARVIK_Skill3"), every(2, 0.2, 0.25)}},
       0.9,
       2},
      {"harvik_sweep_transformed",
       Gorrath,
       0.3f,
       0.3,
       true,
       {},
       {{homing("HARVIK_Skill3", "SkillEffect8"), every(6, 0.2, 0.2)}, {"clip skill3_harvik", {}}},
       1.6,
       0},
      // ---- Aldrake ----
      {"aldrake_eye_beam",
       Aldrake,
       0.1f,
       1.0,
       false,
       {"glow Eyes#0 on", "clip tu1_aldrake"},
       {{"glow Eyes#0 off", {0}},
        {"arc " + P("ALDRAKE_Skill1") + " Eyes>HitAnchor", {0}},
        {"clip audio_aldrakeskill1", {0}},
        {"proxy SetCollider skillPlayer1 on HitAnchor", {0.3}},
        {"proxy SetCollider back", {0.5}}},
       0.5,
       -1},
      {"aldrake_fan_tap",
       Aldrake,
       0.2f,
       0.3,
       false,
       {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tu2_aldrake"},
       {{homing("ALDRAKE_Skill2", "AldrakeFanAimA"), every(2, 0, 0.2)},
        {homing("ALDRAKE_Skill2", "AldrakeFanAimB"), every(2, 0, 0.2)},
        {"clip audio_aldrakeskill2", {0}},
        {"tag BoxHandL boxMelee", {0.5}}},
       0.5,
       2},
      {"aldrake_fan_transformed_six_pairs",
       Aldrake,
       0.2f,
       2.0,
       true,
       {},
       {{homing("ALDRAKE_Skill2", "AldrakeFanAimA"), every(6, 0, 0.2)},
        {homing("ALDRAKE_Skill2", "AldrakeFanAimB"), every(6, 0, 0.2)},
        {"glow SkillOrigin8 on", {0}},
        {"glow SkillOrigin8 off", {1.3}}},
       1.3,
       3},
      {"aldrake_ground_blast",
       Aldrake,
       0.3f,
       1.0,
       false,
       {"glow HandLeft#0 on", "clip tu3_aldrake"},
       {{life("ALDRAKE_Skill3", "1.00"), {0}},
        {"glow ChargeAura on", {0}},
        {"clip audio_aldrakeSKill3", {0}},
        {"glow ChargeAura off", {1}}},
       1,
       -1},
      // ---- Morcant ----
      {"morcant_throw",
       Morcant,
       0.1f,
       1.0,
       false,
       {"glow ThrowPoint#0 on", "glow HandLeft#0 on", "clip tu1_morcant", "glow HandRight#0 on"},
       {{"tag BoxThrow skillPlayer1", {0}},
        {"clip audio_Morcantskill1", {0}},
        {"tag BoxThrow boxMelee", {0.5}},
        {"glow ThrowPoint#0 off", {0.5}}},
       0.5,
       -1},
      {"morcant_bolt",
       Morcant,
       0.2f,
       1.0,
       false,
       {"glow HandLeft#0 on", "clip tu2_morcant"},
       {{homing("MORCANT_Skill2"), {0}}, {"clip audio_Morcantskill2", {0}}},
       0.5,
       -1},
      {"morcant_fall_tap_floor_three",
       Morcant,
       0.3f,
       0.3,
       false,
       {"clip tu3_morcant"},
       {{life("MORCANT_Skill3", "1.70"), every(3, 0, 0.2)}, {"clip audio_morcantskill3", {0}}},
       0.8,
       3},
      {"morcant_fall_transformed",
       Morcant,
       0.3f,
       1.5,
       true,
       {},
       {{life("MORCANT_Ultimate", "1.70"), every(2, 0, 0.2)}},
       0.6,
       2},
      // ---- Jinsai ----
      {"jinsai_beam",
       Jinsai,
       0.2f,
       1.0,
       false,
       {"glow HandLeft#0 on", "glow HandRight#0 on", "clip power_jinsai2", "glow HandLeft#1 on"},
       {{"arc " + P("JINSAI_Skill2") + " " + P("JINSAI_Skill2") + ">HitAnchor", {0}},
        {"clip audio_Jinsaiskill2", {0}},
        {"proxy SetCollider skillPlayer2 on HitAnchor", {0.2}},
        {"proxy SetCollider back", {0.6}},
        {"glow HandLeft#1 off", {0.6}}},
       0.6,
       -1},
      {"jinsai_balls",
       Jinsai,
       0.3f,
       1.0,
       false,
       {"clip power_jinsai3"},
       {{"clip audio_Jinsaiskill3", {0}}, {"glow Effect off", {0.3, 0.3}}},
       0.3,
       -1},
      // ---- Ilvane ----
      {"ilvane_beam",
       Ilvane,
       0.1f,
       1.0,
       false,
       {"glow HandLeft#0 on", "clip tu1_ilvane", "glow HandRight#0 on"},
       {{"arc " + P("ILVANE_Skill1") + " " + P("ILVANE_Skill1") + ">HitAnchor", {0}},
        {life("ILVANE_Skill1", "0.50"), {0}},
        {"proxy SetCollider skillPlayer1 on HitAnchor", {0.3}},
        {"proxy SetCollider back", {0.4}}},
       0.4,
       -1},
      {"ilvane_strike",
       Ilvane,
       0.2f,
       1.0,
       false,
       {"glow HandRight#0 on", "clip tu1_ilvane"},
       {{life("ILVANE_Skill2", "2.00"), {0}}, {"clip audio_IlvaneSkill2", {0}}},
       0.7,
       -1},
      {"ilvane_volley_tap",
       Ilvane,
       0.3f,
       0.3,
       false,
       {},
       {{life("ILVANE_Skill3", "0.80"), every(2, 0.05, 0.2)}, {"clip skill3_threnn", every(2, 0.05, 0.2)}},
       0.65,
       2},
      {"ilvane_volley_tap_transformed",
       Ilvane,
       0.3f,
       0.3,
       true,
       {},
       {{life("ILVANE_Skill3", "0.80"), every(6, 0.05, 0.2)}},
       1.45,
       6},
      {"ilvane_volley_four_ticks_transformed",
       Ilvane,
       0.3f,
       2.0,
       true,
       {},
       {{life("ILVANE_Skill3", "0.80"), every(7, 0.05, 0.2)}},
       1.65,
       7},
      // ---- Threnn ----
      {"threnn_bolt",
       Threnn,
       0.2f,
       1.0,
       false,
       {"glow HandLeft#0 on", "clip tu1_harvik", "glow HandRight#0 on", "glow HandRight#1 on"},
       {{homing("THRENN_SKill2"), {0.2}},
        {"clip audio_aldrakeskill2", {0.2}},
        {"glow HandRight#1 off", {0.7}},
        {"tag BoxHandL boxMelee", {0.7}}},
       0.7,
       -1},
      {"threnn_volley_tap_floor_three",
       Threnn,
       0.3f,
       0.3,
       false,
       {},
       {{homing("THRENN_Skill3"), every(3, 0.2, 0.2)}, {"clip skill3_threnn", every(3, 0.2, 0.2)}},
       1.0,
       3},
      {"threnn_sweep_transformed_keeps_the_count",
       Threnn,
       0.3f,
       2.0,
       true,
       {},
       {{homing("THRENN_Skill3", "SkillEffect8"), every(6, 0.2, 0.2)}, {"clip skill3_threnn", every(6, 0.2, 0.2)}},
       1.6,
       3},
      // ---- Raskel ----
      {"raskel_fists",
       Raskel,
       0.1f,
       1.0,
       false,
       {"glow HandLeft#0 on", "clip tu1_raskel", "glow HandRight#0 on"},
       {{"tag BoxHandL skillPlayer1", {0}},
        {"tag BoxHandR skillPlayer1", {0}},
        {"clip audio_Raskelskill1", {0}},
        {"tag BoxHandL boxMelee", {0.5}},
        {"tag BoxHandR boxMelee", {0.5}}},
       0.5,
       -1},
      {"raskel_charged_bolt",
       Raskel,
       0.2f,
       1.0,
       false,
       {"spawn " + P("powerUp_skill2") + " ", "clip tu2_raskel"},
       {{homing("RASKEL_Skill2"), {0}}, {"clip audio_Raskelskill3", {0}}, {homing("RASKEL_Ultimate"), {}}},
       0.7,
       -1},
      {"raskel_charged_bolt_transformed",
       Raskel,
       0.2f,
       1.0,
       true,
       {},
       {{homing("RASKEL_Ultimate"), {0}}, {homing("RASKEL_Skill2"), {}}},
       0.7,
       -1},
      {"raskel_blast",
       Raskel,
       0.3f,
       1.0,
       false,
       {"glow HandRight#0 on", "clip tu3_raskel"},
       {{"clip audio_Raskelskill3", {0}}, {life("eff_Boom", "0.30"), {0.1}}, {homing("RASKEL_Skill3"), {0.1}}},
       1.1,
       -1},
  };
  return cases;
}

// Fixture for one row: it brings the row's hero into a running battle and leaves the log empty,
// ready for the hold.
struct HeroCasts : SkillScene, ::testing::WithParamInterface<CastCase> {
  // The hero against Brovak (story opponent 2), battle running.
  void heroAgainstBrovak(int heroId) {
    storyFight(heroId, 2);
    start();
    // Hero and opponent are used only after this wait, once the battle is running.
    untilBattle();
    // Stops this helper before either pointer is used below.
    ASSERT_TRUE(hero() && enemy());
    holdOpponent();  // a standing target: the casts are the hero's alone
    // Every shot lands: an opponent that outlives them all leaves the cast to end by itself.
    enemy()->Heath = enemy()->healthDefault = 1e6f;
    // Must come last. Records from the set-up would otherwise be counted as wind-up records, which
    // have to appear exactly once.
    log.clear();
  }
  // How many records during the hold begin with `prefix`.
  std::size_t countStarting(const std::vector<Veldrun::Skills::CastRecord>& records, const std::string& prefix) {
    std::size_t n = 0;
    // The comparison gives 0 or 1, which is added to the count; rfind at position 0 matches only
    // at the start of the text.
    for (const auto& r : records) n += r.text().rfind(prefix, 0) == 0;
    return n;
  }
};

// Runs in the order of a real cast: hold, check the wind-up, release, wait past the end, then
// compare. The wind-up is counted before the release so that nothing the release records can enter
// into it.
TEST_P(HeroCasts, FollowsItsTimelineAndHandsTheControlsBack) {
  const CastCase& c = GetParam();
  heroAgainstBrovak(c.hero);
  hero()->isBienhinh = c.transformed;
  holdSkill(c.stt, c.hold);
  // Each wind-up glow and clip acts on the first held frame only.
  for (const std::string& w : c.windUp) EXPECT_EQ(countStarting(log.records(), w), 1u) << "wind-up: " << w;
  // Switches everything off before the release, so that buttons found usable at the end must have
  // been switched on by the cast and were not simply on all along.
  gv()->setEnableButton(false, false, false, false, false, false, false);
  releaseSkill(c.stt);
  // The extra 0.3 s lets the end step happen and also catches late repeats. It sets the window for
  // records that must be absent: 0.3 + 0.3 = 0.6 s for brovak_big_bolt.
  runFor(c.end + 0.3);
  for (const Expect& e : c.timeline) {
    const std::vector<double> times = timesOf(e.text);
    // Fatal because the loop below uses one index for both lists. It also catches extra shots,
    // which a search for the expected times alone would miss.
    ASSERT_EQ(times.size(), e.at.size()) << e.text;
    // Pairs the lists by position, so the times in a row have to be in rising order. The tolerance
    // is one and a half frames, since sequences move on only when a frame is run.
    for (std::size_t i = 0; i < times.size(); ++i)
      EXPECT_NEAR(times[i], e.at[i], 1.5 * fight_test::kFrame) << e.text << " #" << i;
  }
  // For the player the text holds just the skill, as in "end 0.3"; the opponent's also holds a
  // hero word.
  const std::string end = "end " + Veldrun::Skills::SkillText(c.stt);
  EXPECT_TRUE(recordedAt(end, c.end));
  // The check above asks for an end at the right time; this one makes sure that there is no
  // second.
  EXPECT_EQ(timesOf(end).size(), 1u);
  EXPECT_TRUE(recordedAt("flag controls on", c.end));
  EXPECT_TRUE(recordedAt("flag isSKill false", c.end));
  // The records show that the flag was cleared at the end step; this shows that nothing set it
  // again in the 0.3 s after it.
  EXPECT_FALSE(hero()->isSKill);
  EXPECT_EQ(gv()->countCheckPower, 0);
  // Together with the switch-off before the release this proves the hand-over, on three of the
  // buttons: a skill, the plain attack button and the transformation.
  for (veld::Button* b : {gv()->btnSkill1.get(), gv()->btnDame.get(), gv()->btnMetaHuman.get()})
    EXPECT_TRUE(b->interactableSelf()) << b->object().name();
  // Zero is a real expectation (harvik_sweep_transformed), so only negative values skip the check.
  if (c.countAfter >= 0) {
    EXPECT_EQ(skills()->countTimePower, c.countAfter);
  }
  // Each missing piece is reported as a failure of its own, so one run lists them all.
  for (const auto& r : log.matching("missing")) ADD_FAILURE() << r.text();
}

// ValuesIn copies the rows, and the row's name completes the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroCasts, ::testing::ValuesIn(Casts()),
                         [](const ::testing::TestParamInfo<CastCase>& row) { return std::string(row.param.name); });

}  // namespace
