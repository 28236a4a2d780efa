// The casting frame below the heroes' routines: the skill number and the
// hero orders, the volley size rule, and the steps the routines are written
// in, on a bare runtime: a missing template or target is logged once and
// skipped, every copy ends, a shot's completion outlives its copy, and the
// proxy keeps the place it had at its last placement.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/travel_to_target.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_steps.h"
#include "game/skills/skill_vocabulary.h"

namespace {

using namespace Veldrun::Skills;
constexpr float kStep = 1.0f / 60;

TEST(SkillNumber, OnlyTheFourSinglePrecisionValuesSelectASlot) {
  EXPECT_EQ(SlotOf(0.1f), 1);
  // The double 0.3 narrowed to float is the same value as 0.3f, so it still matches.
  EXPECT_EQ(SlotOf(static_cast<float>(0.3)), 3);
  EXPECT_EQ(SlotOf(0.4f), 4);
  // The comparison has no tolerance: 0.3f + 1e-7f is only a few float steps away from 0.3f and
  // already selects nothing.
  for (float other : {0.0f, 0.5f, 0.8f, 0.3f + 1e-7f, 0.25f}) EXPECT_EQ(SlotOf(other), 0) << other;
  EXPECT_EQ(SlotOf(std::string_view("0.2")), 2);
  // Text is matched character by character, not parsed: "0.20" is the same number as "0.2" but
  // selects no slot.
  for (const char* other : {"0,2", "0.20", " 0.2", ".2", "0.8", ""})
    EXPECT_EQ(SlotOf(std::string_view(other)), 0) << other;
  EXPECT_EQ(SkillText(0.5f), "");
}

TEST(SkillNumber, TextHasAPointInACommaLocale) {
  const char* comma = nullptr;
  // setlocale returns null and changes nothing when a locale is not installed, so the first
  // available one is taken. If none is, the loop below still checks the text, only without a
  // decimal comma in force.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_ALL, name)) {
      comma = name;
      break;
    }
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_EQ(SkillText(NumberOfSlot(slot)), std::string("0.") + std::to_string(slot)) << (comma ? comma : "C");
  // The locale belongs to the whole process, so it is set back before other tests format or parse
  // numbers.
  std::setlocale(LC_ALL, "C");
}

TEST(HeroOrders, TheThreeNumberingsMapByHero) {
  // Fighter and opponent order by hero id 0..9.
  constexpr std::array<int, 10> fighter{6, 1, 7, 0, 9, 5, 4, 2, 3, 8};
  // Each array holds 0 to 9 once, which is what lets an order be turned back into its hero. Hero 0
  // is 6 as a fighter and 4 as an opponent, so the two numberings must not be mixed.
  constexpr std::array<int, 10> opponent{4, 0, 8, 1, 7, 9, 5, 3, 2, 6};
  for (int id = 0; id < 10; ++id) {
    EXPECT_EQ(FighterOrderOfHero(id), fighter[static_cast<std::size_t>(id)]) << id;
    EXPECT_EQ(OpponentOrderOfHero(id), opponent[static_cast<std::size_t>(id)]) << id;
    EXPECT_EQ(HeroOfFighterOrder(FighterOrderOfHero(id)), id);
    EXPECT_EQ(HeroOfOpponentOrder(OpponentOrderOfHero(id)), id);
  }
  EXPECT_EQ(FighterOrderOfHero(10), -1);
  EXPECT_EQ(kHeroOrders[8].skillWord, "Harvik");  // Gorrath plays Harvik's set
  EXPECT_TRUE(IsUltimate(0, 3) && IsUltimate(1, 3) && IsUltimate(6, 1));
  EXPECT_FALSE(IsUltimate(2, 3) || IsUltimate(0, 1) || IsUltimate(4, 2));
}

TEST(VolleySize, ZeroOrOneRiseToTheFloorAndTheResultIsWrittenBack) {
  struct Case {
    int gauge, floor, shots;
  };
  // This is not a plain maximum: 0 and 1 become the floor, but a gauge of 2 under a floor of 3
  // stays 2.
  for (const Case c : {Case{0, 2, 2}, Case{1, 2, 2}, Case{2, 2, 2}, Case{7, 2, 7}, Case{0, 3, 3}, Case{1, 3, 3},
                       Case{2, 3, 2}, Case{11, 3, 11}}) {
    // VolleySize writes its result into this argument, so it gets a copy that can change.
    int count = c.gauge;
    EXPECT_EQ(SkillSteps::VolleySize(count, c.floor), c.shots) << c.gauge << "/" << c.floor;
    EXPECT_EQ(count, c.shots);
  }
}

// A skill player stand-in that owns the steps, on a bare runtime.
class Owner : public veld::Component {};

struct Steps : ::testing::Test {
  veld::Runtime rt;
  veld::log::Capture lines;
  CastRecorder log;
  Owner* owner = nullptr;
  // Declared after the runtime and so destroyed before it; the steps hold on to an owner that
  // lives in that runtime.
  std::unique_ptr<SkillSteps> steps;
  Steps() {
    owner = &rt.createObject("SkillPlayer").addComponent<Owner>();
    steps = std::make_unique<SkillSteps>(*owner, "TestSkills");
    InstallCastRecorder(&log);
    // Bolt flies 6 units a second for at most 2 s. Spark below has no component of its own, so it
    // stays where it is spawned unless a step moves it.
    rt.registerTemplate("Bolt", [](veld::Runtime&) {
      auto o = std::make_unique<veld::SceneObject>("Bolt");
      auto& t = o->addComponent<veld::TravelToTarget>();
      t.setSpeed(6);
      t.setMaxLife(2);
      return o;
    });
    rt.registerTemplate("Spark", [](veld::Runtime&) { return std::make_unique<veld::SceneObject>("Spark"); });
  }
  // The body of a destructor runs before the members go, so the recorder is unhooked while it
  // still exists and the teardown of the runtime cannot reach it.
  ~Steps() override { InstallCastRecorder(nullptr); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
  std::size_t warnings(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& l : lines.lines())
      if (l.level == veld::log::Level::Warning && l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(Steps, AMissingTemplateIsLoggedOnceAndSkipped) {
  EXPECT_EQ(steps->Spawn("Nothing", {0, 0}), nullptr);
  // Same name as the call before, through another step: the two together may log one warning. The
  // empty name counts as a name of its own and gets its own line.
  EXPECT_EQ(steps->SpawnHoming("Nothing", {0, 0}, nullptr), nullptr);
  EXPECT_EQ(steps->Spawn("", {0, 0}), nullptr);
  EXPECT_EQ(warnings("template 'Nothing'"), 1u);
  EXPECT_EQ(warnings("template ''"), 1u);
  steps->GlowOn(nullptr, 0);
  steps->GlowOff(nullptr, 0);
  steps->ArmLimb(nullptr, "skillPlayer1");
  veld::Vec2 saved{9, 9};
  // There is no such proxy, so the call fails and must leave the saved place as it was.
  EXPECT_FALSE(steps->PlaceProxy("SetCollider", "skillPlayer1", nullptr, saved, true));
  EXPECT_EQ(saved, veld::Vec2(9, 9));
  frames(2);
  // The recorder and the log are compared with each other: every "is missing" warning needs one
  // Missing event, the null glow and limb calls included.
  EXPECT_EQ(log.of(CastEvent::Missing).size(), warnings("is missing"));
}

TEST_F(Steps, EveryCopyEndsAtTheLatestAfterTheMaximumLife) {
  // A handle turns false once its object is destroyed, where a plain pointer would dangle.
  veld::Handle<veld::SceneObject> spark(steps->Spawn("Spark", {1, 2}));
  veld::Handle<veld::SceneObject> timed(steps->Spawn("Spark", {1, 2}, 0.5f));
  ASSERT_TRUE(spark && timed);
  EXPECT_EQ(spark->position(), veld::Vec3(1, 2, 0));
  frames(32);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(spark);
  // The 32 frames already run come on top of the full maximum life, so the check does not hang on
  // the exact last frame.
  frames(static_cast<int>(kCopyMaxLife * 60));
  EXPECT_FALSE(spark);
}

TEST_F(Steps, AHomingCopyWithoutATargetFliesStraightAndEndsByItsLife) {
  veld::Handle<veld::SceneObject> bolt(steps->SpawnHoming("Bolt", {0, 0}, nullptr));
  ASSERT_TRUE(bolt);
  EXPECT_EQ(warnings("target of 'Bolt'"), 1u);
  frames(30);
  // 30 frames are 0.5 s, and 6 x 0.5 = 3 units. The tolerance is just above one frame of travel,
  // 0.1. With 95 more frames the flight reaches about 2.08 s, past its life of 2 s.
  EXPECT_NEAR(bolt->position().x, 3, 0.11f);
  frames(95);
  EXPECT_FALSE(bolt);
}

TEST_F(Steps, AShotsCompletionRunsWhenItsCopyWasDestroyedFirst) {
  veld::SceneObject* shot = steps->Spawn("Spark", {0, 0}, 0.2f);
  int done = 0;
  // The copy lives 0.2 s, about 12 frames, and the tween takes 0.5 s, about 30. At frame 20 the
  // copy is gone and the completion still waits; by frame 32 it has run, exactly once.
  steps->TweenShot(shot, {5, 0, 0}, 0.5f, veld::Ease::Linear, [&] { ++done; });
  frames(20);
  EXPECT_EQ(done, 0);
  frames(12);
  EXPECT_EQ(done, 1);
  for (const auto& l : lines.lines()) EXPECT_NE(l.level, veld::log::Level::Error) << l.text;
}

TEST_F(Steps, TheProxySavesThePlaceItHadAtEachPlacement) {
  veld::SceneObject& proxy = rt.createObject("SetColliderEnemy");
  proxy.setPosition({1.38f, 6.13f, 0});
  auto& circle = proxy.addComponent<veld::CircleCollider>(0.6f);
  circle.setEnabled(false);
  veld::SceneObject& anchor = rt.createObject("HitAnchor");
  anchor.setPosition({3, 1.45f, 0});
  veld::Vec2 saved;
  // The old place has to be read before the proxy moves, or the anchor's place would be saved
  // instead.
  ASSERT_TRUE(steps->PlaceProxy("SetColliderEnemy", "skillBoss1", &anchor, saved, /*enableCollider=*/false));
  EXPECT_EQ(saved, veld::Vec2(1.38f, 6.13f));
  EXPECT_EQ(proxy.tag(), "skillBoss1");
  EXPECT_EQ(proxy.position(), anchor.position());
  EXPECT_FALSE(circle.enabled());
  // Placed again while still on the hero: the anchor's place is what it goes back to.
  ASSERT_TRUE(steps->PlaceProxy("SetColliderEnemy", "skillBoss2", &anchor, saved, /*enableCollider=*/true));
  EXPECT_TRUE(circle.enabled());
  steps->ReturnProxy("SetColliderEnemy", saved);
  EXPECT_EQ(proxy.position(), veld::Vec3(3, 1.45f, 0));
  EXPECT_EQ(proxy.tag(), "skillBoss2");  // the tag stays the last one set
}

TEST_F(Steps, ALimbArmedAgainIsSwitchedOnEvenAfterTheJudgeSwitchedItsColliderOff) {
  veld::SceneObject& box = rt.createObject("BoxHandL");
  auto& c = box.addComponent<veld::CircleCollider>(0.35f);
  box.setActive(false);
  steps->ArmLimb(&box, "skillPlayer1");
  EXPECT_TRUE(box.activeSelf());
  c.setEnabled(false);  // the struck side's rule after a hit
  steps->ArmLimb(&box, "skillPlayer2");
  // The box was still active and only the collider's own flag was off, so arming must set that
  // flag too and not just activate the object.
  EXPECT_TRUE(c.enabled());
  EXPECT_EQ(box.tag(), "skillPlayer2");
  steps->DisarmLimb(&box, "boxMelee");
  EXPECT_FALSE(box.activeSelf());
  EXPECT_EQ(box.tag(), "boxMelee");
}

TEST_F(Steps, GlowOnceActsOnlyWhileTheGlowIsOff) {
  veld::SceneObject& hand = rt.createObject("HandLeft");
  hand.createChild("Glow").setActive(false);
  EXPECT_TRUE(steps->GlowOnce(&hand, 0));
  // Only the call that lights the glow returns true, so a routine can repeat it every frame: 31
  // calls leave one record.
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(steps->GlowOnce(&hand, 0));
  EXPECT_EQ(log.count("glow HandLeft#0 on"), 1u);
  steps->GlowOff(&hand, 0);
  // Switching off a glow that is already dark records nothing.
  steps->GlowOff(&hand, 0);
  EXPECT_EQ(log.count("glow HandLeft#0 off"), 1u);
}

}  // namespace
