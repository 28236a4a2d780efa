// Brovak's three skills on the player's side: two homing bolts from the left
// hand and a volley of tween shots that is an ultimate while transformed.
#include <cmath>

#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CastEvent;
using Veldrun::Skills::GlowChild;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;
using Veldrun::Skills::Record;
using Veldrun::Skills::SkillSteps;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

namespace {

// Times of Brovak's casts, seconds from the release step.
struct BrovakTimes {
  static constexpr float kBoltEnd = 0.4f;     // skill 1
  static constexpr float kBigBoltEnd = 0.3f;  // skill 2
  static constexpr float kShotGap = 0.2f;     // skill 3: after every shot, the last too
  static constexpr float kShotLife = 0.8f;
  static constexpr float kFlight = 0.4f;          // untransformed shots
  static constexpr float kFlightPerUnit = 0.05f;  // transformed: the skill player's x against the opponent's
  static constexpr float kVolleyEnd = 0.3f;
  static constexpr int kVolleyFloor = 2;
  static constexpr int kTransformedShots = 4;
};

}  // namespace

void SkillPlayerManager::PowerBrovak(float skillStt) {
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kEffect1, bank, &ListSound::tuskill1_brovak);
  } else if (skillStt == kSkill2) {
    steps_.GlowOn(p->objHandLeft.get(), GlowChild::kGlow);  // every frame, without a check
    steps_.GlowOnce(p->objHandRight.get(), GlowChild::kGlow, bank, &ListSound::tuskill2_brovak);
  } else if (skillStt == kSkill3) {
    // Once per hold: the right glow guards it.
    if (!steps_.IsOn(p->objHandRight.get(), GlowChild::kEffect1)) {
      steps_.GlowOn(p->objHandRight.get(), GlowChild::kEffect1);
      steps_.Play(bank, &ListSound::tuskill1_brovak);
      if (p->isBienhinh) UltimateStart(/*ownCollidersOff=*/false);
    }
  }
}

void SkillPlayerManager::SkillBrovak(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt);
  PlayerView* p = player.get();
  if (!p) {
    steps_.Missing("fighter");
    return;
  }
  if (slot == 1) {
    steps_.SpawnHoming(Brovak_Skill1, At(p->objHandLeft.get()), EnemyAnchor());
    steps_.Play(OwnBank(), &ListSound::audio_Brovakskill1);
    StartEnd(IEEndSkill_Brovak(cast, BrovakTimes::kBoltEnd));
  } else {
    steps_.Play(OwnBank(), slot == 2 ? &ListSound::audio_Brovakskill2 : &ListSound::audio_Brovakskill3);
    StartCast(IEStartSkill_Brovak(cast));
  }
}

veld::Sequence SkillPlayerManager::IEStartSkill_Brovak(Cast cast) {
  if (cast.number == kSkill2) {
    if (PlayerView* p = player.get()) steps_.SpawnHoming(Brovak_Skill2, At(p->objHandLeft.get()), EnemyAnchor());
    StartEnd(IEEndSkill_Brovak(cast, BrovakTimes::kBigBoltEnd));
  } else if (cast.number == kSkill3) {
    co_await BrovakVolley(cast);
  }
}

veld::Sequence SkillPlayerManager::BrovakVolley(Cast cast) {
  PlayerView* p = player.get();
  if (!p) co_return;
  const veld::Vec2 start = At(p->objHandLeft.get());
  // Read once: the volley keeps its kind if the transformation ends meanwhile.
  const bool transformed = p->isBienhinh;
  const int n =
      transformed ? BrovakTimes::kTransformedShots : SkillSteps::VolleySize(countTimePower, BrovakTimes::kVolleyFloor);
  const std::string& shot = transformed ? ultimate_SkillBrovak : Brovak_Skill3;
  for (int i = 0; i < n; ++i) {
    p = player.get();
    if (!p) co_return;
    // Kestrin's flight rule the other way round: here the transformed shots
    // take the skill player's own x.
    const float flight =
        transformed ? std::abs(object().position().x - EnemyX()) * BrovakTimes::kFlightPerUnit : BrovakTimes::kFlight;
    veld::SceneObject* copy = steps_.Spawn(shot, start, BrovakTimes::kShotLife);
    steps_.Play(GameBank(), &ListSound::skill3_threnn);
    if (copy) steps_.TweenShot(copy, {p->posSkillX, p->posSkillY, 0}, flight);
    co_await veld::wait(BrovakTimes::kShotGap);
  }
  StartEnd(IEEndSkill_Brovak(cast, BrovakTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_Brovak(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpBrovak, cast.number);
}

void SkillPlayerManager::CleanUpBrovak(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kEffect1);
  } else if (stt == kSkill2) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
  } else if (stt == kSkill3) {
    // The ultimate ends without the time scale or the opponent: the fight
    // controller's frame switches the opponent back on once the flag is clear.
    if (GameView* g = game.get()) {
      if (g->isUltimated) Record(CastEvent::Flag, "isUltimated", "false");
      g->isUltimated = false;
      steps_.Show(steps_.Child(g->cameraMain.get(), Skills::CameraSkillChild::kBackdrop, "fight camera"), false);
    }
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kEffect1);
  }
}

}  // namespace Veldrun::Manager
