// Pellow's three skills on the opponent's side: both fists armed with the
// skill's tag for skills 1 and 2, and a volley of homing shots from the
// right hand for skill 3.
#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;

namespace {

constexpr int kPellow = 3;  // opponent order

struct PellowTimes {
  // Seconds: the delay runs from the release to the start of the volley, the gap separates one
  // shot from the next.
  static constexpr float kVolleyDelay = 0.2f, kVolleyGap = 0.3f;
};

}  // namespace

// Lights the glow children that EndSkill_Pellow switches off for the same slot, so a child changed
// here must be changed there too. Slot 3 leaves the pose alone.
void SkillEnemyManager::Power_Pellow(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Pellow", kPellow);
  if (!e) return;
  // The charge clip plays before the text is looked at, for any text.
  if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::tu2_aldrake);
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    RestPose(e);
  } else if (slot == 2) {
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kEffect1);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kEffect1);
    RestPose(e);
  } else if (slot == 3) {
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kEffect1);
  }
}

// The text is checked before BeginCast, so text outside the three slots leaves the current cast as
// it is. A valid release becomes the current cast even when no opponent is found.
void SkillEnemyManager::Skill_Pellow(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kPellow);
  EnemyView* e = FindEnemy("Enemy_Pellow", kPellow);
  if (!e) return;
  if (slot == 1 || slot == 2) {
    const char* tag = slot == 1 ? tagSkill1 : tagSkill2;
    steps_.ArmLimb(e->objColliderHandL.get(), tag);
    steps_.ArmLimb(e->objColliderHandR.get(), tag);
    if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::skill1_pellow);
  } else {
    startSequence(IEStartSkill_Pellow(cast, PellowTimes::kVolleyDelay));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Pellow(Cast cast, float t) {
  co_await veld::wait(t);
  if (!Live(cast)) co_return;
  // The hand's position is read once, after the delay, so the whole volley starts from that point
  // even if the hand moves on.
  co_await HomingVolley(cast, PELLOW_Skill2, HandRight(), &ListSound::audio_IlvaneSkill3, PellowTimes::kVolleyGap);
}

// Takes the opponent link as it stands, without the lookup by name that charge and release do.
// Slots 1 and 2 give the fists back their melee tag; slot 3 only puts the glow out and does not
// stop a volley still running.
void SkillEnemyManager::EndSkill_Pellow(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
    RestPose(e);
    steps_.DisarmLimb(e->objColliderHandL.get(), tagMelee);
    steps_.DisarmLimb(e->objColliderHandR.get(), tagMelee);
  } else if (slot == 2) {
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kEffect1);
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kEffect1);
    steps_.DisarmLimb(e->objColliderHandL.get(), tagMelee);
    steps_.DisarmLimb(e->objColliderHandR.get(), tagMelee);
    RestPose(e);
  } else if (slot == 3) {
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kEffect1);
  }
}

}  // namespace Veldrun::Manager
