// Jinsai's three skills on the player's side: an orb that flies onto the
// opponent (while transformed, the ultimate: the cut-in, the backdrop and a
// brighter orb), a beam whose hit lands through the hit proxy, and the
// orbiting balls armed for a moment. Skill 1 also drives the first-start
// tutorial: its end opens the melee step, and later ends the tutorial.
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "engine/store/preference_store.h"
#include "engine/tween/ease.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/core/util/balance.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"
#include "game/skills/cast_recorder.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_player_manager.h"
#include "game/skills/skill_vocabulary.h"

namespace Veldrun::Manager {

using Veldrun::Skills::CameraSkillChild;
using Veldrun::Skills::CastEvent;
using Veldrun::Skills::GlowChild;
using Veldrun::Skills::HeroSkillChild;
using Veldrun::Skills::HitTag;
using Veldrun::Skills::kSkill1;
using Veldrun::Skills::kSkill2;
using Veldrun::Skills::kSkill3;
using Veldrun::Skills::Record;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;
using Keys = GlobalData::KEYDATA;

namespace {

struct JinsaiTimes {
  // Only the distance in x counts: fighters 10 units apart give a flight of 0.08 s, and the end
  // follows 0.1 s after the orb arrives.
  static constexpr float kOrbPerUnit = 0.008f;  // skill 1: flight per unit between the fighters
  static constexpr float kOrbEnd = 0.1f;        // after the orb arrives
  // The same slide is added when the ultimate starts and subtracted at the release, which brings
  // the cut-in back to its starting x.
  static constexpr float kCutInSlide = 16, kCutInTime = 0.5f;
  static constexpr float kFlareLife = 0.5f, kFlareAbove = 1.5f;
  // The proxy moves 0.2 s after the release and the end comes at 0.6 s, so it stays on the
  // opponent for about 0.4 s. The delay has to remain the shorter of the two.
  static constexpr float kProxyDelay = 0.2f;  // skill 2
  static constexpr float kBeamEnd = 0.6f;
  static constexpr float kBallsEnd = 0.3f;  // skill 3
};

// The tutorial's progress values at Jinsai's skill-1 end.
constexpr int kTutorialFirstSkill1 = 2, kTutorialLastSkill1 = 9;
constexpr long kTutorialMeleeStep = 6;
constexpr std::int32_t kTutorialGold = 23000;

// Every ball effect: child 0 of each child of the ball anchor.
template <class F>
void forEachBall(PlayerView* p, F&& f) {
  // Without a fighter or a ball anchor nothing is visited, and an anchor child with no child of
  // its own is passed over.
  veld::SceneObject* balls = p ? p->boneBall.get() : nullptr;
  if (!balls) return;
  for (std::size_t i = 0; i < balls->childCount(); ++i)
    if (veld::SceneObject* ball = balls->child(i)->child(0)) f(*ball);
}

}  // namespace

// Safe to call repeatedly during one hold, because each skill has its own guard for the steps that
// must happen once: the orb's active state for skill 1, the right hand's glow for skill 2 and
// playSound for the sound of skill 3.
void SkillPlayerManager::PowerJinsai(float skillStt) {
  FindPlayer("Jinsai", static_cast<int>(PlayerView::Character::Jinsai));
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (skillStt == kSkill1) {
    const bool transformed = p->isBienhinh;
    veld::SceneObject* orb =
        steps_.Child(&p->object(), transformed ? HeroSkillChild::kOrbTransformed : HeroSkillChild::kOrb, "orb");
    skill1_jin = orb;
    steps_.GlowOn(p->objHandLeft.get(), GlowChild::kGlow);
    RestPose(p);
    // A visible orb means the charge has already begun. JinsaiUltimateStart shows the orb as its
    // last step, so the ultimate too starts once per hold.
    if (orb && !orb->activeSelf()) {
      if (transformed)
        JinsaiUltimateStart(p);
      else
        steps_.Show(orb, true);
    }
  } else if (skillStt == kSkill2) {
    steps_.GlowOn(p->objHandLeft.get(), GlowChild::kGlow);
    // The right glow is the guard here, so it may be lit only inside this block. The left hand's
    // kEffect1 lit below is also the point the beam leaves from at the release.
    if (!steps_.IsOn(p->objHandRight.get(), GlowChild::kGlow)) {
      steps_.GlowOn(p->objHandRight.get(), GlowChild::kGlow);
      steps_.Play(bank, &ListSound::power_jinsai2);
      steps_.GlowOn(p->objHandLeft.get(), GlowChild::kEffect1);
    }
  } else if (skillStt == kSkill3) {
    forEachBall(p, [&](veld::SceneObject& ball) {
      if (!ball.activeSelf()) steps_.Show(&ball, true);
    });
    // CleanUpJinsai clears this flag for skill 3; if it stayed set, the next charge would be
    // silent.
    if (!playSound) {
      steps_.Play(bank, &ListSound::power_jinsai3);
      playSound = true;
    }
  }
}

// The seven steps of the ultimate's start, in their order.
void SkillPlayerManager::JinsaiUltimateStart(PlayerView* p) {
  // Checked before anything changes: without a controller the orb stays hidden, so PowerJinsai
  // tries again on its next call.
  GameView* g = game.get();
  if (!g) {
    steps_.Missing("fight controller");
    return;
  }
  g->isUltimated = true;
  Record(CastEvent::Flag, "isUltimated", "true");
  steps_.Play(GameBank(), &ListSound::power_ultimate);
  if (EnemyView* e = g->enemyView.get()) {
    e->setEnabled(false);
    Record(CastEvent::Flag, "opponent", "off");
  }
  veld::SceneObject* camera = g->cameraMain.get();
  veld::SceneObject* cutIn = steps_.Child(camera, CameraSkillChild::kCutIn, "fight camera");
  steps_.Show(cutIn, true);
  steps_.Show(steps_.Child(camera, CameraSkillChild::kBackdrop, "fight camera"), true);
  // The goal is relative to where the cut-in stands now: from x = -16 it slides to 0 in half a
  // second. Running this twice without the slide back would carry it too far.
  if (cutIn) {
    const veld::Vec3 at = cutIn->position();
    steps_.TweenShot(cutIn, {at.x + JinsaiTimes::kCutInSlide, at.y, at.z}, JinsaiTimes::kCutInTime);
  }
  steps_.CircleColliders(&p->object(), false);
  // With the fighter on the left, the flares appear 1.5 above their points: a point at y = 2 gives
  // 3.5. On the right they appear at the points themselves.
  const bool leftOfFoe = p->object().position().x < EnemyX();
  for (std::size_t flare : {HeroSkillChild::kFlareA, HeroSkillChild::kFlareB}) {
    veld::SceneObject* point = steps_.Child(&p->object(), flare, "flare point");
    steps_.Show(point, true);
    veld::Vec2 at = At(point);
    if (leftOfFoe) at.y += JinsaiTimes::kFlareAbove;
    steps_.Spawn(eff_SkillUltimate, at, JinsaiTimes::kFlareLife);
  }
  // Last on purpose: the visible orb is what keeps PowerJinsai from starting the ultimate again.
  steps_.Show(steps_.Child(&p->object(), HeroSkillChild::kOrbTransformed, "orb"), true);
}

void SkillPlayerManager::SkillJinsai(const std::string& stt) {
  const int slot = Skills::SlotOf(stt);
  if (slot < 1 || slot > 3) return;
  // Not const, unlike the other heroes' casts, because skill 1 adds its orb below.
  Cast cast = BeginCast(stt);
  FindPlayer("Jinsai", static_cast<int>(PlayerView::Character::Jinsai));
  PlayerView* p = player.get();
  if (!p) return;
  ListSound* bank = GameBank();
  if (slot == 1) {
    // The orb is chosen here, once: the end cleans up this one whatever the
    // transformation does while it flies.
    const bool transformed = p->isBienhinh;
    veld::SceneObject* orb =
        steps_.Child(&p->object(), transformed ? HeroSkillChild::kOrbTransformed : HeroSkillChild::kOrb, "orb");
    // The transformation may have changed since the charge, which could have left the other orb
    // showing.
    steps_.Show(p->object().child(transformed ? HeroSkillChild::kOrb : HeroSkillChild::kOrbTransformed), false);
    // Set before the flight's callback copies the cast, so the end receives this orb. current_
    // gets it as well, to keep the manager's own record in step.
    cast.orb = orb;
    current_.orb = orb;
    if (orb) {
      steps_.Show(orb, true);
      if (auto* c = orb->getComponent<veld::CircleCollider>(); c && !c->enabled()) c->setEnabled(true);
    }
    if (GameView* g = game.get()) {
      // The cut-in is active only if an ultimate showed it, so a plain skill 1 doesn't shift it.
      veld::SceneObject* cutIn = g->cameraMain ? g->cameraMain->child(CameraSkillChild::kCutIn) : nullptr;
      if (cutIn && cutIn->activeSelf()) {
        // It slides back while hidden, ready for the next ultimate.
        const veld::Vec3 at = cutIn->position();
        steps_.TweenShot(cutIn, {at.x - JinsaiTimes::kCutInSlide, at.y, at.z}, JinsaiTimes::kCutInTime);
        steps_.Show(cutIn, false);
      }
    }
    steps_.Play(bank, &ListSound::audio_Jinsaiskill1);
    // The target is read once: the orb flies to where the anchor stood at the release and doesn't
    // follow the opponent.
    const veld::Vec2 target = At(EnemyAnchor());
    const float flight = std::abs(p->object().position().x - EnemyX()) * JinsaiTimes::kOrbPerUnit;
    // The callback runs after this method has returned, so it holds a handle and checks it rather
    // than keeping a bare this.
    veld::Handle<SkillPlayerManager> self(this);
    // The end hangs on the orb's arrival, not on a fixed time. The ids are compared so that an orb
    // from an earlier cast can't end the one now running.
    steps_.TweenShot(orb, {target.x, target.y, 0}, flight, veld::Ease::Linear, [self, cast] {
      // A cast cancelled in flight has no end to run.
      if (SkillPlayerManager* m = self.get(); m && m->current_.id == cast.id)
        m->StartEnd(m->IEEndSkill_Jinsai(cast, JinsaiTimes::kOrbEnd));
    });
  } else if (slot == 2) {
    veld::SceneObject* from = steps_.Child(p->objHandLeft.get(), GlowChild::kEffect1, "left hand");
    // The margin lets the beam's copy outlast the skill's end at 0.6 s.
    steps_.SpawnArc(JINSAI_Skill2, At(from), nullptr, EnemyAnchor(), JinsaiTimes::kBeamEnd + Skills::kCopyEndMargin);
    steps_.Play(bank, &ListSound::audio_Jinsaiskill2);
    // The proxy's step and the end start together; the shorter delay puts the placing first.
    StartCast(IEStartSkilll_Jinsai(cast, JinsaiTimes::kProxyDelay));
    StartEnd(IEEndSkill_Jinsai(cast, JinsaiTimes::kBeamEnd));
  } else {
    steps_.Play(bank, &ListSound::audio_Jinsaiskill3);
    // The balls were shown by the charge; the release arms them by switching on their colliders,
    // and the end hides them after 0.3 s.
    forEachBall(p, [&](veld::SceneObject& ball) {
      if (auto* c = ball.getComponent<veld::CircleCollider>(); c && !c->enabled()) c->setEnabled(true);
    });
    StartEnd(IEEndSkill_Jinsai(cast, JinsaiTimes::kBallsEnd));
  }
}

veld::Sequence SkillPlayerManager::IEStartSkilll_Jinsai(Cast cast, float t) {
  if (cast.number != kSkill2) co_return;
  co_await veld::wait(t);
  veld::Vec2 saved;
  // Here the collider is switched on with the move. As with the saved position, proxySaved_ is set
  // only on success, and CleanUpJinsai relies on it.
  if (steps_.PlaceProxy(Skills::HitProxy::kPlayer, HitTag::kSkillPlayer2, EnemyAnchor(), saved,
                        /*enableCollider=*/true)) {
    posColliderDefaultX = saved.x;
    posColliderDefaultY = saved.y;
    proxySaved_ = true;
  }
}

// Does its own ending instead of going through CommonEnd, since the tutorial holds the controls
// back and skill 1 must put away the orb that flew.
veld::Sequence SkillPlayerManager::IEEndSkill_Jinsai(Cast cast, float t) {
  co_await veld::wait(t);
  CheckPlayerIsNull();
  GameView* g = game.get();
  // Read once at the top, so the choice about the controls and the tutorial step below agree even
  // if the flag changes in between.
  const bool tutorial = g && g->isTutorial;
  if (g) {
    g->countCheckPower = 0;
    Record(CastEvent::Flag, "countCheckPower", "0");
    // In the tutorial the next step decides which control comes back.
    if (!tutorial) {
      g->setEnableButton(true, true, true, true, true, true, true);
      Record(CastEvent::Flag, "controls", "on");
    }
  }
  Record(CastEvent::End, "", Skills::SkillText(cast.number));
  PlayerView* p = player.get();
  if (cast.number == kSkill1 && p) {
    // The ultimate's flag is asked, not the transformation, which may have run out while the orb
    // was in flight.
    if (g && g->isUltimated) {
      UltimateEnd(/*resetTimeScale=*/true);
      steps_.Show(p->object().child(HeroSkillChild::kFlareA), false);
      steps_.Show(p->object().child(HeroSkillChild::kFlareB), false);
    }
    // The orb that flew, not the one the transformation would choose now.
    if (veld::SceneObject* orb = cast.orb.get()) {
      const veld::Vec2 rest = At(p->object().child(HeroSkillChild::kOrbRest));
      orb->setPosition({rest.x, rest.y, 0});
      steps_.Show(orb, false);
    }
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    // Hidden whichever orb flew, so a transformation that began during the flight leaves no
    // charged orb behind.
    steps_.Show(p->object().child(HeroSkillChild::kOrbTransformed), false);
    RestPose(p);
    if (tutorial) TutorialSkill1End();
  } else {
    // Skills 2 and 3 end here, and so does skill 1 when the fighter is gone; CleanUpJinsai then
    // returns at once.
    CleanUpJinsai(cast.number);
  }
  // Reached on every path through the end, after the effects are put away.
  HandBack();
}

// Knows the skill's number but not the cast, so for skill 1 it can't tell which orb was in use and
// resets both.
void SkillPlayerManager::CleanUpJinsai(float stt) {
  PlayerView* p = player.get();
  if (!p) return;
  if (stt == kSkill1) {
    // A cancelled charge: both orbs home and off.
    const veld::SceneObject* rest = p->object().child(HeroSkillChild::kOrbRest);
    for (std::size_t i : {HeroSkillChild::kOrb, HeroSkillChild::kOrbTransformed})
      if (veld::SceneObject* orb = p->object().child(i)) {
        // Without a rest point the orb stays in place but is still hidden, which PowerJinsai needs
        // to start the next charge.
        if (rest) orb->setPosition(rest->position());
        steps_.Show(orb, false);
      }
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    RestPose(p);
  } else if (stt == kSkill2) {
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandRight.get(), GlowChild::kGlow);
    steps_.GlowOff(p->objHandLeft.get(), GlowChild::kEffect1);
    // A cancel before the 0.2 s delay has passed finds no saved position and leaves the proxy
    // alone.
    if (proxySaved_) steps_.ReturnProxy(Skills::HitProxy::kPlayer, {posColliderDefaultX, posColliderDefaultY});
    proxySaved_ = false;
  } else if (stt == kSkill3) {
    forEachBall(p, [&](veld::SceneObject& ball) {
      if (ball.activeSelf()) steps_.Show(&ball, false);
    });
    // Lets the next charge of skill 3 play its sound again.
    playSound = false;
  }
}

// Acts on two values of countTut: 2 moves on to the melee step and 9 finishes the tutorial. Any
// other value passes through without effect.
void SkillPlayerManager::TutorialSkill1End() {
  GameView* g = game.get();
  if (!g) return;
  using Veldrun::Fight::Show;
  if (g->countTut == kTutorialFirstSkill1) {
    Show(g->pn_tutorials.get(), false);
    Show(g->txt_tut, false);
    Show(g->img_HandTut.get(), false);
    Show(g->imgChe, false);
    // The controls weren't switched back on by the end, and the stick is put out of action too
    // before the melee step opens.
    if (veld::Joystick* stick = g->joysticks.get()) stick->setActivated(false);
    g->SetTutorial(kTutorialMeleeStep);
    if (veld::Button* b = g->btnFreeCoins.get()) b->setInteractable(false);
    if (veld::Button* b = g->btnRegenHealth.get()) b->setInteractable(false);
    Record(CastEvent::Flag, "tutorial", "melee step");
  } else if (g->countTut == kTutorialLastSkill1) {
    Show(g->pn_POPUP.get(), true);
    if (veld::SceneObject* pops = g->pn_POPUP.get()) Show(pops->child(Veldrun::Fight::PopupChild::kTutorialDone), true);
    Show(g->img_HandTut.get(), false);
    Show(g->txt_tut, false);
    Show(g->pn_tutorials.get(), false);
    veld::PreferenceStore& store = veld::prefs();
    // Progress and the finished mark are stored on each completion, outside the gold's check.
    store.setInt(Keys::countTut, kTutorialLastSkill1);
    store.setString(Keys::isTut, "false");
    // The completion's gold is paid once per device, behind a flag of its
    // own: the tutorial transformation's gold is a grant apart.
    if (store.getInt(Keys::tutCompleteGold) != 1) {
      const std::int32_t gold = AddToBalance(store.getInt(Keys::key_gold), kTutorialGold);
      // The new balance and the paid flag are set together and reach the store through the one
      // save below. Splitting them over two saves could leave gold paid without its flag.
      store.setInt(Keys::key_gold, gold);
      store.setInt(Keys::tutCompleteGold, 1);
      if (veld::Text* t = g->txt_gold.get()) t->setText(veld::text::formatInt(gold));
      Record(CastEvent::Flag, "tutorial gold", std::to_string(gold));
    }
    store.save();
    Record(CastEvent::Flag, "tutorial", "done");
  }
}

}  // namespace Veldrun::Manager
