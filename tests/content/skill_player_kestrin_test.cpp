// Kestrin's casts on the player's side in the real fight scene, each checked
// against its timeline: the wind-up's glows and clips, the release, the hit
// proxy or the shots, the hit that reaches the opponent, and the common end
// handing the controls back; the ultimate while transformed, and the cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/skills/skill_children.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::HitProbe;
using skill_test::SkillScene;
using Veldrun::Skills::CameraSkillChild;
using Veldrun::Skills::kCopyEndMargin;
using Veldrun::View::Game::GameView;

struct KestrinCasts : SkillScene {
  void SetUp() override {
    SkillScene::SetUp();
    kestrinAgainstBrovak();
  }
  veld::SceneObject* backdrop() const { return gv()->cameraMain->child(CameraSkillChild::kBackdrop); }
  bool heroCollidersOn() const {
    for (auto* c : hero()->object().getComponents<veld::CircleCollider>())
      if (!c->enabled()) return false;
    return true;
  }
  // The seven controls, as the release leaves them (off) and the end hands them back.
  std::vector<veld::Button*> controls() const {
    GameView* g = gv();
    return {g->btnSkill1.get(), g->btnSkill2.get(),    g->btnSkill3.get(), g->btnSkill4.get(),
            g->btnvanC.get(),   g->btnMetaHuman.get(), g->btnDame.get()};
  }
  // The end steps of the hero's casts (the opponent's, once it is let go, name their hero).
  std::vector<Veldrun::Skills::CastRecord> heroEnds() const {
    std::vector<Veldrun::Skills::CastRecord> out;
    for (const auto& r : log.of(Veldrun::Skills::CastEvent::End))
      if (r.what.empty()) out.push_back(r);
    return out;
  }
  void controlsOff() { gv()->setEnableButton(false, false, false, false, false, false, false); }
  // What the end step always hands back, at `at` seconds after the release.
  void expectHandBack(double at) {
    for (veld::Button* b : controls()) EXPECT_TRUE(b && b->interactableSelf()) << (b ? b->object().name() : "none");
    EXPECT_TRUE(recordedAt("flag controls on", at));
    EXPECT_TRUE(recordedAt("flag countCheckPower 0", at));
    EXPECT_TRUE(recordedAt("flag anim isSkill false", at));
    EXPECT_TRUE(recordedAt("flag isSKill false", at));
    EXPECT_FALSE(hero()->isSKill);
    EXPECT_EQ(gv()->countCheckPower, 0);
  }
};

TEST_F(KestrinCasts, BeamLandsThroughTheProxyAndEndsAtOnePointOne) {
  auto& probe = enemy()->object().addComponent<HitProbe>();
  controlsOff();
  cast(0.1f, 1.0);
  EXPECT_EQ(log.count("glow HandLeft#1 on"), 1u);  // once, however many frames the hold lasted
  EXPECT_EQ(log.count("clip tuVosh"), 1u);
  EXPECT_TRUE(recordedAt("arc Skill/Player/objSkill1 Skill/Player/objSkill1>HitAnchor", 0));
  EXPECT_TRUE(recordedAt("clip skillVosh", 0));
  EXPECT_TRUE(recordedAt("life Skill/Player/eff_HandSkill 1.40", 0));
  runFor(1.2);
  EXPECT_TRUE(recordedAt("proxy SetCollider skillPlayer1 on HitAnchor", 0.2));
  ASSERT_FALSE(probe.tags.empty());
  EXPECT_EQ(probe.tags.front(), "skillPlayer1");
  EXPECT_TRUE(recordedAt("end 0.1", 1.1));
  EXPECT_TRUE(recordedAt("proxy SetCollider back", 1.1));
  expectHandBack(1.1);
  EXPECT_EQ(at("SetCollider")->position().xy(), veld::Vec2(-2.67f, 6.38f));
  // The gauge took the hand glow off 0.6 s after the button was let go.
  EXPECT_FALSE(hero()->objHandLeft->child(1)->activeSelf());
  // The beam's copies go with the cast.
  runFor(kCopyEndMargin + 0.35);
  EXPECT_EQ(countNamed("Skill/"), 0u);
}

TEST_F(KestrinCasts, DropFallsFromAboveTheAimedPoint) {
  controlsOff();
  cast(0.2f, 0.7);
  EXPECT_EQ(log.count("glow Chest#3 on"), 1u);
  EXPECT_EQ(log.count("clip tuskill2_kestrin"), 1u);
  const float x = hero()->posSkillX - 0.5f, y = hero()->posSkillY + 8;
  runFor(1.0);
  char spawn[96];
  std::snprintf(spawn, sizeof spawn, "spawn Skill/Player/objSkill2 %.2f,%.2f", static_cast<double>(x),
                static_cast<double>(y));
  EXPECT_TRUE(recordedAt(spawn, 0.2));
  EXPECT_TRUE(recordedAt("clip kestrin_skill2", 0.2));
  EXPECT_TRUE(recordedAt("glow Chest#3 off", 0.2));
  EXPECT_TRUE(recordedAt("end 0.2", 0.8));
  expectHandBack(0.8);
}

// A hold of `hold` seconds lights `ticks` segments; the volley fires `shots`.
struct VolleyCase {
  const char* name;
  double hold;
  bool transformed;
  int shots;
};

class KestrinVolley : public KestrinCasts, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(KestrinVolley, FiresItsShotsTwoTenthsApartThenEndsAsAnUltimate) {
  const VolleyCase c = GetParam();
  hero()->isBienhinh = c.transformed;
  // Every shot lands: an opponent that outlives them all is there for the end to switch back on.
  enemy()->Heath = enemy()->healthDefault = 1e6f;
  rt.clock().setTimeScale(0.5f);  // a slowed clock that the volley's end sets back to 1
  holdSkill(0.3f, c.hold);
  EXPECT_EQ(gv()->isUltimated, c.transformed);
  // The fixture holds the opponent off; only the ultimate switches it off (and on again at its end).
  EXPECT_EQ(log.count("flag opponent off"), c.transformed ? 1u : 0u);
  EXPECT_FALSE(enemy()->enabled());
  EXPECT_EQ(backdrop()->activeSelf(), c.transformed);
  EXPECT_EQ(heroCollidersOn(), !c.transformed);
  EXPECT_EQ(log.count("clip tuskill3_kestrin"), 1u);
  controlsOff();
  releaseSkill(0.3f);
  const float foeX = enemy()->object().position().x;  // where it stands while the shots leave
  const std::string shot = c.transformed ? "Skill/Player/ultimate_SkillBrovak" : "Skill/Player/objSkill3";
  runFor((0.2 * c.shots + 0.3) / 0.5 + 0.2);
  const std::vector<double> shots = timesOf("life " + shot + " 0.80");
  ASSERT_EQ(shots.size(), static_cast<std::size_t>(c.shots));
  for (int i = 0; i < c.shots; ++i) EXPECT_NEAR(shots[i], 0.2 * i, 1.5 * fight_test::kFrame) << "shot " << i;
  EXPECT_EQ(skills()->countTimePower, c.shots);
  // Flight: the skill player's own x against the opponent's, 0.05 s a unit; 0.4 s transformed.
  const float flight = c.transformed ? 0.4f : std::abs(at("SkillPlayer_Manager")->position().x - foeX) * 0.05f;
  const auto tweens = log.matching("tween " + shot);
  ASSERT_FALSE(tweens.empty());
  const std::string& d = tweens.front().detail;
  EXPECT_NEAR(std::stof(d.substr(d.find(" in ") + 4)), flight, 0.006f);
  const double end = 0.2 * c.shots + 0.2;
  EXPECT_TRUE(recordedAt("end 0.3", end));
  EXPECT_TRUE(recordedAt("timescale 1", end));
  expectHandBack(end);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(gv()->isUltimated);
  EXPECT_TRUE(recordedAt("flag opponent on", end));
  EXPECT_TRUE(enemy()->enabled());
  EXPECT_FALSE(backdrop()->activeSelf());
  EXPECT_TRUE(heroCollidersOn());
  EXPECT_FALSE(hero()->objHandLeft->child(0)->activeSelf());
  EXPECT_FALSE(hero()->objHandRight->child(0)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Gauge, KestrinVolley,
    ::testing::Values(VolleyCase{"tap", 0.1, false, 2}, VolleyCase{"tap_transformed", 0.1, true, 6},
                      VolleyCase{"three_ticks", 1.5, false, 2}, VolleyCase{"four_ticks", 2.0, false, 3},
                      VolleyCase{"all_twelve", 7.0, false, 11}, VolleyCase{"all_twelve_transformed", 7.0, true, 15}),
    [](const ::testing::TestParamInfo<VolleyCase>& row) { return std::string(row.param.name); });

TEST_F(KestrinCasts, GaugeLightsASegmentPerTickAndTheReleaseClearsThem) {
  holdSkill(0.1f, 3.0);
  // Ticks at 0, 0.6+, 1.2+, ...: five in three seconds.
  const auto lit = [&] {
    int n = 0;
    for (std::size_t i = 0; i < 12; ++i)
      n += marker()->child(0)->child(i)->getComponent<veld::SpriteRenderer>()->sprite() == hero()->sprOn;
    return n;
  };
  EXPECT_EQ(lit(), 5);
  EXPECT_EQ(skills()->countTimePower, 4);
  releaseSkill(0.1f);
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(skills()->countTimePower, 4);  // kept until the next hold writes it
}

TEST_F(KestrinCasts, FourthSlotSlidesTheHeroAndStartsNoEnd) {
  const float x = hero()->object().position().x;
  hero()->skillStt = 0.4f;
  t0 = now();
  skills()->Skill(0, "0.4");
  runFor(2.2);
  EXPECT_NEAR(hero()->object().position().x, x + 12, 0.01f);
  EXPECT_TRUE(log.matching("end").empty());
}

TEST_F(KestrinCasts, ANumberThatIsNoneOfTheFourSelectsNothing) {
  holdSkill(0.5f, 1.0);
  skills()->Skill(0, "0.5");
  runFor(2);
  for (const auto& r : log.records())
    EXPECT_TRUE(r.kind == Veldrun::Skills::CastEvent::WindUp || r.kind == Veldrun::Skills::CastEvent::Release ||
                r.text().rfind("flag segment", 0) == 0)
        << r.text();
}

// A transformed skill-3 hold raises the ultimate; a hit or a refused release
// ends the hold without a release, and the cancel must clear it.
TEST_F(KestrinCasts, CancelClearsTheUltimateWithoutTouchingTheTimeScale) {
  hero()->isBienhinh = true;
  holdSkill(0.3f, 0.5);
  ASSERT_TRUE(gv()->isUltimated);
  rt.clock().setTimeScale(0.5f);  // the knockout's slow motion, say
  hero()->isSKill = true;
  skills()->CancelCast();
  EXPECT_FALSE(gv()->isUltimated);
  EXPECT_TRUE(enemy()->enabled());
  EXPECT_FALSE(backdrop()->activeSelf());
  EXPECT_TRUE(heroCollidersOn());
  EXPECT_FALSE(hero()->objHandLeft->child(0)->activeSelf());
  EXPECT_FALSE(hero()->objHandRight->child(0)->activeSelf());
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  EXPECT_FALSE(hero()->isSKill);
  EXPECT_EQ(gv()->countCheckPower, 0);
  // The round clock runs again, and nothing of the cast follows.
  releaseRoundClock();
  const int round = gv()->roundTime;
  runFor(4);
  EXPECT_LT(gv()->roundTime, round);
  EXPECT_TRUE(heroEnds().empty());
}

TEST_F(KestrinCasts, CancelStopsTheStepsOfAReleasedCast) {
  cast(0.1f, 0.3);
  skills()->CancelCast();
  runFor(1.5);
  EXPECT_TRUE(timesOf("proxy SetCollider skillPlayer1 on HitAnchor").empty());
  EXPECT_TRUE(log.matching("end").empty());
  EXPECT_EQ(at("SetCollider")->position().xy(), veld::Vec2(-2.67f, 6.38f));
}

}  // namespace
