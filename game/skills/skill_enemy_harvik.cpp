// Gorrath's three skills on the opponent's side; Gorrath plays the skill set
// named Harvik. A strike that starts on the hero's anchor, a strike that
// falls onto it, and a volley from the weapon's muzzle that ends the skill
// itself (the opponent gives skill 3 no end call).
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;

namespace {

constexpr int kGorrath = 2;  // opponent order

struct HarvikTimes {
  static constexpr float kStrikeDelay = 0.1f;  // skill 1
  static constexpr float kFallDelay = 0.2f;    // skill 2
  static constexpr float kFallHeight = 7;      // skill 2 starts this far above the anchor
  static constexpr float kVolleyDelay = 0.3f;  // skill 3
  static constexpr float kVolleyGap = 0.3f;
};

// The weapon's children: its glow, the muzzle the volley leaves from, a second glow.
constexpr std::size_t kWeaponGlow = GlowChild::kGlow, kMuzzle = GlowChild::kEffect2, kWeaponGlow2 = GlowChild::kEffect3;

}  // namespace

void SkillEnemyManager::Power_Harvik(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Harvik", kGorrath);
  if (!e) return;
  // The charge clip plays before the text is looked at, for any text.
  if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::tu1_harvik);
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOn(e->boneDao.get(), kWeaponGlow);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
  } else if (slot == 2) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
  } else if (slot == 3) {
    steps_.GlowOn(e->boneDao.get(), kWeaponGlow);
    steps_.GlowOn(e->boneDao.get(), kWeaponGlow2);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
  }
}

void SkillEnemyManager::Skill_Harvik(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kGorrath);
  if (!FindEnemy("Enemy_Harvik", kGorrath)) return;
  if (slot == 1) {
    if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::skill1_harvik);
    startSequence(IEStartSkill_Harvik(cast, HarvikTimes::kStrikeDelay));
  } else if (slot == 2) {
    startSequence(IEStartSkill_Harvik(cast, HarvikTimes::kFallDelay));
  } else {
    startSequence(IEStartSkill_Harvik(cast, HarvikTimes::kVolleyDelay));
    veld::log::info("---vao skill r ne----");
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Harvik(Cast cast, float t) {
  co_await veld::wait(t);
  EnemyView* e = Live(cast);
  if (!e) co_return;
  // The cast's own number: a cast begun since then has its own sequence.
  if (cast.number == kSkill1) {
    veld::SceneObject* anchor = PlayerAnchor();
    steps_.SpawnHoming(HARVIK_Skill1, PointOf(anchor), anchor);
  } else if (cast.number == kSkill2) {
    skill_harvik = PlayerAnchor();
    const veld::Vec2 at = PointOf(skill_harvik.get());
    steps_.SpawnHoming(HARVIK_Skill2, {at.x, at.y + HarvikTimes::kFallHeight}, skill_harvik.get());
    if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::skill2_harvik);
  } else if (cast.number == kSkill3) {
    veld::SceneObject* muzzle = steps_.Child(e->boneDao.get(), kMuzzle, "weapon muzzle");
    co_await HomingVolley(cast, HARVIK_Skill3, PointOf(muzzle), &ListSound::skill3_harvik, HarvikTimes::kVolleyGap);
    if (Stopped()) co_return;
    EndSkill(kGorrath, "0.3");  // recorded like the opponent's own end call
  }
}

void SkillEnemyManager::EndSkill_Harvik(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOff(e->boneDao.get(), kWeaponGlow);
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  } else if (slot == 2) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
  } else if (slot == 3) {
    steps_.GlowOff(e->boneDao.get(), kWeaponGlow);
    steps_.GlowOff(e->boneDao.get(), kWeaponGlow2);
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
  }
}

}  // namespace Veldrun::Manager
