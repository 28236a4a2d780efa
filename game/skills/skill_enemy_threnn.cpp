// Threnn's three skills on the opponent's side: a flying kick across the
// arena with the left leg armed, a homing bolt from the left hand, and a
// volley of homing shots from the same hand.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CastEvent;
using Veldrun::Skills::GlowChild;
using Veldrun::Skills::Record;

namespace {

constexpr int kThrenn = 6;  // opponent order

struct ThrennTimes {
  static constexpr float kKickPerUnit = 0.05f;  // seconds per unit between the fighters
  static constexpr float kKickLimit = 13.5f;    // the kick stops this far from the middle
  static constexpr float kVolleyDelay = 0.2f, kVolleyGap = 0.2f;
};

}  // namespace

void SkillEnemyManager::Power_Threnn(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Threnn", kThrenn);
  if (!e) return;
  // The charge clip plays before the text is looked at, for any text.
  if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::tu1_harvik);
  const int slot = Skills::SlotOf(stt);
  if (slot == 1 || slot == 2) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    if (slot == 2) steps_.GlowOn(e->boneHandRight.get(), GlowChild::kEffect1);
  } else if (slot == 3) {
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
  }
}

void SkillEnemyManager::Skill_Threnn(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kThrenn);
  EnemyView* e = FindEnemy("Enemy_Threnn", kThrenn);
  if (!e) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    steps_.GlowOn(e->boneLegL.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneLegR.get(), GlowChild::kGlow);
    steps_.ArmLimb(e->objColliderLegL.get(), tagSkill1);
    // It does not turn round during the kick.
    e->canScale = false;
    Record(CastEvent::Flag, "opponent canScale", "false");
    if (bank) steps_.Play(bank, &ListSound::skill1_threnn);
    // The side is taken against this skill player's own place; the kick
    // stops short of the arena's ends, but lasts by the whole distance.
    const float px = HeroPoint().x;
    const veld::Vec3 from = e->object().position();
    const float x =
        px > object().position().x ? std::min(px, ThrennTimes::kKickLimit) : std::max(px, -ThrennTimes::kKickLimit);
    const veld::Vec3 to{x, from.y, 0};
    e->posEnemy = to;
    steps_.TweenShot(&e->object(), to, std::abs(px - from.x) * ThrennTimes::kKickPerUnit, veld::Ease::Linear);
  } else if (slot == 2) {
    steps_.SpawnHoming(THRENN_Skill2, HandLeft(), PlayerAnchor());
    if (bank) steps_.Play(bank, &ListSound::audio_aldrakeskill2);
  } else {
    startSequence(IEStartSkill_Threnn(cast, ThrennTimes::kVolleyDelay));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Threnn(Cast cast, float t) {
  co_await veld::wait(t);
  if (!Live(cast)) co_return;
  co_await HomingVolley(cast, THRENN_Skill3, HandLeft(), &ListSound::skill3_threnn, ThrennTimes::kVolleyGap);
}

void SkillEnemyManager::EndSkill_Threnn(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOff(e->boneLegL.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneLegR.get(), GlowChild::kGlow);
    steps_.DisarmLimb(e->objColliderLegL.get(), tagMelee);
  }
  if (slot == 1 || slot == 2 || slot == 3) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  }
  if (slot == 2) steps_.GlowOff(e->boneHandRight.get(), GlowChild::kEffect1);
  if (slot == 1) {
    e->canScale = true;
    Record(CastEvent::Flag, "opponent canScale", "true");
  }
}

}  // namespace Veldrun::Manager
