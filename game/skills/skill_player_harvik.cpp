// Harvik's three skills on the player's side (Gorrath's skill set): a bolt
// born on the opponent, a bolt falling from above it, and a homing volley
// from the weapon's muzzle, which while transformed sweeps a moving target
// point down the opponent. Every step after the release works on the cast
// taken at the release.
#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/player_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;
using Veldrun::Skills::SkillSteps;
using Veldrun::View::Game::PlayerView;

namespace {

struct HarvikTimes {
  static constexpr float kStart = 0.2f;     // every skill acts 0.2 s after the release
  static constexpr float kBoltEnd = 0.1f;   // skill 1
  static constexpr float kFallEnd = 0.3f;   // skill 2
  static constexpr float kFallHeight = 7;   // skill 2 starts this far above the anchor
  static constexpr float kShotGap = 0.25f;  // skill 3
  static constexpr float kVolleyEnd = 0.2f;
  static constexpr int kVolleyFloor = 3;  // 0 and 1 become 3; 2 stays 2
  static constexpr int kSweepShots = 6;   // transformed
  static constexpr float kSweepGap = 0.2f;
  static constexpr float kSweepTop = 3, kSweepStep = 0.5f;  // shot k aims at y = 3 - (k + 0.5)
};

}  // namespace

void SkillPlayerManager::PowerHarvik(float skillStt) {
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    steps_.GlowOnce(p->boneDao.get(), GlowChild::kGlow, bank, &ListSound::tu1_harvik);
    steps_.GlowOn(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
  } else if (skillStt == kSkill2) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank, &ListSound::tu1_harvik);
  } else if (skillStt == kSkill3) {
    steps_.GlowOn(p->objHandRight.get(), GlowChild::kEffect1);
    steps_.GlowOn(p->boneDao.get(), GlowChild::kGlow);
    steps_.GlowOn(p->boneDao.get(), GlowChild::kEffect3);
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank, &ListSound::tu1_harvik);
  }
}

void SkillPlayerManager::SkillHarvik(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  // The number is read here, not when the start sequence wakes.
  const Cast cast = BeginCast(stt);
  if (slot == 1) steps_.Play(GameBank(), &ListSound::skill1_harvik);
  StartCast(IEStartSkill_Harvik(cast, HarvikTimes::kStart));
}

veld::Sequence SkillPlayerManager::IEStartSkill_Harvik(Cast cast, float t) {
  co_await veld::wait(t);
  PlayerView* p = player.get();
  if (!p) co_return;
  veld::SceneObject* anchor = EnemyAnchor();
  if (cast.number == kSkill1) {
    steps_.SpawnHoming(HARVIK_Skill1, At(anchor), anchor);
    StartEnd(IEEndSkill_Harvik(cast, HarvikTimes::kBoltEnd));
  } else if (cast.number == kSkill2) {
    skill_harvik = anchor;
    steps_.Play(GameBank(), &ListSound::skill2_harvik);
    const veld::Vec2 at = At(anchor);
    steps_.SpawnHoming(HARVIK_Skill2, {at.x, at.y + HarvikTimes::kFallHeight}, skill_harvik.get());
    StartEnd(IEEndSkill_Harvik(cast, HarvikTimes::kFallEnd));
  } else if (cast.number == kSkill3) {
    // The transformation as it stands when the volley begins.
    if (p->isBienhinh)
      co_await HarvikTransformedVolley(cast);
    else
      co_await HarvikVolley(cast);
  }
}

veld::Sequence SkillPlayerManager::HarvikVolley(Cast cast) {
  PlayerView* p = player.get();
  if (!p) co_return;
  const veld::Vec2 start = At(steps_.Child(p->boneDao.get(), GlowChild::kEffect2, "weapon muzzle"));
  const int n = SkillSteps::VolleySize(countTimePower, HarvikTimes::kVolleyFloor);
  for (int i = 0; i < n; ++i) {
    steps_.SpawnHoming(HARVIK_Skill3, start, EnemyAnchor());
    steps_.Play(GameBank(), &ListSound::skill3_harvik);
    co_await veld::wait(HarvikTimes::kShotGap);
  }
  StartEnd(IEEndSkill_Harvik(cast, HarvikTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::HarvikTransformedVolley(Cast cast) {
  PlayerView* p = player.get();
  if (!p) co_return;
  const veld::Vec2 start = At(steps_.Child(p->boneDao.get(), GlowChild::kEffect2, "weapon muzzle"));
  veld::Handle<veld::SceneObject> target(EnemyTargetPoint());
  if (!target) steps_.Missing("opponent target point");
  // Where the anchor stood when the sweep began: the target point ends there.
  const veld::Vec2 rest = At(EnemyAnchor());
  for (int k = 1; k <= HarvikTimes::kSweepShots; ++k) {
    veld::SceneObject* copy = steps_.Spawn(HARVIK_Skill3, start);
    EnemyView* e = enemy.get();
    const float x = e ? e->posEnemy.x : 0.0f;
    const float y = HarvikTimes::kSweepTop - (static_cast<float>(k) + HarvikTimes::kSweepStep);
    if (veld::SceneObject* t = target.get()) t->setPosition({x, y, 0});
    // Shots in flight follow the point as it moves down.
    steps_.Retarget(copy, target.get());
    co_await veld::wait(HarvikTimes::kSweepGap);
  }
  if (veld::SceneObject* t = target.get()) t->setPosition({rest.x, rest.y, 0});
  StartEnd(IEEndSkill_Harvik(cast, HarvikTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_Harvik(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpHarvik, cast.number);
}

void SkillPlayerManager::CleanUpHarvik(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1) {
    steps_.GlowOff(p->boneDao.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
  } else if (stt == kSkill2) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
  } else if (stt == kSkill3) {
    // The right hand's glow stays on: the skill's end leaves it.
    steps_.GlowOff(p->boneDao.get(), GlowChild::kGlow);
    steps_.GlowOff(p->boneDao.get(), GlowChild::kEffect3);
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
  }
}

}  // namespace Veldrun::Manager
