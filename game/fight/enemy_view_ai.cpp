// The opponent's decision loop: its frame step in order (facing, state step,
// dodge draw, decision, distance check, dash), the seven state steps, the
// cool-down, the hit stun with its follow-up move, the dodge, and the reset
// of its effects.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "game/core/tables/keys.h"
#include "game/core/util/random_by_weight.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/game_view.h"
#include "game/fight/hit_rules.h"
#include "game/fight/player_view.h"

using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;
using Anim = PlayerConstant::NameAnimation;
using Veldrun::Fight::EnemyChild;

namespace {

// Units per second, since DashMotion multiplies it by the frame time; at 60 frames a second one
// step is about 0.38.
constexpr float kDashSpeed = 23;
constexpr float kDashReach = 14;  // how far past the hero a dash runs
// DashMotion tests these after it has moved, so the opponent can end up to one step beyond them.
constexpr float kDashLeftEnd = -13.75f, kDashRightEnd = 13.25f;
// ResetEffect moves the object found as "SetColliderEnemy" here.
constexpr veld::Vec3 kProxyParked{1.38f, 6.13f, 0};

float frameTime() { return veld::runtime().clock().deltaTime(); }
void setTimeScale(float s) { veld::runtime().clock().setTimeScale(s); }

// Accepts null, so a child lookup can be passed straight in.
void ShowObject(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}
void HideIfShown(veld::SceneObject* o) {
  if (o && o->activeSelf()) o->setActive(false);
}

}  // namespace

// Prefers the directly held object and falls back to the game view's hero. The result can be null,
// and callers then skip their work or use a default position.
veld::SceneObject* EnemyView::Target() const {
  if (veld::SceneObject* p = thePlayer.get()) return p;
  if (GameView* view = gameView.get())
    if (PlayerView* hero = view->player.get()) return &hero->object();
  return nullptr;
}

// Falls back to the component on the game view's object. With null the callers make no draw, so
// storeRandom and the state keep their previous values.
RandomByWeight* EnemyView::Draws() const {
  if (RandomByWeight* rd = rdscripts.get()) return rd;
  GameView* view = gameView.get();
  return view ? view->object().getComponent<RandomByWeight>() : nullptr;
}

// The order matters. Facing is updated even in the tutorial and before the battle starts, because
// ScaleCheck comes before both returns. AiAgent runs before CheckDistance, so it decides with the
// isNearPlayer of an earlier frame, and a dash it starts moves in this same frame.
void EnemyView::onFrame() {
  ScaleCheck();
  GameView* view = gameView.get();
  if (view && view->isTutorial) return;
  // Nothing acts while the fade-in and the fight banner run: the hero cannot move yet.
  if (view && !view->battleStarted) return;

  States();

  // One dodge draw per cast of the hero.
  if (PlayerView* hero = playerView.get(); hero && hero->isSKill && !isHide) {
    // Set before the draw, so the following frames of the same cast skip this block until the flag
    // is cleared, as CoolDown does.
    isHide = true;
    if (RandomByWeight* rd = Draws()) {
      storeRandom = static_cast<float>(rd->RandomTwoElement(50));
      if (storeRandom == 0) aiState = AIState::hideState;
    }
  }

  if (inititiateAI) AiAgent();
  // Melee, block and hit stun are kept out because CheckDistance would overwrite their state with
  // a distance state and their timers would stop running.
  if (!isDaming && !blocking && !isHit) CheckDistance();
  if (isDashing) DashMotion();
}

// Mirrors the skeleton while the opponent stands right of the hero. A dash clears canScale, so the
// facing stays fixed when it passes the hero.
void EnemyView::ScaleCheck() {
  if (!canScale) return;
  veld::Skeleton* sk = skeletonAni.get();
  veld::SceneObject* p = Target();
  if (!sk || !p) return;
  sk->setFlipX(object().position().x > p->position().x);
}

// Runs one step of the current state. The waiting states end by setting inititiateAI, which lets
// onFrame call AiAgent; melee, block and dodge end in ResetAI, which is the cool-down.
void EnemyView::States() {
  const float dt = frameTime();
  switch (aiState) {
    case AIState::closeState:
      clsTimer += dt;
      if (clsTimer > closeRate) {
        inititiateAI = true;
        clsTimer = 0;
      }
      break;
    case AIState::normalState: NormalState(); break;
    case AIState::ResetAI: CoolDown(); break;
    case AIState::hitState: HitState(); break;
    case AIState::meleeState: MeleeState(); break;
    case AIState::blockState: BlockStates(); break;
    case AIState::hideState: HideSkillStates(); break;
  }
}

void EnemyView::CloseState() {
  clsTimer += frameTime();
  if (clsTimer > closeRate) {
    inititiateAI = true;
    clsTimer = 0;
  }
}

// Clears the body's velocity on each frame of the wait, then requests a decision and restores the
// dash speed and the shared clock's scale.
void EnemyView::NormalState() {
  nrmTimer += frameTime();
  if (nrmTimer > normalRate) {
    inititiateAI = true;
    setTimeScale(1);
    nrmTimer = 0;
    speed = kDashSpeed;
  } else if (auto* body = object().getComponent<veld::Body>()) {
    body->setVelocity({0, 0});
  }
}

// Entered from DashReachedPlayer, which switched the four hit boxes on. Once meleeRate has passed
// they go off again and the cool-down follows.
void EnemyView::MeleeState() {
  mlTimer += frameTime();
  if (mlTimer <= meleeRate) return;
  mlTimer = 0;
  Veldrun::Fight::ShowBoxes(
      {objColliderLegL.get(), objColliderHandR.get(), objColliderHandL.get(), objColliderLegR.get()}, false);
  // While this is set onFrame skips CheckDistance, so clearing it lets the distance be measured
  // again.
  isDaming = false;
  OnDefaultSetAnim(false, false, false, false, false, false, false);
  aiState = AIState::ResetAI;
}

void EnemyView::BlockStates() {
  blTimer += frameTime();
  veld::Animator* a = anim.get();
  if (a) a->setBool(Anim::isBlock, true);
  if (blTimer <= blockRate) return;
  blTimer = 0;
  if (a) a->setBool(Anim::isBlock, false);
  OnDefaultSetAnim(false, false, false, false, false, false, false);
  blocking = false;
  if (a && a->getBool(Anim::isMelee)) a->setBool(Anim::isMelee, false);
  aiState = AIState::ResetAI;
}

// Waits aiStateLife, then clears what the last action left behind and draws the next waiting
// state.
void EnemyView::CoolDown() {
  aiTimer += frameTime();
  if (aiTimer <= aiStateLife) return;
  veld::Animator* a = anim.get();
  // Lets AiAgent make a fresh draw between moving and attacking.
  gotRandom = false;
  setTimeScale(1);
  if (a && a->getBool(Anim::isBlock)) a->setBool(Anim::isBlock, false);
  if (a && a->getBool(Anim::isHit)) a->setBool(Anim::isHit, false);
  aiTimer = 0;
  // Stops AiAgent until the wait of closeState or normalState has run out again.
  inititiateAI = false;
  if (isDaming) {
    if (a) {
      a->setBool(Anim::isSkill, false);
      a->setBool(Anim::isPower, false);
    }
    isDaming = false;
  }
  isHide = false;
  // A dash runs while the state is ResetAI, so this timer counts along with it; a dash still going
  // when aiStateLife runs out is cut off here.
  if (isDashing) {
    if (a) {
      a->setBool(Anim::isSkill, false);
      a->setBool(Anim::isPower, false);
    }
    HideIfShown(object().child(EnemyChild::kTrailLeft));
    HideIfShown(object().child(EnemyChild::kTrailRight));
    isDashing = false;
  }
  canScale = true;
  // A draw of 0 gives closeState, another value normalState. Without a draw source the state stays
  // ResetAI and the cool-down starts over from zero.
  if (RandomByWeight* rd = Draws()) {
    storeRandom = static_cast<float>(rd->RandomTwoElement(60));
    aiState = storeRandom == 0 ? AIState::closeState : AIState::normalState;
  }
  curNumAttack = 1;
  // While a skill is charging or released the lock stays, and IEUnActive opens it when the hold
  // ends.
  if (!isPower && !isSkill) randomizeAttack = false;
}

// Called on each frame while inititiateAI is set. It draws once, keeps the result in storeRandom,
// and then moves on 0 or attacks otherwise.
void EnemyView::AiAgent() {
  // Starts the cool-down at once; CheckDistance leaves ResetAI alone, so the count is not
  // interrupted by a change of distance.
  aiState = AIState::ResetAI;
  const std::vector<std::string> f = Veldrun::Fight::SplitDash(enemyGlobal.getAigent());
  [[maybe_unused]] const int unused = Veldrun::Fight::FieldInt(f, 0);
  // Weighs the draw when the hero is near; at a distance 50 is used instead.
  const int nearMove = Veldrun::Fight::FieldInt(f, 1);
  if (!gotRandom) {
    gotRandom = true;
    if (RandomByWeight* rd = Draws())
      storeRandom = static_cast<float>(rd->RandomTwoElement(isNearPlayer ? static_cast<float>(nearMove) : 50.0f));
  }
  // storeRandom is shared with the dodge, cool-down, hit and attack draws, so this reads the
  // latest of them when no new draw was made above.
  if (storeRandom == 0) {
    Movement();
  } else {
    Attack();
  }
}

// Measures along x alone, so a hero straight above counts as near. A distance of exactly
// changeState counts as far.
void EnemyView::CheckDistance() {
  veld::SceneObject* p = Target();
  if (!p) return;
  const float d = std::abs(p->position().x - object().position().x);
  distancePL = d;
  if (d < changeState) {
    isNearPlayer = true;
    closeCombat = true;
    if (aiState != AIState::ResetAI) aiState = AIState::closeState;
  } else {
    isNearPlayer = false;
    closeCombat = false;
    if (aiState != AIState::ResetAI) aiState = AIState::normalState;
  }
}

// Moves one dash step per frame and ends the dash once it is more than kDashReach past the hero or
// beyond an arena end.
void EnemyView::DashMotion() {
  veld::Animator* a = anim.get();
  if (a) {
    a->setBool(Anim::isPower, true);
    // Power sets no animator value for "0.4", so the dash pose is chosen here.
    a->setFloat(Anim::countSTT, 0.4f);
  }
  veld::SceneObject* p = Target();
  // Without a target the reach is measured from x 0.
  const float px = p ? p->position().x : 0;
  veld::Vec3 at = object().position();
  const float step = speed * frameTime();
  bool ended = false;
  // The flag means the opponent started right of the hero, so it runs towards lower x.
  if (isDashRight) {
    at.x -= step;
    object().setPosition(at);
    posEnemy = {at.x, at.y, 0};
    ShowObject(object().child(EnemyChild::kTrailLeft), true);
    // With the hero at x 2 the dash ends below -12. With the hero at -5 the reach would end at
    // -19, so the arena end at -13.75 stops it first.
    ended = (std::abs(px - at.x) > kDashReach && at.x < px) || at.x < kDashLeftEnd;
  } else {
    at.x += step;
    object().setPosition(at);
    posEnemy = {at.x, at.y, 0};
    ShowObject(object().child(EnemyChild::kTrailRight), true);
    ended = (std::abs(px - at.x) > kDashReach && at.x > px) || at.x > kDashRightEnd;
  }
  if (!ended) return;
  canScale = true;
  isDashing = false;
  if (!isDashRight && a) a->setBool(Anim::isSkill, false);
  if (a) a->setBool(Anim::isPower, false);
  ShowObject(object().child(EnemyChild::kTrailRight), false);
  ShowObject(object().child(EnemyChild::kTrailLeft), false);
  ResetEffect();
}

// Holds the hit or death pose until hitRate has passed, then clears the action flags and makes one
// drawn follow-up move.
void EnemyView::HitState() {
  hitTimer += frameTime();
  veld::Animator* a = anim.get();
  if (isDie) {
    OnDefaultSetAnim(false, false, false, false, false, false, false);
    if (a) a->setBool(Anim::isDie, true);
  } else {
    OnDefaultSetAnim(false, true, false, false, false, false, false);
  }
  if (hitTimer <= hitRate) return;
  gotRandom = false;
  isDaming = false;
  randomizeAttack = false;
  // With isHit and isDaming cleared, CheckDistance can run later in this frame and replace
  // hitState, unless the opponent is blocking.
  isHit = false;
  ResetEffect();
  if (a) {
    a->setBool(Anim::isHit, false);
    if (a->getBool(Anim::isPower)) a->setBool(Anim::isPower, false);
  }
  OnDefaultSetAnim(false, false, false, false, false, false, false);
  if (RandomByWeight* rd = Draws()) {
    const int draw = rd->RandomHitState();
    storeRandom = static_cast<float>(draw);
    switch (draw) {
      case 0: MoveBack(); break;
      case 1: MoveUp(); break;
      case 2: MoveDown(); break;
      default: MoveForward(); break;
    }
  }
  // OnHit does not restart this timer, so a second hit during the stun does not lengthen it.
  hitTimer = 0;
}

// Makes one drawn move on the first step, with isHide as the marker, then waits out hideRate
// before the cool-down.
void EnemyView::HideSkillStates() {
  hrTimer += frameTime();
  if (isHide) {
    isHide = false;
    if (RandomByWeight* rd = Draws()) {
      const int draw = rd->RandomThreeElement(20, 40, 60);
      storeRandom = static_cast<float>(draw);
      // The running move is killed and closed first, and posEnemy is set to where it stopped, so
      // the position is current before the next move is chosen.
      veld::runtime().tweens().kill(kMoveTween);
      EndMove();
      posEnemy = object().position();
      switch (draw) {
        case 0: MoveUp(); break;
        case 1: MoveDown(); break;
        case 2: MoveForward(); break;
        default: MoveBack(); break;
      }
    }
  }
  if (hrTimer > hideRate) {
    aiState = AIState::ResetAI;
    hrTimer = 0;
  }
}

// Puts the effects, the trails and the pose back to rest. Children are addressed by index, so a
// change in the order of the object's children changes what is hidden.
void EnemyView::ResetEffect() {
  veld::SceneObject* handL = boneHandLeft.get();
  veld::SceneObject* handR = boneHandRight.get();
  veld::SceneObject* leftGlow = handL ? handL->child(0) : nullptr;
  veld::SceneObject* rightGlow = handR ? handR->child(0) : nullptr;
  if (veld::SceneObject* proxy = veld::runtime().find("SetColliderEnemy")) proxy->setPosition(kProxyParked);
  // Callers that start a hit must set isHit after this call, as OnHit and MeleeHit do, or the stun
  // flag is lost.
  isHit = false;
  if (object().name().find("Brovak") != std::string::npos) ShowObject(leftGlow, false);
  for (veld::SceneObject* hand : {handL, handR}) {
    if (!hand) continue;
    // Hides the last child of a hand with two or three children; child 0 is the glow and is hidden
    // further down.
    if (hand->childCount() == 3)
      ShowObject(hand->child(2), false);
    else if (hand->childCount() == 2)
      ShowObject(hand->child(1), false);
  }
  if (veld::SceneObject* weapon = boneDao.get()) HideIfShown(weapon->child(0));
  // The count is checked before the high indices are used: ten children hide 9 and 8, nine hide
  // just 8, and other counts hide neither.
  if (object().childCount() == 10) {
    ShowObject(object().child(9), false);
    ShowObject(object().child(8), false);
  } else if (object().childCount() == 9) {
    ShowObject(object().child(8), false);
  }
  HideIfShown(objColliderTieu.get());
  if (veld::SceneObject* eyes = boneEyes.get()) ShowObject(eyes->child(0), false);
  if (veld::SceneObject* chest = boneHong.get()) ShowObject(chest->child(3), false);
  HideIfShown(object().child(EnemyChild::kSkillEffect));
  if (veld::SceneObject* orbs = boneBalls.get())
    for (std::size_t i = 0; i < orbs->childCount(); ++i) HideIfShown(orbs->child(i)->child(0));
  ShowObject(object().child(EnemyChild::kTrailRight), false);
  ShowObject(object().child(EnemyChild::kTrailLeft), false);
  ShowObject(leftGlow, false);
  ShowObject(rightGlow, false);
  if (veld::Skeleton* sk = skeletonAni.get()) sk->setToRestPose();
}
