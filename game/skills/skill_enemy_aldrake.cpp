// Aldrake's three skills on the opponent's side: an eye beam whose hit lands
// through the proxy, a fan of paired homing shots at two moving aim points,
// and a ground blast under the hero. The later steps of a cast work on the
// cast taken at its release, so a cast begun meanwhile changes nothing of
// an earlier one, and the fan's aim points go with their cast.
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/fight/enemy_view.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CastEvent;
using Veldrun::Skills::EnemySkillChild;
using Veldrun::Skills::GlowChild;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::Record;
using Veldrun::View::Game::PlayerView;
using Anim = PlayerConstant::NameAnimation;

namespace {

constexpr int kAldrake = 5;  // opponent order

struct AldrakeTimes {
  static constexpr float kProxyDelay = 0.3f;                         // skill 1: the proxy lands
  static constexpr float kBeamEnd = 0.6f;                            // skill 1: the releasing mark goes
  static constexpr float kBeamLife = 1.0f + Skills::kCopyEndMargin;  // the opponent returns the proxy at 1
  static constexpr float kFanStart = 0.2f;  // skill 2: passed on, the fan itself starts at once
  static constexpr int kWaves = 6;
  static constexpr float kWaveGap = 0.2f;
  static constexpr float kFanEnd = 0.2f;                // after the glows go off
  static constexpr float kAimTop = 3, kAimStep = 0.5f;  // wave k aims at y = 3 - (k + 0.5)
  static constexpr float kBlastY = -4.07f, kBlastLife = 1;
  // The fan's aim points outlive the last wave by the homing copies' longest flight.
  static constexpr float kAimLife = Skills::kCopyMaxLife;
};

}  // namespace

void SkillEnemyManager::Power_Aldrake(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Aldrake", kAldrake);
  if (!e) return;
  ListSound* bank = Bank();
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOn(e->boneEyes.get(), GlowChild::kGlow);
    if (bank) steps_.Play(bank, &ListSound::tu1_aldrake);
  } else if (slot == 2 || slot == 3) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    if (bank) steps_.Play(bank, slot == 2 ? &ListSound::tu2_aldrake : &ListSound::tu3_aldrake);
  }
}

void SkillEnemyManager::Skill_Aldrake(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kAldrake);
  EnemyView* e = FindEnemy("Enemy_Aldrake", kAldrake);
  if (!e) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    veld::SceneObject* eyes = e->boneEyes.get();
    steps_.GlowOff(eyes, GlowChild::kGlow);
    const veld::Vec2 at = eyes ? eyes->position().xy() : e->object().position().xy();
    steps_.SpawnArc(ALDRAKE_Skill1, at, eyes, PlayerAnchor(), AldrakeTimes::kBeamLife);
    if (bank) steps_.Play(bank, &ListSound::audio_aldrakeskill1);
    startSequence(IEStartSkill_ALDRAKE(cast, AldrakeTimes::kProxyDelay));
    startSequence(IEEndSkill_ALDRAKE(cast, AldrakeTimes::kBeamEnd));
  } else if (slot == 2) {
    if (bank) steps_.Play(bank, &ListSound::audio_aldrakeskill2);
    startSequence(IEStartSkill_ALDRAKE(cast, AldrakeTimes::kFanStart));
  } else {
    PlayerView* p = player.get();
    const float x = p ? p->object().position().x : 0.0f;
    steps_.Spawn(ALDRAKE_Skill3, {x, AldrakeTimes::kBlastY}, AldrakeTimes::kBlastLife);
    steps_.Show(e->object().child(EnemySkillChild::kAura), true);
    if (bank) steps_.Play(bank, &ListSound::audio_aldrakeSKill3);
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_ALDRAKE(Cast cast, float t) {
  // The cast's own number, not whatever the opponent casts by now.
  if (cast.number == kSkill1) {
    co_await veld::wait(t);
    if (Live(cast)) PlaceProxy(tagSkill1);
  } else if (cast.number == kSkill2) {
    co_await AldrakeFan(cast);
  }
}

veld::Sequence SkillEnemyManager::AldrakeFan(Cast cast) {
  EnemyView* e = enemy.get();
  if (!e) co_return;
  veld::Runtime& rt = veld::runtime();
  // Two aim points per cast, gone once the fan's shots can no longer need them.
  veld::Handle<veld::SceneObject> a(&rt.createObject("AldrakeFanAimA"));
  veld::Handle<veld::SceneObject> b(&rt.createObject("AldrakeFanAimB"));
  veld::SceneObject* originObj = e->object().child(EnemySkillChild::kHitAnchor);
  const veld::Vec2 origin = originObj ? originObj->position().xy() : e->object().position().xy();
  for (int k = 1; k <= AldrakeTimes::kWaves; ++k) {
    veld::SceneObject* first = steps_.Spawn(ALDRAKE_Skill2, origin);
    veld::SceneObject* second = steps_.Spawn(ALDRAKE_Skill2, origin);
    veld::SceneObject* anchor = PlayerAnchor();
    const float x1 = anchor ? anchor->position().x : 0.0f;
    const float y = AldrakeTimes::kAimTop - (static_cast<float>(k) + AldrakeTimes::kAimStep);
    if (a) a->setPosition({x1, y, 0});
    if (b) b->setPosition({-x1, y, 0});
    steps_.Retarget(first, a.get());
    steps_.Retarget(second, b.get());
    co_await veld::wait(AldrakeTimes::kWaveGap);
    if (Stopped()) break;
  }
  // The aim points go whether the fan ran out or its opponent fell.
  if (a) steps_.DestroyAfter(a.get(), AldrakeTimes::kAimLife);
  if (b) steps_.DestroyAfter(b.get(), AldrakeTimes::kAimLife);
  if (!(e = Live(cast))) co_return;
  steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
  steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  startSequence(IEEndSkill_ALDRAKE(cast, AldrakeTimes::kFanEnd));
}

veld::Sequence SkillEnemyManager::IEEndSkill_ALDRAKE(Cast cast, float t) {
  co_await veld::wait(t);
  EnemyView* e = Live(cast);
  if (!e) co_return;
  // A later cast's releasing mark is not this cast's to clear.
  if (IsCurrent(cast)) {
    e->isSkill = false;
    if (veld::Animator* a = e->anim.get()) a->setBool(Anim::isSkill, false);
    Record(CastEvent::Flag, "opponent isSkill", "false");
  }
  if (cast.number == kSkill2) {
    steps_.DisarmLimb(e->objColliderHandL.get(), tagMelee);
    steps_.DisarmLimb(e->objColliderHandR.get(), tagMelee);
  }
}

void SkillEnemyManager::EndSkill_Aldrake(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    ReturnProxy();
  } else if (slot == 2) {
    steps_.DisarmLimb(e->objColliderHandL.get(), tagMelee);
    steps_.DisarmLimb(e->objColliderHandR.get(), tagMelee);
  } else if (slot == 3) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
    steps_.Show(e->object().child(EnemySkillChild::kAura), false);
  }
}

}  // namespace Veldrun::Manager
