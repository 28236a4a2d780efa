// The player's casts whose timing follows the fighters' places (Threnn's
// kick, Jinsai's orb), the ultimates' start and end, the moving target
// points, the copies ending with their casts, the cancel, and Jinsai's
// skill-1 end in the first-start tutorial.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/circle_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/core/tables/texts.h"
#include "game/fight/dual_object_camera.h"
#include "game/skills/skill_children.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::SkillScene;
using Veldrun::Skills::CameraSkillChild;
using Veldrun::Skills::HeroSkillChild;
using Veldrun::View::Game::GameView;

// These values are the hero ids that storyFight takes, and the case rows store them in plain int
// fields. Ids 3 (Kestrin) and 7 (pellow) have no enumerator, so tests below pass them as bare
// numbers. Rows and templates named harvik go with Gorrath, id 8.
enum Hero { Jinsai = 0, Brovak = 1, Gorrath = 8, Threnn = 9, Aldrake = 6, Morcant = 5, Raskel = 4, Ilvane = 2 };

// Shared fixture for the tests that run in a story fight. It adds short access to camera and hero
// children by index, and two readers of the cast log: one for the order of records, one for a
// tween's duration.
struct Casts : SkillScene {
  // Call this first in a test: hero() and enemy() are used straight afterwards, and flags such as
  // isBienhinh are set on the fighter it creates. It returns void because ASSERT_TRUE needs that.
  void heroAgainstBrovak(int heroId) {
    storyFight(heroId, 2);
    start();
    untilBattle();
    ASSERT_TRUE(hero() && enemy());
    holdOpponent();  // a standing target: the casts are the hero's alone
    // Drops what the log gathered up to the start of the battle, so that counts, first indexes and
    // "nothing was logged" checks concern the cast alone.
    log.clear();
  }
  veld::SceneObject* camera(std::size_t i) const { return gv()->cameraMain->child(i); }
  veld::SceneObject* heroChild(std::size_t i) const { return hero()->object().child(i); }
  bool heroCollidersOn() const {
    // One disabled circle collider is enough for false. A hero with no circle collider would give
    // true.
    for (auto* c : hero()->object().getComponents<veld::CircleCollider>())
      if (!c->enabled()) return false;
    return true;
  }
  // The index of the first record whose text starts with `prefix`; -1 when none.
  long firstIndex(const std::string& prefix) const {
    // rfind with start position 0 can match only at the beginning, so a record that merely
    // contains the prefix further on is not taken.
    const auto& r = log.records();
    for (std::size_t i = 0; i < r.size(); ++i)
      if (r[i].text().rfind(prefix, 0) == 0) return static_cast<long>(i);
    return -1;
  }
  // Reads the duration from the log text instead of measuring it: the number after " in " in the
  // first matching tween's detail. With no such tween it returns -1, which fails a comparison with
  // any expected flight, since those are zero or more.
  double flightOf(const std::string& tweenPrefix) const {
    const auto tweens = log.matching(tweenPrefix);
    if (tweens.empty()) return -1;
    const std::string& d = tweens.front().detail;
    return std::stod(d.substr(d.find(" in ") + 4));
  }
};

// ---------------------------------------------------------------- Threnn's kick

struct KickCase {
  const char* name;
  float gap;  // hero x - opponent x at the release
};

class HeroThrennKick : public Casts, public ::testing::WithParamInterface<KickCase> {};

// The hero is moved between the hold and the release, so the gap that counts is the one at the
// release. The opponent is held still, which lets foeX, read before the move, serve as the landing
// place at the end.
TEST_P(HeroThrennKick, CrossesToTheOpponentAndEndsAHalfUnitLater) {
  heroAgainstBrovak(Threnn);
  holdSkill(0.1f, 0.3);
  const float foeX = enemy()->object().position().x;
  veld::Vec3 at = hero()->object().position();
  at.x = foeX + GetParam().gap;
  hero()->object().setPosition(at);
  releaseSkill(0.1f);
  // The side does not matter for the timing, only the distance: -6 gives d = 6, a tween of 6 ×
  // 0.05 = 0.30 s and an end at 6.5 × 0.05 = 0.325 s. With a gap of 0 the tween takes no time, yet
  // the end still comes 0.025 s later.
  const double d = std::abs(GetParam().gap);
  EXPECT_FALSE(hero()->canScale);
  EXPECT_TRUE(recordedAt("tag BoxLegL skillPlayer1", 0));
  EXPECT_TRUE(recordedAt("tag BoxLegR skillPlayer1", 0));
  EXPECT_TRUE(hero()->objCollLegL->activeSelf());
  EXPECT_NEAR(flightOf("tween " + hero()->object().name()), d * 0.05, 0.006);
  runFor((d + 0.5) * 0.05 + 0.1);
  EXPECT_TRUE(recordedAt("end 0.1", (d + 0.5) * 0.05));
  EXPECT_NEAR(hero()->object().position().x, foeX, 0.05f);
  EXPECT_TRUE(hero()->canScale);
  // Both halves of the clean-up matter: the leg box gets its melee tag back and is switched off,
  // so a later kick does not count as the skill's hit.
  EXPECT_EQ(hero()->objCollLegL->tag(), "boxMelee");
  EXPECT_FALSE(hero()->objCollLegL->activeSelf());
  EXPECT_FALSE(hero()->boneLegL->child(0)->activeSelf());
}

// The rows cover both directions and the zero-length crossing, where the end's delay comes from
// the extra half unit alone.
INSTANTIATE_TEST_SUITE_P(Places, HeroThrennKick,
                         ::testing::Values(KickCase{"same_x", 0}, KickCase{"six_left", -6}, KickCase{"four_right", 4}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- Jinsai's orb and ultimate

TEST_F(Casts, JinsaisOrbFliesInTimeToTheGapAndGoesHomeAtTheEnd) {
  heroAgainstBrovak(Jinsai);
  holdSkill(0.1f, 0.5);
  veld::SceneObject* orb = heroChild(HeroSkillChild::kOrb);
  EXPECT_TRUE(orb->activeSelf());
  EXPECT_EQ(skills()->skill1_jin.get(), orb);
  EXPECT_FALSE(gv()->isUltimated);
  // Taken just before the release, because the flight and the end are both derived from it. At a
  // gap of 10 the orb would fly 10 × 0.008 = 0.08 s and the end would come 0.1 s after landing, at
  // 0.18 s.
  const double d = std::abs(hero()->object().position().x - enemy()->object().position().x);
  releaseSkill(0.1f);
  EXPECT_TRUE(recordedAt("clip audio_Jinsaiskill1", 0));
  EXPECT_NEAR(flightOf("tween SkillOrigin8"), d * 0.008, 0.006);
  EXPECT_TRUE(log.matching("tween JinsaiCutIn").empty());  // no cut-in was showing
  runFor(d * 0.008 + 0.3);
  EXPECT_TRUE(recordedAt("end 0.1", d * 0.008 + 0.1));
  EXPECT_FALSE(orb->activeSelf());
  EXPECT_LT(veld::distance(orb->position().xy(), heroChild(HeroSkillChild::kOrbRest)->position().xy()), 0.05f);
  // An untransformed cast must leave the ultimate's side effects alone: its end writes no time
  // scale and neither switches the opponent off nor on.
  EXPECT_TRUE(log.matching("timescale").empty());
  EXPECT_TRUE(log.matching("flag opponent").empty());
  EXPECT_FALSE(hero()->isSKill);
}

TEST_F(Casts, JinsaisUltimateStartsInItsSevenStepsAndTheEndUndoesThem) {
  heroAgainstBrovak(Jinsai);
  hero()->isBienhinh = true;
  // The cut-in slides in world units: the camera stays put, though the
  // opponent the end switches back on walks up while the slide is running.
  gv()->cameraMain->getComponent<DualObjectCamera>()->setEnabled(false);
  // Remembered before the hold, because the slide is checked as an offset from here: 16 units to
  // the right by the end of the hold, and back to this x after the end.
  const float cutInX = camera(CameraSkillChild::kCutIn)->position().x;
  holdSkill(0.1f, 0.6);
  // The order of the start.
  const std::vector<std::string> order = {"flag isUltimated true",
                                          "clip power_ultimate",
                                          "flag opponent off",
                                          "glow JinsaiCutIn on",
                                          "glow " + camera(CameraSkillChild::kBackdrop)->name() + " on",
                                          "tween JinsaiCutIn",
                                          "collider " + hero()->object().name() + " off",
                                          "glow SkillOrigin10 on",
                                          "spawn Skill/Player/eff_SkillUltimate",
                                          "glow SkillOrigin11 on",
                                          "glow SkillOrigin9 on"};
  // Starting at -1 makes a missing first step fail too, since firstIndex returns -1 and -1 is not
  // greater than -1. A step missing later fails in the same way and resets the mark, so the steps
  // after it are then judged against -1.
  long last = -1;
  for (const std::string& step : order) {
    const long i = firstIndex(step);
    EXPECT_GT(i, last) << step;
    last = i;
  }
  EXPECT_EQ(log.count("clip power_ultimate"), 1u);  // once per hold
  // The order list can see only the first of these spawns, because firstIndex stops at the first
  // match; the second is covered by this count.
  EXPECT_EQ(log.matching("spawn Skill/Player/eff_SkillUltimate").size(), 2u);
  EXPECT_TRUE(gv()->isUltimated);
  EXPECT_FALSE(enemy()->enabled());
  EXPECT_FALSE(heroCollidersOn());
  EXPECT_NEAR(camera(CameraSkillChild::kCutIn)->position().x, cutInX + 16, 0.01f);
  // The clock is slowed before the release so that the later check for 1 proves that the end wrote
  // it. At normal speed that check would pass even if the end did nothing.
  rt.clock().setTimeScale(0.5f);
  releaseSkill(0.1f);
  // Checked before any time runs: the release itself hides the cut-in, without waiting for the
  // end.
  EXPECT_FALSE(camera(CameraSkillChild::kCutIn)->activeSelf());
  EXPECT_FALSE(heroChild(HeroSkillChild::kOrb)->activeSelf());
  runFor(2);
  EXPECT_EQ(timesOf("end 0.1").size(), 1u);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(gv()->isUltimated);
  EXPECT_TRUE(enemy()->enabled());
  EXPECT_FALSE(camera(CameraSkillChild::kBackdrop)->activeSelf());
  EXPECT_TRUE(heroCollidersOn());
  EXPECT_FALSE(heroChild(HeroSkillChild::kFlareA)->activeSelf());
  EXPECT_FALSE(heroChild(HeroSkillChild::kFlareB)->activeSelf());
  EXPECT_FALSE(heroChild(HeroSkillChild::kOrbTransformed)->activeSelf());
  // The cut-in slid back while hidden, ready for the next ultimate.
  EXPECT_NEAR(camera(CameraSkillChild::kCutIn)->position().x, cutInX, 0.01f);
}

// The orb is taken at the release: a transformation that begins or ends
// while it flies changes neither which orb flies nor which one the end
// puts away.
struct FlipCase {
  // Each row gives the state at the release; the test then flips it in mid-flight, so the two rows
  // cover a transformation ending and one beginning.
  const char* name;
  bool transformedAtRelease;
};

class JinsaiFlip : public Casts, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(JinsaiFlip, TheEndPutsAwayTheOrbThatFlew) {
  heroAgainstBrovak(Jinsai);
  const bool transformed = GetParam().transformedAtRelease;
  hero()->isBienhinh = transformed;
  holdSkill(0.1f, 0.4);
  // Far apart, so that the flip lands while the orb is still in the air.
  veld::Vec3 at = hero()->object().position();
  // At the plain orb's 0.008 s a unit, 12 units make a flight of 0.096 s, which leaves room for
  // the two frames that pass before the flip.
  at.x = enemy()->object().position().x - 12;
  hero()->object().setPosition(at);
  releaseSkill(0.1f);
  // Both orbs are picked from the state at the release and kept as pointers, so the checks after
  // the flip still speak of the orb that really flew.
  veld::SceneObject* flew = heroChild(transformed ? HeroSkillChild::kOrbTransformed : HeroSkillChild::kOrb);
  veld::SceneObject* other = heroChild(transformed ? HeroSkillChild::kOrb : HeroSkillChild::kOrbTransformed);
  EXPECT_TRUE(flew->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  frames(2);
  hero()->isBienhinh = !transformed;
  runFor(0.5);
  // Asserted first, because the checks on where the orbs are and whether they show mean something
  // only once the end has run, and it must run exactly once.
  ASSERT_EQ(timesOf("end 0.1").size(), 1u);
  EXPECT_FALSE(flew->activeSelf()) << "the orb that flew stays on at the opponent";
  EXPECT_LT(veld::distance(flew->position().xy(), heroChild(HeroSkillChild::kOrbRest)->position().xy()), 0.05f);
  EXPECT_FALSE(heroChild(HeroSkillChild::kOrbTransformed)->activeSelf());
  EXPECT_FALSE(other->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Transformation, JinsaiFlip,
                         ::testing::Values(FlipCase{"ends_in_flight", true}, FlipCase{"begins_in_flight", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- Brovak's ultimate

TEST_F(Casts, BrovaksUltimateLeavesTheOpponentToTheFightControllersNextFrame) {
  heroAgainstBrovak(Brovak);
  hero()->isBienhinh = true;
  holdSkill(0.3f, 0.3);
  EXPECT_TRUE(gv()->isUltimated);
  // The fixture holds the opponent off; the ultimate switches it off too.
  EXPECT_EQ(log.count("flag opponent off"), 1u);
  EXPECT_FALSE(enemy()->enabled());
  EXPECT_TRUE(camera(CameraSkillChild::kBackdrop)->activeSelf());
  EXPECT_TRUE(heroCollidersOn());  // his own colliders stay on
  // Half speed is a marker here: it must still be 0.5 after the ultimate is over, unlike after
  // Jinsai's, whose end sets the scale to 1.
  rt.clock().setTimeScale(0.5f);
  releaseSkill(0.3f);
  ASSERT_TRUE(runUntil([&] { return !gv()->isUltimated; }, 4));
  EXPECT_FALSE(camera(CameraSkillChild::kBackdrop)->activeSelf());
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);  // the time scale is not his end's
  EXPECT_TRUE(log.matching("flag opponent on").empty());
  releaseRoundClock();  // the fixture held it; its next frame is the one that switches the opponent on
  frames(2);
  EXPECT_TRUE(enemy()->enabled());
}

// ---------------------------------------------------------------- moving target points

struct SweepCase {
  const char* name;
  int hero;
};

// Follows one child of the opponent, the target point, through a transformed skill-3 cast by
// sampling its height between its steps.
class Sweep : public Casts, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(Sweep, TheTargetPointWalksDownAndEndsWhereTheAnchorStartedBoth) {
  heroAgainstBrovak(GetParam().hero);
  hero()->isBienhinh = true;
  holdSkill(0.3f, 0.3);
  releaseSkill(0.3f);
  veld::SceneObject* point = enemy()->object().child(Veldrun::Skills::EnemySkillChild::kOrb);
  // Read right at the release and kept, because the point must finish where the anchor was then,
  // not where it may be by the end of the sweep.
  const veld::Vec2 anchorAtStart = enemy()->object().child(6)->position().xy();
  std::vector<float> heights;
  for (int k = 0; k < 6; ++k) {
    // The first wait is one frame longer, which puts each sample just after a 0.2 s step instead
    // of on its boundary, where the old or the new height could be read.
    runFor(k == 0 ? 0.2 + fight_test::kFrame : 0.2);
    heights.push_back(point->position().y);
  }
  // The point drops one unit per step: 3 - 1.5 = 1.5 at the first sample, 0.5 at the second, down
  // to 3 - 6.5 = -3.5 at the sixth.
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(heights[static_cast<std::size_t>(k)], 3 - (k + 1.5), 1e-3f) << k;
  // While it walks down, x comes from the opponent's posEnemy. The jump to the stored anchor place
  // happens within the 0.3 s run below.
  EXPECT_NEAR(point->position().x, enemy()->posEnemy.x, 1e-3f);
  runFor(0.3);
  EXPECT_LT(veld::distance(point->position().xy(), anchorAtStart), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Transformed, Sweep,
                         ::testing::Values(SweepCase{"harvik", Gorrath}, SweepCase{"threnn", Threnn}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- copies end with their casts

struct LeftoverCase {
  // One cast to be checked for copies left in the scene. The stt field is the skill number as the
  // casts take it: 0.1f for skill 1, 0.2f for skill 2, 0.3f for skill 3.
  const char* name;
  int hero;
  float stt;
  bool transformed;
};

class Leftovers : public Casts, public ::testing::WithParamInterface<LeftoverCase> {};

TEST_P(Leftovers, NoCopyOrAimPointOutlivesItsCastByMoreThanItsLife) {
  const LeftoverCase& c = GetParam();
  heroAgainstBrovak(c.hero);
  hero()->isBienhinh = c.transformed;
  cast(c.stt, 2.0);
  // The time allowed for leftovers is counted from the moment isSKill is down, not from the
  // release, so casts of different lengths get the same allowance.
  ASSERT_TRUE(runUntil([&] { return !hero()->isSKill; }, 5));
  runFor(Veldrun::Skills::kCopyMaxLife + 0.2);
  EXPECT_EQ(countNamed("Skill/Player/"), 0u);
  // The fan's aim points are not named under Skill/Player/, so the count above would miss them.
  EXPECT_EQ(countNamed("AldrakeFanAim"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Casts, Leftovers,
                         ::testing::Values(LeftoverCase{"aldrake_fan", Aldrake, 0.2f, false},
                                           LeftoverCase{"aldrake_fan_transformed", Aldrake, 0.2f, true},
                                           LeftoverCase{"aldrake_beam", Aldrake, 0.1f, false},
                                           LeftoverCase{"ilvane_beam", Ilvane, 0.1f, false},
                                           LeftoverCase{"jinsai_beam", Jinsai, 0.2f, false},
                                           LeftoverCase{"harvik_sweep", Gorrath, 0.3f, true},
                                           LeftoverCase{"threnn_volley", Threnn, 0.3f, false},
                                           LeftoverCase{"morcant_fall", Morcant, 0.3f, true},
                                           LeftoverCase{"raskel_blast", Raskel, 0.3f, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- cancel

TEST_F(Casts, ACancelledChargeTakesRaskelsChargeEffectWithIt) {
  heroAgainstBrovak(Raskel);
  holdSkill(0.2f, 0.5);
  // Asserted before the cancel; without an effect to begin with, the two checks after it would
  // pass for nothing.
  ASSERT_TRUE(skills()->eff);
  EXPECT_EQ(log.count("clip tu2_raskel"), 1u);  // one charge effect per hold
  skills()->CancelCast();
  // The effect is looked for one frame after the cancel, both through the eff reference and by
  // name in the scene.
  frames(1);
  EXPECT_FALSE(skills()->eff);
  EXPECT_EQ(countNamed("Skill/Player/powerUp_skill2"), 0u);
}

TEST_F(Casts, ACancelledOrbFlightRunsNoEnd) {
  heroAgainstBrovak(Jinsai);
  holdSkill(0.1f, 0.3);
  veld::Vec3 at = hero()->object().position();
  // From 12 units away the end would come at about 0.096 + 0.1 = 0.2 s. The one second run after
  // the cancel is therefore long enough to show that it never does.
  at.x = enemy()->object().position().x - 12;
  hero()->object().setPosition(at);
  releaseSkill(0.1f);
  skills()->CancelCast();
  runFor(1);
  EXPECT_TRUE(timesOf("end 0.1").empty());
  // With no end to put the orb away, the cancel has to switch it off itself.
  EXPECT_FALSE(heroChild(HeroSkillChild::kOrb)->activeSelf());
}

// ---------------------------------------------------------------- the first-start tutorial

struct TutorialEnd : SkillScene {
  GameView* v = nullptr;
  void SetUp() override {
    SkillScene::SetUp();
    start();  // a fresh store: the tutorial fight, Jinsai against the first opponent
    v = gv();
    ASSERT_TRUE(v->isTutorial);
    ASSERT_TRUE(runUntil([&] { return v->countTut == 2; }, 6));
    ASSERT_EQ(hero()->character, Veldrun::View::Game::PlayerView::Character::Jinsai);
    log.clear();
  }
  // isSKill is raised by hand because its fall is what marks the end of the cast. If it were still
  // false, the wait would succeed at its first check, before the end had run.
  void castSkillOne() {
    hero()->isSKill = true;
    cast(0.1f, 0.3);
    ASSERT_TRUE(runUntil([&] { return !hero()->isSKill; }, 3));
  }
};

TEST_F(TutorialEnd, TheFirstSkillOneEndOpensTheMeleeStepAndHandsBackNothing) {
  // Switched off beforehand, so that btnDame being usable afterwards can only come from the end of
  // the cast, and btnSkill1 staying off shows that the usual hand-back was skipped.
  v->setEnableButton(false, false, false, false, false, false, false);
  castSkillOne();
  EXPECT_TRUE(log.matching("flag controls on").empty());
  EXPECT_EQ(v->countTut, 8);
  EXPECT_EQ(v->txt_tut->text(), GlobalData::InforTut::tut_Dame);
  EXPECT_FALSE(v->joysticks->activated());
  EXPECT_FALSE(v->btnFreeCoins->interactableSelf());
  EXPECT_FALSE(v->btnRegenHealth->interactableSelf());
  EXPECT_TRUE(v->btnDame->interactableSelf());
  EXPECT_FALSE(v->btnSkill1->interactableSelf());
  // The tutorial must not be stored as finished at this step. A store without the key passes as
  // well as one holding another number; hasKey comes first so that getInt is asked only for a key
  // that exists.
  EXPECT_FALSE(store.hasKey("countTut") && store.getInt("countTut") == 9);
}

TEST_F(TutorialEnd, TheLastSkillOneEndShowsTheCompletionAndPaysItsGoldOnce) {
  v->countTut = 9;
  // Both casts are measured against this one reading. A second payment would show as gold + 46000
  // rather than gold + 23000.
  const std::int32_t gold = store.getInt("keygold");
  castSkillOne();
  veld::SceneObject* pops = v->pn_POPUP.get();
  EXPECT_TRUE(pops->activeSelf());
  EXPECT_TRUE(pops->child(Veldrun::Fight::PopupChild::kTutorialDone)->activeSelf());
  EXPECT_FALSE(v->img_HandTut->activeSelf());
  EXPECT_FALSE(v->txt_tut->object().activeSelf());
  EXPECT_FALSE(v->pn_tutorials->activeSelf());
  EXPECT_EQ(savedInt("countTut"), 9);
  EXPECT_EQ(savedString("isTut"), "false");
  EXPECT_EQ(savedInt("keygold"), gold + 23000);
  EXPECT_EQ(v->txt_gold->text(), std::to_string(gold + 23000));
  // Another skill-1 end at 9 while the fight still runs the tutorial pays nothing more.
  castSkillOne();
  EXPECT_EQ(savedInt("keygold"), gold + 23000);
  EXPECT_EQ(savedString("isTut"), "false");
}

// The transformation's tutorial gold and the completion's are two grants,
// each paid once: one paid already leaves the other to pay.
TEST_F(TutorialEnd, TheCompletionPaysItsOwnGoldOnceWhateverTheTransformationPaid) {
  v->countTut = 9;
  // Marks the transformation's grant as already paid. The completion keeps its own mark,
  // tutCompleteGold, so its 23000 must still arrive.
  store.setInt("tutTransformGold", 1);
  const std::int32_t gold = store.getInt("keygold");
  castSkillOne();
  EXPECT_EQ(savedInt("keygold"), gold + 23000);
  EXPECT_EQ(savedInt("tutCompleteGold"), 1);
  EXPECT_EQ(savedString("isTut"), "false");
  EXPECT_EQ(savedInt("countTut"), 9);
  store.setInt("tutCompleteGold", 1);
  // countTut is still 9, so this cast reaches the same end again; now the completion's mark is set
  // and the gold must not move.
  castSkillOne();
  EXPECT_EQ(savedInt("keygold"), gold + 23000);
}

}  // namespace

namespace {

// Kestrin's fourth-slot step has no end, so no control may select it: the
// dash button dashes and leaves the skill number alone.
TEST_F(Casts, NoControlSelectsKestrinsFourthSlot) {
  heroAgainstBrovak(3);
  // Mana is given so that a lack of it is not the reason why the fourth slot stays unselected.
  hero()->Mana = 100;
  for (const char* b : {"btnSkill4", "btnDame"}) {
    SCOPED_TRACE(b);
    ASSERT_TRUE(tap(b));
    // Both buttons are tried in the same fight, so the first one's action gets time to play out
    // before the next tap.
    runFor(1.5);
    EXPECT_NE(hero()->skillStt, 0.4f);
    EXPECT_EQ(log.count("release Kestrin 0.4"), 0u);
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- flight times of the tween shots

struct FlightCase {
  // One shot and the rule for its flight. A negative flight selects the distance rule, so a fixed
  // time has to be written as zero or more.
  const char* name;
  int hero;
  float stt;
  bool transformed;
  const char* shot;  // the tweened copy
  double flight;     // seconds; < 0: the skill player's own x against the opponent's, × 0.05
};

class ShotFlight : public Casts, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ShotFlight, TakesItsOwnFlightRule) {
  const FlightCase& c = GetParam();
  heroAgainstBrovak(c.hero);
  hero()->isBienhinh = c.transformed;
  // Away from x 0, where the rule would give 0.4 s like the fixed flights.
  at("SkillPlayer_Manager")->setPosition({-6, 0, 0});
  cast(c.stt, 0.3);
  // Long enough for a first shot that leaves a little after the release to have its tween in the
  // log.
  runFor(0.3);
  const double expected =
      c.flight >= 0 ? c.flight
                    : std::abs(at("SkillPlayer_Manager")->position().x - enemy()->object().position().x) * 0.05;
  EXPECT_NEAR(flightOf(std::string("tween Skill/Player/") + c.shot), expected, 0.006);
}

// The rule belongs to the cast, not to the copy. Brovak's transformed volley times
// ultimate_SkillBrovak by distance, while Kestrin's transformed volley sends the same copy in a
// fixed 0.4 s. Untransformed it is the other way round: Brovak's shot is fixed and Kestrin's goes
// by distance.
INSTANTIATE_TEST_SUITE_P(Volleys, ShotFlight,
                         ::testing::Values(FlightCase{"brovak", Brovak, 0.3f, false, "Brovak_Skill3", 0.4},
                                           FlightCase{"brovak_transformed", Brovak, 0.3f, true, "ultimate_SkillBrovak",
                                                      -1},
                                           FlightCase{"ilvane", Ilvane, 0.3f, false, "ILVANE_Skill3", 0.4},
                                           FlightCase{"morcant", Morcant, 0.3f, false, "MORCANT_Skill3", 0.6}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- a fist already out

struct FistCase {
  const char* name;
  int hero;
  const char* clip;
  bool retagged;  // the box already out takes the skill's tag
};

class FistOut : public Casts, public ::testing::WithParamInterface<FistCase> {};

// Puts the left fist out between the hold and the release, as a punch in progress would. The
// release then plays no clip, while the right fist is switched on and tagged as usual. Whether the
// left one changes its tag differs by hero.
TEST_P(FistOut, KeepsItsStateAndTheClipWaitsForTheLeftFist) {
  const FistCase& c = GetParam();
  heroAgainstBrovak(c.hero);
  holdSkill(0.1f, 0.3);
  veld::SceneObject* left = hero()->objCollHandL.get();
  left->setActive(true);
  left->setTag("boxMelee");
  releaseSkill(0.1f);
  EXPECT_EQ(log.count(std::string("clip ") + c.clip), 0u);
  EXPECT_EQ(left->tag(), c.retagged ? "skillPlayer1" : "boxMelee");
  EXPECT_TRUE(hero()->objCollHandR->activeSelf());
  EXPECT_EQ(hero()->objCollHandR->tag(), "skillPlayer1");
}

INSTANTIATE_TEST_SUITE_P(Fists, FistOut,
                         ::testing::Values(FistCase{"pellow", 7, "skill1_pellow", true},
                                           FistCase{"raskel", Raskel, "audio_Raskelskill1", false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

// ---------------------------------------------------------------- where each copy is made

struct PlaceCase {
  // One row per copy: when it is made and a function that finds its expected place. A function is
  // used instead of fixed numbers because hands, bones and fighters move during the cast.
  const char* name;
  int hero;
  float stt;
  double at;          // seconds after the release step
  const char* field;  // the copy's template
  // Where the row puts it, read from the scene at that moment.
  veld::Vec2 (*where)(const Casts&);
  // Rows that leave this out get the default. The check adds another 0.05, so x may be off by 0.10
  // in most rows and by 3.05 for Morcant's fall, while y stays at 0.05 for each row.
  float slackX = 0.05f;  // Morcant's shots start anywhere within 3 of the opponent's x
};

veld::Vec2 handLeft(const Casts& s) { return s.hero()->objHandLeft->position().xy(); }
veld::Vec2 handRight(const Casts& s) { return s.hero()->objHandRight->position().xy(); }
veld::Vec2 eyes(const Casts& s) { return s.hero()->boneEyes->position().xy(); }
// Child 6 of the opponent is the same anchor that the moving target points end on.
veld::Vec2 anchor(const Casts& s) { return s.enemy()->object().child(6)->position().xy(); }
veld::Vec2 aboveAnchor(const Casts& s) { return anchor(s) + veld::Vec2{0, 7}; }
// The height is fixed, whatever the opponent's own y; only x follows it.
veld::Vec2 underFoe(const Casts& s) { return {s.enemy()->object().position().x, -4.07f}; }
// Measured from the opponent's own position, unlike aboveAnchor, which adds the same 7 units to
// the anchor.
veld::Vec2 aboveFoe(const Casts& s) { return s.enemy()->object().position().xy() + veld::Vec2{0, 7}; }
veld::Vec2 heroChild2(const Casts& s) { return s.hero()->object().child(2)->position().xy(); }
veld::Vec2 heroChild8(const Casts& s) { return s.hero()->object().child(8)->position().xy(); }
veld::Vec2 heroChild1(const Casts& s) { return s.hero()->object().child(1)->position().xy(); }
veld::Vec2 muzzle(const Casts& s) { return s.hero()->boneDao->child(2)->position().xy(); }
veld::Vec2 jinsaiHand(const Casts& s) { return s.hero()->objHandLeft->child(1)->position().xy(); }

class Placed : public Casts, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placed, TheCopyIsMadeWhereItsRowSays) {
  const PlaceCase& c = GetParam();
  heroAgainstBrovak(c.hero);
  holdSkill(c.stt, 0.3);
  releaseSkill(c.stt);
  // Copies due at 0 are made within the release itself, so no frame may run before their place is
  // read, or the bones could already have moved on.
  if (c.at > 0) runFor(c.at);
  const veld::Vec2 want = c.where(*this);
  // The trailing space closes the template's name, so a template whose name merely begins with
  // this one does not match.
  const std::string prefix = std::string("spawn Skill/Player/") + c.field + " ";
  const auto spawns = log.matching(prefix);
  ASSERT_FALSE(spawns.empty()) << prefix;
  const std::string& d = spawns.front().detail;
  // The detail is "x,y": "1.50,-4.07" splits at the comma into 1.50 and -4.07. The first spawn is
  // the one used, since later copies of a volley leave at other moments.
  const veld::Vec2 got{std::stof(d.substr(0, d.find(','))), std::stof(d.substr(d.find(',') + 1))};
  EXPECT_NEAR(got.x, want.x, c.slackX + 0.05f);
  EXPECT_NEAR(got.y, want.y, 0.05f);
}

// The time in a row must be the moment the copy is made, because the expected place is read then.
// Raskel's skill 3 has two rows, as its blast and its bolt are separate copies made at the same
// child and time.
INSTANTIATE_TEST_SUITE_P(
    Copies, Placed,
    ::testing::Values(PlaceCase{"brovak_bolt", Brovak, 0.1f, 0, "Brovak_Skill1", handLeft},
                      PlaceCase{"pellow_volley", 7, 0.3f, 0.2, "PELLOW_Skill2", handRight},
                      PlaceCase{"harvik_bolt_on_the_anchor", Gorrath, 0.1f, 0.2, "HARVIK_Skill1", anchor},
                      PlaceCase{"harvik_fall_seven_above", Gorrath, 0.2f, 0.2, "HARVIK_Skill2", aboveAnchor},
                      PlaceCase{"harvik_volley_from_the_muzzle", Gorrath, 0.3f, 0.2, "HARVIK_Skill3", muzzle},
                      PlaceCase{"aldrake_beam_at_the_eyes", Aldrake, 0.1f, 0, "ALDRAKE_Skill1", eyes},
                      PlaceCase{"aldrake_fan_from_child_1", Aldrake, 0.2f, 0, "ALDRAKE_Skill2", heroChild1},
                      PlaceCase{"aldrake_blast_on_the_ground", Aldrake, 0.3f, 0, "ALDRAKE_Skill3", underFoe},
                      PlaceCase{"morcant_bolt", Morcant, 0.2f, 0, "MORCANT_Skill2", handLeft},
                      PlaceCase{"morcant_fall_above_the_foe", Morcant, 0.3f, 0, "MORCANT_Skill3", aboveFoe, 3.0f},
                      PlaceCase{"jinsai_beam_at_the_hand_effect", Jinsai, 0.2f, 0, "JINSAI_Skill2", jinsaiHand},
                      PlaceCase{"ilvane_beam", Ilvane, 0.1f, 0, "ILVANE_Skill1", handLeft},
                      PlaceCase{"ilvane_strike_on_the_anchor", Ilvane, 0.2f, 0, "ILVANE_Skill2", anchor},
                      PlaceCase{"threnn_bolt", Threnn, 0.2f, 0.2, "THRENN_SKill2", handLeft},
                      PlaceCase{"raskel_bolt_at_child_2", Raskel, 0.2f, 0, "RASKEL_Skill2", heroChild2},
                      PlaceCase{"raskel_blast_at_child_8", Raskel, 0.3f, 0.1, "eff_Boom", heroChild8},
                      PlaceCase{"raskel_blast_bolt_at_child_8", Raskel, 0.3f, 0.1, "RASKEL_Skill3", heroChild8}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
