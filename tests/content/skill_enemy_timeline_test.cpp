// Every one of the opponent's thirty skill slots on the real fight scene, as
// a table: what the charge switches on and plays, the wait before the
// release, what the release and its sequences spawn, tag, place and return
// when (seconds after the release), the hold and whether the opponent makes
// an end call, the copies' lives, and that the cast leaves nothing behind:
// every glow off, every limb back on its melee tag, the proxy back where it
// rested, the opponent free to turn, and the scene's object count back to
// where it was before the charge.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/content/skill_enemy_scene.h"

namespace {

using foe_test::FoeScene;
using Veldrun::Manager::SkillEnemyManager;

// One expected record, given by the beginning of its text and a time. Text that stops early leaves
// the rest open: "spawn Skill/Enemy/BROVAK_Skill1" accepts whatever coordinates follow, while
// "spawn Skill/Enemy/KESTRIN_Skill2 -5.00,5.90" pins them too. The test walks the table and looks
// each entry up in the log, so a record that no row lists is not reported by this check.
struct At {
  std::string text;  // the start of a record's text
  double t;          // seconds after the release
};
// A volley: one record per shot from `first`, `gap` apart; `count` 0 means two or three.
struct Volley {
  // One volley follows one kind of record. A shot that spawns a copy, sends it off and plays a
  // clip therefore takes three entries with the same first and gap, as in Ilvane3.
  std::string text;
  // Shot i is due at first + gap * i. Ilvane3 has 0.2 and 0.4, so its shots fall at 0.2 and 0.6,
  // and at 1.0 if there is a third.
  double first, gap;
  // Only the two volleys of Aldrake2 give a number: the fan must send exactly six shots to each
  // aim point, the last at 0 + 0.2 * 5 = 1.0.
  int count = 0;
};
// One row of the table, and the parameter of one test. Rows are filled by position, so a field
// added in the middle shifts the values of the existing rows; one added at the end with a default,
// like the last two, leaves them alone.
struct Slot {
  // Hero name plus one digit. The test cuts off the last character to look the hero up ("Brovak1"
  // gives "Brovak"), so a two-digit suffix would break the lookup. It is also the test's name in
  // googletest, which wants it unique and made of letters, digits and underscores.
  const char* name;
  int story;  // the story opponent played by the hero's opponent object
  // Kept as text because it becomes part of the record texts, as in "end Harvik 0.3". SlotOf turns
  // it into the integer that HoldTime and HasEndCall take.
  const char* stt;
  // Lower and upper bound in seconds, both allowed. Jinsai2 sets both to 0.5, which makes its wait
  // a fixed one; the other rows accept 0.5 to 1.
  double waitLo, waitHi;  // the charge wait
  // Seconds from the release to the opponent's end call. It is checked against HoldTime in every
  // row, even where endCall is false and no end is expected at that moment.
  double hold;
  // False for Gorrath3, Jinsai1, Aldrake2 and Raskel2. Their glows and tags go back by the cast's
  // own sequences, if at all listed, and not at the hold.
  bool endCall;
  // Compared place by place, so order and repeats count: Jinsai3 lists its clip twice, once after
  // each orb's glow. Further records after the listed ones are accepted.
  std::vector<std::string> charge;  // recorded by the charge, in this order
  // Each entry is looked up by itself, so the order in the row is free. An empty list, as in
  // Gorrath3, checks nothing here and leaves the work to the volleys.
  std::vector<At> timeline;
  // May stay empty, but a row with a selfEnd needs at least one entry: the time of that end is
  // worked out from the first volley.
  std::vector<Volley> volleys = {};  // all of one volley: the same number of shots
  // Null when the volley makes no end call. The text carries the word the routines use and not the
  // row's hero name, which is why Gorrath3 says "end Harvik 0.3". It is independent of endCall:
  // Morcant3 has both and so ends twice.
  const char* selfEnd = nullptr;     // the end the volley's own sequence calls after its last gap
};

// Story opponents by hero: 2 Brovak, 1 Kestrin, 9 Gorrath, 6 Pellow, 4 Jinsai,
// 10 Aldrake, 3 Threnn, 8 Raskel, 7 Ilvane, 5 Morcant. The hero stands at
// x = -5 and the opponent at x = 5 on the floor (y = -2.1); the hero's hit
// anchor is 1.45 above its feet.
const Slot kSlots[] = {
    {"Brovak1",
     2,
     "0.1",
     0.5,
     1,
     0.5,
     true,
     {"glow HandLeft#2 on", "clip tuskill1_brovak"},
     {{"spawn Skill/Enemy/BROVAK_Skill1", 0},
      {"homing Skill/Enemy/BROVAK_Skill1 HitAnchor", 0},
      {"clip audio_Brovakskill1", 0},
      {"glow HandLeft#2 off", 0.5}}},
    {"Brovak2",
     2,
     "0.2",
     0.5,
     1,
     0.5,
     true,
     {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tuskill2_brovak"},
     {{"spawn Skill/Enemy/BROVAK_Skill2", 0},
      {"homing Skill/Enemy/BROVAK_Skill2 HitAnchor", 0},
      {"clip audio_Brovakskill2", 0},
      {"glow HandLeft#0 off", 0.5},
      {"glow HandRight#0 off", 0.5}}},
    {"Brovak3",
     2,
     "0.3",
     0.5,
     1,
     1,
     true,
     {"glow HandRight#2 on", "clip tuskill1_brovak"},
     {{"clip audio_Brovakskill3", 0}, {"glow HandRight#2 off", 1}},
     {{"spawn Skill/Enemy/BROVAK_Skill3", 0, 0.2},
      {"life Skill/Enemy/BROVAK_Skill3 1.20", 0, 0.2},
      {"tween Skill/Enemy/BROVAK_Skill3 -5.00,-0.65 in 0.30", 0, 0.2}}},

    {"Kestrin1",
     1,
     "0.1",
     0.5,
     1,
     1,
     true,
     {"glow HandLeft#1 on", "clip tuVosh"},
     {{"spawn Skill/Enemy/KESTRIN_Skill1", 0},
      {"life Skill/Enemy/KESTRIN_Skill1 1.30", 0},
      {"arc Skill/Enemy/KESTRIN_Skill1 HandLeft>HitAnchor", 0},
      {"clip skillVosh", 0},
      {"spawn Skill/Enemy/eff_HandKestrin", 0},
      {"life Skill/Enemy/eff_HandKestrin 1.00", 0},
      {"proxy SetColliderEnemy skillBoss1 on HitAnchor", 0.3},
      {"glow HandLeft#1 off", 1},
      {"proxy SetColliderEnemy back", 1}}},
    {"Kestrin2",
     1,
     "0.2",
     0.5,
     1,
     0.3,
     true,
     {"glow Chest#3 on", "clip tuskill2_kestrin"},
     {{"spawn Skill/Enemy/KESTRIN_Skill2 -5.00,5.90", 0},
      {"life Skill/Enemy/KESTRIN_Skill2 0.90", 0},
      {"tween Skill/Enemy/KESTRIN_Skill2 -5.00,-8.00 in 0.70", 0},
      {"clip kestrin_skill2", 0},
      {"glow Chest#3 off", 0}}},
    {"Kestrin3",
     1,
     "0.3",
     0.5,
     1,
     0.6,
     true,
     {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tuskill3_kestrin"},
     {{"clip kestrin_skill3", 0}, {"glow HandLeft#0 off", 0.6}, {"glow HandRight#0 off", 0.6}},
     {{"spawn Skill/Enemy/KESTRIN_Skill3", 0, 0.2}, {"tween Skill/Enemy/KESTRIN_Skill3 -5.00,-0.65 in 0.30", 0, 0.2}}},

    {"Gorrath1",
     9,
     "0.1",
     0.5,
     1,
     0.5,
     true,
     {"clip tu1_harvik", "glow Weapon#0 on", "glow HandLeft#0 on", "glow HandRight#0 on"},
     {{"clip skill1_harvik", 0},
      {"spawn Skill/Enemy/HARVIK_Skill1 -5.00,-0.65", 0.1},
      {"homing Skill/Enemy/HARVIK_Skill1 HitAnchor", 0.1},
      {"glow Weapon#0 off", 0.5},
      {"glow HandLeft#0 off", 0.5},
      {"glow HandRight#0 off", 0.5}}},
    {"Gorrath2",
     9,
     "0.2",
     0.5,
     1,
     0.5,
     true,
     {"clip tu1_harvik", "glow HandLeft#0 on"},
     {{"spawn Skill/Enemy/HARVIK_Skill2 -5.00,6.35", 0.2},
      {"homing Skill/Enemy/HARVIK_Skill2 HitAnchor", 0.2},
      {"clip skill2_harvik", 0.2},
      {"glow HandLeft#0 off", 0.5}}},
    {"Gorrath3",
     9,
     "0.3",
     0.5,
     1,
     1,
     false,
     {"clip tu1_harvik", "glow Weapon#0 on", "glow Weapon#3 on", "glow HandLeft#0 on"},
     {},
     {{"spawn Skill/Enemy/HARVIK_Skill3", 0.3, 0.3},
      {"homing Skill/Enemy/HARVIK_Skill3 HitAnchor", 0.3, 0.3},
      {"clip skill3_harvik", 0.3, 0.3}},
     "end Harvik 0.3"},

    {"Pellow1",
     6,
     "0.1",
     0.5,
     1,
     1,
     true,
     {"clip tu2_aldrake", "glow HandRight#0 on", "flag opponent pose rest"},
     {{"tag BoxHandL skillBoss1", 0},
      {"tag BoxHandR skillBoss1", 0},
      {"clip skill1_pellow", 0},
      {"glow HandRight#0 off", 1},
      {"flag opponent pose rest", 1},
      {"tag BoxHandL boxEnemyMelee", 1},
      {"tag BoxHandR boxEnemyMelee", 1}}},
    {"Pellow2",
     6,
     "0.2",
     0.5,
     1,
     0.5,
     true,
     {"clip tu2_aldrake", "glow HandRight#1 on", "glow HandLeft#1 on", "flag opponent pose rest"},
     {{"tag BoxHandL skillBoss2", 0},
      {"tag BoxHandR skillBoss2", 0},
      {"clip skill1_pellow", 0},
      {"glow HandRight#1 off", 0.5},
      {"glow HandLeft#1 off", 0.5},
      {"tag BoxHandL boxEnemyMelee", 0.5},
      {"flag opponent pose rest", 0.5}}},
    {"Pellow3",
     6,
     "0.3",
     0.5,
     1,
     1,
     true,
     {"clip tu2_aldrake", "glow HandRight#1 on"},
     {{"glow HandRight#1 off", 1}},
     {{"spawn Skill/Enemy/PELLOW_Skill2", 0.2, 0.3},
      {"homing Skill/Enemy/PELLOW_Skill2 HitAnchor", 0.2, 0.3},
      {"clip audio_IlvaneSkill3", 0.2, 0.3}}},

    {"Jinsai1",
     4,
     "0.1",
     0.5,
     1,
     1,
     false,
     {"glow SkillEffect8 on", "glow HandLeft#0 on", "flag opponent pose rest"},
     {{"clip audio_Jinsaiskill1", 0},
      {"tween SkillEffect8 -5.00,-0.65 in 0.08", 0},
      // The orb arrives at 0.08 and comes home 0.2 later.
      {"glow SkillEffect8 off", 0.28},
      {"glow HandLeft#0 off", 0.28},
      {"flag opponent pose rest", 0.28}}},
    {"Jinsai2",
     4,
     "0.2",
     0.5,
     0.5,
     0.3,
     true,
     {"glow HandLeft#0 on", "glow HandRight#0 on", "glow HandLeft#1 on", "clip power_jinsai2"},
     {{"spawn Skill/Enemy/JINSAI_Skill2", 0},
      {"life Skill/Enemy/JINSAI_Skill2 1.30", 0},
      {"arc Skill/Enemy/JINSAI_Skill2 Skill/Enemy/JINSAI_Skill2>HitAnchor", 0},
      {"clip audio_Jinsaiskill2", 0},
      {"proxy SetColliderEnemy skillBoss2 on HitAnchor", 0.3},
      {"glow HandLeft#0 off", 1},
      {"glow HandRight#0 off", 1},
      {"glow HandLeft#1 off", 1},
      {"proxy SetColliderEnemy back", 1}}},
    {"Jinsai3",
     4,
     "0.3",
     0.5,
     1,
     0.3,
     true,
     {"glow Orb1#0 on", "clip power_jinsai3", "glow Orb2#0 on", "clip power_jinsai3"},
     {{"clip audio_Jinsaiskill3", 0}, {"timescale 1", 0.5}, {"glow Orb1#0 off", 0.5}, {"glow Orb2#0 off", 0.5}}},

    {"Aldrake1",
     10,
     "0.1",
     0.5,
     1,
     1,
     true,
     {"glow Eyes#0 on", "clip tu1_aldrake"},
     {{"glow Eyes#0 off", 0},
      {"spawn Skill/Enemy/ALDRAKE_Skill1", 0},
      {"arc Skill/Enemy/ALDRAKE_Skill1 Eyes>HitAnchor", 0},
      {"clip audio_aldrakeskill1", 0},
      {"proxy SetColliderEnemy skillBoss1 on HitAnchor", 0.3},
      {"flag opponent isSkill false", 0.6},
      {"proxy SetColliderEnemy back", 1}}},
    {"Aldrake2",
     10,
     "0.2",
     0.5,
     1,
     0.3,
     false,
     {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tu2_aldrake"},
     {{"clip audio_aldrakeskill2", 0},
      {"glow HandLeft#0 off", 1.2},
      {"glow HandRight#0 off", 1.2},
      {"flag opponent isSkill false", 1.4},
      {"tag BoxHandL boxEnemyMelee", 1.4},
      {"tag BoxHandR boxEnemyMelee", 1.4}},
     {{"homing Skill/Enemy/ALDRAKE_Skill2 AldrakeFanAimA", 0, 0.2, 6},
      {"homing Skill/Enemy/ALDRAKE_Skill2 AldrakeFanAimB", 0, 0.2, 6}}},
    {"Aldrake3",
     10,
     "0.3",
     0.5,
     1,
     0.6,
     true,
     {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tu3_aldrake"},
     {{"spawn Skill/Enemy/ALDRAKE_Skill3 -5.00,-4.07", 0},
      {"life Skill/Enemy/ALDRAKE_Skill3 1.00", 0},
      {"glow SkillEffect on", 0},
      {"clip audio_aldrakeSKill3", 0},
      {"glow HandLeft#0 off", 0.6},
      {"glow SkillEffect off", 0.6}}},

    {"Threnn1",
     3,
     "0.1",
     0.5,
     1,
     0.75,
     true,
     {"clip tu1_harvik", "glow HandLeft#0 on", "glow HandRight#0 on"},
     {{"glow LegLeft#0 on", 0},
      {"glow LegRight#0 on", 0},
      {"tag BoxLegL skillBoss1", 0},
      {"flag opponent canScale false", 0},
      {"clip skill1_threnn", 0},
      {"tween New Threnn -5.00,-2.10 in 0.50", 0},
      {"glow LegLeft#0 off", 0.75},
      {"tag BoxLegL boxEnemyMelee", 0.75},
      {"glow HandLeft#0 off", 0.75},
      {"flag opponent canScale true", 0.75}}},
    {"Threnn2",
     3,
     "0.2",
     0.5,
     1,
     0.5,
     true,
     {"clip tu1_harvik", "glow HandLeft#0 on", "glow HandRight#0 on", "glow HandRight#1 on"},
     {{"spawn Skill/Enemy/THRENN_Skill2", 0},
      {"homing Skill/Enemy/THRENN_Skill2 HitAnchor", 0},
      {"clip audio_aldrakeskill2", 0},
      {"glow HandRight#1 off", 0.5}}},
    {"Threnn3",
     3,
     "0.3",
     0.5,
     1,
     1.2,
     true,
     {"clip tu1_harvik", "glow HandRight#0 on", "glow HandLeft#0 on"},
     {{"glow HandLeft#0 off", 1.2}},
     {{"spawn Skill/Enemy/THRENN_Skill3", 0.2, 0.2},
      {"homing Skill/Enemy/THRENN_Skill3 HitAnchor", 0.2, 0.2},
      {"clip skill3_threnn", 0.2, 0.2}}},

    {"Raskel1",
     8,
     "0.1",
     0.5,
     1,
     1,
     true,
     {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tu1_raskel"},
     {{"tag BoxHandL skillBoss1", 0},
      {"tag BoxHandR skillBoss1", 0},
      {"clip audio_Raskelskill1", 0},
      {"glow HandLeft#0 off", 1},
      {"tag BoxHandL boxEnemyMelee", 1},
      {"tag BoxHandR boxEnemyMelee", 1}}},
    {"Raskel2",
     8,
     "0.2",
     0.5,
     1,
     0.7,
     false,
     {"spawn Skill/Enemy/PowerUp 6.70,-0.90", "clip tu2_raskel"},
     {{"flag charge effect destroyed", 0},
      {"clip audio_Raskelskill3", 0},
      {"spawn Skill/Enemy/RASKEL_Skill2 6.70,-0.90", 0},
      {"homing Skill/Enemy/RASKEL_Skill2 HitAnchor", 0}}},
    {"Raskel3",
     8,
     "0.3",
     0.5,
     1,
     0.6,
     true,
     {"glow HandLeft#0 on", "glow HandRight#0 on", "clip tu3_raskel"},
     {{"clip audio_Raskelskill3", 0},
      {"spawn Skill/Enemy/eff_Boom 5.00,0.60", 0.1},
      {"life Skill/Enemy/eff_Boom 0.30", 0.1},
      {"spawn Skill/Enemy/RASKEL_Skill3 5.00,0.60", 0.1},
      {"homing Skill/Enemy/RASKEL_Skill3 HitAnchor", 0.1},
      {"glow HandLeft#0 off", 0.6}}},

    {"Ilvane1",
     7,
     "0.1",
     0.5,
     1,
     0.5,
     true,
     {"clip tu1_ilvane", "glow HandLeft#0 on", "glow HandRight#0 on"},
     {{"spawn Skill/Enemy/ILVANE_Skill1", 0},
      {"life Skill/Enemy/ILVANE_Skill1 0.50", 0},
      {"arc Skill/Enemy/ILVANE_Skill1 Skill/Enemy/ILVANE_Skill1>HitAnchor", 0},
      {"clip audio_IlvaneSkill1", 0},
      {"proxy SetColliderEnemy skillBoss1 on HitAnchor", 0.4},
      {"glow HandLeft#0 off", 0.5},
      {"proxy SetColliderEnemy back", 0.5}}},
    {"Ilvane2",
     7,
     "0.2",
     0.5,
     1,
     0.5,
     true,
     {"clip tu1_ilvane", "glow HandRight#0 on"},
     {{"spawn Skill/Enemy/ILVANE_Skill2 -5.00,-0.65", 0},
      {"life Skill/Enemy/ILVANE_Skill2 2.00", 0},
      {"clip audio_IlvaneSkill2", 0},
      {"glow HandRight#0 off", 0.5}}},
    {"Ilvane3",
     7,
     "0.3",
     0.5,
     1,
     1,
     true,
     {"clip tu1_ilvane", "glow HandLeft#0 on", "glow HandRight#0 on"},
     {{"glow HandLeft#0 off", 1}},
     {{"spawn Skill/Enemy/ILVANE_Skill3", 0.2, 0.4},
      {"homing Skill/Enemy/ILVANE_Skill3 HitAnchor", 0.2, 0.4},
      {"clip audio_IlvaneSkill3", 0.2, 0.4}}},

    {"Morcant1",
     5,
     "0.1",
     0.5,
     1,
     1,
     true,
     {"clip tu1_morcant", "glow ThrowPoint#0 on", "glow HandLeft#0 on", "glow HandRight#0 on"},
     {{"glow BoxThrow on", 0},
      {"clip audio_Morcantskill1", 0},
      {"glow ThrowPoint#0 off", 1},
      {"glow BoxThrow off", 1},
      {"glow HandLeft#0 off", 1}}},
    {"Morcant2",
     5,
     "0.2",
     0.5,
     1,
     0.5,
     true,
     {"clip tu2_morcant", "glow HandLeft#0 on"},
     {{"spawn Skill/Enemy/MORCANT_Skill2", 0},
      {"homing Skill/Enemy/MORCANT_Skill2 HitAnchor", 0},
      {"clip audio_Morcantskill2", 0},
      {"glow HandLeft#0 off", 0.5}}},
    {"Morcant3",
     5,
     "0.3",
     0.5,
     1,
     1,
     true,
     {"clip tu3_morcant", "glow HandLeft#0 on", "glow HandRight#0 on"},
     {{"clip audio_morcantskill3", 0}},
     {{"spawn Skill/Enemy/MORCANT_Skill3", 0, 0.25},
      {"life Skill/Enemy/MORCANT_Skill3 1.70", 0, 0.25},
      {"tween Skill/Enemy/MORCANT_Skill3 -5.00,-7.10 in 1.20", 0, 0.25}},
     "end Morcant 0.3"},
};

// The row's name, not its bytes.
void PrintTo(const Slot& s, std::ostream* os) { *os << s.name; }

// Joins the fight scene with one table row. googletest builds a new fixture for each row, so the
// log, the times and the scene members of one cast do not carry over to the next.
class FoeSlots : public FoeScene, public ::testing::WithParamInterface<Slot> {};

// Takes a picture of the scene, runs one cast, then reads the log against the row and the scene
// against the picture. Most checks are EXPECT, so one run shows all the differences of a row;
// ASSERT stands where going on would index past an end or make the later checks meaningless.
TEST_P(FoeSlots, CastsOnItsTimelineAndLeavesNothingBehind) {
  const Slot& s = GetParam();
  // The fight has to be set up first: order(), the proxy and the object count below are all read
  // from the running scene.
  fightStory(s.story);
  standApart();
  const int slot = Veldrun::Skills::SlotOf(s.stt);
  // The row's hero plays the opponent, by the word its routines are named with.
  const std::string heroName(s.name, std::string_view(s.name).size() - 1);
  // Stays empty if no entry of kHeroOrders has the row's hero, and the ASSERT after the loop then
  // stops the test. Without that stop the release and end texts would be built with a gap where
  // the word belongs.
  std::string word;
  for (const auto& h : Veldrun::Skills::kHeroOrders)
    if (h.name == heroName) {
      // Ties the story number to the hero name. If story 2 brought someone other than Brovak, the
      // row would be compared with another hero's skills, so the test ends here.
      ASSERT_EQ(h.opponent, order()) << heroName;
      word = h.skillWord;
    }
  ASSERT_FALSE(word.empty()) << heroName;
  // The table holds doubles and HoldTime is compared as a float, so the value is narrowed first:
  // 0.6 as a double is not equal to 0.6f.
  EXPECT_FLOAT_EQ(SkillEnemyManager::HoldTime(order(), slot), static_cast<float>(s.hold));
  EXPECT_EQ(SkillEnemyManager::HasEndCall(order(), slot), s.endCall);
  // A glow already lit or a limb already tagged before the cast would later look like something
  // the cast left behind.
  ASSERT_EQ(leftOn(), std::vector<std::string>{});
  // Both the resting place and the count must be read before the cast, which can move the proxy
  // and adds copies to the scene.
  const veld::Vec3 proxyRest = at("SetColliderEnemy")->position();
  const std::size_t objects = objectCount();

  // After this call chargedAt and t0 hold the moments of charge and release, and every time in the
  // row is measured from t0.
  cast(s.stt);
  // The charge, in its order, at the charge call.
  std::vector<std::string> charged;
  // Equality of the two times is meant: records written within the charge call carry the same
  // clock value, and this is what separates them from later ones. The WindUp record is skipped
  // because the rows do not list it.
  for (const auto& r : log.records())
    if (r.time == chargedAt && r.kind != Veldrun::Skills::CastEvent::WindUp) charged.push_back(r.text());
  // Guards the indexing in the next line when fewer records came than the row lists.
  ASSERT_GE(charged.size(), s.charge.size());
  // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
  for (std::size_t i = 0; i < s.charge.size(); ++i) EXPECT_EQ(charged[i].rfind(s.charge[i], 0), 0u) << charged[i];
  // The wait from the charge to the release.
  EXPECT_GE(t0 - chargedAt, s.waitLo - 1.5 * fight_test::kFrame);
  // The slack of one and a half frames allows for a wait that runs out between two frames and is
  // acted on at the next.
  EXPECT_LE(t0 - chargedAt, s.waitHi + 1.5 * fight_test::kFrame);
  // Anchors the time scale: if the release is not recorded at 0, the offsets below mean nothing.
  EXPECT_TRUE(startsAt("release " + word + " " + s.stt, 0));

  // Long enough for the whole table. The latest entry is at 1.4 (Aldrake2), and the latest end of
  // a volley is 0.3 + 0.3 * 3 = 1.2 (Gorrath3 with three shots).
  runFor(2.0);
  for (const At& a : s.timeline) EXPECT_TRUE(startsAt(a.text, a.t));
  // Collects the distinct shot counts of the row's volleys. Brovak3 with three spawns but two
  // tweens would give {2, 3}, two values, and fail the check after the loop.
  std::set<std::size_t> shots;
  for (const Volley& v : s.volleys) {
    const std::vector<double> times = timesFrom(v.text);
    shots.insert(times.size());
    // With a count the number must match exactly; without one, two and three both pass, and
    // anything else fails, including no shots at all.
    const bool sized =
        v.count ? times.size() == static_cast<std::size_t>(v.count) : times.size() == 2 || times.size() == 3;
    EXPECT_TRUE(sized) << v.text << ": " << times.size() << " shots";
    // The number of shots comes from the log, since it may vary. With no records this loop does
    // nothing, so the size check above is what catches a silent volley.
    for (std::size_t i = 0; i < times.size(); ++i)
      EXPECT_TRUE(startsAt(v.text, v.first + v.gap * static_cast<double>(i)));
  }
  // At most one and not exactly one, because a row without volleys leaves the set empty.
  EXPECT_LE(shots.size(), 1u) << "one volley, one count";
  // The opponent's end call at the hold, and the volley's own after its last gap.
  const std::string end = "end " + word + " " + s.stt;
  // The number of ends is the sum of both sources: 1 for most rows, 0 for Raskel2, 1 for Gorrath3
  // from its volley, and 2 for Morcant3. A doubled or lost end call shows up here even if one
  // record has the right time.
  EXPECT_EQ(countFrom(end), (s.endCall ? 1u : 0u) + (s.selfEnd ? 1u : 0u));
  if (s.endCall) {
    // Morcant3 has this end at 1, apart from the volley's own, so the two cannot be taken for each
    // other.
    EXPECT_TRUE(startsAt(end, s.hold));
  }
  if (s.selfEnd) {
    const Volley& v = s.volleys.front();
    // One gap after the last shot, so it moves with the count. Morcant3 fires from 0 every 0.25:
    // two shots end at 0.5, three at 0.75.
    EXPECT_TRUE(startsAt(s.selfEnd, v.first + v.gap * static_cast<double>(*shots.begin())));
  }

  // Nothing stays: every copy gone by its life, every glow off.
  EXPECT_TRUE(runUntil([&] { return objectCount() == objects; }, Veldrun::Skills::kCopyMaxLife + 2))
      << objectCount() << " objects against " << objects;
  // Equal totals could hide a copy that stayed while some other object went, so the copies are
  // also counted by name.
  EXPECT_EQ(countNamed("Skill/Enemy/"), 0u);
  // Covers what the timeline leaves out. Threnn2 lights three glows and lists only HandRight#1
  // going off; the other two must be dark by now as well.
  EXPECT_EQ(leftOn(), std::vector<std::string>{});
  // The beam casts carry the proxy to the hero's anchor, so it has to stand again exactly where it
  // was read before the cast.
  EXPECT_EQ(at("SetColliderEnemy")->position(), proxyRest);
  // Jinsai3 records a time scale of 1 at 0.5; this looks at the clock itself, for every row.
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_TRUE(errors().empty());
  // The text after << is evaluated only when the check fails, so front() is called only on a list
  // that has an entry.
  EXPECT_TRUE(log.of(Veldrun::Skills::CastEvent::Missing).empty())
      << log.of(Veldrun::Skills::CastEvent::Missing).front().text();
}

// The row's name becomes the end of the test's name, so a single cast can be run with a filter
// such as *Brovak1.
INSTANTIATE_TEST_SUITE_P(Opponent, FoeSlots, ::testing::ValuesIn(kSlots),
                         [](const ::testing::TestParamInfo<Slot>& row) { return std::string(row.param.name); });

}  // namespace
