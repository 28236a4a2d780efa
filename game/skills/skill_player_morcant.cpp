// Morcant's three skills on the player's side: a thrown weapon (an armed hit
// box), a homing bolt from the left hand, and a volley falling on the
// opponent from above, each shot choosing its template as it is made.
#include <cmath>

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/tween/ease.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/player_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;
using Veldrun::Skills::HitTag;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;
using Veldrun::Skills::SkillSteps;
using Veldrun::View::Game::PlayerView;

namespace {

struct MorcantTimes {
  static constexpr float kThrowEnd = 0.5f;                        // skill 1
  static constexpr float kBoltEnd = 0.5f;                         // skill 2
  static constexpr int kVolleyFloor = 3;                          // skill 3
  static constexpr float kSpread = 3;                             // a shot starts within 3 of the opponent's x
  static constexpr float kAbove = 7, kBelow = 5;                  // from 7 above the opponent to 5 below
  static constexpr float kFallPerUnit = 0.05f;                    // 0.6 s over the 12 units
  static constexpr float kLifePerUnit = 0.1f, kLifeExtra = 0.5f;  // 1.7 s
  static constexpr float kShotGap = 0.2f;
  static constexpr float kVolleyEnd = 0.2f;
};

}  // namespace

void SkillPlayerManager::PowerMorcant(float skillStt) {
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    steps_.GlowOn(p->bonePhiTieu.get(), GlowChild::kGlow);
    if (steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank, &ListSound::tu1_morcant))
      steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
  } else if (skillStt == kSkill2) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank, &ListSound::tu2_morcant);
  } else if (skillStt == kSkill3) {
    if (steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank, &ListSound::tu3_morcant))
      steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
  }
}

void SkillPlayerManager::SkillMorcant(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt);
  PlayerView* p = player.get();
  if (!p) {
    steps_.Missing("fighter");
    return;
  }
  if (slot == 1) {
    if (veld::SceneObject* weapon = p->bonePhiTieu.get(); weapon && !weapon->activeSelf()) steps_.Show(weapon, true);
    steps_.ArmLimb(p->objCollTieu.get(), HitTag::kSkillPlayer1);
    steps_.Play(GameBank(), &ListSound::audio_Morcantskill1);
    StartEnd(IEEndSkill_Morcant(cast, MorcantTimes::kThrowEnd));
  } else if (slot == 2) {
    steps_.SpawnHoming(MORCANT_Skill2, At(p->objHandLeft.get()), EnemyAnchor());
    steps_.Play(GameBank(), &ListSound::audio_Morcantskill2);
    StartEnd(IEEndSkill_Morcant(cast, MorcantTimes::kBoltEnd));
  } else {
    steps_.Play(GameBank(), &ListSound::audio_morcantskill3);
    StartCast(IEStartSkill_Morcant(cast));
  }
}

veld::Sequence SkillPlayerManager::IEStartSkill_Morcant(Cast cast) {
  const int n = SkillSteps::VolleySize(countTimePower, MorcantTimes::kVolleyFloor);
  for (int i = 0; i < n; ++i) {
    PlayerView* p = player.get();
    EnemyView* e = enemy.get();
    if (!p || !e) co_return;
    // The opponent's own position, read per shot.
    const veld::Vec3 foe = e->object().position();
    const float x = veld::random().range(foe.x - MorcantTimes::kSpread, foe.x + MorcantTimes::kSpread);
    // Per shot: a transformation that ends mid-volley turns the rest back.
    const std::string& shot = p->isBienhinh ? MORCANT_Ultimate : MORCANT_Skill3;
    const veld::Vec2 from{x, foe.y + MorcantTimes::kAbove};
    const veld::Vec3 to{foe.x, foe.y - MorcantTimes::kBelow, 0};
    const float fall = std::abs(to.y - from.y);
    if (veld::SceneObject* copy =
            steps_.Spawn(shot, from, fall * MorcantTimes::kLifePerUnit + MorcantTimes::kLifeExtra))
      steps_.TweenShot(copy, to, fall * MorcantTimes::kFallPerUnit, veld::Ease::Linear);
    co_await veld::wait(MorcantTimes::kShotGap);
  }
  StartEnd(IEEndSkill_Morcant(cast, MorcantTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_Morcant(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpMorcant, cast.number);
}

void SkillPlayerManager::CleanUpMorcant(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1) {
    steps_.GlowOff(p->bonePhiTieu.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    // The weapon itself stays out; its hit box goes back to melee.
    steps_.DisarmLimb(p->objCollTieu.get(), HitTag::kMelee);
  } else if (stt == kSkill2) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
  } else if (stt == kSkill3) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
  }
}

}  // namespace Veldrun::Manager
