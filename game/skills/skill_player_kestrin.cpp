// Kestrin's three skills on the player's side: a beam arc whose hit lands
// through the hit proxy, a drop from above, and a volley of tween shots that
// is an ultimate while transformed; and the fourth slot's slide.
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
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

// Times of Kestrin's casts, seconds from the release step.
struct KestrinTimes {
  static constexpr float kProxyDelay = 0.2f;  // skill 1: the proxy lands on the anchor
  static constexpr float kBeamEnd = 1.1f;     // skill 1: the end step
  static constexpr float kFlashLife = 1.4f;   // skill 1: the hand flash
  static constexpr float kDropDelay = 0.2f;   // skill 2: the drop appears
  static constexpr float kDropEnd = 0.6f;     // skill 2: end, after the drop
  static constexpr float kShotGap = 0.2f;     // skill 3: between shots, after the last too
  static constexpr float kShotLife = 0.8f;
  static constexpr float kVolleyEnd = 0.2f;  // skill 3: end, after the last gap
  static constexpr float kFlightPerUnit = 0.05f;
  static constexpr float kTransformedFlight = 0.4f;
  static constexpr int kVolleyFloor = 2;
  static constexpr int kTransformedExtra = 4;
  static constexpr float kSlide = 12, kSlideTime = 2;  // the fourth slot
  static constexpr float kDropAboveY = 8, kDropLeftX = 0.5f;
};

}  // namespace

void SkillPlayerManager::PowerKestrin(float skillStt) {
  FindPlayer("New Kestrin", static_cast<int>(PlayerView::Character::Kestrin));
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kEffect1, bank, &ListSound::tuVosh);
  } else if (skillStt == kSkill2) {
    steps_.GlowOnce(p->boneThan.get(), GlowChild::kEffect3, bank, &ListSound::tuskill2_kestrin);
  } else if (skillStt == kSkill3) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow);
    // Once per hold: the right glow guards it.
    if (!steps_.IsOn(p->objHandRight.get(), GlowChild::kGlow)) {
      if (p->isBienhinh) UltimateStart(/*ownCollidersOff=*/true);
      if (bank) steps_.Play(bank, &ListSound::tuskill3_kestrin);
      steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
    }
  }
}

void SkillPlayerManager::SkillKestrin(const std::string& stt) {
  CheckPlayerIsNull();
  PlayerView* p = player.get();
  if (!p) {
    steps_.Missing("fighter");
    return;
  }
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    veld::SceneObject* hand = p->objHandLeft.get();
    const veld::Vec2 at = hand ? hand->position().xy() : p->object().position().xy();
    // The arc does no damage; its copy goes with the cast's end.
    steps_.SpawnArc(objSkill1, at, nullptr, EnemyAnchor(), KestrinTimes::kBeamEnd + Skills::kCopyEndMargin);
    if (ListSound* bank = GameBank()) steps_.Play(bank, &ListSound::skillVosh);
    steps_.Spawn(eff_HandSkill, at, KestrinTimes::kFlashLife);
    StartCast(IEStartSkill_Kestrin(KestrinTimes::kProxyDelay));
    StartEnd(IEEndSkill(KestrinTimes::kBeamEnd));
  } else if (slot == 2) {
    StartCast(IEStartSkill_Kestrin(KestrinTimes::kDropDelay));
  } else if (slot == 3) {
    if (ListSound* bank = GameBank()) steps_.Play(bank, &ListSound::kestrin_skill3);
    StartCast(IEStartSkill_Kestrin(KestrinTimes::kShotGap));
  } else if (slot == 4) {
    // The fourth slot slides the hero; no end step follows.
    const veld::Vec3 at = p->object().position();
    steps_.TweenShot(&p->object(), {at.x + KestrinTimes::kSlide, at.y, 0}, KestrinTimes::kSlideTime);
  }
}

veld::Sequence SkillPlayerManager::IEStartSkill_Kestrin(float t) {
  PlayerView* p = player.get();
  const float stt = p ? p->skillStt : 0.0f;
  if (stt == kSkill1) {
    co_await veld::wait(t);
    veld::Vec2 saved;
    if (steps_.PlaceProxy(Skills::HitProxy::kPlayer, Skills::HitTag::kSkillPlayer1, EnemyAnchor(), saved,
                          /*enableCollider=*/true)) {
      posColliderDefaultX = saved.x;
      posColliderDefaultY = saved.y;
      proxySaved_ = true;
    }
  } else if (stt == kSkill2) {
    co_await veld::wait(KestrinTimes::kDropDelay);
    p = player.get();
    if (!p) co_return;
    steps_.Spawn(objSkill2, {p->posSkillX - KestrinTimes::kDropLeftX, p->posSkillY + KestrinTimes::kDropAboveY});
    if (ListSound* bank = GameBank()) steps_.Play(bank, &ListSound::kestrin_skill2);
    steps_.GlowOff(p->boneThan.get(), GlowChild::kEffect3);
    StartEnd(IEEndSkill(KestrinTimes::kDropEnd));
  } else if (stt == kSkill3) {
    co_await KestrinVolley();
  }
}

veld::Sequence SkillPlayerManager::KestrinVolley() {
  PlayerView* p = player.get();
  if (!p) co_return;
  veld::SceneObject* hand = p->objHandLeft.get();
  const veld::Vec2 start = hand ? hand->position().xy() : p->object().position().xy();
  // Read once: a transformation that ends during the volley keeps its shots.
  const bool transformed = p->isBienhinh;
  int n = SkillSteps::VolleySize(countTimePower, KestrinTimes::kVolleyFloor);
  if (transformed) n += KestrinTimes::kTransformedExtra;
  countTimePower = n;
  const std::string& shot = transformed ? ultimate_SkillBrovak : objSkill3;
  for (int i = 0; i < n; ++i) {
    p = player.get();
    if (!p) co_return;
    const float flight = transformed ? KestrinTimes::kTransformedFlight
                                     : std::abs(object().position().x - EnemyX()) * KestrinTimes::kFlightPerUnit;
    if (veld::SceneObject* copy = steps_.Spawn(shot, start, KestrinTimes::kShotLife))
      steps_.TweenShot(copy, {p->posSkillX, p->posSkillY, 0}, flight);
    co_await veld::wait(KestrinTimes::kShotGap);
  }
  StartEnd(IEEndSkill(KestrinTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill(float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::EndKestrin);
}

void SkillPlayerManager::CleanUpKestrin(float stt) {
  PlayerView* p = player.get();
  if (stt == kSkill1) {
    // Only a proxy that a beam moved has a place to go back to.
    if (proxySaved_) steps_.ReturnProxy(Skills::HitProxy::kPlayer, {posColliderDefaultX, posColliderDefaultY});
    proxySaved_ = false;
  } else if (stt == kSkill3 && p) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
  }
}

void SkillPlayerManager::EndKestrin(float stt) {
  CleanUpKestrin(stt);
  // Every skill-3 cast ends as an ultimate, transformed or not.
  if (stt == kSkill3) UltimateEnd(/*resetTimeScale=*/true);
}

}  // namespace Veldrun::Manager
