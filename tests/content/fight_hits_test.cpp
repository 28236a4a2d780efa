// The hit rules on the real fight scene: tagged colliders land through the
// physics on both fighters, with the damage formulas of both sides, the
// reactions in their order, the camera shake, the hit-effect copies with
// their lives, dashes that turn into melee or stop at a wall, the contacts
// that leave, a fight in which both fighters fall, and hits whose objects
// are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/gameplay/fighter_rig.h"
#include "engine/anim/animator.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/fight/fight_children.h"
#include "tests/common/named_cases.h"
#include "tests/content/opponent_timeline.h"

namespace {

using veld::test::PrintTo;
using Anim = PlayerConstant::NameAnimation;
using AI = EnemyView::AIState;
using opponent_test::OpponentFight;
using Veldrun::Fight::EnemyChild;
using Veldrun::Fight::HeroChild;
using FX = content::gameplay::FightEffects;

// Far above both fighters, so a parked striker touches neither.
constexpr veld::Vec3 kAway{0, 40, 0};

// Common ground for the hit tests: held() freezes the opponent, striker() makes a tagged trigger,
// land() and leave() move it on and off a fighter, and copies() counts effect objects in the
// scene.
struct Hits : OpponentFight {
  // A fight whose opponent stands still (its loop held by the tutorial flag;
  // contacts still reach it), hero and opponent 4 apart.
  void held(int opponent = 1, int heroId = 0) {
    storyBattle(opponent, heroId);
    // This flag holds the opponent's loop and leaves damage alone; the fixed tutorial damage hangs
    // on the stored isTut key, which some tests set separately.
    gv()->isTutorial = true;
    place(hero()->object(), -2, -2.1f);
    place(enemy()->object(), 2, -2.1f);
    frames(2);
  }
  // A striking trigger of a tag, on a moving body, parked out of the way.
  veld::SceneObject& striker(const std::string& tag, const std::string& name = "Striker") {
    veld::SceneObject& s = rt.createObject(name);
    s.setTag(tag);
    // Parked before the collider is added, so it makes no contact at the place where it was
    // created.
    s.setPosition(kAway);
    s.addComponent<veld::Body>(veld::BodyType::Kinematic);
    s.addComponent<veld::CircleCollider>().setTrigger(true);
    s.getComponent<veld::CircleCollider>()->setRadius(0.4f);
    return s;
  }
  // Onto a fighter's body, for the physics steps that deliver the contact.
  void land(veld::SceneObject& s, const veld::SceneObject& fighter) {
    // The contact is aimed 1.25 above the fighter's position, at its body. The x is the fighter's
    // own, so this works wherever the fighter stands.
    const veld::Vec3 p = fighter.position();
    s.setPosition({p.x, p.y + 1.25f, 0});
    frames(3);
  }
  // Leaving matters as much as landing: the end of a melee contact is what ends the reaction on
  // both fighters, and a new hit needs a new contact.
  void leave(veld::SceneObject& s) {
    s.setPosition(kAway);
    frames(3);
  }
  int copies(const std::string& name) {
    int n = 0;
    rt.forEachObject(false, [&](veld::SceneObject& o) {
      // Counts root objects only, so an effect of the same name that sits under a parent is left
      // out. Tests compare against a count taken before the hit.
      if (o.name() == name && !o.parent()) ++n;
      return true;
    });
    return n;
  }
  // Every clip asked of the sound backend so far, in order.
  static std::vector<std::string> played() {
    std::vector<std::string> out;
    // With another backend than the recording one the list stays empty.
    if (auto* rec = dynamic_cast<veld::RecordingAudioBackend*>(&veld::audioBackend()))
      for (const veld::AudioEvent& ev : rec->events())
        if (ev.kind == veld::AudioEvent::Kind::Play) out.push_back(ev.clip);
    return out;
  }
  std::string clipOf(const char* holder) {
    auto* src = at(holder)->getComponent<veld::SoundSource>();
    // Gives the clip the source holds now. When two sounds go to one source in a frame, the
    // earlier is lost here; played() still has it.
    return src ? src->clip() : "";
  }
  // A missing label gives a text that no expected value matches, so the check fails instead of
  // crashing.
  static std::string label(const veld::Handle<veld::Text>& t) { return t ? t->text() : "<none>"; }
};

// ---------------------------------------------------------------- damage the opponent takes

struct SkillDamageCase {
  const char* name;
  const char* tag;
  // Charge ticks counted while the skill button was held.
  int countSkill;
  bool transformMode, skin, tutorial;
  float damage;
};

class OpponentSkillDamage : public Hits, public ::testing::WithParamInterface<SkillDamageCase> {};

// The hero's skills deal 10 with a spell stat of 50: l = 10 + 50 x 2 x 10 / 100 = 20.
TEST_P(OpponentSkillDamage, FollowsTheHerosStatsChargeAndTransformation) {
  // From l = 20 the cases for skill 1 fit 16 plus 4 a tick: 0 ticks give 16, 1 gives 20, 3 give
  // 28. Skill 3 moves less, from 19.6 to 21.6 over five ticks.
  const SkillDamageCase& c = GetParam();
  held();
  auto* h = hero();
  // The three skills get the same base damage, so a difference between the cases comes from the
  // tag, the charge or the transformation.
  h->dameSkill1 = h->dameSkill2 = h->dameSkill3 = 10;
  h->Spell = 50;
  h->isBienhinh = c.skin;
  gv()->countSkill = c.countSkill;
  gv()->onClickedTransform = c.transformMode;
  if (c.tutorial) store.setString(GlobalData::KEYDATA::isTut, "true");
  EnemyView* e = enemy();
  // Set by hand after the fight has started, so the expected remainders do not depend on the
  // opponent's own health.
  e->Heath = 250;
  veld::SceneObject& s = striker(c.tag);
  land(s, e->object());
  EXPECT_NEAR(e->Heath, 250 - c.damage, 1e-3);
  // The label cuts the fraction: 250 - 19.6 = 230.4 shows as "230".
  EXPECT_EQ(label(gv()->txt_healthEn), std::to_string(static_cast<int>(250 - c.damage)));
  // The bar is measured against healthDefault, not against the 250 set here.
  EXPECT_NEAR(gv()->enemy_barHeathGreen->fillAmount(), e->Heath / e->healthDefault, 1e-5);
  // One object of the hero's skills strikes once: its collider is off now.
  EXPECT_FALSE(s.getComponent<veld::CircleCollider>()->enabled());
  leave(s);
  land(s, e->object());
  // The same striker comes back and costs nothing, because its collider stayed off.
  EXPECT_NEAR(e->Heath, 250 - c.damage, 1e-3);
}

// The transformation counts in two steps: for skill 2 at one tick, 20 becomes 21 in transform mode
// and 23 with the skin as well. The skin without the mode leaves 20.
INSTANTIATE_TEST_SUITE_P(
    Formulas, OpponentSkillDamage,
    ::testing::Values(SkillDamageCase{"skill 1 without charge", "skillPlayer1", 0, false, false, false, 16},
                      SkillDamageCase{"skill 1 after three ticks", "skillPlayer1", 3, false, false, false, 28},
                      SkillDamageCase{"skill 2 after one tick", "skillPlayer2", 1, false, false, false, 20},
                      SkillDamageCase{"skill 2 in transform mode", "skillPlayer2", 1, true, false, false, 21},
                      SkillDamageCase{"skill 2 transformed", "skillPlayer2", 1, true, true, false, 23},
                      SkillDamageCase{"the skin alone adds nothing", "skillPlayer1", 1, false, true, false, 20},
                      SkillDamageCase{"skill 3 without charge", "skillPlayer3", 0, false, false, false, 19.6f},
                      SkillDamageCase{"skill 3 after five ticks", "skillPlayer3", 5, false, false, false, 21.6f},
                      SkillDamageCase{"transform effect in transform mode", "player_transform", 1, true, false, false,
                                      20.7f},
                      SkillDamageCase{"transform effect transformed", "player_transform", 1, true, true, false, 21.5f},
                      SkillDamageCase{"tutorial: 5 whatever the hero", "skillPlayer1", 3, true, true, true, 5},
                      SkillDamageCase{"tutorial skill 3", "skillPlayer3", 0, false, false, true, 5}));

struct MeleeDamageCase {
  const char* name;
  float critRate;
  // The value forced on the random source.
  float draw;  // below critRate / 100: a critical hit
  bool transformMode, skin;
  float damage;
  bool critical;
};

class OpponentMeleeDamage : public Hits, public ::testing::WithParamInterface<MeleeDamageCase> {};

// Melee 10 with a melee stat of 20 and a critical power of 50:
// critical 2 x 10 + 10 x 50 / 100 + 20 x 10 / 100 = 27; normal 10 + 0.2 + 20 x 1.5 x 10 / 100 = 13.2.
TEST_P(OpponentMeleeDamage, NormalOrCriticalByTheHerosRate) {
  const MeleeDamageCase& c = GetParam();
  held();
  auto* h = hero();
  h->dameMelee = 10;
  h->Melee = 20;
  h->critPower = 50;
  h->critRate = c.critRate;
  h->isBienhinh = c.skin;
  gv()->onClickedTransform = c.transformMode;
  EnemyView* e = enemy();
  e->Heath = 250;
  // Fixes the draw, so the critical branch is chosen by the case and not by luck.
  drawAlways(c.draw);
  // Baselines taken before the blow; the checks look at the difference.
  const int crits = copies(FX::kCrit), sparks = copies(FX::kMeleeHit);
  veld::SceneObject& s = striker("boxMelee");
  land(s, e->object());
  EXPECT_NEAR(e->Heath, 250 - c.damage, 1e-3);
  // The critical mark is added to the ordinary sparks, not put in their place: a critical blow
  // makes one copy of both.
  EXPECT_EQ(copies(FX::kCrit), crits + (c.critical ? 1 : 0));
  EXPECT_EQ(copies(FX::kMeleeHit), sparks + 1);
  // A melee box strikes again each time it comes back.
  leave(s);
  land(s, e->object());
  // Twice the damage after two contacts: a melee box keeps its collider, unlike a skill's object.
  // The draw is still fixed, so both blows are of the same kind.
  EXPECT_NEAR(e->Heath, 250 - 2 * c.damage, 1e-3);
}

// The comparison is strict: at a rate of 0 a draw of 0 is not below 0, so the blow is normal.
// Transform mode adds 0.3 to the normal 13.2; mode and skin together add 0.6 to the critical 27.
INSTANTIATE_TEST_SUITE_P(
    Formulas, OpponentMeleeDamage,
    ::testing::Values(MeleeDamageCase{"normal", 30, 0.5f, false, false, 13.2f, false},
                      MeleeDamageCase{"critical", 30, 0.1f, false, false, 27, true},
                      MeleeDamageCase{"no chance at a rate of 0", 0, 0, false, false, 13.2f, false},
                      MeleeDamageCase{"normal in transform mode", 30, 0.5f, true, false, 13.5f, false},
                      MeleeDamageCase{"critical transformed", 30, 0.1f, true, true, 27.6f, true}));

TEST_F(Hits, TutorialMeleeIsWorthOneOrTwo) {
  held();
  store.setString(GlobalData::KEYDATA::isTut, "true");
  // Far above the expected 1 or 2, so a blow that still used the hero's stats would stand out.
  hero()->dameMelee = 50;
  EnemyView* e = enemy();
  std::set<float> seen;
  veld::SceneObject& s = striker("boxMelee");
  // Enough blows for both values to turn up; the set keeps the distinct losses.
  for (int i = 0; i < 16; ++i) {
    const float before = e->Heath;
    land(s, e->object());
    seen.insert(before - e->Heath);
    leave(s);
  }
  EXPECT_EQ(seen, (std::set<float>{1, 2}));
}

TEST_F(Hits, CriticalMarkIsLargerFlatAndTurned) {
  held();
  hero()->critRate = 100;
  // At a rate of 100 a draw of 0 is certain to be critical.
  drawAlways(0);
  veld::SceneObject& s = striker("boxMelee");
  land(s, enemy()->object());
  veld::SceneObject* mark = nullptr;
  rt.forEachObject(false, [&](veld::SceneObject& o) {
    // Takes the root object, the copy made for this blow.
    if (o.name() == FX::kCrit && !o.parent()) mark = &o;
    return true;
  });
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->localScale().x, 2);
  EXPECT_FLOAT_EQ(mark->localScale().y, 2);
  EXPECT_FLOAT_EQ(mark->localScale().z, 0);
  const float turn = mark->localEulerAngles().z;
  // The turn is a whole number of degrees from -40 to 29; 30 itself is not reached.
  EXPECT_TRUE(turn >= -40 && turn <= 29 && turn == std::floor(turn)) << turn;
  EXPECT_NEAR(mark->position().y, enemy()->object().position().y + 1.5f, 1e-4);
  // The mark lives 0.2 s; two more frames allow for the step in which it is removed.
  runFor(0.2 + 2.0 / 60);
  EXPECT_EQ(copies(FX::kCrit), 0);
}

// ---------------------------------------------------------------- damage the hero takes

struct HeroDamageCase {
  const char* name;
  const char* tag;
  float resist, armor;
  // Four damages in one text, parted by dashes: skill 1, skill 2, skill 3, melee.
  const char* dame;
  float health;
  // Health afterwards, which keeps its fraction even where the label drops it.
  float after;
  const char* label;
};

class HeroDamage : public Hits, public ::testing::WithParamInterface<HeroDamageCase> {};

TEST_P(HeroDamage, TruncatesTheReducedAmountWithoutBounds) {
  const HeroDamageCase& c = GetParam();
  held();
  auto* h = hero();
  h->Resist = c.resist;
  h->Armor = c.armor;
  h->Health = c.health;
  // Replaced on the live opponent: the text is read when the hit lands, so the new values count
  // for this hit.
  enemy()->dameEnemys = c.dame;
  veld::SceneObject& s = striker(c.tag);
  land(s, h->object());
  EXPECT_FLOAT_EQ(h->Health, c.after);
  EXPECT_EQ(label(gv()->txt_healthPL), c.label);
  // The bar is held between 0 and 1 although the health itself may rise above its start.
  EXPECT_NEAR(gv()->player_barHealthGreen->fillAmount(), std::clamp(c.after / gv()->healthPLFirst, 0.0f, 1.0f), 1e-5);
  // The opponent's striker stays on: it strikes again when it comes back.
  EXPECT_TRUE(s.getComponent<veld::CircleCollider>()->enabled());
}

// The reduced damage is cut toward zero before it is taken off. Skill 2 at resist 50: 45 x 0.5 =
// 22.5, cut to 22, leaves 78. Armor 150 on a melee of 25 gives -12.5, cut to -12, so the hero
// gains 12; rounding down would have given 13.
INSTANTIATE_TEST_SUITE_P(
    Reductions, HeroDamage,
    ::testing::Values(
        HeroDamageCase{"skill 1, resist 0", "skillBoss1", 0, 0, "30-45-61-25", 100, 70, "70"},
        HeroDamageCase{"skill 2, resist 50", "skillBoss2", 50, 0, "30-45-61-25", 100, 78, "78"},
        HeroDamageCase{"skill 3, resist 50", "skillBoss3", 50, 0, "30-45-61-25", 100, 70, "70"},
        HeroDamageCase{"skill, resist 100: nothing", "skillBoss1", 100, 0, "30-45-61-25", 100, 100, "100"},
        HeroDamageCase{"skill, resist 150 heals", "skillBoss1", 150, 0, "30-45-61-25", 100, 115, "115"},
        HeroDamageCase{"skill, armor does not count", "skillBoss1", 0, 100, "30-45-61-25", 100, 70, "70"},
        HeroDamageCase{"melee, armor 0", "boxEnemyMelee", 0, 0, "30-45-61-25", 100, 75, "75"},
        HeroDamageCase{"melee, armor 50", "boxEnemyMelee", 0, 50, "30-45-61-25", 100, 88, "88"},
        HeroDamageCase{"melee, armor 100: nothing", "boxEnemyMelee", 0, 100, "30-45-61-25", 100, 100, "100"},
        HeroDamageCase{"melee, armor 150 heals", "boxEnemyMelee", 0, 150, "30-45-61-25", 100, 112, "112"},
        HeroDamageCase{"melee, resist does not count", "boxEnemyMelee", 100, 0, "30-45-61-25", 100, 75, "75"},
        HeroDamageCase{"melee shows the fraction", "boxEnemyMelee", 0, 0, "30-45-61-25", 100.5f, 75.5f, "75.5"},
        HeroDamageCase{"skill cuts it", "skillBoss1", 0, 0, "30-45-61-25", 100.5f, 70.5f, "70"},
        HeroDamageCase{"below one costs nothing", "skillBoss1", 0, 0, "0.9-1-1-1", 100, 100, "100"},
        HeroDamageCase{"a short text names no value", "skillBoss3", 0, 0, "30-45", 100, 100, "100"},
        HeroDamageCase{"an unparsable part is 0", "boxEnemyMelee", 0, 0, "30-45-61-lots", 100, 100, "100"},
        // Below zero: the label shows 0 and the knockout sets the health to 0.
        HeroDamageCase{"below zero shows 0", "skillBoss1", 0, 0, "30-45-61-25", 20, 0, "0"},
        HeroDamageCase{"melee below zero shows 0", "boxEnemyMelee", 0, 0, "30-45-61-25", 20, 0, "0"}));

// ---------------------------------------------------------------- the opponent's reactions

struct ReactionCase {
  const char* name;
  // The skin alone is set here, without transform mode: it chooses which impact appears.
  bool inMelee, charging, skin;
};

class OpponentSkillReaction : public Hits, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(OpponentSkillReaction, StunsOrBreaksItsMeleeAndDropsItsCharge) {
  const ReactionCase& c = GetParam();
  held();
  EnemyView* e = enemy();
  hero()->isBienhinh = c.skin;
  e->isDaming = c.inMelee;
  e->isPower = c.charging;
  // Start values that differ from what a stun writes (0.14 and hitState), so a stun and its
  // absence can be told apart.
  e->hitRate = 0.5f;
  e->aiState = AI::closeState;
  for (auto* box : {&e->objColliderHandL, &e->objColliderHandR, &e->objColliderLegL, &e->objColliderLegR})
    (*box)->setActive(true);
  // The animator is brought in line with the flags, since the reaction has to clear both.
  e->anim->setBool(Anim::isMelee, c.inMelee);
  e->anim->setBool(Anim::isPower, c.charging);
  const int plain = copies(FX::kEnemyHit), ultimate = copies(FX::kUltimateHit);
  veld::SceneObject& s = striker("skillPlayer1");
  land(s, e->object());
  EXPECT_FALSE(e->isDaming);
  EXPECT_FALSE(e->isPower);
  EXPECT_FALSE(e->anim->getBool(Anim::isPower));
  for (auto* box : {&e->objColliderHandL, &e->objColliderHandR, &e->objColliderLegL, &e->objColliderLegR})
    EXPECT_FALSE((*box)->activeSelf());
  // In its own melee the opponent loses the melee but is not stunned: hit rate and state stay, and
  // no impact is copied.
  if (c.inMelee) {
    EXPECT_FALSE(e->anim->getBool(Anim::isMelee));
    EXPECT_FLOAT_EQ(e->hitRate, 0.5f);
    EXPECT_EQ(e->aiState, AI::closeState);
    EXPECT_EQ(copies(FX::kEnemyHit) + copies(FX::kUltimateHit), plain + ultimate);
  } else {
    EXPECT_TRUE(e->isHit);
    EXPECT_FLOAT_EQ(e->hitRate, 0.14f);
    EXPECT_EQ(e->aiState, AI::hitState);
    // One impact or the other, not both: the transformed hero's hit replaces the plain copy with
    // the ultimate one.
    EXPECT_EQ(copies(FX::kEnemyHit), plain + (c.skin ? 0 : 1));
    EXPECT_EQ(copies(FX::kUltimateHit), ultimate + (c.skin ? 1 : 0));
  }
  // The impact lives 0.4 s.
  runFor(0.4 + 2.0 / 60);
  // Back to the baseline, whichever kind was made.
  EXPECT_EQ(copies(FX::kEnemyHit) + copies(FX::kUltimateHit), plain + ultimate);
}

INSTANTIATE_TEST_SUITE_P(States, OpponentSkillReaction,
                         ::testing::Values(ReactionCase{"standing", false, false, false},
                                           ReactionCase{"transformed hero", false, false, true},
                                           ReactionCase{"in its melee", true, false, false},
                                           ReactionCase{"charging a skill", false, true, false}));

struct EndHitCase {
  const char* name;
  const char* tag;
  // Seconds from the hit until the pose is cleared.
  double endHit;
};

class OpponentEndHit : public Hits, public ::testing::WithParamInterface<EndHitCase> {};

TEST_P(OpponentEndHit, ClearsTheHitPoseAfterItsTime) {
  const EndHitCase& c = GetParam();
  held();
  EnemyView* e = enemy();
  veld::SceneObject& s = striker(c.tag);
  // Placed directly instead of through land(), whose three frames would blur the moment of the
  // hit.
  s.setPosition(e->object().position() + veld::Vec3{0, 1.25f, 0});
  ASSERT_TRUE(runUntil([&] { return e->anim->getBool(Anim::isHit); }, 0.2));
  // Read in the frame the pose appears, so the interval does not include the time the contact took
  // to arrive.
  const double hit = rt.clock().timePrecise();
  ASSERT_TRUE(runUntil([&] { return !e->anim->getBool(Anim::isHit); }, 1));
  // Two and a half frames of slack: both ends are seen only at frame steps.
  EXPECT_NEAR(rt.clock().timePrecise() - hit, c.endHit, 2.5 / 60);
}

// Skill 2 is the short one, 0.1 s against 0.2 for the others.
INSTANTIATE_TEST_SUITE_P(Tags, OpponentEndHit,
                         ::testing::Values(EndHitCase{"skill 1", "skillPlayer1", 0.2},
                                           EndHitCase{"skill 2", "skillPlayer2", 0.1},
                                           EndHitCase{"skill 3", "skillPlayer3", 0.2},
                                           EndHitCase{"transform effect", "player_transform", 0.2}));

// A lethal skill hit: the knockout comes after the reaction, so the fall is what shows.
TEST_F(Hits, LethalSkillHitKnocksOutAfterTheReaction) {
  held();
  EnemyView* e = enemy();
  hero()->dameSkill1 = 10;
  hero()->Spell = 0;
  // Little enough for one hit to be lethal.
  e->Heath = 5;
  veld::SceneObject& s = striker("skillPlayer1");
  land(s, e->object());
  EXPECT_TRUE(e->isDie);
  // The health ends at exactly 0, not below, which is also what the label shows.
  EXPECT_FLOAT_EQ(e->Heath, 0);
  EXPECT_EQ(label(gv()->txt_healthEn), "0");
  EXPECT_TRUE(e->anim->getBool(Anim::isDie));
  // The reaction raises the hit pose and the knockout that follows takes it down. In the opposite
  // order the fallen opponent would be left in its hit pose.
  EXPECT_FALSE(e->anim->getBool(Anim::isHit));
  // Knocked out, it takes no more skill hits; a melee box only checks the knockout again.
  veld::SceneObject& again = striker("skillPlayer2");
  land(again, e->object());
  EXPECT_FLOAT_EQ(e->Heath, 0);
  // The collider is the witness here: an accepted skill hit switches it off.
  EXPECT_TRUE(again.getComponent<veld::CircleCollider>()->enabled())
      << "a skill hit on a knocked-out opponent is no hit";
  // Raised by hand, so that its being cleared proves the melee contact was handled although the
  // health did not change.
  e->anim->setBool(Anim::isHit, true);
  veld::SceneObject& box = striker("boxMelee");
  land(box, e->object());
  EXPECT_FLOAT_EQ(e->Heath, 0);
  EXPECT_FALSE(e->anim->getBool(Anim::isHit));
}

TEST_F(Hits, OpponentSkillHitParksTheHerosProxyCutsItsMoveAndShakesWithReset) {
  held();
  EnemyView* e = enemy();
  veld::SceneObject* proxy = at("SetCollider");
  // The scene's own proxy is armed by hand, in place of a cast that would do it.
  proxy->getComponent<veld::CircleCollider>()->setEnabled(true);
  proxy->setTag("skillPlayer1");
  drawAlways(0);
  e->MoveUp();
  frames(2);
  // The move must really be under way, or its absence after the hit would prove nothing.
  ASSERT_TRUE(rt.tweens().isTweening(EnemyView::kMoveTween));
  veld::SceneObject& camera = *gv()->cameraMain.get();
  // A height other than 0, so that the reset at the end of the shake can be seen.
  camera.setPosition({-0.1f, 0.7f, -10});
  // An empty script ends the fixed draws; from here the values vary again.
  veld::random().script({});
  land(*proxy, e->object());
  EXPECT_FALSE(rt.tweens().isTweening(EnemyView::kMoveTween));
  EXPECT_FALSE(e->isMove);
  // The stored place is brought to where the cut move left the opponent, so a later move starts
  // from there.
  EXPECT_NEAR(e->posEnemy.y, e->object().position().y, 1e-4);
  // After the strike the proxy is set down at a fixed place away from the opponent.
  EXPECT_FLOAT_EQ(proxy->position().x, -2.67f);
  EXPECT_FLOAT_EQ(proxy->position().y, 6.38f);
  const std::string cry = clipOf("Sound_Enemy2");
  auto* bank = at("Sound_Enemy2")->getComponent<ListSound>();
  // Either cry may come, as the draw is free; both are of the male set for this opponent.
  EXPECT_TRUE(cry == bank->hit2 || cry == bank->soundHit_Male) << cry;
  // The shake ends by putting the camera at height 0 (its x is the follow's).
  runFor(0.2 + 2.0 / 60);
  EXPECT_FLOAT_EQ(camera.position().y, 0);
  EXPECT_FLOAT_EQ(camera.position().z, -10);
}

TEST_F(Hits, OpponentMeleeReactionPlaysBothBanksAndShakesWithoutReset) {
  held();
  EnemyView* e = enemy();
  veld::SceneObject& camera = *gv()->cameraMain.get();
  camera.setPosition({-0.1f, 0.7f, -10});
  // In its own melee the opponent still takes the blow and goes to hitState, but its hit pose is
  // left out.
  e->isDaming = true;
  veld::SceneObject& s = striker("boxMelee");
  land(s, e->object());
  auto* fight = at("SoundManager")->getComponent<ListSound>();
  auto* own = at("Sound_Enemy2")->getComponent<ListSound>();
  // The blow sounds from the fight's bank and the cry from the opponent's own, so neither replaces
  // the other.
  EXPECT_EQ(clipOf("SoundManager"), fight->meleeDame);
  EXPECT_EQ(clipOf("Sound_Enemy2"), own->hit1);
  EXPECT_FALSE(e->anim->getBool(Anim::isHit)) << "not while in its own melee";
  EXPECT_EQ(e->aiState, AI::hitState);
  EXPECT_TRUE(e->isHit);
  runFor(0.1 + 2.0 / 60);
  // The skill hit brings the camera's height to 0; after a melee blow it returns to the 0.7 it
  // had.
  EXPECT_NEAR(camera.position().y, 0.7f, 1e-5) << "a shake without reset goes back where it began";
  // The box leaving ends the reaction.
  leave(s);
  // Leaving, not a timer, ends a melee reaction: the state goes to ResetAI so that the loop can
  // choose again.
  EXPECT_EQ(e->aiState, AI::ResetAI);
  EXPECT_FALSE(e->isHit);
  EXPECT_FALSE(e->anim->getBool(Anim::isHit));
}

TEST_F(Hits, IlvaneCriesWithHerOwnVoice) {
  held(7, 2);  // opponent 7 is Ilvane, and so is hero 2
  veld::random().script({});
  auto* own = at("Sound_Enemy2")->getComponent<ListSound>();
  auto* fight = at("SoundManager")->getComponent<ListSound>();
  std::set<std::string> opponentCries, heroCries;
  // Zero damage keeps the hero standing through all twelve hits; the opponent's health is refilled
  // in the loop for the same reason.
  enemy()->dameEnemys = "0-0-0-0";
  // Repeated so that both possible cries are drawn; the sets then have to match exactly, which
  // rules out the male one.
  for (int i = 0; i < 12; ++i) {
    enemy()->Heath = 100;
    veld::SceneObject& s = striker("skillPlayer3");
    land(s, enemy()->object());
    opponentCries.insert(clipOf("Sound_Enemy2"));
    veld::SceneObject& b = striker("skillBoss3");
    land(b, hero()->object());
    heroCries.insert(clipOf("SoundManager"));
    // Fresh strikers are made in each round, because a used skill object no longer strikes; the
    // old ones go so that they do not stay on the fighters.
    rt.destroy(s);
    rt.destroy(b);
  }
  EXPECT_EQ(opponentCries, (std::set<std::string>{own->hit2, own->soundHit_Female}));
  EXPECT_EQ(heroCries, (std::set<std::string>{fight->hit2, fight->soundHit_Female}));
}

// ---------------------------------------------------------------- the hero's reactions

struct HeroSkillHitCase {
  const char* name;
  const char* tag;
  const char* strikerName;
  // Parked: moved to a fixed place after the hit. Disarmed: its collider is switched off.
  bool parked, disarmed;
  double endHit;
};

class HeroSkillHit : public Hits, public ::testing::WithParamInterface<HeroSkillHitCase> {};

TEST_P(HeroSkillHit, StopsTheDashBreaksTheHeldSkillAndRecovers) {
  const HeroSkillHitCase& c = GetParam();
  held();
  auto* h = hero();
  h->isDash = true;
  h->object().child(HeroChild::kTrailRight)->setActive(true);
  // Skill 2 held and charging.
  gv()->isPower = true;
  gv()->countSkill = 4;
  // Names the held skill: with 0.2 it is the lock of button 2 that must come back.
  h->skillStt = 0.2f;
  // Hidden first, so that finding it active afterwards is the work of the hit.
  gv()->btnSkill2->object().child(Veldrun::Fight::ButtonChild::kLock)->setActive(false);
  const int sparks = copies(FX::kPlayerHit);
  veld::SceneObject& s = striker(c.tag, c.strikerName);
  s.setPosition(h->object().position() + veld::Vec3{0, 1.25f, 0});
  // Stops in the frame of the hit, before the timed recovery can clear what is checked next.
  ASSERT_TRUE(runUntil([&] { return h->isHit; }, 0.2));
  const double hit = rt.clock().timePrecise();
  EXPECT_TRUE(h->isHit);
  EXPECT_FALSE(h->isDash);
  EXPECT_FALSE(h->object().child(HeroChild::kTrailRight)->activeSelf());
  EXPECT_TRUE(h->anim->getBool(Anim::isHit));
  EXPECT_FALSE(gv()->isPower) << "the held skill's charge is gone";
  EXPECT_EQ(gv()->countSkill, 0);
  EXPECT_TRUE(gv()->btnSkill2->object().child(Veldrun::Fight::ButtonChild::kLock)->activeSelf());
  EXPECT_EQ(copies(FX::kPlayerHit), sparks + 1);
  const veld::Vec3 p = s.position();
  if (c.parked) {
    EXPECT_FLOAT_EQ(p.x, 1.38f);
    EXPECT_FLOAT_EQ(p.y, 6.12f);
  } else {
    // The object is not sent to the parking height; it stays where it struck.
    EXPECT_NE(p.y, 6.12f);
  }
  EXPECT_EQ(s.getComponent<veld::CircleCollider>()->enabled(), !c.disarmed);
  if (std::string(c.tag) == "skillBoss1") {
    // Both cries go to one bank in one frame: the later one is heard.
    EXPECT_EQ(clipOf("SoundManager"), at("SoundManager")->getComponent<ListSound>()->hit2);
  }
  ASSERT_TRUE(runUntil([&] { return !h->isHit; }, 1));
  EXPECT_NEAR(rt.clock().timePrecise() - hit, c.endHit, 2.5 / 60);
  EXPECT_FALSE(h->anim->getBool(Anim::isHit));
  // The impact outlives the hit pose in the shorter cases, so some more time passes before the
  // copies are counted.
  runFor(0.3);
  EXPECT_EQ(copies(FX::kPlayerHit), sparks);
}

// Name and tag decide together. The proxy is parked for skills 1 and 2 but not for 3; the thrown
// blade is not parked, and loses its collider for skill 1 alone.
INSTANTIATE_TEST_SUITE_P(
    Tags, HeroSkillHit,
    ::testing::Values(HeroSkillHitCase{"skill 1 by the proxy", "skillBoss1", "SetColliderEnemy", true, false, 0.2},
                      HeroSkillHitCase{"skill 2 by the proxy", "skillBoss2", "SetColliderEnemy", true, false, 0.2},
                      HeroSkillHitCase{"skill 3 by the proxy is not parked", "skillBoss3", "SetColliderEnemy", false,
                                       false, 0.3},
                      HeroSkillHitCase{"skill 1 by the thrown blade", "skillBoss1", "Kunai3", false, true, 0.2},
                      HeroSkillHitCase{"skill 2 by the thrown blade", "skillBoss2", "Kunai3", false, false, 0.2}));

TEST_F(Hits, HeroMeleeHitReactionAndItsEndWhenTheBoxLeaves) {
  held();
  auto* h = hero();
  h->Health = 100;
  // Every action flag is raised at once, so that one blow shows it clears the whole set.
  h->isMelee = h->isMove = h->isPowerUp = h->isDash = true;
  h->canScale = false;
  h->anim->setBool(Anim::isDash, true);
  // The hero's own boxes are on, as in a melee; left on, they would go on striking after the melee
  // was broken.
  for (auto* box : {&h->objCollHandL, &h->objCollHandR, &h->objCollLegL, &h->objCollLegR}) (*box)->setActive(true);
  veld::SceneObject& camera = *gv()->cameraMain.get();
  camera.setPosition({-0.1f, 0.6f, -10});
  const int sparks = copies(FX::kSpark);
  veld::SceneObject& s = striker("boxEnemyMelee");
  land(s, h->object());
  EXPECT_EQ(clipOf("SoundManager"), at("SoundManager")->getComponent<ListSound>()->meleeDame);
  EXPECT_EQ(copies(FX::kSpark), sparks + 1);
  EXPECT_TRUE(h->anim->getBool(Anim::isHit));
  EXPECT_FALSE(h->anim->getBool(Anim::isMelee));
  EXPECT_FALSE(h->anim->getBool(Anim::isDash));
  for (auto* box : {&h->objCollHandL, &h->objCollHandR, &h->objCollLegL, &h->objCollLegR})
    EXPECT_FALSE((*box)->activeSelf());
  EXPECT_TRUE(h->canScale);
  EXPECT_FALSE(h->isDash || h->isMelee || h->isMove || h->isPowerUp);
  EXPECT_TRUE(h->isHit);
  runFor(0.2 + 2.0 / 60);
  EXPECT_EQ(copies(FX::kSpark), sparks);
  // The hero's melee hit resets the height to 0, unlike the opponent's, which keeps it.
  EXPECT_FLOAT_EQ(camera.position().y, 0) << "with reset";
  // No timed end: the hit lasts until the box leaves.
  EXPECT_TRUE(h->isHit);
  // The box has stayed on the hero until now, which is why the hit outlasted the shake and the
  // spark.
  leave(s);
  EXPECT_FALSE(h->isHit);
  EXPECT_FALSE(h->anim->getBool(Anim::isHit));
}

TEST_F(Hits, HeroHitWhileBothCastKeepsItsCastPose) {
  held();
  auto* h = hero();
  h->isSKill = true;
  // Both flags are needed to keep the cast pose; the second blow below shows that the hero's cast
  // alone does not.
  enemy()->isSkill = true;
  veld::SceneObject& s = striker("boxEnemyMelee");
  land(s, h->object());
  EXPECT_FALSE(h->anim->getBool(Anim::isHit));
  leave(s);
  enemy()->isSkill = false;
  // Set again so that the second blow meets a hero who is surely casting.
  h->isSKill = true;
  land(s, h->object());
  EXPECT_TRUE(h->anim->getBool(Anim::isHit));
}

TEST_F(Hits, HeroCriticalLookComesOnceInFourBlows) {
  held();
  veld::random().script({});
  // Enough health for forty blows without a knockout ending the round.
  hero()->Health = 1e6f;
  const int before = copies(FX::kCrit);
  veld::SceneObject& s = striker("boxEnemyMelee");
  int marks = 0;
  for (int i = 0; i < 40; ++i) {
    const int n = copies(FX::kCrit);
    land(s, hero()->object());
    // Counted right after the landing, while a new mark is still alive, and against the count just
    // before it.
    marks += copies(FX::kCrit) - n;
    leave(s);
    // Lets the mark expire, so that marks of two blows are not mixed.
    runFor(0.5);
  }
  // One in four of forty blows is ten on average. The bounds of 4 to 19 leave room for chance, yet
  // exclude a mark on every blow or on none.
  EXPECT_GT(marks, 3);
  EXPECT_LT(marks, 20);
  EXPECT_EQ(copies(FX::kCrit), before);
}

// ---------------------------------------------------------------- dashes that meet the other fighter

TEST_F(Hits, OpponentsDashThatReachesTheHeroBecomesItsMelee) {
  // Not held(): the opponent's own loop has to run for the dash to be carried out.
  storyBattle(1);
  EnemyView* e = enemy();
  place(hero()->object(), -6.1f, -2.1f);
  place(e->object(), 6.1f, -2.1f);
  e->aiState = AI::normalState;
  e->normalRate = 100;
  e->isHit = true;
  e->Power("0.4");
  // The end of the dash is the moment of contact; what follows is checked before the melee has
  // moved on.
  ASSERT_TRUE(runUntil([&] { return !e->isDashing; }, 2));
  EXPECT_EQ(e->aiState, AI::meleeState);
  EXPECT_TRUE(e->isDaming);
  EXPECT_FALSE(e->isDashRight);
  // The dash ends 0.8 to the hero's right, the side it came from, and not on top of the hero.
  EXPECT_NEAR(e->object().position().x, hero()->object().position().x + 0.8f, 1e-4);
  EXPECT_FLOAT_EQ(e->posEnemy.x, e->object().position().x);
  for (auto* box : {&e->objColliderHandL, &e->objColliderHandR, &e->objColliderLegL, &e->objColliderLegR})
    EXPECT_TRUE((*box)->activeSelf());
  // The melee after a dash is played through isSkill, which leads to SkillMelee two frames later.
  EXPECT_TRUE(e->anim->getBool(Anim::isSkill));
  EXPECT_FALSE(e->anim->getBool(Anim::isPower));
  EXPECT_FALSE(e->object().child(EnemyChild::kTrailLeft)->activeSelf());
  frames(2);
  EXPECT_EQ(e->anim->currentState(), "SkillMelee");
  // Its boxes land on the hero: opponent 1's melee 4 less the hero's armor, cut.
  const float health = hero()->Health;
  runFor(1.5);
  // One blow's cost, cut like other damage to the hero: with an armor of 10, 4 - 0.4 = 3.6 costs
  // 3.
  const float cost = std::trunc(4 - hero()->Armor * 4 / 100);
  const float taken = health - hero()->Health;
  EXPECT_GT(taken, 0);
  // How many blows land depends on the animation, so the loss is checked to be a whole multiple of
  // one blow.
  EXPECT_FLOAT_EQ(std::fmod(taken, cost), 0) << taken;
}

struct HeroDashCase {
  const char* name;
  int heroId;
};

class HeroDashIntoMelee : public Hits, public ::testing::WithParamInterface<HeroDashCase> {};

TEST_P(HeroDashIntoMelee, ArmsItsBoxesAndLocksTheSkills) {
  const HeroDashCase& c = GetParam();
  held(1, c.heroId);
  auto* h = hero();
  place(h->object(), -8, -2.1f);
  // Lets the physics settle with the hero at a distance, so that the jump to 1.2 is a new contact
  // and not a continued one.
  frames(2);
  h->isDash = true;
  h->dashDirRight = true;
  h->object().child(HeroChild::kTrailRight)->setActive(true);
  place(h->object(), 1.2f, -2.1f);  // onto the opponent's body
  frames(3);
  EXPECT_TRUE(h->isMelee);
  EXPECT_FALSE(h->isDash);
  EXPECT_FALSE(h->dashDirRight);
  // The whole history is searched, because a later sound may already have replaced the clip on the
  // source.
  const std::vector<std::string> clips = played();
  EXPECT_NE(std::find(clips.begin(), clips.end(), at("SoundManager")->getComponent<ListSound>()->meleeMan),
            clips.end());
  for (auto* box : {&h->objCollHandL, &h->objCollHandR, &h->objCollLegL, &h->objCollLegR})
    EXPECT_TRUE((*box)->activeSelf());
  EXPECT_EQ(h->objCollHandL->tag(), "boxMelee");
  EXPECT_FALSE(h->object().child(HeroChild::kTrailRight)->activeSelf());
  EXPECT_TRUE(h->anim->getBool(Anim::isMelee));
  EXPECT_FALSE(h->anim->getBool(Anim::isDash));
  EXPECT_FALSE(gv()->btnSkill1->interactable());
  EXPECT_FALSE(gv()->btnSkill3->interactable());
  // Only the skill buttons checked above are locked by the melee; these two remain usable.
  EXPECT_TRUE(gv()->btnDame->interactable());
  EXPECT_TRUE(gv()->btnvanC->interactable());
  // Every box strikes, the ones the hero keeps off until a melee included.
  for (auto* box : {&h->objCollHandL, &h->objCollHandR, &h->objCollLegL, &h->objCollLegR})
    for (veld::Collider* collider : (*box)->getComponents<veld::Collider>()) EXPECT_TRUE(collider->enabled());
}

// Hero 6 is Aldrake, 7 Pellow, 9 Threnn: the colliders they keep off are switched on.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroDashIntoMelee,
                         ::testing::Values(HeroDashCase{"Jinsai", 0}, HeroDashCase{"Aldrake", 6},
                                           HeroDashCase{"Pellow", 7}, HeroDashCase{"Threnn", 9}));

// ---------------------------------------------------------------- the walls

struct WallCase {
  const char* name;
  // dashRight tells where the dash began: true means it came from the right and is heading left.
  bool dashing, dashRight;
  float x, heroX;
  bool stops;
};

class OpponentAtAWall : public Hits, public ::testing::WithParamInterface<WallCase> {};

TEST_P(OpponentAtAWall, StopsOnlyTheDashThatPassedTheHero) {
  const WallCase& c = GetParam();
  held();
  EnemyView* e = enemy();
  // The hero stands well above the opponent, so its x counts for the comparison but the two do not
  // touch.
  place(hero()->object(), c.heroX, 3.5f);
  e->isDashing = c.dashing;
  e->isDashRight = c.dashRight;
  // These values are the opposite of what a stopped dash leaves, so a change and its absence are
  // both visible.
  e->isPower = true;
  e->randomizeAttack = true;
  e->canScale = false;
  e->aiState = AI::normalState;
  e->anim->setBool(Anim::isPower, true);
  place(e->object(), c.x, -2.1f);
  frames(3);
  // A dash ends at the wall it runs into, and only once it has passed the hero. At -14.3 a hero at
  // -6 has been passed; one at -14.8 still lies ahead, so the dash goes on.
  EXPECT_EQ(e->isDashing, c.dashing && !c.stops);
  EXPECT_FALSE(e->isDashRight) << "cleared by any wall while dashing from the right";
  if (c.stops) {
    EXPECT_FALSE(e->isPower);
    EXPECT_FALSE(e->randomizeAttack);
    EXPECT_TRUE(e->canScale);
    EXPECT_EQ(e->aiState, AI::ResetAI);
    EXPECT_FALSE(e->anim->getBool(Anim::isPower));
  } else {
    // When the dash is not stopped, the charge and the state remain as they were set.
    EXPECT_TRUE(e->isPower);
    EXPECT_EQ(e->aiState, AI::normalState);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, OpponentAtAWall,
    ::testing::Values(WallCase{"from the right, past the hero, at the left wall", true, true, -14.3f, -6, true},
                      WallCase{"from the right, short of the hero", true, true, -14.3f, -14.8f, false},
                      WallCase{"from the left, past the hero, at the right wall", true, false, 14.3f, 6, true},
                      WallCase{"from the left, at the wall it left", true, false, -14.3f, -6, false},
                      WallCase{"not dashing", false, false, -14.3f, -6, false}));

struct HeroWallCase {
  const char* name;
  float opponentX;
  bool skillsOn;
};

class HeroAtAWall : public Hits, public ::testing::WithParamInterface<HeroWallCase> {};

TEST_P(HeroAtAWall, StopsTheDashAndGivesTheButtonsBackByTheDistance) {
  const HeroWallCase& c = GetParam();
  held();
  auto* h = hero();
  // Away from the hero's path, so that the wall is the only thing the dash meets.
  place(enemy()->object(), c.opponentX, 3.5f);
  frames(2);
  h->isDash = true;
  h->dashDirRight = true;
  h->canScale = false;
  h->anim->setBool(Anim::isDash, true);
  place(h->object(), -14.3f, -2.1f);
  frames(3);
  EXPECT_FALSE(h->isDash);
  EXPECT_FALSE(h->dashDirRight);
  EXPECT_TRUE(h->canScale);
  EXPECT_FALSE(h->anim->getBool(Anim::isDash));
  // The distance is along x: from -14.3 to -10 is 4.3, within 5, so the skills stay locked
  // although the fighters are more than 7 apart with the height counted. To 6 it is 20.3, and the
  // skills come back.
  EXPECT_EQ(gv()->btnSkill1->interactable(), c.skillsOn);
  EXPECT_TRUE(gv()->btnDame->interactable());
}

INSTANTIATE_TEST_SUITE_P(Distances, HeroAtAWall,
                         ::testing::Values(HeroWallCase{"the opponent far", 6, true},
                                           HeroWallCase{"the opponent within 5", -10, false}));

TEST_F(Hits, HeroBodyMeetingAWallSolidlyEndsItsDashAndMelee) {
  held();
  auto* h = hero();
  // With the trigger off, the wall reaches the hero as a solid collision instead of a trigger
  // contact. That way in ends the melee as well as the dash.
  h->object().getComponent<veld::CircleCollider>()->setTrigger(false);
  h->isDash = true;
  h->isMelee = true;
  for (auto* box : {&h->objCollHandL, &h->objCollHandR}) (*box)->setActive(true);
  h->anim->setBool(Anim::isMelee, true);
  place(h->object(), -14.3f, -2.1f);
  frames(3);
  EXPECT_FALSE(h->isDash);
  EXPECT_FALSE(h->isMelee);
  EXPECT_TRUE(h->canScale);
  EXPECT_FALSE(h->objCollHandL->activeSelf());
  EXPECT_FALSE(h->anim->getBool(Anim::isMelee));
}

TEST_F(Hits, OpponentForgetsItsReturnWhenTheHeroLeaves) {
  held();
  EnemyView* e = enemy();
  // The hero is put onto the opponent first: without a contact there would be none to leave.
  place(hero()->object(), 2, -2.1f);
  frames(3);
  // Raised after the contact has begun, so that just the leaving can clear it.
  e->isDame = true;
  place(hero()->object(), -6, -2.1f);
  frames(3);
  EXPECT_FALSE(e->isDame);
}

// ---------------------------------------------------------------- both fighters fall

TEST_F(Hits, BothKnockedOutInOneStepTheFirstDecides) {
  held();
  EnemyView* e = enemy();
  auto* h = hero();
  e->Heath = 1;
  h->Health = 1;
  h->dameSkill1 = 50;
  e->dameEnemys = "50-50-50-50";
  // Both strikers are made first and then placed without a frame in between, so the two lethal
  // contacts fall into the same step.
  veld::SceneObject& atOpponent = striker("skillPlayer1");
  veld::SceneObject& atHero = striker("skillBoss1");
  atOpponent.setPosition(e->object().position() + veld::Vec3{0, 1.25f, 0});
  atHero.setPosition(h->object().position() + veld::Vec3{0, 1.25f, 0});
  frames(3);
  ASSERT_TRUE(e->isDie);
  ASSERT_TRUE(h->isEndround);
  // A countWin of 2 decides the fight. Exactly one fighter may reach it, whichever contact is
  // handled first; the test does not fix which.
  const int deciding = (h->countWin == 2 ? 1 : 0) + (e->countWin == 2 ? 1 : 0);
  EXPECT_EQ(deciding, 1) << "hero wins " << h->countWin << ", opponent wins " << e->countWin;
  // Leaves time for the result pop-up to be shown.
  runFor(5);
  const bool victory = popup(Veldrun::Fight::PopupChild::kVictory)->activeSelf();
  const bool defeat = popup(Veldrun::Fight::PopupChild::kDefeat)->activeSelf();
  // Unequal flags mean that one of the two is shown, not both and not neither.
  EXPECT_NE(victory, defeat);
  EXPECT_EQ(savedInt(GlobalData::KEYDATA::countCheckRate), 1) << "one result pop-up";
  // The loser keeps taking hits after its knockout; its label stays "0".
  veld::SceneObject& more = striker("skillBoss2");
  land(more, h->object());
  // The knockout set the health to 0, and later hits go on subtracting from it without a lower
  // bound.
  EXPECT_LT(h->Health, 0);
  EXPECT_EQ(label(gv()->txt_healthPL), "0");
}

// ---------------------------------------------------------------- hits whose objects are gone

TEST_F(Hits, OpponentDestroyedWithItsMoveChargeAndHitEndPendingDropsThem) {
  held();
  EnemyView* e = enemy();
  drawAlways(0.5f);
  // The move and the charge are started first, so that both are still pending when the opponent is
  // destroyed.
  e->MoveBack();
  e->Power("0.1");
  e->isDame = true;
  veld::SceneObject& s = striker("skillPlayer1");
  land(s, e->object());  // its hit end is pending now
  e->EndMove();          // and its return sequence
  veld::SceneObject& box = striker("boxEnemyMelee");
  // This box remains on the hero while the opponent disappears, so it has to leave before it can
  // strike anew.
  land(box, hero()->object());
  rt.destroy(e->object());
  frames(1);
  // After the frame the lookup finds no opponent; the pointer e must not be used from here on.
  EXPECT_EQ(enemy(), nullptr);
  // Longer than the pending sequences and the hit's end, so a callback that still reached for the
  // opponent would have run and been recorded.
  runFor(3);
  EXPECT_TRUE(errors().empty());
  // The hero still handles hits without its opponent: no damage text, no damage.
  leave(box);
  const float health = hero()->Health;
  land(box, hero()->object());
  // The amount comes from the opponent's damage text; with the opponent gone the contact costs
  // nothing.
  EXPECT_FLOAT_EQ(hero()->Health, health);
  EXPECT_TRUE(errors().empty());
}

TEST_F(Hits, EffectCopiesAndShakesWhoseObjectsAreGoneAreDropped) {
  held();
  veld::SceneObject& s = striker("skillPlayer1");
  land(s, enemy()->object());
  // Its impact copy is destroyed before its life ends, and the camera mid-shake.
  rt.forEachObject(false, [&](veld::SceneObject& o) {
    if (o.name() == FX::kEnemyHit && !o.parent()) rt.destroy(o);
    return true;
  });
  // The hit has just started the shake, so its steps lose the camera they were moving.
  rt.destroy(*gv()->cameraMain.get());
  runFor(1);
  EXPECT_EQ(copies(FX::kEnemyHit), 0);
  EXPECT_TRUE(errors().empty());
}

TEST_F(Hits, HeroDestroyedWithItsHitEndPendingDropsIt) {
  held();
  // Skill 3 has the longest timed end, 0.3 s, so it is still pending after the three frames of
  // landing.
  veld::SceneObject& s = striker("skillBoss3");
  land(s, hero()->object());
  rt.destroy(hero()->object());
  // Runs past the moment at which the hit would have ended.
  runFor(1);
  EXPECT_TRUE(errors().empty());
}

TEST_F(Hits, ReloadWithCopiesSequencesAndTweensPendingStartsClean) {
  held();
  drawAlways(0.5f);
  // The move, the charge, both hits and their copies are left unfinished on purpose, so that the
  // reload meets them pending.
  enemy()->MoveUp();
  enemy()->Power("0.2");
  veld::SceneObject& s = striker("skillPlayer2");
  land(s, enemy()->object());
  veld::SceneObject& b = striker("boxEnemyMelee");
  land(b, hero()->object());
  // Ends the fixed draws before the scene is built again.
  veld::random().script({});
  // The strikers belong to the scene that is replaced here, so their references are not used
  // afterwards.
  load();
  // Time enough for anything left over from the first scene to fire into the second.
  runFor(2);
  EXPECT_TRUE(errors().empty());
  EXPECT_EQ(copies(FX::kEnemyHit), 0);
}

}  // namespace
