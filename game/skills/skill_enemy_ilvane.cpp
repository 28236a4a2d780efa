// Ilvane's three skills on the opponent's side: a short beam from the left
// hand whose hit lands through the proxy, a strike placed on the hero, and a
// volley of homing shots from the left hand.
#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill3;

namespace {

constexpr int kIlvane = 8;  // opponent order

struct IlvaneTimes {
  static constexpr float kBeamLife = 0.5f, kProxyDelay = 0.4f;    // skill 1
  static constexpr float kStrikeLife = 2;                         // skill 2
  static constexpr float kVolleyDelay = 0.2f, kVolleyGap = 0.4f;  // skill 3
};

}  // namespace

void SkillEnemyManager::Power_Ilvane(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Ilvane", kIlvane);
  if (!e) return;
  // The charge clip plays before the text is looked at, for any text.
  if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::tu1_ilvane);
  const int slot = Skills::SlotOf(stt);
  if (slot == 1 || slot == 3) steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
  if (slot >= 1 && slot <= 3) steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
}

void SkillEnemyManager::Skill_Ilvane(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kIlvane);
  EnemyView* e = FindEnemy("Enemy_Ilvane", kIlvane);
  if (!e) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    steps_.SpawnArc(ILVANE_Skill1, HandLeft(), nullptr, PlayerAnchor(), IlvaneTimes::kBeamLife);
    if (bank) steps_.Play(bank, &ListSound::audio_IlvaneSkill1);
    startSequence(IEStartSkill_Ilvane(cast, IlvaneTimes::kProxyDelay));
  } else if (slot == 2) {
    steps_.Spawn(ILVANE_Skill2, PointOf(PlayerAnchor()), IlvaneTimes::kStrikeLife);
    if (bank) steps_.Play(bank, &ListSound::audio_IlvaneSkill2);
  } else {
    startSequence(IEStartSkill_Ilvane(cast, IlvaneTimes::kVolleyDelay));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Ilvane(Cast cast, float t) {
  // The cast's own number.
  if (cast.number == kSkill1) {
    co_await veld::wait(t);
    if (Live(cast)) PlaceProxy(tagSkill1);
  } else if (cast.number == kSkill3) {
    co_await veld::wait(t);
    if (!Live(cast)) co_return;
    co_await HomingVolley(cast, ILVANE_Skill3, HandLeft(), &ListSound::audio_IlvaneSkill3, IlvaneTimes::kVolleyGap);
  }
}

void SkillEnemyManager::EndSkill_Ilvane(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1 || slot == 3) steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
  if (slot >= 1 && slot <= 3) steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  if (slot == 1) ReturnProxy();
}

}  // namespace Veldrun::Manager
