// Jinsai's three skills on the opponent's side: the orb thrown at the hero
// and brought home, a beam from the left hand whose hit lands through the
// proxy, and the balls lit while the game clock is put back to normal speed.
// The end sequence cleans up; the end step does nothing.
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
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
using Veldrun::Skills::kSkill3;
using Veldrun::Skills::Record;

namespace {

constexpr int kJinsai = 4;  // opponent order

struct JinsaiTimes {
  static constexpr float kOrbFlightPerUnit = 0.008f;  // skill 1: seconds per unit between the fighters
  static constexpr float kOrbHome = 0.2f;             // skill 1: after the orb arrives
  static constexpr float kProxyDelay = 0.3f;          // skill 2
  static constexpr float kBeamEnd = 1;                // skill 2
  static constexpr float kBeamLife = kBeamEnd + Skills::kCopyEndMargin;
  static constexpr float kBallsEnd = 0.5f;  // skill 3
};

// Each ball under the balls anchor carries its effect as child 0.
constexpr std::size_t kBallEffect = 0;

}  // namespace

void SkillEnemyManager::Power_Jinsai(const std::string& stt) {
  EnemyView* e = FindEnemy("Enemy_Jinsai", kJinsai);
  if (!e) return;
  const int slot = Skills::SlotOf(stt);
  if (slot == 1) {
    steps_.Show(steps_.Child(&e->object(), EnemySkillChild::kOrb, "orb"), true);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    RestPose(e);
  } else if (slot == 2) {
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandRight.get(), GlowChild::kGlow);
    steps_.GlowOn(e->boneHandLeft.get(), GlowChild::kEffect1);
    if (ListSound* bank = Bank()) steps_.Play(bank, &ListSound::power_jinsai2);
  } else if (slot == 3) {
    veld::SceneObject* balls = e->boneBalls.get();
    if (!balls) {
      steps_.Missing("balls anchor");
      return;
    }
    ListSound* bank = Bank();
    for (std::size_t i = 0; i < balls->childCount(); ++i) {
      veld::SceneObject* fx = steps_.Child(balls->child(i), kBallEffect, "ball effect");
      if (fx && !fx->activeInHierarchy()) steps_.GlowOn(balls->child(i), kBallEffect);
      if (bank) steps_.Play(bank, &ListSound::power_jinsai3);
    }
  }
}

void SkillEnemyManager::Skill_Jinsai(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  const Cast cast = BeginCast(stt, kJinsai);
  EnemyView* e = FindEnemy("Enemy_Jinsai", kJinsai);
  if (!e) return;
  ListSound* bank = Bank();
  if (slot == 1) {
    veld::SceneObject* orb = steps_.Child(&e->object(), EnemySkillChild::kOrb, "orb");
    if (orb && !orb->activeInHierarchy()) steps_.Show(orb, true);
    if (orb)
      if (auto* c = orb->getComponent<veld::CircleCollider>(); c && !c->enabled()) c->setEnabled(true);
    if (bank) steps_.Play(bank, &ListSound::audio_Jinsaiskill1);
    veld::SceneObject* anchor = PlayerAnchor();
    const veld::Vec2 to = PointOf(anchor);
    const float flight = std::abs(HeroPoint().x - e->object().position().x) * JinsaiTimes::kOrbFlightPerUnit;
    // The orb comes home once it has arrived; the arrival belongs to the cast.
    steps_.TweenShot(orb, {to.x, to.y, 0}, flight, veld::Ease::Linear,
                     [this, cast] { startSequence(IEEndSkill_Jinsai(cast, JinsaiTimes::kOrbHome)); });
  } else if (slot == 2) {
    veld::SceneObject* hand = steps_.Child(e->boneHandLeft.get(), GlowChild::kEffect1, "left hand effect");
    steps_.SpawnArc(JINSAI_Skill2, PointOf(hand), nullptr, PlayerAnchor(), JinsaiTimes::kBeamLife);
    if (bank) steps_.Play(bank, &ListSound::audio_Jinsaiskill2);
    startSequence(IEStartSkill_Jinsai(cast, JinsaiTimes::kProxyDelay));
    startSequence(IEEndSkill_Jinsai(cast, JinsaiTimes::kBeamEnd));
  } else {
    // The balls the wind-up lit stay on until the end sequence.
    if (bank) steps_.Play(bank, &ListSound::audio_Jinsaiskill3);
    startSequence(IEEndSkill_Jinsai(cast, JinsaiTimes::kBallsEnd));
  }
}

veld::Sequence SkillEnemyManager::IEStartSkill_Jinsai(Cast cast, float t) {
  co_await veld::wait(t);
  if (Live(cast)) PlaceProxy(tagSkill2);
}

veld::Sequence SkillEnemyManager::IEEndSkill_Jinsai(Cast cast, float t) {
  co_await veld::wait(t);
  if (!Live(cast)) co_return;
  // The cast's own number: a cast begun since then has its own end sequence.
  JinsaiCleanUp(cast.number, /*setTimeScale=*/true);
}

void SkillEnemyManager::JinsaiCleanUp(float number, bool setTimeScale) {
  EnemyView* e = enemy.get();
  if (!e) return;
  if (number == kSkill1) {
    veld::SceneObject* orb = e->object().child(EnemySkillChild::kOrb);
    if (orb) orb->setPosition({ChildPoint(EnemySkillChild::kOrbHome).x, ChildPoint(EnemySkillChild::kOrbHome).y, 0});
    steps_.Show(orb, false);
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
    RestPose(e);
  } else if (number == kSkill2) {
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kEffect1);
    ReturnProxy();
  } else if (number == kSkill3) {
    // A knockout's slow motion is the knockout's: the balls only go out then.
    Veldrun::View::Game::GameView* view = e->gameView.get();
    if (setTimeScale && !(view && view->KnockedOut())) {
      veld::runtime().clock().setTimeScale(1);
      Record(CastEvent::TimeScale, "", "1");
    }
    if (veld::SceneObject* balls = e->boneBalls.get())
      for (std::size_t i = 0; i < balls->childCount(); ++i) steps_.GlowOff(balls->child(i), kBallEffect);
    steps_.GlowOff(e->boneHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(e->boneHandRight.get(), GlowChild::kGlow);
  }
}

void SkillEnemyManager::EndSkill_Jinsai(const std::string&) {
  // The end sequences clean up; the opponent's end call has nothing to do.
}

}  // namespace Veldrun::Manager
