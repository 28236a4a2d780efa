// Raskel's three skills on the opponent's side: both fists armed, a charge
// effect that the release turns into a homing bolt, and a blast with a
// homing bolt in front of the body.
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CastEvent;
using Veldrun::Skills::EnemySkillChild;
using Veldrun::Skills::GlowChild;
using Veldrun::Skills::Record;

namespace {

constexpr int kRaskel = 7;  // opponent order

struct RaskelTimes {
  static constexpr float kBlastDelay = 0.1f, kBlastLife = 0.3f;
};

// The opponent's children: where the charge gathers (skill 2) and where the blast goes off (skill 3).
constexpr std::size_t kChargePoint = EnemySkillChild::kOrbHome, kBlastPoint = EnemySkillChild::kOrb;

}  // namespace

void SkillEnemyManager::Power_Raskel(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Raskel", kRaskel);
  if (!e) return;
  ListSound* bank = Bank();
  const int slot = Skills::SlotOf(stt);
  if (slot == 1 || slot == 3) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    if (bank) steps_.Play(bank, slot == 1 ? &ListSound::tu1_raskel : &ListSound::tu3_raskel);
  } else if (slot == 2) {
    // One charge effect at a time: a live one from a cast a hit cut short stays.
    if (!eff) eff = steps_.Spawn(PowerUp, ChildPoint(kChargePoint));
    if (bank) steps_.Play(bank, &ListSound::tu2_raskel);
  }
}

void SkillEnemyManager::Skill_Raskel(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kRaskel);
  EnemyView* e = FindEnemy("Enemy_Raskel", kRaskel);
  if (!e) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    steps_.ArmLimb(e->objColliderHandL.get(), tagSkill1);
    steps_.ArmLimb(e->objColliderHandR.get(), tagSkill1);
    if (bank) steps_.Play(bank, &ListSound::audio_Raskelskill1);
  } else if (slot == 2) {
    const veld::Vec2 at = ChildPoint(kChargePoint);
    if (veld::SceneObject* charge = eff.get()) {
      veld::runtime().destroy(*charge);
      Record(CastEvent::Flag, "charge effect", "destroyed");
    }
    eff.reset();
    if (bank) steps_.Play(bank, &ListSound::audio_Raskelskill3);
    steps_.SpawnHoming(RASKEL_Skill2, at, PlayerAnchor());
  } else {
    if (bank) steps_.Play(bank, &ListSound::audio_Raskelskill3);
    startSequence(IEStartSkill_RASKEL(cast, RaskelTimes::kBlastDelay));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_RASKEL(Cast cast, float t) {
  co_await veld::wait(t);
  if (!Live(cast)) co_return;
  const veld::Vec2 at = ChildPoint(kBlastPoint);
  steps_.Spawn(eff_Boom, at, RaskelTimes::kBlastLife);
  steps_.SpawnHoming(RASKEL_Skill3, at, PlayerAnchor());
}

void SkillEnemyManager::EndSkill_Raskel(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
    steps_.DisarmLimb(e->objColliderHandL.get(), tagMelee);
    steps_.DisarmLimb(e->objColliderHandR.get(), tagMelee);
  } else if (slot == 3) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  }
  // Skill 2 leaves nothing on: its release used the charge effect up.
}

}  // namespace Veldrun::Manager
