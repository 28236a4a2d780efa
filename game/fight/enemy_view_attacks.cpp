// The opponent's attacks: the choice by distance band, a skill's charge,
// release and end through its hero's operations of the opponent skill
// player (with the per-hero holds), the dash start, and the skeleton hook
// that follows the hero's angle during a release.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/random/random.h"
#include "engine/text/number_text.h"
#include "game/core/tables/keys.h"
#include "game/core/util/random_by_weight.h"
#include "game/core/util/utils.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/hit_rules.h"
#include "game/fight/player_view.h"
#include "game/skills/skill_enemy_manager.h"

using Veldrun::Manager::SkillEnemyManager;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;
using Anim = PlayerConstant::NameAnimation;

namespace {

using Operation = void (SkillEnemyManager::*)(const std::string&);
// The name is what the skillCalls listener receives, the member pointer is what runs on the skill
// player.
struct NamedOperation {
  const char* name;
  Operation call;
};
// Builds the text and the pointer from one token, so the reported name cannot differ from the
// operation called.
#define VELD_ENEMY_SKILL(op) \
  NamedOperation { #op, &SkillEnemyManager::op }

// One hero's skill set: charge, release and end, then per skill 1..3 the
// hold after the release and whether the end goes through the end operation
// (false where the skill player ends the skill in its own sequence, or has
// nothing to end).
struct HeroSkills {
  NamedOperation charge, release, end;
  // Seconds, indexed by skill number minus one.
  std::array<float, 3> hold;
  std::array<bool, 3> endCall;
};

// In the opponent order of EnemyView::Character.
const std::array<HeroSkills, 10>& SkillTable() {
  // Rows are found by position, so a new Character value needs its row at the same index and a
  // larger array size. Reading the Harvik row: skill 3 is held for 1 second, and its false means
  // no end operation follows.
  static const std::array<HeroSkills, 10> table{{
      {VELD_ENEMY_SKILL(Power_Brovak),
       VELD_ENEMY_SKILL(Skill_Brovak),
       VELD_ENEMY_SKILL(EndSkill_Brovak),
       {0.5f, 0.5f, 1},
       {true, true, true}},
      {VELD_ENEMY_SKILL(PowerSkill_Kestrin),
       VELD_ENEMY_SKILL(Skill_Kestrin),
       VELD_ENEMY_SKILL(EndSkill_Kestrin),
       {1, 0.3f, 0.6f},
       {true, true, true}},
      {VELD_ENEMY_SKILL(Power_Harvik),
       VELD_ENEMY_SKILL(Skill_Harvik),
       VELD_ENEMY_SKILL(EndSkill_Harvik),
       {0.5f, 0.5f, 1},
       {true, true, false}},
      {VELD_ENEMY_SKILL(Power_Pellow),
       VELD_ENEMY_SKILL(Skill_Pellow),
       VELD_ENEMY_SKILL(EndSkill_Pellow),
       {1, 0.5f, 1},
       {true, true, true}},
      {VELD_ENEMY_SKILL(Power_Jinsai),
       VELD_ENEMY_SKILL(Skill_Jinsai),
       VELD_ENEMY_SKILL(EndSkill_Jinsai),
       {1, 0.3f, 0.3f},
       {false, true, true}},
      {VELD_ENEMY_SKILL(Power_Aldrake),
       VELD_ENEMY_SKILL(Skill_Aldrake),
       VELD_ENEMY_SKILL(EndSkill_Aldrake),
       {1, 0.3f, 0.6f},
       {true, false, true}},
      {VELD_ENEMY_SKILL(Power_Threnn),
       VELD_ENEMY_SKILL(Skill_Threnn),
       VELD_ENEMY_SKILL(EndSkill_Threnn),
       {0.75f, 0.5f, 1.2f},
       {true, true, true}},
      {VELD_ENEMY_SKILL(Power_Raskel),
       VELD_ENEMY_SKILL(Skill_Raskel),
       VELD_ENEMY_SKILL(EndSkill_Raskel),
       {1, 0.7f, 0.6f},
       {true, false, true}},
      {VELD_ENEMY_SKILL(Power_Ilvane),
       VELD_ENEMY_SKILL(Skill_Ilvane),
       VELD_ENEMY_SKILL(EndSkill_Ilvane),
       {0.5f, 0.5f, 1},
       {true, true, true}},
      {VELD_ENEMY_SKILL(Power_Morcant),
       VELD_ENEMY_SKILL(Skill_Morcant),
       VELD_ENEMY_SKILL(EndSkill_Morcant),
       {1, 0.5f, 1},
       {true, true, true}},
  }};
  return table;
}
#undef VELD_ENEMY_SKILL

// Null for a value outside the table; a negative one turns into a huge index and fails the same
// test.
const HeroSkills* SkillsOf(EnemyView::Character c) {
  const auto i = static_cast<std::size_t>(c);
  return i < SkillTable().size() ? &SkillTable()[i] : nullptr;
}

// Skill 1..3 of a text, 0 for any other.
int SlotOf(const std::string& stt) {
  // Compares exact text, so callers must pass one decimal, as SkillText produces. The dash, "0.4",
  // gives 0 and so has no hold and no end call.
  if (stt == "0.1") return 1;
  if (stt == "0.2") return 2;
  if (stt == "0.3") return 3;
  return 0;
}

// Vertical reach of the dash below and above the hero, used by Attack.
constexpr float kDashBandBelow = 1.4f, kDashBandAbove = 2.4f;
constexpr float kJinsaiSkill2Wait = 0.5f;

}  // namespace

// Turns the stored number back into the text that SlotOf compares; one decimal hides float error,
// so 0.3f still reads "0.3".
std::string EnemyView::SkillText(float stt) { return veld::text::formatFixed(stt, 1); }

// Direction from the first point to the second in degrees, between -180 and 180, where 57.29578 is
// 180 divided by pi. From (0, 0) to (1, 1) it gives 45.
float EnemyView::GetAngle(veld::Vec3 from, veld::Vec3 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

float EnemyView::ReturnRandom() { return static_cast<float>(veld::random().range(0, 101)); }

// Phase 0 is the charge, 1 the release, and another value the end. A character outside the table
// does nothing.
void EnemyView::CallSkill(int phase, const std::string& stt) {
  const HeroSkills* skills = SkillsOf(character);
  if (!skills) return;
  const NamedOperation& op = phase == 0 ? skills->charge : phase == 1 ? skills->release : skills->end;
  // The listener is told before the call, and also when there is no skill player to run it.
  if (skillCalls) skillCalls(op.name, stt);
  if (SkillEnemyManager* player = skillEnemy_manager.get()) (player->*op.call)(stt);
}

// False for an unknown character or a text that is no skill; the slot test also keeps the index
// from going below zero.
bool EnemyView::EndsThroughSkillPlayer(const std::string& stt) const {
  const HeroSkills* skills = SkillsOf(character);
  const int slot = SlotOf(stt);
  return skills && slot > 0 && skills->endCall[static_cast<std::size_t>(slot - 1)];
}

float EnemyView::HoldAfterRelease(const std::string& stt) const {
  const HeroSkills* skills = SkillsOf(character);
  const int slot = SlotOf(stt);
  return skills && slot > 0 ? skills->hold[static_cast<std::size_t>(slot - 1)] : 0;
}

// Starts at most one attack until randomizeAttack is cleared by the end of a skill, the hit stun,
// the cool-down or a wall stop.
void EnemyView::Attack() {
  // Returns before inititiateAI is cleared, so AiAgent keeps being called while the lock holds.
  if (randomizeAttack) return;
  inititiateAI = false;
  // The first three fields become the weights of the skill draw below.
  const std::vector<std::string> f = Veldrun::Fight::SplitDash(enemyGlobal.getAttack());
  const float a0 = static_cast<float>(Veldrun::Fight::FieldInt(f, 0));
  const float a1 = static_cast<float>(Veldrun::Fight::FieldInt(f, 1));
  const float a2 = static_cast<float>(Veldrun::Fight::FieldInt(f, 2));
  [[maybe_unused]] const int unused = Veldrun::Fight::FieldInt(f, 3);
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isHit, false);

  veld::SceneObject* target = Target();
  const float oy = object().position().y;
  // Without a target the opponent's own height is used, which puts it inside the dash band.
  const float py = target ? target->position().y : oy;
  // With the hero at height 0 the opponent may dash from -1.4 up to 2.4, both ends included.
  const bool dashBand = oy >= py - kDashBandBelow && oy <= py + kDashBandAbove;

  if (isNearPlayer) {
    if (dashBand)
      Power("0.4");
    else
      MoveBack();
  } else if (RandomByWeight* rd = Draws()) {
    const int r = rd->RandomThreeElement(a0, a1, a2);
    storeRandom = static_cast<float>(r);
    switch (r) {
      case 0: Power("0.1"); break;
      case 1:
        // Against Aldrake the middle choice answers its cast, and waits while it casts nothing.
        if (target && target->name().find("Aldrake") != std::string::npos) {
          const PlayerView* hero = playerView.get();
          // The hero's skill 2 is answered with skill 1, its other casts with skill 2. With no
          // cast nothing starts, yet the lock below is still set.
          if (hero && hero->isSKill) Power(hero->skillStt == 0.2f ? "0.1" : "0.2");
        } else {
          Power("0.2");
        }
        break;
      case 2: Power("0.3"); break;
      // The remaining draw is a dash, or skill 1 when the height difference rules a dash out.
      default: Power(dashBand ? "0.4" : "0.1"); break;
    }
  }
  // Set after the choice, whether it was a skill, a dash or a step back.
  randomizeAttack = true;
}

// Skills 1 to 3 start their charge and hand over to IESkill, which hands over to IEUnActive. "0.4"
// only prepares a dash for DashMotion, and "0.8" changes the skin.
void EnemyView::Power(std::string stt) {
  // Kept as a member because IESkill and IEUnActive read the skill from here after their waits.
  sttSkill = Utils::GetFloat(stt);
  // Charge time in seconds before the release.
  float w = veld::random().range(0.5f, 1.0f);
  veld::Animator* a = anim.get();
  if (stt == "0.1") {
    if (a) {
      a->setFloat(Anim::countSTT, sttSkill);
      a->setBool(Anim::isPower, true);
    }
    CallSkill(0, stt);
    isPower = true;
    // Attached during the charge already, but onAfterFrame also needs isSkill, so the angle is
    // first followed after the release.
    hookAttached_ = true;
    startSequence(IESkill(w));
  } else if (stt == "0.2") {
    if (a) {
      a->setFloat(Anim::countSTT, sttSkill);
      a->setBool(Anim::isPower, true);
    }
    CallSkill(0, stt);
    if (character == Character::Jinsai) w = kJinsaiSkill2Wait;
    startSequence(IESkill(w));
    // IESkill looks at isPower after its wait, which is at least half a second, so setting it
    // after the start is in time.
    isPower = true;
  } else if (stt == "0.3") {
    if (a) a->setBool(Anim::isPower, true);
    hookAttached_ = true;
    isPower = true;
    if (a) a->setFloat(Anim::countSTT, sttSkill);
    CallSkill(0, stt);
    startSequence(IESkill(w));
  } else if (stt == "0.4") {
    // Freezes the facing; the end of the dash, a wall stop or the cool-down allows turning again.
    canScale = false;
    isDashing = true;
    veld::SceneObject* target = Target();
    // Level with the target, or without one, this is false and the dash runs towards higher x.
    isDashRight = target && object().position().x > target->position().x;
  } else if (stt == "0.8") {
    if (veld::Skeleton* sk = skeletonAni.get()) sk->setSkin("bien hinh");
  }
}

// Waits out the charge, switches the animator from power to skill, calls the release and starts
// the hold. isPower is the cancel signal: clearing it during the wait drops the release.
veld::Sequence EnemyView::IESkill(float t) {
  // The opponent can be destroyed during the wait, so the handle is tested before a member is
  // touched.
  const veld::Handle<EnemyView> self(this);
  co_await veld::wait(t);
  // A hit during the charge has dropped the skill.
  if (!self || !isPower) co_return;
  const std::string text = SkillText(sttSkill);
  if (SlotOf(text) == 0) co_return;
  if (veld::Animator* a = anim.get()) {
    a->setBool(Anim::isPower, false);
    a->setBool(Anim::isSkill, true);
  }
  const float hold = HoldAfterRelease(text);
  if (text == "0.1") {
    // The charge object is removed at the release of skill 1; OnHit removes it when a hit comes
    // first.
    if (veld::SceneObject* charge = objskill1.get()) veld::runtime().destroy(*charge);
    isSkill = true;
    isPower = false;
    CallSkill(1, text);
    startSequence(IEUnActive(hold));
  } else if (text == "0.2") {
    hookAttached_ = true;
    CallSkill(1, text);
    startSequence(IEUnActive(hold));
    isSkill = true;
    isPower = false;
  } else {
    CallSkill(1, text);
    startSequence(IEUnActive(hold));
    isSkill = true;
    isPower = false;
  }
}

// Ends the released skill after its hold. The flags are cleared even where the table skips the end
// operation, as for Harvik's skill 3.
veld::Sequence EnemyView::IEUnActive(float t) {
  const veld::Handle<EnemyView> self(this);
  co_await veld::wait(t);
  if (!self) co_return;
  // Opens the lock so that Attack may choose again.
  randomizeAttack = false;
  const std::string text = SkillText(sttSkill);
  veld::Animator* a = anim.get();
  const bool endCall = EndsThroughSkillPlayer(text);
  if (text == "0.1") {
    if (a) a->setBool(Anim::isSkill, false);
    if (endCall) CallSkill(2, text);
    // With the hook off and isSkill cleared, onAfterFrame stops updating the angle.
    hookAttached_ = false;
    isSkill = false;
  } else if (text == "0.2") {
    if (endCall) CallSkill(2, text);
    isSkill = false;
    hookAttached_ = false;
    if (a) a->setBool(Anim::isSkill, false);
  } else if (text == "0.3") {
    if (a) {
      a->setBool(Anim::isSkill, false);
      a->setBool(Anim::isPower, false);
    }
    if (endCall) CallSkill(2, text);
    hookAttached_ = false;
    isSkill = false;
  }
}

void EnemyView::onAfterFrame() {
  if (hookAttached_ && isSkill) UpdateLocal();
}

// The angle runs from the hero to the opponent: with the opponent level and to the right it is 0,
// level and to the left 180.
void EnemyView::UpdateLocal() {
  // The hook only follows the hero's angle: the skill numbers never name a
  // bone turn, so the head and hands keep their pose.
  if (veld::SceneObject* target = Target()) angle = GetAngle(target->position(), object().position());
}

void EnemyView::HideSkill() {
  // A second dodge nothing calls: up, down or no move while the hero casts or dashes.
  const PlayerView* hero = playerView.get();
  RandomByWeight* rd = Draws();
  if (!hero || !rd || !(hero->isSKill || hero->isDash)) return;
  const int r = rd->RandomThreeElement(20, 40, 60);
  storeRandom = static_cast<float>(r);
  if (r == 0)
    MoveUp();
  else if (r == 1)
    MoveDown();
}

veld::Sequence EnemyView::IECreateObject() {
  // The charge object of skill 3 at its two anchors; nothing starts this sequence.
  const veld::Handle<EnemyView> self(this);
  if (objTuSkill1.empty()) co_return;
  if (veld::SceneObject* at = posSkillEnemy.get()) objskill1 = veld::runtime().instantiate(objTuSkill1, at->position());
  co_await veld::wait(0.5f);
  if (!self) co_return;
  // The object is tested again after the wait because a hit may have destroyed it by then.
  if (sttSkill == 0.3f)
    if (veld::SceneObject* hand = posHandRight.get(); hand && objskill1) objskill1->setPosition(hand->position());
}
