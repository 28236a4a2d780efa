// Raskel's three skills on the player's side: both fists armed, a homing
// bolt charged in place (another bolt while transformed), and a blast that
// sends a homing bolt from where it bursts.
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;
using Veldrun::Skills::HitTag;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;
using Veldrun::View::Game::PlayerView;

namespace {

struct RaskelTimes {
  static constexpr float kFistsEnd = 0.5f;                                      // skill 1
  static constexpr float kBoltEnd = 0.7f;                                       // skill 2
  static constexpr float kBlastDelay = 0.1f, kBlastLife = 0.3f, kBlastEnd = 1;  // skill 3
};

// Raskel's own children: where the charge and its bolt appear, and where the blast bursts.
constexpr std::size_t kChargePoint = Skills::HeroSkillChild::kOrbRest;  // child 2
constexpr std::size_t kBlastPoint = Skills::HeroSkillChild::kOrb;       // child 8

}  // namespace

void SkillPlayerManager::PowerRaskel(float skillStt) {
  FindPlayer("Raskel", static_cast<int>(PlayerView::Character::Raskel));
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank, &ListSound::tu1_raskel);
    steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
  } else if (skillStt == kSkill2) {
    // One charge effect at a time; a destroyed one counts as none.
    if (!eff) {
      eff = steps_.Spawn(powerUp_skill2, At(p->object().child(kChargePoint)));
      if (bank) steps_.Play(bank, &ListSound::tu2_raskel);
    }
  } else if (skillStt == kSkill3) {
    steps_.GlowOn(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOnce(p->objHandRight.get(), GlowChild::kGlow, bank, &ListSound::tu3_raskel);
  }
}

void SkillPlayerManager::SkillRaskel(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt);
  FindPlayer("Raskel", static_cast<int>(PlayerView::Character::Raskel));
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (slot == 1) {
    // A fist already out is neither re-tagged nor re-armed.
    veld::SceneObject* left = p->objCollHandL.get();
    veld::SceneObject* right = p->objCollHandR.get();
    if (left && !left->activeSelf()) {
      steps_.ArmLimb(left, HitTag::kSkillPlayer1);
      steps_.Play(bank, &ListSound::audio_Raskelskill1);
    }
    if (right && !right->activeSelf()) steps_.ArmLimb(right, HitTag::kSkillPlayer1);
    StartEnd(IEEndSkill_RASKEL(cast, RaskelTimes::kFistsEnd));
  } else if (slot == 2) {
    if (veld::SceneObject* charge = eff.get()) veld::runtime().destroy(*charge);
    eff = nullptr;
    if (bank) steps_.Play(bank, &ListSound::audio_Raskelskill3);
    // The transformation as it stands at the release, not during the charge.
    steps_.SpawnHoming(p->isBienhinh ? RASKEL_Ultimate : RASKEL_Skill2, At(p->object().child(kChargePoint)),
                       EnemyAnchor());
    StartEnd(IEEndSkill_RASKEL(cast, RaskelTimes::kBoltEnd));
  } else {
    if (bank) steps_.Play(bank, &ListSound::audio_Raskelskill3);
    StartCast(IEStartSkill_RASKEL(cast, RaskelTimes::kBlastDelay));
  }
}

veld::Sequence SkillPlayerManager::IEStartSkill_RASKEL(Cast cast, float t) {
  co_await veld::wait(t);
  if (cast.number != kSkill3) co_return;
  PlayerView* p = player.get();
  if (!p) co_return;
  const veld::Vec2 at = At(steps_.Child(&p->object(), kBlastPoint, "blast point"));
  steps_.Spawn(eff_Boom, at, RaskelTimes::kBlastLife);
  steps_.SpawnHoming(RASKEL_Skill3, at, EnemyAnchor());
  StartEnd(IEEndSkill_RASKEL(cast, RaskelTimes::kBlastEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_RASKEL(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpRaskel, cast.number);
}

void SkillPlayerManager::CleanUpRaskel(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1 || stt == kSkill3) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
  }
  if (stt == kSkill1) {
    steps_.DisarmLimb(p->objCollHandR.get(), HitTag::kMelee);
    steps_.DisarmLimb(p->objCollHandL.get(), HitTag::kMelee);
  }
}

}  // namespace Veldrun::Manager
