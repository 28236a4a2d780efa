// Kestrin's three skills on the opponent's side: a beam from the left hand
// whose hit lands through the proxy, a bolt dropped from above the hero, and
// the flying volley at where the hero stood.
#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;

namespace {

constexpr int kKestrin = 1;  // opponent order

struct KestrinTimes {
  static constexpr float kProxyDelay = 0.3f;  // skill 1: the proxy lands
  static constexpr float kFlashLife = 1;      // skill 1: the hand flash
  // Skill 1's arc lasts until the opponent's end call at its hold.
  static constexpr float kBeamLife = 1.0f + Skills::kCopyEndMargin;
  static constexpr float kDropHeight = 8;  // skill 2 starts this far above the hero
  static constexpr float kDropFloor = -8;  // and falls to this height
  static constexpr float kDropFlight = 0.7f, kDropLife = 0.9f;
};

}  // namespace

void SkillEnemyManager::PowerSkill_Kestrin(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Kestrin", kKestrin);
  if (!e) return;
  ListSound* bank = Bank();
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kEffect1);
    if (bank) steps_.Play(bank, &ListSound::tuVosh);
  } else if (slot == 2) {
    steps_.GlowOn(e->boneHong.get(), GlowChild::kEffect3);
    if (bank) steps_.Play(bank, &ListSound::tuskill2_kestrin);
  } else if (slot == 3) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    if (bank) steps_.Play(bank, &ListSound::tuskill3_kestrin);
  }
}

void SkillEnemyManager::Skill_Kestrin(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kKestrin);
  EnemyView* e = FindEnemy("Enemy_Kestrin", kKestrin);
  if (!e) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    // The arc starts on the hand itself, so the beam follows it.
    veld::SceneObject* hand = e->boneHandLeft.get();
    const veld::Vec2 at = PointOf(hand);
    steps_.SpawnArc(KESTRIN_Skill1, at, hand, PlayerAnchor(), KestrinTimes::kBeamLife);
    if (bank) steps_.Play(bank, &ListSound::skillVosh);
    startSequence(IEStartSkill_Kestrin(cast, KestrinTimes::kProxyDelay));
    steps_.Spawn(eff_HandKestrin, at, KestrinTimes::kFlashLife);
  } else if (slot == 2) {
    const veld::Vec2 p = HeroPoint();
    if (veld::SceneObject* drop =
            steps_.Spawn(KESTRIN_Skill2, {p.x, p.y + KestrinTimes::kDropHeight}, KestrinTimes::kDropLife))
      steps_.TweenShot(drop, {drop->position().x, KestrinTimes::kDropFloor, 0}, KestrinTimes::kDropFlight,
                       veld::Ease::Linear);
    if (bank) steps_.Play(bank, &ListSound::kestrin_skill2);
    steps_.GlowOff(e->boneHong.get(), GlowChild::kEffect3);
  } else {
    if (bank) steps_.Play(bank, &ListSound::kestrin_skill3);
    startSequence(IEStartSkill_Kestrin(cast));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Kestrin(Cast cast) { return IEStartSkill_Brovak(cast, KESTRIN_Skill3); }

veld::Sequence SkillEnemyManager::IEStartSkill_Kestrin(Cast cast, float t) {
  co_await veld::wait(t);
  if (Live(cast)) PlaceProxy(tagSkill1);
}

void SkillEnemyManager::EndSkill_Kestrin(const std::string& stt) {
  EnemyView* e = enemy.get();
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kEffect1);
    ReturnProxy();
  } else if (slot == 3) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  }
  // Skill 2 leaves nothing on: its glow went off at the release.
}

}  // namespace Veldrun::Manager
