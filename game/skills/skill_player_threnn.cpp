// Threnn's three skills on the player's side: a flying kick across to the
// opponent with both legs armed, a homing bolt, and a homing volley that
// while transformed sweeps a moving target point down the opponent.
#include <cmath>

#include "engine/core/object.h"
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

struct ThrennTimes {
  static constexpr float kKickPerUnit = 0.05f;  // skill 1: d units take d × 0.05 s
  static constexpr float kKickEndExtra = 0.5f;  // the end after (d + 0.5) × 0.05 s
  static constexpr float kStart = 0.2f;         // skills 2 and 3
  static constexpr float kBoltEnd = 0.7f;       // skill 2
  static constexpr float kShotGap = 0.2f;       // skill 3
  static constexpr float kVolleyEnd = 0.2f;
  static constexpr int kVolleyFloor = 3;
  static constexpr int kSweepShots = 6;
  static constexpr float kSweepTop = 3, kSweepStep = 0.5f;  // shot k aims at y = 3 - (k + 0.5)
};

}  // namespace

// Works on the fighter already held in the player link and does no look-up of its own; with an
// empty link nothing happens.
void SkillPlayerManager::PowerThrenn(float skillStt) {
  PlayerView* p = player.get();
  if (!p) return;
  // Needed because the two hand glows below are common to all three skills and would otherwise
  // light for any number.
  if (skillStt != kSkill1 && skillStt != kSkill2 && skillStt != kSkill3) return;
  // The left hand's glow decides whether the clip plays. The right hand follows silently, so one
  // charge gives one sound.
  steps_.GlowOnce(p->objHandLeft.get(), GlowChild::kGlow, GameBank(), &ListSound::tu1_harvik);
  steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
  if (skillStt == kSkill2) steps_.GlowOn(p->objHandRight.get(), GlowChild::kEffect1);
}

void SkillPlayerManager::SkillThrenn(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt);
  PlayerView* p = player.get();
  if (!p) {
    steps_.Missing("fighter");
    return;
  }
  if (slot == 1) {
    // The legs light at the release, while the hands were lit during the charge; the cleanup of
    // skill 1 has to switch off all four.
    steps_.GlowOn(p->boneLegL.get(), GlowChild::kGlow);
    steps_.GlowOn(p->boneLegR.get(), GlowChild::kGlow);
    steps_.ArmLimb(p->objCollLegR.get(), HitTag::kSkillPlayer1);
    steps_.ArmLimb(p->objCollLegL.get(), HitTag::kSkillPlayer1);
    steps_.Play(GameBank(), &ListSound::skill1_threnn);
    // Set back to true only by the skill 1 branch of CleanUpThrenn, so the end scheduled below
    // must run for the fighter to turn again.
    p->canScale = false;  // no turning during the kick
    const veld::Vec3 at = p->object().position();
    // Distance along x without its sign, so the kick has the same speed, 20 units a second,
    // towards either side.
    const float d = std::abs(at.x - EnemyX());
    steps_.TweenShot(&p->object(), {EnemyX(), at.y, 0}, d * ThrennTimes::kKickPerUnit, veld::Ease::Linear);
    // The extra 0.5 is in units, not seconds. At d = 4 the flight takes 4 × 0.05 = 0.2 s and the
    // end comes after 4.5 × 0.05 = 0.225 s, just past the arrival.
    StartEnd(IEEndSkill_Threnn(cast, (d + ThrennTimes::kKickEndExtra) * ThrennTimes::kKickPerUnit));
  } else {
    StartCast(IEStartSkill_Threnn(cast, ThrennTimes::kStart));
    // The bolt's end is timed from the release and runs beside the start routine: the bolt leaves
    // at 0.2 s, the cleanup follows at 0.7 s. Skill 3 gets its end from whichever volley runs.
    if (slot == 2) StartEnd(IEEndSkill_Threnn(cast, ThrennTimes::kBoltEnd));
  }
}

veld::Sequence SkillPlayerManager::IEStartSkill_Threnn(Cast cast, float t) {
  co_await veld::wait(t);
  PlayerView* p = player.get();
  if (!p) co_return;
  if (cast.number == kSkill2) {
    steps_.SpawnHoming(THRENN_SKill2, At(p->objHandLeft.get()), EnemyAnchor());
    steps_.Play(GameBank(), &ListSound::audio_aldrakeskill2);
  } else if (cast.number == kSkill3) {
    // Read after the starting wait, so the form at that moment picks the volley, and a change
    // during the volley does not switch it.
    if (p->isBienhinh)
      co_await ThrennTransformedVolley(cast);
    else
      co_await ThrennVolley(cast);
  }
}

veld::Sequence SkillPlayerManager::ThrennVolley(Cast cast) {
  PlayerView* p = player.get();
  if (!p) co_return;
  const veld::Vec2 start = At(p->objHandLeft.get());
  // A count of 0 or 1 becomes three shots, leaving 0.2, 0.4 and 0.6 s after the release. The wait
  // after the last one runs to 0.8 s, and the cleanup comes at 1.0 s.
  const int n = SkillSteps::VolleySize(countTimePower, ThrennTimes::kVolleyFloor);
  for (int i = 0; i < n; ++i) {
    steps_.SpawnHoming(THRENN_Skill3, start, EnemyAnchor());
    steps_.Play(GameBank(), &ListSound::skill3_threnn);
    co_await veld::wait(ThrennTimes::kShotGap);
  }
  StartEnd(IEEndSkill_Threnn(cast, ThrennTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::ThrennTransformedVolley(Cast cast) {
  PlayerView* p = player.get();
  if (!p) co_return;
  // Kept as a handle because the opponent's point may be destroyed during the waits; each use
  // below tests it again.
  veld::Handle<veld::SceneObject> target(EnemyTargetPoint());
  if (!target) steps_.Missing("opponent target point");
  const veld::Vec2 start = At(p->objHandLeft.get());
  // Must be read before the first shot moves the target point, as it is the position the point is
  // given once the sweep is over.
  const veld::Vec2 rest = At(EnemyAnchor());
  // Always six shots; the gauge's count is left as it is.
  for (int k = 1; k <= ThrennTimes::kSweepShots; ++k) {
    // Spawned without an aim; Retarget gives it one below, after the target point has been moved
    // to this shot's height.
    veld::SceneObject* copy = steps_.Spawn(THRENN_Skill3, start);
    EnemyView* e = enemy.get();
    // Shot 1 aims at y = 3 - 1.5 = 1.5, each later one a unit lower, and shot 6 at 3 - 6.5 = -3.5.
    const float y = ThrennTimes::kSweepTop - (static_cast<float>(k) + ThrennTimes::kSweepStep);
    // The x follows the opponent from shot to shot, and falls back to 0 when there is no opponent.
    if (veld::SceneObject* t = target.get()) t->setPosition({e ? e->posEnemy.x : 0.0f, y, 0});
    steps_.Play(GameBank(), &ListSound::skill3_threnn);
    steps_.Retarget(copy, target.get());
    co_await veld::wait(ThrennTimes::kShotGap);
  }
  if (veld::SceneObject* t = target.get()) t->setPosition({rest.x, rest.y, 0});
  StartEnd(IEEndSkill_Threnn(cast, ThrennTimes::kVolleyEnd));
}

veld::Sequence SkillPlayerManager::IEEndSkill_Threnn(Cast cast, float t) {
  co_await veld::wait(t);
  CommonEnd(&SkillPlayerManager::CleanUpThrenn, cast.number);
}

// Each branch covers both the glows of the charge in PowerThrenn and whatever the release added,
// so a new glow in either place needs its counterpart here.
void SkillPlayerManager::CleanUpThrenn(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1) {
    steps_.GlowOff(p->boneLegL.get(), GlowChild::kGlow);
    steps_.GlowOff(p->boneLegR.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    steps_.DisarmLimb(p->objCollLegL.get(), HitTag::kMelee);
    steps_.DisarmLimb(p->objCollLegR.get(), HitTag::kMelee);
    p->canScale = true;
  } else if (stt == kSkill2) {
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kEffect1);
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    steps_.DisarmLimb(p->objCollHandL.get(), HitTag::kMelee);
    steps_.DisarmLimb(p->objCollHandR.get(), HitTag::kMelee);
  } else if (stt == kSkill3) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
  }
}

}  // namespace Veldrun::Manager
