/*
 * Drives the hero through a fight. Calls from outside set flags and values such as direction,
 * dash, aim and skill number, and onFrame turns the flags into walking, dashing, a melee approach,
 * hit stun and facing. A released skill goes from UpdateSKill through PowerUp and a short wait to
 * the skill manager; ResetEffect brings flags, props and buttons back to rest. CheckDie handles
 * the hero's knockout once and, if it decides the match, leads to the sale panel or to the delayed
 * defeat pop-up, which pays the gold and saves the store.
 */
#include "game/fight/player_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visibility.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/bus/game_constant.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/core/ui/effect_ui.h"
#include "game/core/util/utils.h"
#include "game/fight/banner_controller.h"
#include "game/fight/dual_object_camera.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_ui.h"
#include "game/fight/fight_children.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"
#include "game/fight/knockout.h"
#include "game/fight/list_effect.h"
#include "game/fight/play_controller.h"
#include "game/platform/qv_interface.h"
#include "game/skills/player_handler.h"
#include "game/skills/skill_player_manager.h"

namespace Veldrun::View::Game {

using P = GameConstant::Params;
using Anim = PlayerConstant::NameAnimation;
using Data = GlobalData::KEYDATA;

using namespace Veldrun::Fight;

veld::Handle<PlayerView> PlayerView::instance;

PlayerView* PlayerView::Instance() { return instance.get(); }

PlayerView::PlayerView() {
  // The defeat pop-up is a delayed call by its method name.
  registerAction(VELD_NAMED(ShowPopupLose));
}

const veld::LinkTable* PlayerView::links() const {
  static const veld::Links<PlayerView> table{
      VELD_LINK(gameView, "GameManager"),
      VELD_LINK(skillManager, "SkillPlayer_Manager"),
      VELD_LINK(playerHandler, "."),
      VELD_LINK(listEffect, "ListEffect"),
      VELD_LINK(powerUp, "./Rig/PowerUpHolder/PowerUp"),
      VELD_LINK(effArrowSkill, "ArrowSkill"),
      VELD_LINK(posHand, "./Rig/PosHand"),
      VELD_LINK(obj_ItemEquip, "./Rig/Emblem"),
      VELD_LINK(pos_LimitSkillL),
      VELD_LINK(pos_LimitSkillR),
      VELD_LINK(objHandLeft, "./Rig/HandLeft"),
      VELD_LINK(objHandRight, "./Rig/HandRight"),
      VELD_LINK(boneEyes, "./Rig/Eyes"),
      VELD_LINK(boneThan, "./Rig/Chest"),
      VELD_LINK(boneBall, "./Rig/Orbs"),
      VELD_LINK(boneLegL, "./Rig/LegLeft"),
      VELD_LINK(boneLegR, "./Rig/LegRight"),
      VELD_LINK(bonePhiTieu, "./Rig/ThrowPoint"),
      VELD_LINK(boneDao, "./Rig/Weapon"),
      VELD_LINK(skeletonAni, "."),
      VELD_LINK(objCollHandL, "./Rig/BoxHandL"),
      VELD_LINK(objCollHandR, "./Rig/BoxHandR"),
      VELD_LINK(objCollLegL, "./Rig/BoxLegL"),
      VELD_LINK(objCollLegR, "./Rig/BoxLegR"),
      VELD_LINK(objCollTieu, "./Rig/BoxThrow"),
      VELD_LINK(listEnemy, "ListEnemy"),
      VELD_LINK(anim, "."),
  };
  return &table;
}

void PlayerView::onCreate() {
  // ScaleCheck turns the hero toward the opponent while this is set. Dash clears it, so the hero
  // keeps its facing when it runs past.
  canScale = true;
  // The first registrant keeps the slot; a destroyed one reads as empty.
  if (!instance) instance = this;
  RegisterUpdater(VELD_NAMED(OnRestoreManaUpdater));
  // Seen again after a pause switched it off: it switches itself back on.
  veld::watchVisibility(*this);
}

void PlayerView::onFirstFrame() {
  // The object's own skeleton replaces the linked one; the link stays only when the object has
  // none.
  if (auto* sk = object().getComponent<veld::Skeleton>()) skeletonAni = sk;
  moveToFaceBoss = false;
  // Seconds a melee may last, and below it the seconds a hit stuns. Both are set here, so whatever
  // the fields held before the first frame is overwritten.
  meleeRate = 1.417f;
  hitRate = 1;

  // The first active child of the list becomes the opponent. With none active, the links stay as
  // they were and CheckPlayerIsNull may still find an opponent by name.
  if (veld::SceneObject* c = FirstActiveChild(listEnemy.get())) {
    enemy = c;
    enemyView = c->getComponent<EnemyView>();
  }

  if (!playController) {
    playController = std::make_shared<Veldrun::Controller::Game::PlayController>();
    playController->StartController(this);
  }
  if (!playerHandler) playerHandler = Veldrun::Controller::Game::PlayerHandler::Instance;
  if (!skillManager) skillManager = Veldrun::Manager::SkillPlayerManager::Instance;

  speed = 12;
  skillStt = 0.1f;
  if (auto* a = object().getComponent<veld::Animator>()) anim = a;
  // These bones are looked up for this one character; for the others both fields stay untouched.
  if (character == Character::Pellow) {
    if (veld::Skeleton* sk = skeletonAni.get()) {
      boneHand = sk->findBone("bone11");
      bonehandRun = sk->findBone("bone12");
    }
  }
}

void PlayerView::onDestroy() {
  // Undoes the registration made in onCreate, so that no later post is sent to a destroyed view.
  UnRegisterUpdater(VELD_NAMED(OnRestoreManaUpdater));
  if (playController) playController->Destroy();
}

void PlayerView::onBecameVisible() { setEnabled(true); }

// Refills links that are empty, whether never set or pointing to something destroyed. With all
// links set it costs three tests, so ScaleCheck can call it on every frame; while a link stays
// empty, its lookup is repeated on each call.
void PlayerView::CheckPlayerIsNull() {
  if (!playerHandler) playerHandler = Veldrun::Controller::Game::PlayerHandler::Instance;
  if (!skillManager)
    if (veld::SceneObject* holder = veld::runtime().find("SkillPlayer_Manager"))
      skillManager = holder->getComponent<Veldrun::Manager::SkillPlayerManager>();
  if (!enemy) enemy = veld::runtime().find("New Brovak");
}

void PlayerView::OnRestoreManaUpdater(const Core::ParamDict& param) {
  // Anything but a bool under the key fails here, back to the poster.
  RestoreMana(param.getBool(P::ISRESTOREMANA));
}

void PlayerView::OnHitCharacterUpdater(const Core::ParamDict& param) {
  [[maybe_unused]] const bool hit = param.getBool(P::ISHIT);
}

// Takes the way through the relay: the flag comes back in OnRestoreManaUpdater, which calls the
// overload with the bool. Without a relay nothing happens.
void PlayerView::RestoreMana() {
  Core::ParamDict param;
  param.set(P::ISRESTOREMANA, true);
  if (playController) playController->OnHandlerEvent(GameConstant::Function::OnRestoreManaCharacterHandler, param);
}

// ---------------------------------------------------------------- controls

void PlayerView::UpdateState(float dx_, float dy_, bool ismove) {
  // Nothing moves yet: Walk multiplies this direction by speed and frame time, so a longer vector
  // also walks faster.
  dx = dx_;
  dy = dy_;
  isMove = ismove;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isMove, ismove);
}

void PlayerView::ChangeAnim(float x, float y) {
  veld::Animator* a = anim.get();
  if (!a) return;
  const veld::SceneObject* foe = enemy.get();
  // Forward is toward the opponent, whichever side it stands.
  const bool leftOfFoe = foe && object().position().x < foe->position().x;
  // To the right of the opponent x is mirrored: moving toward it with x = -1 sets posX to 1.
  // Without an opponent leftOfFoe is false, so x is mirrored then too.
  a->setFloat(Anim::posX, leftOfFoe ? x : -x);
  a->setFloat(Anim::posY, y);
}

void PlayerView::UpdateSkillSTT(float stt) { skillStt = stt; }

void PlayerView::DashSkill(bool isDash_, bool dashRight) {
  // This is only the request. Dash runs from the next frame step on and keeps moving the hero
  // until something clears the flag.
  dashDirRight = dashRight;
  isDash = isDash_;
}

namespace {

constexpr const char* kSkinTransformed = "bien hinh";
constexpr const char* kSkinBasic = "co ban";
constexpr float kAimCone = 40;           // degrees off the horizontal
constexpr float kAimSlope = 1.5458015f;  // the arc tangent of 40, in radians, as the aim has it
constexpr veld::Vec3 kArrowParkedAtRelease{29, -5.9f, 0};
constexpr veld::Vec3 kArrowParkedAtReset{28.4f, -3.2f, 0};
constexpr veld::Vec3 kMarkerParked{20.4f, 2.6f, 0};
constexpr veld::Vec3 kHitProxyParked{-2.67f, 6.38f, 0};
// Units per second, almost twice the walking speed of 12 set in onFirstFrame.
constexpr float kDashSpeed = 23;
constexpr double kDashRange = 14.1;
constexpr float kStrikeDistance = 1.2f;
constexpr float kApproachGap = 1.4f;
constexpr float kCloseForSkills = 5;

// The angle between two directions in degrees, 0 to 180; 0 for a zero vector.
float angleBetween(veld::Vec3 a, veld::Vec3 b) {
  const float la = a.length(), lb = b.length();
  if (la < 1e-15f || lb < 1e-15f) return 0;
  // Rounding can push the cosine of nearly parallel vectors just past 1, where acos would return
  // NaN; the clamp prevents that.
  const float c = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

// The skill number as text, with a point whatever the device's language.
std::string skillText(float stt) {
  // A number assigned from the same literal matches exactly; one reached by arithmetic may miss
  // these cases and goes to formatFloat instead.
  if (stt == 0.1f) return "0.1";
  if (stt == 0.2f) return "0.2";
  if (stt == 0.3f) return "0.3";
  if (stt == 0.4f) return "0.4";
  return veld::text::formatFloat(stt);
}

void hideIfActive(veld::SceneObject* o) {
  if (o && o->activeSelf()) o->setActive(false);
}

}  // namespace

void PlayerView::UpdateSKill(float posX, float posY) {
  const veld::SceneObject* foe = enemy.get();
  const veld::Vec3 h = object().position();
  // Without an opponent the hero's own position stands in: the difference is zero, the angle is 0,
  // and the given aim passes through unchanged.
  const veld::Vec3 e = foe ? foe->position() : h;
  const veld::Vec3 v = e - h;
  const bool right = h.x < e.x;
  dirLR = right ? veld::Vec3{1, 0, 0} : veld::Vec3{-1, 0, 0};
  float x = posX, y = posY;
  // An opponent 4 to the right and 3 up stands at about 36.9 degrees, so the given aim is kept; 3
  // to the right and 4 up is about 53.1 degrees, and the marker takes over.
  if (angleBetween(dirLR, v) >= kAimCone) {
    // Steeper than the cone: the aim follows the side's marker along the cone's edge.
    const veld::SceneObject* marker = right ? pos_LimitSkillR.get() : pos_LimitSkillL.get();
    const float limit = right ? 10.0f : -10.0f;
    const float upper = right ? 5.52f : 5.2f;
    x = marker ? marker->position().x : 0;
    y = x * kAimSlope;
    if (y > limit) y = h.y < e.y ? upper : -5.2f;
  }
  posSkillX = x;
  posSkillY = y;
  // Walking is blocked from here until ResetEffect or OnDefaultSetAnim clears the flag.
  isSKill = true;
  PowerUp();
}

void PlayerView::PowerUp() {
  if (veld::Animator* a = anim.get()) {
    a->setBool(Anim::isPower, false);
    a->setBool(Anim::isSkill, true);
  }
  if (veld::SceneObject* arrow = effArrowSkill.get()) arrow->setPosition(kArrowParkedAtRelease);
  // The text is built now and handed over by value, so a change of skillStt during the sequence's
  // wait does not change the skill being cast.
  startSequence(IESkill(skillText(skillStt)), "IESkill");
}

veld::Sequence PlayerView::IESkill(std::string stt) {
  // The hero may be destroyed during a wait. The handle then reads as empty and the sequence ends
  // before it touches a member; the other sequences here use the same guard.
  const veld::Handle<PlayerView> self(this);
  co_await veld::wait(0.25f);
  if (!self) co_return;
  CheckPlayerIsNull();
  if (Veldrun::Manager::SkillPlayerManager* m = skillManager.get()) m->Skill(static_cast<int>(character), stt);
}

// ---------------------------------------------------------------- transformation

void PlayerView::UpdateMetaHuman(bool isMetaHuman_) {
  isMetaHuman = isMetaHuman_;
  // Switching off clears only the flag; a running timer goes on and sets the basic skin when it
  // ends.
  if (!isMetaHuman_) return;
  veld::SceneObject* a = object().child(HeroChild::kFlashA);
  veld::SceneObject* b = object().child(HeroChild::kFlashB);
  Show(a, true);
  Show(b, true);
  const veld::Handle<PlayerView> self(this);
  if (auto* s = a ? a->getComponent<veld::SpriteRenderer>() : nullptr)
    EffectUI::EFFSpriteManager::ScaleAndFade(*s, 2, 0.5f, 0, 0.5f);
  if (veld::Animator* an = anim.get()) an->setBool(Anim::isMetaHuman, true);
  if (auto* s = b ? b->getComponent<veld::SpriteRenderer>() : nullptr)
    EffectUI::EFFSpriteManager::ScaleAndFade(*s, 2, 0.5f, 0, 0.5f, [self] {
      // Only the second flash carries the callback, and that one call clears up both flashes. It
      // holds a handle because the view may be gone when the fade ends.
      if (PlayerView* p = self.get()) p->DestroyEffMetaHuman();
    });
  // A hero without the unlocked transformation keeps its skin, but still gets the flashes and the
  // timer.
  if (isUnlockTranform) {
    if (veld::Skeleton* sk = skeletonAni.get()) sk->setSkin(kSkinTransformed);
    isBienhinh = true;
  }
  startSequence(IETimeToEndMetaHuman(), "IETimeToEndMetaHuman");
}

void PlayerView::DestroyEffMetaHuman() {
  for (std::size_t i : {HeroChild::kFlashA, HeroChild::kFlashB})
    if (veld::SceneObject* flash = object().child(i))
      if (auto* s = flash->getComponent<veld::SpriteRenderer>())
        EffectUI::EFFSpriteManager::ScaleAndFade(*s, 1.2529f, 0.1f, 1, 0.1f);
  if (veld::Animator* an = anim.get()) an->setBool(Anim::isMetaHuman, false);
  ShowChild(&object(), HeroChild::kFlashA, false);
  ShowChild(&object(), HeroChild::kFlashB, false);
  // Only the flash phase ends here; isBienhinh stays set until IETimeToEndMetaHuman has run out.
  isMetaHuman = false;
}

veld::Sequence PlayerView::IETimeToEndMetaHuman() {
  const veld::Handle<PlayerView> self(this);
  // The loop runs for counts 0 to 9, ten waits of one second. Starting a second timer sets the
  // count back to 0 for both, and from then on both add to it.
  count = 0;
  // A second timer shares the count with the first.
  while (self && count <= 9) {
    co_await veld::wait(1);
    if (!self) co_return;
    ++count;
  }
  if (!self) co_return;
  isBienhinh = false;
  if (auto* sk = object().getComponent<veld::Skeleton>()) sk->setSkin(kSkinBasic);
}

// ---------------------------------------------------------------- charge aura

void PlayerView::RestoreMana(bool isRestoreMana_) {
  isRestoreMana = isRestoreMana_;
  if (!isRestoreMana_) {
    if (veld::SceneObject* copy = objRestore.get()) veld::runtime().destroy(*copy);
    // The handle is emptied at once, so the next call with true finds no copy and may create a new
    // one.
    objRestore.reset();
    return;
  }
  // A hero object without an aura template has nothing to copy.
  if (objRestore || isMove || effRestoreMana.empty()) return;
  // The aura is placed 2 above the hero's position at this moment. When the hero was moving or
  // already had an aura, the flag is set but no copy is made.
  const veld::Vec3 at = object().position();
  objRestore = Utils::CreateObjectFromPrefab(effRestoreMana, at.x, at.y + 2);
}

// ---------------------------------------------------------------- the frame

void PlayerView::onFrame() {
  const float dt = veld::runtime().clock().deltaTime();
  Walk(dt);
  if (isDash) Dash(dt);
  if (isMelee) MeleeStep(dt);
  if (isHit) HitStun(dt);
  // Facing comes last, so it is judged by the position after this frame's walk or dash step.
  ScaleCheck();
}

void PlayerView::Walk(float dt) {
  const GameView* view = gameView.get();
  const bool held = view && view->isPower;
  if (!isMove || isPowerUp || held || isMelee || isDash || isSKill) return;
  veld::Animator* a = anim.get();
  if (isHit) {
    // A hit also drops the walking request, so after the stun the hero stands still until
    // UpdateState asks for movement again.
    isMove = false;
    if (a) a->setBool(Anim::isMove, false);
    return;
  }
  if (a) a->setBool(Anim::isMove, true);
  // With dx at 1, speed at 12 and a frame of 0.02 s the hero moves 0.24.
  object().setPosition(object().position() + veld::Vec3{dx, dy, 0} * (speed * dt));
}

void PlayerView::SetTrails(bool right, bool left) {
  veld::SceneObject* r = object().child(HeroChild::kTrailRight);
  veld::SceneObject* l = object().child(HeroChild::kTrailLeft);
  if (right)
    Show(r, true);
  else
    hideIfActive(r);
  if (left)
    Show(l, true);
  else
    hideIfActive(l);
}

// Takes back the facing lock, the trails, the animator flag and the button states that Dash sets
// on each frame. Clearing isDash alone would stop the movement but leave those behind.
void PlayerView::StopDash() {
  dashDirRight = false;
  isDash = false;
  canScale = true;
  SetTrails(false, false);
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isDash, false);
  if (GameView* view = gameView.get()) view->setEnableButton(true, true, true, true, true, true, true);
}

void PlayerView::Dash(float dt) {
  GameView* view = gameView.get();
  isMove = false;
  canScale = false;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isDash, true);
  if (view) view->setEnableButton(false, false, false, false, false, false, false);
  const float step = kDashSpeed * dt * (dashDirRight ? 1.0f : -1.0f);
  object().setPosition(object().position() + veld::Vec3{step, 0, 0});
  // Only the trail of the side it runs to shows; the other keeps its state.
  if (dashDirRight)
    Show(object().child(HeroChild::kTrailRight), true);
  else
    Show(object().child(HeroChild::kTrailLeft), true);

  const double hx = object().position().x;
  // Only the horizontal gap counts, on either side: hero at 20 and opponent at 5 give 15, which is
  // over 14.1, so the dash ends.
  if (const veld::SceneObject* foe = enemy.get();
      foe && std::fabs(hx - static_cast<double>(foe->position().x)) > kDashRange) {
    // Past the opponent and out of range: the dash missed.
    StopDash();
    return;
  }
  const DualObjectCamera* camera = DualObjectCamera::Instance.get();
  const veld::SceneObject* bg = camera ? camera->bg.get() : nullptr;
  const veld::SceneObject* leftLimit = bg ? bg->child(BackgroundChild::kLimitLeft) : nullptr;
  const veld::SceneObject* rightLimit = bg ? bg->child(BackgroundChild::kLimitRight) : nullptr;
  // The test follows the move, so the hero can end up to one frame's step past a limit. A limit
  // that is not found is skipped, and the range test above still ends the dash.
  if ((rightLimit && hx >= rightLimit->position().x) || (leftLimit && hx <= leftLimit->position().x)) StopDash();
}

void PlayerView::EndMelee() {
  isMelee = false;
  canScale = true;
  for (veld::SceneObject* box : {objCollHandL.get(), objCollHandR.get(), objCollLegL.get(), objCollLegR.get()})
    Show(box, false);
  // Prepares the next melee: with the flag left set it would start no approach, and with the old
  // time left in the timer it would end early.
  moveToFaceBoss = false;
  mlTimer = 0;
}

void PlayerView::MeleeStep(float dt) {
  const veld::SceneObject* foe = enemy.get();
  if (!foe) return;
  veld::Animator* a = anim.get();
  const veld::Vec3 h = object().position(), e = foe->position();
  const float d = veld::distance(h, e);
  if (!moveToFaceBoss) {
    if (a) {
      a->setFloat(Anim::posX, 1);
      a->setFloat(Anim::posY, 0);
    }
    // The target is worked out once, on the melee's first frame, and does not follow an opponent
    // that moves later. A hero at 2 facing an opponent at 10 goes to 8.6, at the opponent's
    // height.
    const float x = h.x < e.x ? e.x - kApproachGap : e.x + kApproachGap;
    veld::runtime().tweens().move(object(), {x, e.y, 0}, 0.3f).setEase(veld::Ease::Linear);
    if (a) a->setBool(Anim::isMove, false);
    moveToFaceBoss = true;
  }
  if (d > kStrikeDistance) {
    // The time also runs out of reach, so a melee that never gets close ends after meleeRate as
    // well and does not block walking for good.
    mlTimer += dt;
    if (mlTimer > meleeRate) {
      if (a) a->setBool(Anim::isMelee, false);
      EndMelee();
    }
  } else if (!isDash) {
    // During a dash within reach this branch is skipped, so the timer stands still and the hit
    // boxes are not switched on.
    if (a) {
      a->setBool(Anim::isMove, false);
      a->setBool(Anim::isDash, false);
      a->setBool(Anim::isMelee, true);
    }
    for (veld::SceneObject* box : {objCollHandL.get(), objCollHandR.get(), objCollLegL.get(), objCollLegR.get()})
      Show(box, true);
    mlTimer += dt;
    if (mlTimer > meleeRate) {
      if (a) {
        a->setBool(Anim::isMelee, false);
        a->setBool(Anim::isMove, false);
      }
      EndMelee();
    }
  }
}

void PlayerView::HitStun(float dt) {
  htTimer += dt;
  if (htTimer <= hitRate) return;
  isHit = false;
  htTimer = 0;
  if (veld::Animator* a = anim.get(); a && a->getBool(Anim::isHit)) a->setBool(Anim::isHit, false);
  // Skill, dash and melee flags still set from before the hit are cleared too, so those actions do
  // not resume after the stun.
  ResetEffect();
}

void PlayerView::ScaleCheck() {
  if (!canScale) return;
  CheckPlayerIsNull();
  const veld::SceneObject* foe = enemy.get();
  veld::Skeleton* sk = skeletonAni.get();
  if (!foe || !sk) return;
  // The flip means the opponent stands to the left; an equal x counts as that case.
  sk->setFlipX(object().position().x >= foe->position().x);
}

// ---------------------------------------------------------------- reset

void PlayerView::ResetEffect() {
  // Runs after a hit stun and when a held skill is broken off. Hero objects differ in their
  // children, so children are counted or tested before they are hidden.
  GameView* view = gameView.get();
  if (view) {
    if (veld::SceneObject* marker = view->toaDoSkill.get()) {
      marker->setPosition(kMarkerParked);
      if (veld::SceneObject* gauge = marker->child(AimChild::kGauge))
        for (std::size_t i = 0; i < gauge->childCount(); ++i)
          if (auto* r = gauge->child(i)->getComponent<veld::SpriteRenderer>()) r->setSprite(sprOff);
    }
  }
  if (veld::SceneObject* arrow = effArrowSkill.get()) arrow->setPosition(kArrowParkedAtReset);
  isPowerUp = isSKill = isDash = false;
  canScale = true;
  if (view) view->isPower = false;
  if (view && !view->isTutorial) {
    const veld::SceneObject* foe = enemy.get();
    // A horizontal gap of 4 switches the first three buttons off; a gap of 5 or more, or no
    // opponent, leaves all seven on. In the tutorial the buttons are left alone.
    if (foe && std::fabs(object().position().x - foe->position().x) < kCloseForSkills)
      view->setEnableButton(false, false, false, true, true, true, true);
    else
      view->setEnableButton(true, true, true, true, true, true, true);
  }
  if (view) view->countSkill = view->countDameSkill1 = 0;
  veld::Skeleton* sk = skeletonAni.get();
  if (sk) sk->setToRestPose();
  if (veld::SceneObject* proxy = veld::runtime().find("SetCollider")) proxy->setPosition(kHitProxyParked);
  if (veld::SceneObject* hand = objHandLeft.get()) {
    if (hand->childCount() > 1) Show(hand->child(1), false);
    if (hand->childCount() > 2) Show(hand->child(2), false);
  }
  if (veld::SceneObject* hand = objHandRight.get()) {
    if (hand->childCount() > 1) Show(hand->child(1), false);
    if (hand->childCount() == 3) Show(hand->child(2), false);
  }
  if (veld::SceneObject* dao = boneDao.get()) hideIfActive(dao->child(0));
  if (veld::SceneObject* than = boneThan.get()) hideIfActive(than->child(3));
  // Only an object with exactly ten children has the last two hidden; with any other count,
  // indices 8 and 9 are not touched here.
  if (object().childCount() == 10) {
    Show(object().child(8), false);
    Show(object().child(9), false);
  }
  hideIfActive(objCollTieu.get());
  hideIfActive(object().child(HeroChild::kFlashA));
  if (veld::SceneObject* balls = boneBall.get())
    for (std::size_t i = 0; i < balls->childCount(); ++i) hideIfActive(balls->child(i)->child(0));
  for (const veld::Handle<veld::SceneObject>* hand : {&objHandLeft, &objHandRight})
    if (veld::SceneObject* h = hand->get()) Show(h->child(0), false);
  hideIfActive(object().child(HeroChild::kTrailRight));
  hideIfActive(object().child(HeroChild::kTrailLeft));
  hideIfActive(object().child(HeroChild::kChargeAura));
  isMelee = isMeleeBT = false;
  for (veld::SceneObject* box : {objCollHandL.get(), objCollHandR.get(), objCollLegL.get(), objCollLegR.get()})
    Show(box, false);
  if (sk) sk->setToRestPose();
}

// ---------------------------------------------------------------- a hit on a held skill

void PlayerView::InterruptHeldSkill() {
  GameView* view = gameView.get();
  // The view's isPower marks a skill being held; without it there is nothing to break off.
  if (!view || !view->isPower) return;
  const std::pair<float, veld::Button*> slots[] = {
      {0.1f, view->btnSkill1.get()}, {0.2f, view->btnSkill2.get()}, {0.3f, view->btnSkill3.get()}};
  for (std::size_t i = 0; i < 3; ++i) {
    if (skillStt != slots[i].first) continue;
    view->setEnableButton(i != 0, i != 1, i != 2, true, true, true, true);
    if (veld::SceneObject* lock = LockOf(slots[i].second)) lock->setActive(true);
    // This clears the view's isPower, so the test after the loop resets again only when no slot
    // matched, as with skill 0.4.
    ResetEffect();
  }
  // Whatever skill was held, the hold is over.
  if (view->isPower) ResetEffect();
  // The wind-up may have raised an ultimate that stops the clock and the opponent.
  CheckPlayerIsNull();
  if (Veldrun::Manager::SkillPlayerManager* m = skillManager.get()) m->CancelCast();
  // skillStt still names the interrupted skill, because ResetEffect does not change it.
  view->RetryLoadButton(skillStt);
}

void PlayerView::OnDefaultSetAnim(bool isMove_, bool isHit_, bool isMelee_, bool isPower_, bool isDash_, bool isSkill_,
                                  bool isRestoreMana_, bool isMetaHuman_) {
  if (veld::Animator* a = anim.get()) {
    a->setBool(Anim::isMove, isMove_);
    a->setBool(Anim::isHit, isHit_);
    a->setBool(Anim::isMelee, isMelee_);
    a->setBool(Anim::isPower, isPower_);
    a->setBool(Anim::isDash, isDash_);
    a->setBool(Anim::isSkill, isSkill_);
    a->setBool(Anim::isRestoreMana, isRestoreMana_);
    a->setBool(Anim::isMetaHuman, isMetaHuman_);
    a->setBool(Anim::isMeleeBT, false);
  }
  // isHit, isRestoreMana and isMetaHuman keep their own timers.
  isMelee = isMelee_;
  isDash = isDash_;
  isSKill = isSkill_;
  isMove = isMove_;
  isPowerUp = isPower_;
  isMeleeBT = false;
}

veld::Sequence PlayerView::IEEndAnimation(float t) {
  const veld::Handle<PlayerView> self(this);
  co_await veld::wait(t);
  if (!self) co_return;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isMelee, false);
  // With all arguments false this also ends a walk, dash or skill begun during the wait, not just
  // the melee.
  OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  canScale = true;
}

// ---- knockout ----

void PlayerView::CheckDie() {
  // The flag lets one knockout through: further calls at zero health stop here, so the opponent's
  // countWin is not raised again for the same fall.
  if (Health > 0 || isEndround) return;
  isEndround = true;
  Health = 0;

  GameView* view = gameView.get();
  EnemyView* foe = enemyView.get();
  // The link from the first frame may be empty, so the fight controller's opponent is the second
  // choice; the code below still copes with neither being there.
  if (!foe && view) foe = view->enemyView.get();

  if (view && view->soundManager) {
    // The name is searched rather than compared, so a copy with a suffix to its name still gets
    // the matching voice.
    if (auto* bank = view->soundManager->getComponent<ListSound>())
      bank->playSound(object().name().find("Ilvane") != std::string::npos ? bank->sounddie_Female
                                                                          : bank->sounddie_Male);
  }

  // A fight the opponent's knockout already decided: the hero only falls.
  const bool decided = foe && foe->isDie;
  if (!decided && foe) foe->countWin += 1;

  OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isDie, true);
  if (foe) foe->OnDefaultSetAnim(false, false, false, false, false, false, false);

  auto& store = veld::prefs();
  if (!decided) {
    veld::runtime().clock().setTimeScale(kKnockoutTimeScale);
    if (!store.hasKey(Data::firstLose)) store.setInt(Data::firstLose, 1);
  }
  Fall(object());
  if (decided) return;

  // Both counters start at 1, so the first knockout ends the match.
  if (!foe || foe->countWin != 2) {
    store.save();  // nothing later saves "firstLose"
    return;
  }

  if (view) {
    if (view->winEnemy.size() > 1 && view->WinOnOff.size() > 1)
      if (veld::Image* mark = view->winEnemy[1].get()) mark->overrideSprite = view->WinOnOff[1];
  }
  BannerController* banner = view ? view->banners.get() : nullptr;
  if (banner) banner->object().setActive(true);
  // Switching both fighters off ends their frame steps, so the hero no longer walks, strikes or
  // turns while the banner runs.
  foe->setEnabled(false);
  setEnabled(false);
  if (banner) banner->StartLose();
  if (view)
    if (veld::Joystick* stick = view->joysticks.get()) stick->setActivated(false);
  // Runs on this component: sequences go on while it is switched off.
  if (banner) startSequence(banner->EnableLose());

  // This defeat is counted before the offer's test. The stored count must be above 2, so starting
  // from 0 the third defeat is the first that can bring the offer.
  CountUp(Data::countLose);

  // The buy-or-try offer of a locked hero.
  HUDController* hud = ResultsLayer(view);
  if (store.getInt(Data::countLose) > 2 && store.getInt(Data::isSaleHeres) != 1 &&
      store.getInt(Data::isTestedHeroes) != 1) {
    CharacterServices heroes;
    const std::vector<std::int32_t> locked = heroes.getIDCharNotUnlock();
    if (!locked.empty()) {
      if (view) {
        Show(view->pn_POPUP.get(), true);
        Show(view->pn_BuyOrTestHeroes.get(), true);
      }
      const std::int32_t id =
          locked[static_cast<std::size_t>(veld::random().range(0, static_cast<int>(locked.size())))];
      veld::log::info(std::to_string(id));
      // The pictures cover heroes 1 to 9; hero 0 has none.
      if (view && id >= 1)
        if (veld::SceneObject* panel = view->pn_BuyOrTestHeroes.get())
          ShowChild(panel->child(OfferChild::kBuyOrTryPictures), static_cast<std::size_t>(id - 1), true);
      idHeroTest = id;
      if (hud) hud->SaveTimeOpenSaleHeroes();
      store.setInt(Data::idHeroesGift, id);
      // While this key is 1 no further offer is made; the count of defeats starts over as well.
      store.setInt(Data::isSaleHeres, 1);
      store.setInt(Data::countLose, 0);
    }
  }

  // The trial key is read here, where the knockout clears it, not from the set-up.
  if (store.getInt(Data::isTestedHeroes) != 0) {
    // A hero trial ends with the sale panel, not the defeat pop-up.
    if (view) Show(view->pn_POPUP.get(), true);
    if (hud) Show(hud->pn_SaleHeroes.get(), true);
    // Cleared so that the next deciding knockout leads to the defeat pop-up again.
    store.setInt(Data::isTestedHeroes, 0);
    store.save();  // no pop-up follows to save the knockout's keys
  } else {
    // At the knockout's half speed, 2 game seconds last about 4 real seconds unless the time scale
    // changes meanwhile.
    invoke("ShowPopupLose", kPopupDelay);
  }
}

void PlayerView::ShowPopupLose() {
  GameView* view = gameView.get();
  HUDController* hud = ResultsLayer(view);
  auto& store = veld::prefs();
  QV_Interface* platform = QV_Interface::Current.get();

  if (hud)
    if (veld::CanvasGroup* g = hud->canvasGroup.get()) g->alpha = 1;
  if (platform) platform->ShowInterstitialAd();

  veld::SceneObject* panel = nullptr;
  if (view)
    if (veld::SceneObject* pops = view->pn_POPUP.get()) panel = pops->child(PopupChild::kDefeat);

  const FightSetup setup = GameView::SetupOf(view);
  if (setup.fightMode()) {
    // Losing resets the win count of this mode only; multiplayer lowers its own, and a story fight
    // changes neither.
    store.setInt(Data::countWinFightMode, 0);
    ShowChild(panel, DefeatChild::kReplay, true);
    ShowChild(panel, DefeatChild::kTryAgain, true);
    ShowChild(panel, DefeatChild::kRankLost, false);
  } else if (setup.multiplayer()) {
    // The streak drops to some lower value.
    const std::int32_t n = store.getInt(Data::countWinMultiMode);
    // A streak of 0 or 1 goes straight to 0, since range(0, n - 1) would have no span there; a
    // streak of 5 draws from range(0, 4).
    store.setInt(Data::countWinMultiMode, n < 2 ? 0 : veld::random().range(0, n - 1));
    ShowChild(panel, DefeatChild::kReplay, false);
    ShowChild(panel, DefeatChild::kTryAgain, false);
    ShowChild(panel, DefeatChild::kRankLost, true);
  } else if (setup.story()) {
    ShowChild(panel, DefeatChild::kReplay, true);
    ShowChild(panel, DefeatChild::kTryAgain, true);
    ShowChild(panel, DefeatChild::kRankLost, false);
  }

  if (hud) Show(hud->pn_MakePower.get(), true);

  const std::int32_t c = CountUp(Data::countCheckRate);
  // Counts 1, 4, 8, 12 and so on qualify. Showing the panel stores 1 under the rated key, so it
  // does not come back while that value stands.
  if ((c == 1 || c % 4 == 0) && store.getInt(kRated) != 1) {
    if (hud) Show(hud->pn_Rate.get(), true);
    store.setInt(kRated, 1);
  }

  // Gold and score are drawn at random and do not depend on the fight. The score is only
  // displayed, while the gold is also added to the stored balance below.
  const int gold = veld::random().range(300, 1000);
  const int score = veld::random().range(2500, 10000);

  if (view) Show(view->pn_POPUP.get(), true);
  Show(panel, true);

  if (!platform || platform->PushEnable != 1) {
    // Without a platform or with the push switched off the key returns to 0, so the first defeat
    // after it is switched on asks for the pop-up again.
    store.setInt(kPush, 0);
  } else if (store.getInt(kPush) == 0) {
    platform->EnablePushPopup();
  }

  if (hud) {
    SetLabel(hud->vlLose_Gold, gold);
    SetLabel(hud->vlLose_score, score);
    SetLabel(hud->vlLose_RP, 0);
    // The sequence is started on the layer, not on this view, so it belongs to the component whose
    // panels it works on.
    hud->startSequence(hud->ShowLosePOPUP());
  }

  // The amount added is the one shown on the label, so display and balance agree.
  store.setInt(Data::key_gold, AddToBalance(store.getInt(Data::key_gold), gold));
  // On this path CheckDie leaves saving to this call, so it has to come after the last key is set.
  store.save();
}

}  // namespace Veldrun::View::Game
