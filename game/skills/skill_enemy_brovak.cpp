// Brovak's three skills on the opponent's side: two homing effects from the
// left hand and a flying volley of tween shots at where the hero stood.
#include <cmath>

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/player_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;
using Veldrun::View::Game::PlayerView;

namespace {

// The flying volley: shots leave every kGap; each flies d × kFlightPerUnit
// and lives d × kLifePerUnit + kLifeBase, d the fighters' distance at that shot.
struct FlyingVolley {
  static constexpr float kGap = 0.2f, kFlightPerUnit = 0.03f, kLifePerUnit = 0.1f, kLifeBase = 0.2f;
};

constexpr int kBrovak = 0;  // opponent order

}  // namespace

void SkillEnemyManager::Power_Brovak(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Brovak", kBrovak);
  if (!e) return;
  ListSound* bank = Bank();
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kEffect2);
    if (bank) steps_.Play(bank, &ListSound::tuskill1_brovak);
  } else if (slot == 2) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    if (bank) steps_.Play(bank, &ListSound::tuskill2_brovak);
  } else if (slot == 3) {
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kEffect2);
    if (bank) steps_.Play(bank, &ListSound::tuskill1_brovak);
  }
}

void SkillEnemyManager::Skill_Brovak(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kBrovak);
  if (!FindEnemy("Enemy_Brovak", kBrovak)) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    steps_.SpawnHoming(BROVAK_Skill1, HandLeft(), PlayerAnchor());
    if (bank) steps_.Play(bank, &ListSound::audio_Brovakskill1);
  } else if (slot == 2) {
    steps_.SpawnHoming(BROVAK_Skill2, HandLeft(), PlayerAnchor());
    if (bank) steps_.Play(bank, &ListSound::audio_Brovakskill2);
  } else {
    if (bank) steps_.Play(bank, &ListSound::audio_Brovakskill3);
    startSequence(IEStartSkill_Brovak(cast, BROVAK_Skill3));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Brovak(Cast cast, std::string templ) {
  // Origin and aim are read once: a hero who moves away is not followed.
  const veld::Vec2 origin = HandLeft();
  veld::SceneObject* anchor = PlayerAnchor();
  const veld::Vec2 aim = anchor ? anchor->position().xy() : origin;
  const int n = VolleyShots();
  for (int i = 0; i < n; ++i) {
    const float d = std::abs(HeroPoint().x - PointOf(nullptr).x);
    if (veld::SceneObject* shot = steps_.Spawn(templ, origin, d * FlyingVolley::kLifePerUnit + FlyingVolley::kLifeBase))
      steps_.TweenShot(shot, {aim.x, aim.y, 0}, d * FlyingVolley::kFlightPerUnit);
    co_await veld::wait(FlyingVolley::kGap);
    if (!Live(cast)) co_return;
  }
}

void SkillEnemyManager::EndSkill_Brovak(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kEffect2);
  } else if (slot == 2) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  } else if (slot == 3) {
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kEffect2);
  }
}

}  // namespace Veldrun::Manager
