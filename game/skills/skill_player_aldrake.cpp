// Aldrake's three skills on the player's side: an eye beam whose hit lands
// through the hit proxy, a fan of paired homing shots at two moving aim
// points (one mirrored across x = 0), and a ground blast under the opponent.
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/player_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::GlowChild;
using Veldrun::Skills::HeroSkillChild;
using Veldrun::Skills::HitTag;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;
using Veldrun::Skills::SkillSteps;
using Veldrun::View::Game::PlayerView;

namespace {

// Times are in seconds. kProxyDelay must stay below kBeamEnd: the proxy is placed at 0.3 and sent
// back by the clean-up at 0.5, so it can be hit for about 0.2. With the order reversed, the
// clean-up would find nothing saved and the proxy would stay on the opponent.
struct AldrakeTimes {
  static constexpr float kProxyDelay = 0.3f;  // skill 1
  static constexpr float kBeamEnd = 0.5f;
  static constexpr float kPairGap = 0.2f;  // skill 2
  static constexpr float kFanEnd = 0.1f;
  static constexpr int kFanFloor = 2;
  static constexpr int kTransformedPairs = 6;
  static constexpr float kAimTop = 3, kAimStep = 0.5f;  // pair k aims at y = 3 - (k + 0.5)
  static constexpr float kBlastY = -4.07f;              // skill 3
  static constexpr float kBlastLife = 1, kBlastEnd = 1;
};
// The hero's child 8: on Aldrake, the mark of the transformed fan.
constexpr std::size_t kTransformedMark = HeroSkillChild::kOrb;

}  // namespace

// For skills 2 and 3 the clip goes with the left hand's glow only, so lighting both hands does not
// ask for it twice.
void SkillPlayerManager::PowerAldrake(float skillStt) {
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    steps_.GlowOnce(p->boneEyes.get(), GlowChild::kGlow, bank, &ListSound::tu1_aldrake);
  } else if (skillStt == kSkill2 || skillStt == kSkill3) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank,
                    skillStt == kSkill2 ? &ListSound::tu2_aldrake : &ListSound::tu3_aldrake);
    steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
  }
}

// Skills 1 and 3 have a fixed length and schedule their end here. Skill 2 does not, because its
// length depends on the number of pairs; AldrakeFan starts that end itself.
void SkillPlayerManager::SkillAldrake(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt);
  FindPlayer("Aldrake", static_cast<int>(PlayerView::Character::Aldrake));
  PlayerView* p = player.get();
  if (!p) return;
  if (slot == 1) {
    veld::SceneObject* eyes = p->boneEyes.get();
    // The eye glow goes out at the release, which is why CleanUpAldrake has no glow to switch off
    // for skill 1.
    steps_.GlowOff(eyes, GlowChild::kGlow);
    // The beam follows the eyes; its copy goes with the cast.
    steps_.SpawnArc(ALDRAKE_Skill1, At(eyes), eyes, EnemyAnchor(), AldrakeTimes::kBeamEnd + Skills::kCopyEndMargin);
    steps_.Play(OwnBank(), &ListSound::audio_aldrakeskill1);
    StartCast(IEStartSkill_ALDRAKE(cast, AldrakeTimes::kProxyDelay));
    StartEnd(IEEndSkill_ALDRAKE(cast, AldrakeTimes::kBeamEnd));
  } else if (slot == 2) {
    steps_.Play(OwnBank(), &ListSound::audio_aldrakeskill2);
    StartCast(IEStartSkill_ALDRAKE(cast, 0));
  } else {
    // The opponent's x is read once, at the release, so the blast stays where it was set off if
    // the opponent moves away.
    steps_.Spawn(ALDRAKE_Skill3, {EnemyX(), AldrakeTimes::kBlastY}, AldrakeTimes::kBlastLife);
    steps_.Show(p->object().child(HeroSkillChild::kBlastGlow), true);
    steps_.Play(OwnBank(), &ListSound::audio_aldrakeSKill3);
    StartEnd(IEEndSkill_ALDRAKE(cast, AldrakeTimes::kBlastEnd));
  }
}

// Branches on the number stored in the cast, so a later release cannot change which skill this
// sequence plays. Skill 3 has no timed start and would fall through.
veld::Sequence SkillPlayerManager::IEStartSkill_ALDRAKE(Cast cast, float t) {
  if (cast.number == kSkill1) {
    co_await veld::wait(t);
    veld::Vec2 saved;
    // The old place is stored only when the placement succeeds; proxySaved_ then tells the
    // clean-up that these coordinates are valid.
    if (steps_.PlaceProxy(Skills::HitProxy::kPlayer, HitTag::kSkillPlayer1, EnemyAnchor(), saved,
                          /*enableCollider=*/true)) {
      posColliderDefaultX = saved.x;
      posColliderDefaultY = saved.y;
      proxySaved_ = true;
    }
  } else if (cast.number == kSkill2) {
    if (t > 0) co_await veld::wait(t);
    co_await AldrakeFan(cast);
  }
}

veld::Sequence SkillPlayerManager::AldrakeFan(Cast cast) {
  PlayerView* p = player.get();
  if (!p) co_return;
  veld::Runtime& rt = veld::runtime();
  // The two aim points of this fan; they go once its shots can no longer need them.
  veld::Handle<veld::SceneObject> a(&rt.createObject("AldrakeFanAimA"));
  // Each fan creates its own two aim points, so overlapping fans do not move each other's targets.
  // They are held by handle and tested again for each pair, since they could be destroyed during a
  // wait.
  veld::Handle<veld::SceneObject> b(&rt.createObject("AldrakeFanAimB"));
  const veld::Vec2 start = At(steps_.Child(&p->object(), HeroSkillChild::kFanOrigin, "fan origin"));
  int n;
  if (p->isBienhinh) {
    steps_.Show(p->object().child(kTransformedMark), true);
    n = AldrakeTimes::kTransformedPairs;
  } else {
    // The transformed hero fires a fixed six pairs, twelve shots; otherwise the charge time sets
    // the count through VolleySize.
    n = SkillSteps::VolleySize(countTimePower, AldrakeTimes::kFanFloor);
  }
  for (int k = 1; k <= n; ++k) {
    veld::SceneObject* first = steps_.Spawn(ALDRAKE_Skill2, start);
    veld::SceneObject* second = steps_.Spawn(ALDRAKE_Skill2, start);
    // The opponent's x is read again for each pair, so the fan follows a moving opponent. With the
    // opponent at x = 4, pair 1 aims at (4, 1.5) and (-4, 1.5), pair 2 at (4, 0.5) and (-4, 0.5),
    // and pair 6 reaches y = -3.5.
    const float x6 = At(EnemyAnchor()).x;
    const float y = AldrakeTimes::kAimTop - (static_cast<float>(k) + AldrakeTimes::kAimStep);
    if (a) a->setPosition({x6, y, 0});
    if (b) b->setPosition({-x6, y, 0});
    steps_.Retarget(first, a.get());
    steps_.Retarget(second, b.get());
    co_await veld::wait(AldrakeTimes::kPairGap);
  }
  if (a) steps_.DestroyAfter(a.get(), Skills::kCopyMaxLife);
  if (b) steps_.DestroyAfter(b.get(), Skills::kCopyMaxLife);
  // Started after the last gap, so six pairs end about 6 * 0.2 + 0.1 = 1.3 seconds after the fan
  // begins.
  StartEnd(IEEndSkill_ALDRAKE(cast, AldrakeTimes::kFanEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_ALDRAKE(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpAldrake, cast.number);
}

// Undoes what the given skill left on; a number other than the three changes nothing.
void SkillPlayerManager::CleanUpAldrake(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1) {
    // Only a proxy that the beam moved has a place to go back to.
    if (proxySaved_) steps_.ReturnProxy(Skills::HitProxy::kPlayer, {posColliderDefaultX, posColliderDefaultY});
    // Cleared so that a second clean-up does not move the proxy again.
    proxySaved_ = false;
  } else if (stt == kSkill2) {
    steps_.DisarmLimb(p->objCollHandL.get(), HitTag::kMelee);
    steps_.DisarmLimb(p->objCollHandR.get(), HitTag::kMelee);
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    // Tests the mark itself rather than isBienhinh, so it is hidden even if the hero's form
    // changed during the fan.
    if (veld::SceneObject* marker = p->object().child(kTransformedMark); marker && marker->activeSelf())
      steps_.Show(marker, false);
  } else if (stt == kSkill3) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    steps_.Show(p->object().child(HeroSkillChild::kBlastGlow), false);
  }
}

}  // namespace Veldrun::Manager
