// Pellow's three skills on the player's side: skills 1 and 2 strike with his
// own hands (armed hit boxes), skill 3 is a homing volley from the right hand.
#include "engine/core/object.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CastEvent;
using Veldrun::Skills::GlowChild;
using Veldrun::Skills::HitTag;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;
using Veldrun::Skills::Record;
using Veldrun::Skills::SkillSteps;
using Veldrun::View::Game::PlayerView;

namespace {

struct PellowTimes {
  static constexpr float kStrikeEnd = 0.5f;  // skills 1 and 2
  static constexpr float kVolleyDelay = 0.2f;
  static constexpr float kShotGap = 0.4f;
  static constexpr float kVolleyEnd = 0.2f;
  static constexpr int kVolleyFloor = 2;
};

}  // namespace

// The glow child doubles as the memory of whether the charge has begun: GlowOnce plays its clip
// only when it switches the child on, so repeated calls during one charge stay silent. The skill
// number must equal one of the constants exactly; another value changes no glow. Skill 3 is the
// one that leaves the pose alone here.
void SkillPlayerManager::PowerPellow(float skillStt) {
  FindPlayer("Pellow", static_cast<int>(PlayerView::Character::Pellow));
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    steps_.GlowOnce(p->objHandRight.get(), GlowChild::kGlow, bank, &ListSound::tu2_aldrake);
    RestPose(p);
  } else if (skillStt == kSkill2) {
    steps_.GlowOnce(p->objHandRight.get(), GlowChild::kEffect1, bank, &ListSound::tu2_aldrake);
    steps_.GlowOn(p->objHandLeft.get(), GlowChild::kEffect1);
    RestPose(p);
  } else if (skillStt == kSkill3) {
    steps_.GlowOnce(p->objHandRight.get(), GlowChild::kGlow, bank, &ListSound::tu2_aldrake);
  }
}

void SkillPlayerManager::SkillPellow(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  // Checked ahead of BeginCast, so an unknown skill text starts no cast.
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt);
  FindPlayer("Pellow", static_cast<int>(PlayerView::Character::Pellow));
  PlayerView* p = player.get();
  if (!p) return;
  // Skill 3 schedules no end here. Its length depends on the number of shots, so the volley starts
  // the end itself after the last one.
  if (slot == 3) {
    StartCast(IEStartSkill_Pellow(cast, PellowTimes::kVolleyDelay));
    return;
  }
  const char* tag = slot == 1 ? HitTag::kSkillPlayer1 : HitTag::kSkillPlayer2;
  // A box already out keeps its state and only takes the new tag; the
  // clip plays when the left one has to come out.
  veld::SceneObject* left = p->objCollHandL.get();
  veld::SceneObject* right = p->objCollHandR.get();
  if (left && !left->activeSelf()) {
    steps_.Play(OwnBank(), &ListSound::skill1_pellow);
    steps_.ArmLimb(left, tag);
  } else if (left) {
    left->setTag(tag);
    Record(CastEvent::Tag, left->name(), tag);
  }
  if (right && !right->activeSelf()) {
    steps_.ArmLimb(right, tag);
  } else if (right) {
    right->setTag(tag);
    Record(CastEvent::Tag, right->name(), tag);
  }
  // One absent box does not stop the other from being armed, and the end is still scheduled, so
  // the glows lit while charging get switched off.
  if (!left || !right) steps_.Missing("hand hit box");
  StartEnd(IEEndSkill_Pellow(cast, PellowTimes::kStrikeEnd));
}

// The cast is taken by value because the coroutine outlives the call that started it; its frame
// needs its own copy across the waits.
veld::Sequence SkillPlayerManager::IEStartSkill_Pellow(Cast cast, float t) {
  if (cast.number != kSkill3) co_return;
  co_await veld::wait(t);
  // Fetched after the wait, since the fighter may have gone in the meantime.
  PlayerView* p = player.get();
  if (!p) co_return;
  // Taken once, so the whole volley leaves from where the hand was at its start, while the target
  // is asked for again at each shot.
  const veld::Vec2 start = At(p->objHandRight.get());
  // A count of 0 or 1 gives two shots: they leave 0.2 s and 0.6 s after the release, the end
  // starts at 1.0 s and the cleanup comes at 1.2 s.
  const int n = SkillSteps::VolleySize(countTimePower, PellowTimes::kVolleyFloor);
  // Read once, when the volley begins.
  const std::string& shot = p->isBienhinh ? PELLOW_Ultimate : PELLOW_Skill2;
  for (int i = 0; i < n; ++i) {
    steps_.SpawnHoming(shot, start, EnemyAnchor());
    steps_.Play(OwnBank(), &ListSound::audio_IlvaneSkill3);
    co_await veld::wait(PellowTimes::kShotGap);
  }
  StartEnd(IEEndSkill_Pellow(cast, PellowTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_Pellow(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpPellow, cast.number);
}

// Undoes what PowerPellow and SkillPellow switched on, so the glow children named here must match
// the ones lit there. A glow left on would also silence the next charge, because GlowOnce skips a
// child that is already on.
void SkillPlayerManager::CleanUpPellow(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1 || stt == kSkill2) {
    if (stt == kSkill1) {
      steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    } else {
      steps_.GlowOff(p->objHandRight.get(), GlowChild::kEffect1);
      steps_.GlowOff(p->objHandLeft.get(), GlowChild::kEffect1);
    }
    RestPose(p);
    // Skills 1 and 2 share these boxes, so both take the melee tag back here instead of keeping
    // the skill's tag.
    steps_.DisarmLimb(p->objCollHandL.get(), HitTag::kMelee);
    steps_.DisarmLimb(p->objCollHandR.get(), HitTag::kMelee);
  } else if (stt == kSkill3) {
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    RestPose(p);
  }
}

}  // namespace Veldrun::Manager
