// The fight controller's control buttons: the joystick and the skill buttons
// with their hold, aim and release, the cooldown locks and the switch that
// turns the seven control buttons on and off around running locks, the
// melee, dash, transformation, charge and refill buttons, and the restart of
// a hero trial.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/bus/game_constant.h"
#include "game/core/bus/param_dict.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/core/util/balance.h"
#include "game/fight/dual_object_camera.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_controller.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"
#include "game/fight/player_view.h"
#include "game/skills/player_handler.h"
#include "game/skills/skill_player_manager.h"

namespace Veldrun::View::Game {

using F = GameConstant::Function;
using P = GameConstant::Params;
using Keys = GlobalData::KEYDATA;
using Anim = PlayerConstant::NameAnimation;

namespace {

// Shared tween id of the locks started by LockButton (except its Retry end) and by the
// transformation. One kill with this id stops all of them together, which RestartButton relies on.
constexpr const char* kLockTween = "LOCKBUTTON";
constexpr float kSkillMana = 20;         // mana to hold, aim and cast; taken by a cast
constexpr float kTopMargin = 3.4f;       // the hero walks up to this far below the top marker
constexpr float kMaxSeparation = 14.1f;  // the hero cannot walk farther than this from the opponent
constexpr float kSkillLock = 5;          // seconds
constexpr float kTutorialSkill2Lock = 60;
// Seconds from a melee strike to its clean-up. The melee button and EndMove both pass it to
// IEEndMelee.
constexpr float kMeleeWindow = 1.417f;
// SkillDistanceRule applies the same distance every frame. If the two values differ, the skill
// buttons that IEEndMelee sets are switched over again on the next frame.
constexpr float kCloseForSkills = 5;  // closer than this the skill buttons stay off
// Price of a transformation outside the tutorial. The hero needs more than this, so exactly 30
// mana is refused and 31 leaves 1.
constexpr float kTransformMana = 30;
constexpr std::int32_t kTutorialTransformGold = 23000;
// Resting place of the aim marker. DropHold moves the marker here, and a cast sends the same point
// as its locate position.
constexpr veld::Vec3 kMarkerParked{20.4f, 2.6f, 0};

using namespace Veldrun::Fight;

// Refill the lock and hide it.
void endLock(veld::Image& lock, float refill) {
  // The tween is only started here and the image goes inactive in the same call, without waiting
  // for the refill. A lock drains toward 0, so the fill has to be back at 1 before the next one
  // starts.
  veld::tweenFill(lock, 1, refill);
  lock.object().setActive(false);
}

veld::PreferenceStore& store() { return veld::prefs(); }

veld::SceneObject* MeleeFlash(const veld::Button* b) { return b ? b->object().child(ButtonChild::kFlash) : nullptr; }

void setInteractable(const veld::Handle<veld::Button>& b, bool on) {
  if (veld::Button* button = b.get()) button->setInteractable(on);
}

}  // namespace

// The clip is chosen by a pointer to a ListSound member, so callers name the field and not a
// string. Without a sound bank, or without a ListSound on it, nothing plays.
void GameView::playClip(std::string ListSound::*clip) {
  veld::SceneObject* bank = soundManager.get();
  if (ListSound* sounds = bank ? bank->getComponent<ListSound>() : nullptr) sounds->playSound(sounds->*clip);
}

// Every command to the game controller from these buttons goes through here. With no controller
// set the command is dropped silently, so callers need no check of their own.
void GameView::post(const char* command, const Core::ParamDict& param) {
  if (gameController) gameController->OnHandlerEvent(command, param);
}

// Fills in only the handles that are still empty, from the current instances. Methods that may run
// before the hero is wired up call this first and still have to check the result for null.
void GameView::CheckPlayerIsNull() {
  if (!player) player = PlayerView::Instance();
  if (!playerHandler) playerHandler = Veldrun::Controller::Game::PlayerHandler::Instance;
}

// Health is tested beside the flags, so a fighter at 0 counts as down even when its flag is not
// yet set. A fighter that is missing does not count as down.
bool GameView::KnockedOut() const {
  const PlayerView* hero = player.get();
  const EnemyView* opponent = enemyView.get();
  return (hero && (hero->isEndround || hero->Health <= 0)) || (opponent && (opponent->isDie || opponent->Heath <= 0));
}

void GameView::onBecameVisible() { setEnabled(true); }

// ---------------------------------------------------------------- the joystick

void GameView::OnJoystickMove(veld::Vec2 move) {
  // Blocks each direction separately: a component of the input is set to 0 only when it pushes
  // past a limit the hero has already reached, so moving back from the limit still works. What
  // remains is sent to the controller, even when both components are 0.
  veld::Joystick* stick = joysticks.get();
  if (stick) stick->moving = true;
  float x = move.x, y = move.y;
  const PlayerView* hero = player.get();
  if (hero) {
    auto heroPos = [&] { return hero->object().position(); };
    if (const DualObjectCamera* camera = DualObjectCamera::Instance.get()) {
      const veld::SceneObject& holder = camera->object();
      // With the marker at y 5 the hero stops rising at 1.6, since 5 - 3.4 = 1.6. The bottom, left
      // and right limits use their marker's position without a margin.
      if (const veld::SceneObject* top = holder.child(CameraChild::kTopMarker))
        if (heroPos().y >= top->position().y - kTopMargin && y > 0) y = 0;
      if (const veld::SceneObject* bottom = holder.child(CameraChild::kBottomMarker))
        if (heroPos().y <= bottom->position().y && y < 0) y = 0;
      if (const veld::SceneObject* bgObj = camera->bg.get()) {
        if (const veld::SceneObject* left = bgObj->child(BackgroundChild::kLimitLeft))
          if (heroPos().x <= left->position().x && x < 0) x = 0;
        if (const veld::SceneObject* right = bgObj->child(BackgroundChild::kLimitRight))
          if (heroPos().x >= right->position().x && x > 0) x = 0;
      }
    }
    // The opponent's current x; walking toward it is always allowed.
    const veld::SceneObject* opponent = enemy ? enemy.get() : (enemyView ? &enemyView->object() : nullptr);
    // Only steps that widen the gap are blocked. With the hero at x -7.5 and the opponent at 6.7
    // the distance is 14.2, so a push to the left becomes 0 while one to the right passes.
    if (opponent) {
      const float ex = opponent->position().x;
      const float hx = heroPos().x;
      const float d = std::fabs(hx - ex);
      if (hx < ex && d > kMaxSeparation && x < 0) x = 0;
      if (hx > ex && d >= kMaxSeparation && x > 0) x = 0;
    }
  }
  // Radians to degrees, taken after the limits were applied. A push of (1, 1) gives 45, the same
  // push against a side wall becomes (0, 1) and gives 90, and a fully blocked push gives 0.
  joystickAngle = std::atan2(y, x) * 57.29578f;
  joystickRotate = true;
  Core::ParamDict param;
  param.set(P::posX, x);
  param.set(P::posY, y);
  param.set(P::ISMOVE, true);
  post(F::OnMoveCharacterHandler, param);
}

// The end message carries only ISMOVE as false and no position values, so a receiver must read the
// flag before it asks for posX or posY.
void GameView::OnJoystickMoveEnd(veld::Vec2) {
  Core::ParamDict param;
  param.set(P::ISMOVE, false);
  post(F::OnMoveCharacterHandler, param);
  if (veld::Joystick* stick = joysticks.get()) stick->moving = false;
  joystickRotate = false;
}

// ---------------------------------------------------------------- skill buttons

void GameView::OnSkillPress(float stt) {
  // SttCheck must come first: it stores which skill is held, and checkLocate then turns on
  // isPower, which makes onFrame aim the skill every frame until the release.
  SttCheck(stt);
  checkLocate(true);
}

void GameView::OnSkillRelease() {
  // The lock first: the cast sets the hero casting, and the lock step ignores a casting hero.
  checkLocate(false);
  GoSkill1();
}

// Selects the skill when there is mana for it. Otherwise it shows the out-of-mana note, and on the
// first such press it also opens the charge lesson.
void GameView::SttCheck(float stt) {
  PlayerView* hero = player.get();
  if (!hero || hero->isSKill) return;
  if (hero->Mana >= manaEachSkil) {
    STTSkill = stt;
    countCheckPower = 1;
    if (HUDController* layer = hudcontroller.get()) layer->PlaySound();
    Core::ParamDict param;
    param.set(P::SKILL, STTSkill);
    post(F::OnSelectSkillUpdaterHandler, param);
    return;
  }
  const veld::SceneObject* note = outofMana.get();
  // While the note is still on screen a further press does nothing, so the lesson below cannot be
  // opened from under it.
  if (note && note->activeSelf()) return;
  if (!store().hasKey(Keys::firstNotEnoughMana)) {
    // The first time on this device: the charge lesson.
    Show(imgChe, true);
    Show(img_HandTut.get(), true);
    Show(pn_tutorials.get(), true);
    isTutorial = true;
    hero->isMove = false;
    if (EnemyView* e = enemyView.get()) e->setEnabled(false);
    // Only the charge button stays on, because letting go of a charge is what ends this lesson:
    // MetaHuman(false) finds the key at 1, closes the lesson and sets the key to 0.
    setEnableButton(false, false, false, false, true, false, false);
    SetTutorial(7);
    store().setInt(Keys::firstNotEnoughMana, 1);
  }
  ShowOutOfMana();
}

// Turns aiming on for a press and off for a release, and on release starts the lock of the skill
// that SttCheck stored. It returns early below 20 mana: a release at 19 starts no lock and leaves
// isPower as it was, and GoSkill1 then clears it through DropHold.
void GameView::checkLocate(bool check) {
  const PlayerView* hero = player.get();
  if (!hero || hero->isSKill || hero->Mana < kSkillMana) return;
  if (check) {
    isPower = true;
    return;
  }
  isPower = false;
  if (countCheckPower != 1) return;
  if (!isTutorial) {
    // These are exact float comparisons, so the skill number has to arrive as the very same float
    // constant. A value computed some other way, such as a sum of tenths, could miss every case
    // and leave the button unlocked.
    if (STTSkill == 0.1f)
      LockButton(btnSkill1.get(), kSkillLock, LockEnd::Release);
    else if (STTSkill == 0.2f)
      LockButton(btnSkill2.get(), kSkillLock, LockEnd::Release);
    else if (STTSkill == 0.3f)
      LockButton(btnSkill3.get(), kSkillLock, LockEnd::Release);
    else if (STTSkill == 0.4f)
      LockButton(btnSkill4.get(), kSkillLock, LockEnd::Release);
    return;
  }
  if (STTSkill == 0.2f) {
    veld::log::info("vao day 2 r ");
    LockButton(btnSkill2.get(), kTutorialSkill2Lock, LockEnd::TutorialRelease);
  } else if (STTSkill == 0.3f) {
    LockButton(btnSkill3.get(), kSkillLock, LockEnd::TutorialRelease);
  }
}

// Casts the selected skill at the opponent's position at the moment of release. ISPOWER is false
// here and true in LocatePosSkill, which tells the cast from the aiming that came before it.
void GameView::GoSkill1() {
  const PlayerView* hero = player.get();
  const veld::SceneObject* opponent = enemy.get();
  if (!hero || hero->isSKill || countCheckPower != 1) return;
  if (hero->Mana < kSkillMana) {
    // Refused for want of mana: nothing is cast, and what the hold started must not stay.
    DropHold();
    return;
  }
  if (!opponent) return;
  // The hold is over, so its damage steps are cleared and the next hold counts from 0 again.
  countDameSkill1 = 0;
  const veld::Vec3 at = opponent->position();
  Core::ParamDict param;
  param.set(P::POS_END_SKILL_X, at.x);
  param.set(P::POS_END_SKILL_Y, at.y + 1.3f);
  param.set(P::POS_LOCATE_X, kMarkerParked.x);
  param.set(P::POS_LOCATE_Y, kMarkerParked.y);
  param.set(P::ISPOWER, false);
  param.set(P::COUNTDAME, static_cast<std::int32_t>(0));
  post(F::OnSkill1CharacterHandler, param);
}

// Undoes a hold that ends without a cast: it stops the per-frame aiming, parks the marker, passes
// the handler a hold value of 0 and cancels the skill manager's cast.
void GameView::DropHold() {
  isPower = false;
  CheckPlayerIsNull();
  PlayerView* hero = player.get();
  if (veld::SceneObject* marker = toaDoSkill.get()) marker->setPosition(kMarkerParked);
  if (auto* handler = playerHandler.get(); handler && hero)
    handler->UpdatePosSKill1(0, hero->skillStt, toaDoSkill.get(), false, hero->powerUp.get(), hero->posHand.get(),
                             hero->sprOn, hero->sprOff);
  // The wind-up may have raised an ultimate that stops the clock and the opponent.
  Veldrun::Manager::SkillPlayerManager* skills = Veldrun::Manager::SkillPlayerManager::Instance.get();
  // The shared skill manager is preferred, and the hero's own is the fallback when no instance is
  // set.
  if (!skills && hero) skills = hero->skillManager.get();
  if (skills) skills->CancelCast();
}

// Runs every frame while isPower is set. It sends the opponent's current position, so the aim
// follows a moving opponent, and uses the hit anchor for the locate point when the opponent has
// one.
void GameView::LocatePosSkill() {
  veld::SceneObject* opponent = enemy.get();
  if (!opponent) return;
  Core::ParamDict param;
  const veld::Vec3 at = opponent->position();
  param.set(P::POS_END_SKILL_X, at.x);
  param.set(P::POS_END_SKILL_Y, at.y + 1);
  const veld::SceneObject* anchor = opponent->child(EnemyChild::kHitAnchor);
  const veld::Vec3 aim = anchor ? anchor->position() : at;
  param.set(P::POS_LOCATE_X, aim.x);
  param.set(P::POS_LOCATE_Y, aim.y);
  param.set(P::ISPOWER, true);
  param.set(P::SKILL, STTSkill);
  const float t = veld::runtime().clock().time();
  // At most one damage step is added per timeGrowUp seconds. With timeRun at 10 and a timeGrowUp
  // of 0.5, the first frame after 10.5 adds one. COUNTDAME is set only on such frames, so it is
  // missing from the messages in between.
  if (t > timeRun + timeGrowUp) {
    timeRun = t;
    ++countDameSkill1;
    ++countSkill;
    param.set(P::COUNTDAME, static_cast<std::int32_t>(countDameSkill1));
  }
  post(F::OnLocateSKillHandler, param);
}

void GameView::GetArrow() {
  const PlayerView* hero = player.get();
  const veld::SceneObject* opponent = enemy.get();
  const veld::SceneObject* arrow = hero ? hero->effArrowSkill.get() : nullptr;
  const veld::Camera* camera = cam.get();
  if (!hero || hero->Mana < kSkillMana || !opponent || !arrow || !camera) return;
  // Both points are converted to screen space first, so the arrow gets a direction on the screen.
  // From (400, 300) to (900, 350) it receives (500, 50).
  const veld::Vec2 from = veld::worldToScreen(camera->view(), arrow->position());
  const veld::Vec2 to = veld::worldToScreen(camera->view(), opponent->position());
  Core::ParamDict param;
  param.set(P::END_ARROW_X, to.x - from.x);
  param.set(P::END_ARROW_Y, to.y - from.y);
  post(F::OnArrowSkillHandler, param);
}

// ---------------------------------------------------------------- locks

void GameView::LockButton(veld::Button* b, float seconds, LockEnd end) {
  if (!b) return;
  const bool dash = b == btnSkill4.get();
  b->setInteractable(false);
  // The dash button is handled by its interactable flag alone; the other buttons also have a hold
  // trigger that must be switched with it.
  if (!dash) SetTrigger(*b, false);
  veld::Image* lock = LockImage(b);
  if (!lock) return;
  lock->object().setActive(true);
  // The tween can outlive the view, the button and the image, so its callback holds handles and
  // checks each one when it runs. Raw pointers could dangle by then.
  const veld::Handle<GameView> self(this);
  const veld::Handle<veld::Button> button(b);
  const veld::Handle<veld::Image> held(lock);
  veld::TweenRef t = veld::tweenFill(*lock, 0, seconds).setEase(veld::Ease::Linear);
  // A Retry lock carries no id, so killing kLockTween does not stop its tween.
  if (end != LockEnd::Retry) t.setId(kLockTween);
  t.onComplete([self, button, held, end, dash] {
    veld::Button* btn = button.get();
    veld::Image* l = held.get();
    const GameView* v = self.get();
    // Read when the lock ends and not when it starts, so a lesson that opened or closed during the
    // cooldown is taken into account.
    const bool tutorial = v && v->isTutorial;
    switch (end) {
      case LockEnd::Release:
        if (dash) {
          if (btn) btn->setInteractable(true);
          if (l) endLock(*l, 0.2f);
        } else {
          if (l) endLock(*l, 0.2f);
          // During a lesson the lock is hidden but the button is not switched on, because the
          // lesson decides which buttons may be pressed.
          if (btn && !tutorial) SetUsable(*btn, true);
        }
        break;
      case LockEnd::TutorialRelease:
        // While the lesson runs the lock stays showing at fill 0.
        if (tutorial) break;
        if (btn) SetUsable(*btn, true);
        if (l) endLock(*l, 0.2f);
        break;
      case LockEnd::Retry:
        if (btn) {
          btn->setInteractable(true);
          if (!dash) SetTrigger(*btn, true);
        }
        if (l) endLock(*l, 0.2f);
        break;
    }
  });
}

// The flags stand for skills 1 to 3, dash, charge, transformation and melee, in that order. A
// skill, dash or transformation button whose lock is showing is left untouched, even when its flag
// is false. Charge and melee take their flag in any case.
void GameView::setEnableButton(bool isSkill1, bool isSkill2, bool isSkill3, bool isSkill4, bool isVanC,
                               bool isTranforms, bool isDame) {
  const std::pair<veld::Button*, bool> skills[] = {
      {btnSkill1.get(), isSkill1}, {btnSkill2.get(), isSkill2}, {btnSkill3.get(), isSkill3}};
  for (auto [b, on] : skills)
    if (b && !LockShowing(b)) {
      b->setInteractable(on);
      SetTrigger(*b, on);
    }
  if (veld::Button* b = btnSkill4.get(); b && !LockShowing(b)) b->setInteractable(isSkill4);
  if (veld::Button* b = btnvanC.get()) {
    b->setInteractable(isVanC);
    SetTrigger(*b, isVanC);
  }
  if (veld::Button* b = btnMetaHuman.get(); b && !LockShowing(b)) b->setInteractable(isTranforms);
  if (veld::Button* b = btnDame.get()) b->setInteractable(isDame);
}

void GameView::RestartButton() {
  for (veld::Button* b : {btnSkill1.get(), btnSkill2.get(), btnSkill3.get(), btnSkill4.get()}) {
    if (!LockShowing(b)) continue;
    // The kill reaches the tagged tweens of all buttons at once, not just this one. That works out
    // because each of the others still shows its lock, so the loop and the block after it end
    // those by hand.
    veld::runtime().tweens().kill(kLockTween);
    b->setInteractable(true);
    if (b != btnSkill4.get()) SetTrigger(*b, true);
    if (veld::Image* lock = LockImage(b)) endLock(*lock, 0.2f);
  }
  // OnMetaHumanClick shows this lock without switching the button off, so ending the lock is all
  // that is done here.
  if (veld::Button* b = btnMetaHuman.get(); LockShowing(b)) {
    veld::runtime().tweens().kill(kLockTween);
    if (veld::Image* lock = LockImage(b)) endLock(*lock, 0.1f);
  }
}

void GameView::RetryLoadButton(float stt) {
  // The same numbers that SttCheck stores for a held skill. Any other value gives null, which
  // LockButton ignores.
  veld::Button* b = stt == 0.1f   ? btnSkill1.get()
                    : stt == 0.2f ? btnSkill2.get()
                    : stt == 0.3f ? btnSkill3.get()
                    : stt == 0.4f ? btnSkill4.get()
                                  : nullptr;
  LockButton(b, kSkillLock, LockEnd::Retry);
}

// ---------------------------------------------------------------- melee

void GameView::OnClickBtnMelee() {
  // Being hit or already striking blocks a new strike. The isMeleeBT flag set here also keeps
  // SkillDistanceRule from switching the skill buttons back on until IEEndMelee clears it.
  PlayerView* hero = player.get();
  if (hero && !hero->isHit && !hero->isMeleeBT) {
    hero->isMeleeBT = true;
    setEnableButton(false, false, false, false, false, false, false);
    if (veld::Animator* a = hero->anim.get()) a->setBool(Anim::isMeleeBT, true);
    if (veld::SceneObject* flash = MeleeFlash(btnDame.get())) {
      flash->setActive(true);
      if (auto* img = flash->getComponent<veld::Image>()) veld::tweenAlpha(*img, 0, 0.5f);
      veld::runtime().tweens().scale(*flash, {1.5f, 1.5f, 1.5f}, 0.5f);
    }
    playClip(&ListSound::meleeMan);
    Show(hero->objCollHandL.get(), true);
    Show(hero->objCollHandR.get(), true);
    // Heroes whose melee colliders the scene keeps off until the button strikes.
    const std::string& name = hero->object().name();
    auto switchOn = [](veld::SceneObject* box, bool circle) {
      if (!box) return;
      if (circle) {
        if (auto* c = box->getComponent<veld::CircleCollider>(); c && !c->enabled()) c->setEnabled(true);
      } else if (auto* c = box->getComponent<veld::BoxCollider>(); c && !c->enabled()) {
        c->setEnabled(true);
      }
    };
    if (name.find("Aldrake") != std::string::npos) {
      switchOn(hero->objCollHandL.get(), false);
      switchOn(hero->objCollHandR.get(), false);
    }
    if (name.find("Pellow") != std::string::npos) {
      switchOn(hero->objCollHandR.get(), true);
      switchOn(hero->objCollHandL.get(), true);
    }
    if (name.find("Threnn") != std::string::npos) {
      switchOn(hero->objCollLegL.get(), false);
      switchOn(hero->objCollLegR.get(), false);
    }
    Show(hero->objCollLegL.get(), true);
    Show(hero->objCollLegR.get(), true);
  }
  // Every press has its own end, also one that started nothing.
  startSequence(IEEndMelee(kMeleeWindow));
}

// Waits out the strike, then resets the hero's pose and flags, the flash, the buttons and the hit
// boxes. The hero is looked up after the wait, since it may be gone by then.
veld::Sequence GameView::IEEndMelee(float t) {
  co_await veld::wait(t);
  PlayerView* hero = player.get();
  if (hero) {
    hero->isMeleeBT = false;
    if (veld::Skeleton* s = hero->skeletonAni.get()) s->setToRestPose();
    if (veld::Animator* a = hero->anim.get()) {
      a->setBool(Anim::isMelee, false);
      a->setBool(Anim::isMeleeBT, false);
    }
  }
  if (veld::SceneObject* flash = MeleeFlash(btnDame.get())) {
    if (auto* img = flash->getComponent<veld::Image>()) veld::tweenAlpha(*img, 1, 0.1f);
    veld::runtime().tweens().scale(*flash, {1, 1, 1}, 0.1f);
    flash->setActive(false);
  }
  if (isTutorial) {
    SetTutorial(2);
    countTut = 9;
    setEnableButton(true, false, false, false, false, false, false);
  } else {
    const veld::SceneObject* opponent = enemy.get();
    // Measured along x only. At x -2 and 2.5 the gap is 4.5, so the skills stay off while dash,
    // charge and transformation come back.
    const bool close =
        hero && opponent && std::fabs(hero->object().position().x - opponent->position().x) < kCloseForSkills;
    if (close)
      setEnableButton(false, false, false, true, true, true, false);
    else
      setEnableButton(true, true, true, true, true, true, false);
  }
  if (hero)
    for (veld::SceneObject* box :
         {hero->objCollHandL.get(), hero->objCollHandR.get(), hero->objCollLegL.get(), hero->objCollLegR.get()})
      Show(box, false);
  // The melee button returns one second after the others, about 2.4 seconds after the press (1.417
  // + 1). In the tutorial it is not switched on here.
  co_await veld::wait(1);
  if (!isTutorial) setInteractable(btnDame, true);
}

void GameView::SkillMelee() {
  if (PlayerView* hero = player.get(); hero && !hero->isHit) hero->isMelee = true;
}

void GameView::EndMove() {
  PlayerView* hero = player.get();
  const veld::SceneObject* opponent = enemy.get();
  if (!hero || !opponent) return;
  if (veld::Animator* a = hero->anim.get()) a->setBool(Anim::isMove, false);
  const veld::Vec3 h = hero->object().position(), e = opponent->position();
  if ((h - e).length() < 2) {
    // Places the hero one unit from the opponent on the side it is already on: with the hero at 3
    // and the opponent at 4 it goes to 3, and from 5 it stays at 5. It takes the opponent's y and
    // keeps its own z.
    const float x = h.x < e.x ? e.x - 1 : e.x + 1;
    veld::runtime().tweens().move(hero->object(), {x, e.y, h.z}, 0.5f);
    if (veld::Animator* a = hero->anim.get()) a->setBool(Anim::isMelee, true);
    startSequence(IEEndMelee(kMeleeWindow));
  }
}

// ---------------------------------------------------------------- dash

void GameView::OnclickSkill4() {
  veld::Button* dash = btnSkill4.get();
  // The dash button is not made non-interactable on a click. This check alone refuses further
  // clicks during the five seconds that the lock shows.
  if (!dash || LockShowing(dash)) return;
  const PlayerView* hero = player.get();
  const veld::SceneObject* opponent = enemy.get();
  Core::ParamDict param;
  param.set(P::ISMELEE, true);
  // False also when the hero or the opponent is missing, so the direction then defaults to left.
  param.set(P::DASHDIRRIGHT, hero && opponent && hero->object().position().x < opponent->position().x);
  if (veld::Image* lock = LockImage(dash)) {
    lock->object().setActive(true);
    playClip(&ListSound::dash);
    veld::Handle<veld::Image> held(lock);
    veld::tweenFill(*lock, 0, 5).setEase(veld::Ease::Linear).onComplete([held] {
      if (veld::Image* l = held.get()) endLock(*l, 0.1f);
    });
  }
  post(F::OnSkill4CharacterHadnler, param);
}

// ---------------------------------------------------------------- transformation

void GameView::OnMetaHumanClick() {
  veld::Button* transform = btnMetaHuman.get();
  CheckPlayerIsNull();
  PlayerView* hero = player.get();
  if (!transform || LockShowing(transform) || !hero) return;
  // Once a fighter is down the fight is decided: nothing is paid for.
  if (KnockedOut()) return;
  if (hero->Mana <= kTransformMana) {
    ShowOutOfMana();
    return;
  }
  Core::ParamDict param;
  param.set(P::ISMETAHUMAN, true);
  post(F::OnMetaHumanHandler, param);
  startSequence(IETimetoEndMetaHuman(), "IETimetoEndMetaHuman");
  onClickedTransform = true;
  if (veld::SceneObject* lock = LockOf(transform)) lock->setActive(true);
  playClip(&ListSound::bienhinh);

  if (isTutorial && !store().hasKey(Keys::firstLose)) {
    // The tutorial's transformation costs almost nothing and pays its lesson, once.
    hero->Mana -= 1;
    Show(txt_tut, false);
    // The reward is guarded by its own key and saved at once, so repeating the lesson does not pay
    // again. A balance of 1500 becomes 24500.
    if (store().getInt(Keys::tutTransformGold) != 1) {
      const std::int32_t gold = AddToBalance(store().getInt(Keys::key_gold), kTutorialTransformGold);
      if (veld::Text* t = txt_gold.get()) t->setText(veld::text::formatInt(gold));
      store().setInt(Keys::key_gold, gold);
      store().setInt(Keys::tutTransformGold, 1);
      store().save();
    }
  } else {
    // Without firstLose, the transformation is recorded as done. With firstLose at 1 and no
    // recorded transformation, this click completes the lesson, and setting the key to 0 keeps it
    // from being completed twice.
    if (!store().hasKey(Keys::firstLose)) {
      store().setInt(Keys::firstTransform, 1);
    } else if (!store().hasKey(Keys::firstTransform) && store().getInt(Keys::firstLose) == 1) {
      CloseLesson();
      store().setInt(Keys::firstLose, 0);
    }
    hero->Mana -= kTransformMana;
  }
  // This image drains over the same ten seconds that IETimetoEndMetaHuman counts, so the two
  // lengths must be changed together. The lock below runs twice as long, which leaves ten seconds
  // of waiting after the transformation ends.
  if (veld::Image* timer = img_TimeRestoreMetaHuman.get()) {
    veld::Handle<veld::Image> held(timer);
    veld::tweenFill(*timer, 0, 10).setEase(veld::Ease::Linear).onComplete([held] {
      if (veld::Image* t = held.get()) veld::tweenFill(*t, 1, 0.5f);
    });
  }
  if (veld::Image* lock = LockImage(transform)) {
    veld::Handle<veld::Image> held(lock);
    veld::tweenFill(*lock, 0, 20).setEase(veld::Ease::Linear).setId(kLockTween).onComplete([held] {
      if (veld::Image* l = held.get()) endLock(*l, 0.1f);
    });
  }
}

veld::Sequence GameView::IETimetoEndMetaHuman() {
  for (int i = 0; i < 10; ++i) co_await veld::wait(1);
  onClickedTransform = false;
  Core::ParamDict param;
  param.set(P::ISMETAHUMAN, false);
  post(F::OnMetaHumanHandler, param);
}

// Clearing isTutorial lets RoundClock and SkillDistanceRule work again. All seven buttons are
// asked for here, but running locks are kept, and the distance rule can switch the skills off on
// the next frame if the fighters are close.
void GameView::CloseLesson() {
  isTutorial = false;
  if (EnemyView* e = enemyView.get()) e->setEnabled(true);
  Show(pn_tutorials.get(), false);
  Show(txt_tut, false);
  Show(img_HandTut.get(), false);
  Show(imgChe, false);
  if (veld::Joystick* stick = joysticks.get()) stick->setActivated(true);
  setEnableButton(true, true, true, true, true, true, true);
  setInteractable(btnFreeCoins, true);
  setInteractable(btnRegenHealth, true);
}

void GameView::ShowOutOfMana() {
  veld::SceneObject* note = outofMana.get();
  if (!note || note->activeSelf()) return;
  note->setActive(true);
  SoundManager::PlaySound(note->getComponent<veld::SoundSource>());
  veld::Handle<veld::SceneObject> held(note);
  // The handle is passed as a parameter and not captured. A parameter is copied into the
  // coroutine's frame, while a capture would live in the temporary lambda, which is gone before
  // the wait ends.
  startSequence([](veld::Handle<veld::SceneObject> n) -> veld::Sequence {
    co_await veld::wait(1);
    if (veld::SceneObject* o = n.get()) o->setActive(false);
  }(held));
}

// ---------------------------------------------------------------- charge

void GameView::MetaHuman(bool isRestoreMana) {
  CheckPlayerIsNull();
  PlayerView* hero = player.get();
  if (!hero) return;
  if (auto* handler = playerHandler.get())
    handler->ChangeAnim(hero->anim.get(), Anim::isRestoreMana, isRestoreMana);
  else if (veld::Animator* a = hero->anim.get())
    a->setBool(Anim::isRestoreMana, isRestoreMana);
  hero->isRestoreMana = isRestoreMana;
  ShowChild(&hero->object(), HeroChild::kChargeAura, isRestoreMana);
  if (isRestoreMana) {
    playClip(&ListSound::vanNC);
    return;
  }
  if (store().getInt(Keys::firstNotEnoughMana) == 1) {
    CloseLesson();
    store().setInt(Keys::firstNotEnoughMana, 0);
  }
}

// ---------------------------------------------------------------- refill

void GameView::OnClickRegenHealth() {
  PlayerView* hero = player.get();
  // Once a fighter is down the fight is decided: nothing is paid for.
  if (!hero || KnockedOut()) return;
  const std::int32_t gold = store().getInt(Keys::key_gold);
  // Gold equal to the price is enough. Below it the pop-up opens, the joystick is switched off,
  // and neither gold nor health changes.
  if (gold < GlobalData::Price::prRegenHealth) {
    Show(pn_POPUP.get(), true);
    ShowChild(pn_POPUP.get(), PopupChild::kNoGold, true);
    if (veld::Joystick* stick = joysticks.get()) stick->setActivated(false);
    // Through the pop-up layer, so that closing the pop-up brings back the scale it found.
    if (HUDController* layer = hudcontroller.get())
      layer->stopClock();
    else
      veld::runtime().clock().setTimeScale(0);
    return;
  }
  const std::int32_t left = AddToBalance(gold, -GlobalData::Price::prRegenHealth);
  store().setInt(Keys::key_gold, left);
  store().save();
  if (veld::Text* t = txt_gold.get()) t->setText(veld::text::formatInt(left));
  // The cap is the larger of the starting health and the full health with
  // the emblem's bonus, and a refill never takes health away.
  const float cap = std::max(healthPLFirst, heroFullHealth_);
  // With a starting health of 1000 and a cap of 1200, a hero at 800 goes to 1100 and one at 1000
  // stops at 1200. A hero already at 1250 keeps it, thanks to the outer max.
  hero->Health = std::max(hero->Health, std::min(hero->Health + 0.3f * healthPLFirst, cap));
  veld::log::info(veld::text::formatFloat(hero->Health));
  if (veld::Text* t = txt_healthPL.get()) t->setText(veld::text::formatInt(ClampToInt(std::trunc(hero->Health))));
  // The bars must be raised here because EaseBars only lowers them. If 0.3 is more than the health
  // gained, they ease back down to the true share.
  for (veld::Image* bar : {player_barHealth.get(), player_barHealthGreen.get()})
    if (bar) bar->setFillAmount(std::min(1.0f, bar->fillAmount() + 0.3f));
}

// ---------------------------------------------------------------- hero trial

void GameView::RestartTestHeroes() {
  // The hero's id and the trial mark go through the preference store, so both are written and
  // saved before the scene is loaded again.
  veld::PreferenceStore& s = store();
  if (const PlayerView* hero = player.get()) s.setInt(Keys::idHeroesGift, hero->idHeroTest);
  s.setInt(Keys::isTestedHeroes, 1);
  s.save();
  // A pop-up may have set the time scale to 0, so it is put back to 1 before the load.
  veld::runtime().clock().setTimeScale(1);
  veld::runtime().loadScene("GamePlay");
}

}  // namespace Veldrun::View::Game
