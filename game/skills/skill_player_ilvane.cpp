// Ilvane's three skills on the player's side: a beam whose hit lands through
// the hit proxy, a strike placed on the opponent, and a volley of tween
// shots to the aimed point, four more while transformed. Every step after
// the release works on the cast taken at the release.
#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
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

// For skill 1 the proxy step and the end both count from the release: the proxy moves at 0.3 s and
// goes back at 0.4 s, so the hit has about 0.1 s to land. Keep kProxyDelay below kBeamEnd, or the
// end would run before there is a proxy to return.
struct IlvaneTimes {
  static constexpr float kProxyDelay = 0.3f;  // skill 1
  static constexpr float kBeamLife = 0.5f;
  static constexpr float kBeamEnd = 0.4f;
  static constexpr float kStrikeLife = 2;  // skill 2
  static constexpr float kStrikeEnd = 0.7f;
  static constexpr float kVolleyDelay = 0.05f;  // skill 3
  static constexpr float kFlight = 0.4f, kShotLife = 0.8f, kShotGap = 0.2f;
  static constexpr float kVolleyEnd = 0.2f;
  static constexpr int kVolleyFloor = 2;
  static constexpr int kTransformedExtra = 4;
};

}  // namespace

void SkillPlayerManager::PowerIlvane(float skillStt) {
  FindPlayer("Ilvane", static_cast<int>(PlayerView::Character::Ilvane));
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  // Skills 1 and 3 charge alike, with the left hand carrying the sound; skill 2 lights the right
  // hand alone.
  if (skillStt == kSkill1 || skillStt == kSkill3) {
    steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, bank, &ListSound::tu1_ilvane);
    steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
  } else if (skillStt == kSkill2) {
    steps_.GlowOnce(p->objHandRight.get(), GlowChild::kGlow, bank, &ListSound::tu1_ilvane);
  }
}

void SkillPlayerManager::SkillIlvane(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  // A name outside the three slots leaves before BeginCast, so it never starts a cast.
  if (slot < 1 || slot > 3) return;
  // The number is read here, not when the start sequence wakes.
  const Cast cast = BeginCast(stt);
  FindPlayer("Ilvane", static_cast<int>(PlayerView::Character::Ilvane));
  PlayerView* p = player.get();
  if (!p) return;
  if (slot == 1) {
    steps_.SpawnArc(ILVANE_Skill1, At(p->objHandLeft.get()), nullptr, EnemyAnchor(), IlvaneTimes::kBeamLife);
    steps_.Play(GameBank(), &ListSound::audio_IlvaneSkill1);
    // Two sequences run side by side from here: one places the proxy, the other ends the skill and
    // brings it back.
    StartCast(IEStartSkill_Ilvane(cast, IlvaneTimes::kProxyDelay));
    StartEnd(IEEndSkill_Ilvane(cast, IlvaneTimes::kBeamEnd));
  } else if (slot == 2) {
    // The strike stays where the anchor stood at the release. Its copy lives 2 s, well past the
    // skill's end at 0.7 s.
    steps_.Spawn(ILVANE_Skill2, At(EnemyAnchor()), IlvaneTimes::kStrikeLife);
    steps_.Play(GameBank(), &ListSound::audio_IlvaneSkill2);
    StartEnd(IEEndSkill_Ilvane(cast, IlvaneTimes::kStrikeEnd));
  } else {
    // No end is started here, because the length depends on the number of shots; IlvaneVolley
    // starts it after the last one.
    StartCast(IEStartSkill_Ilvane(cast, IlvaneTimes::kVolleyDelay));
  }
}

veld::Sequence SkillPlayerManager::IEStartSkill_Ilvane(Cast cast, float t) {
  co_await veld::wait(t);
  if (cast.number == kSkill1) {
    // The collider is left as it is; the end switches it on.
    veld::Vec2 saved;
    // The old position is kept only when the placing succeeds. proxySaved_ then tells
    // CleanUpIlvane that there is a position to go back to.
    if (steps_.PlaceProxy(Skills::HitProxy::kPlayer, HitTag::kSkillPlayer1, EnemyAnchor(), saved,
                          /*enableCollider=*/false)) {
      posColliderDefaultX = saved.x;
      posColliderDefaultY = saved.y;
      proxySaved_ = true;
    }
  } else if (cast.number == kSkill3) {
    co_await IlvaneVolley(cast);
  }
}

veld::Sequence SkillPlayerManager::IlvaneVolley(Cast cast) {
  PlayerView* p = player.get();
  if (!p) co_return;
  const veld::Vec2 start = At(p->objHandLeft.get());
  int n = SkillSteps::VolleySize(countTimePower, IlvaneTimes::kVolleyFloor);
  // Counted once, before the first shot, so a transformation that ends meanwhile doesn't shorten
  // the volley. A size of 2 becomes 6 shots: 6 x 0.2 s of gaps, then the end 0.2 s later, 1.4 s in
  // all.
  if (p->isBienhinh) n += IlvaneTimes::kTransformedExtra;
  countTimePower = n;
  for (int i = 0; i < n; ++i) {
    // Fetched again after every wait, since the fighter can disappear between two shots.
    p = player.get();
    if (!p) co_return;
    steps_.Play(GameBank(), &ListSound::skill3_threnn);
    // Each shot leaves from the hand's position at the volley's start but reads the aimed point
    // afresh, so a moved aim bends the rest of the volley.
    if (veld::SceneObject* copy = steps_.Spawn(ILVANE_Skill3, start, IlvaneTimes::kShotLife))
      steps_.TweenShot(copy, {p->posSkillX, p->posSkillY, 0}, IlvaneTimes::kFlight);
    co_await veld::wait(IlvaneTimes::kShotGap);
  }
  StartEnd(IEEndSkill_Ilvane(cast, IlvaneTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_Ilvane(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpIlvane, cast.number);
}

void SkillPlayerManager::CleanUpIlvane(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1) {
    // A clean-up that comes before the proxy was placed must not move it to a stale position.
    // Clearing the flag afterwards makes a second clean-up leave the proxy alone.
    if (proxySaved_)
      steps_.ReturnProxy(Skills::HitProxy::kPlayer, {posColliderDefaultX, posColliderDefaultY},
                         /*enableCollider=*/true);
    proxySaved_ = false;
  }
  // Both hands go dark whichever skill it was, so this needn't follow which hand the charge lit.
  if (stt == kSkill1 || stt == kSkill2 || stt == kSkill3) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
  }
}

}  // namespace Veldrun::Manager
