// Morcant's three skills on the opponent's side: the thrown weapon armed, a
// homing bolt from the left hand, and a volley of shots falling onto the
// hero that ends the skill itself (the opponent's end call at its hold then
// switches off again what is already off).
#include <cmath>

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;

namespace {

constexpr int kMorcant = 9;  // opponent order

struct FallingVolley {
  static constexpr float kSpread = 3;      // each shot starts up to this far beside the hero
  static constexpr float kStartAbove = 7;  // above the hero's feet
  static constexpr float kEndBelow = 5;    // below them
  static constexpr float kFlightPerUnit = 0.1f;
  static constexpr float kLifeAfterFlight = 0.5f;
  static constexpr float kGap = 0.25f;
};

}  // namespace

void SkillEnemyManager::Power_Morcant(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Morcant", kMorcant);
  if (!e) return;
  ListSound* bank = Bank();
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    veld::SceneObject* weapon = e->bonePhiTieu.get();
    if (weapon && !weapon->activeSelf()) steps_.Show(weapon, true);
    if (bank) steps_.Play(bank, &ListSound::tu1_morcant);
    steps_.GlowOn(weapon, GlowChild::kGlow);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
  } else if (slot == 2) {
    if (bank) steps_.Play(bank, &ListSound::tu2_morcant);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
  } else if (slot == 3) {
    if (bank) steps_.Play(bank, &ListSound::tu3_morcant);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
  }
}

void SkillEnemyManager::Skill_Morcant(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kMorcant);
  EnemyView* e = FindEnemy("Enemy_Morcant", kMorcant);
  if (!e) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    // The thrown weapon keeps the tag the scene gives it.
    steps_.Show(e->objColliderTieu.get(), true);
    if (bank) steps_.Play(bank, &ListSound::audio_Morcantskill1);
  } else if (slot == 2) {
    steps_.SpawnHoming(MORCANT_Skill2, HandLeft(), PlayerAnchor());
    if (bank) steps_.Play(bank, &ListSound::audio_Morcantskill2);
  } else {
    if (bank) steps_.Play(bank, &ListSound::audio_morcantskill3);
    startSequence(IEStartSkill_Morcant(cast));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Morcant(Cast cast) {
  const int n = VolleyShots();
  for (int i = 0; i < n; ++i) {
    // Each shot aims at where the hero is at that shot.
    const veld::Vec2 p = HeroPoint();
    const float x = veld::random().range(p.x - FallingVolley::kSpread, p.x + FallingVolley::kSpread);
    const veld::Vec2 at{x, p.y + FallingVolley::kStartAbove};
    const float toY = p.y - FallingVolley::kEndBelow;
    const float flight = std::abs(toY - at.y) * FallingVolley::kFlightPerUnit;
    if (veld::SceneObject* shot = steps_.Spawn(MORCANT_Skill3, at, flight + FallingVolley::kLifeAfterFlight))
      steps_.TweenShot(shot, {p.x, toY, 0}, flight, veld::Ease::Linear);
    co_await veld::wait(FallingVolley::kGap);
    if (!Live(cast)) co_return;
  }
  EndSkill(kMorcant, "0.3");  // recorded like the opponent's own end call
}

void SkillEnemyManager::EndSkill_Morcant(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOff(e->bonePhiTieu.get(), GlowChild::kGlow);
    steps_.Show(e->objColliderTieu.get(), false);
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  } else if (slot == 2) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
  } else if (slot == 3) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  }
}

}  // namespace Veldrun::Manager
