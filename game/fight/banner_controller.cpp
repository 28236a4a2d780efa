/*
 * Switches the arena banners through animator booleans and holds or releases the battle through
 * battleStarted, a flag it shares with GameView. A Start call raises one boolean and clears the
 * flag; the timed sequences lower the booleans again, and here DisableObj alone sets the flag back
 * to true. DisableWin and DisableLose therefore lead into the fight banner and DisableObj, while
 * EnableWin and EnableLose hide the banner and leave the flag as it is.
 */
#include "game/fight/banner_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "game/core/audio/list_sound.h"
#include "game/core/tables/keys.h"
#include "game/fight/fight_children.h"
#include "game/fight/game_view.h"

using Veldrun::View::Game::GameView;

BannerController::BannerController() {
  // Reachable by name from the banner's animation events.
  registerAction(VELD_NAMED(EndFightingBanner));
  registerAction(VELD_NAMED(ShowVoiceFight));
  // Animation events find the operation by this text, so its spelling has to agree with the events
  // that ask for it.
  registerAction(VELD_NAMED(ShowVoideWin));
  registerAction(VELD_NAMED(ShowVoiceLose));
}

const veld::LinkTable* BannerController::links() const {
  // Built once, on the first call, and shared by every banner, so nothing belonging to one
  // instance may go in.
  static const veld::Links<BannerController> table{
      VELD_LINK(anim, "."),
      VELD_LINK(gameview, "GameManager"),
      VELD_LINK(listSound, "Sound_Banner"),
      VELD_LINK(soundManager2, "Sound_Banner"),
  };
  return &table;
}

// Without an animator this does nothing, and the callers still carry on to the battle flag.
void BannerController::SetAnim(const char* parameter, bool value) {
  if (veld::Animator* a = anim.get()) a->setBool(parameter, value);
}

void BannerController::HoldBattle() {
  if (GameView* view = gameview.get()) view->battleStarted = false;
}

// Looks the sound bank up on each call; a missing holder or component gives null, which the voice
// operations take as silence.
ListSound* BannerController::Voices() const {
  veld::SceneObject* holder = soundManager2.get();
  return holder ? holder->getComponent<ListSound>() : nullptr;
}

void BannerController::StartFight() {
  SetAnim(kShowFight, true);
  HoldBattle();
}

void BannerController::StartWin() {
  SetAnim(kWin, true);
  HoldBattle();
}

void BannerController::StartLose() {
  SetAnim(kLose, true);
  HoldBattle();
}

void BannerController::EndFightingBanner() { SetAnim(kShowFight, false); }

void BannerController::ShowVoiceFight() {
  if (ListSound* bank = Voices()) bank->voiceFight();
}
void BannerController::ShowVoideWin() {
  if (ListSound* bank = Voices()) bank->voiceWin();
}
void BannerController::ShowVoiceLose() {
  if (ListSound* bank = Voices()) bank->voiceLose();
}

// The sequences may run on another component than the banner, so each
// checks after its wait that the banner still exists.

veld::Sequence BannerController::DisableObj() {
  const veld::Handle<BannerController> self(this);
  co_await veld::wait(2.6f);
  if (!self) co_return;
  SetAnim(kShowFight, false);
  // Hiding ends this sequence at its next wait when it runs on the banner; none follows.
  object().setActive(false);
  GameView* view = gameview.get();
  if (!view) co_return;
  view->battleStarted = true;
  // A tutorial step drives the joystick itself, unless the player has lost before.
  const bool lostBefore = veld::prefs().getInt(GlobalData::KEYDATA::firstLose, 0) != 0;
  // With isTutorial set and firstLose 0 the joystick is left alone; with firstLose 1, or outside
  // the tutorial, it is switched on.
  if (lostBefore || !view->isTutorial)
    if (veld::Joystick* stick = view->joysticks.get()) stick->setActivated(true);
}

veld::Sequence BannerController::DisableWin() {
  const veld::Handle<BannerController> self(this);
  co_await veld::wait(2.5f);
  if (!self) co_return;
  SetAnim(kWin, false);
  // Holds the battle again, so play resumes about 5.1 s after this sequence began: 2.5 s here,
  // then 2.6 s in DisableObj.
  StartFight();
  startSequence(DisableObj(), "DisableObj");
}

// The name is taken by value because the sequence reads it after the wait, when a caller's string
// could be gone.
veld::Sequence BannerController::DisableLose(float t, std::string nameAnimation) {
  const veld::Handle<BannerController> self(this);
  co_await veld::wait(t);
  if (!self) co_return;
  if (veld::Animator* a = anim.get()) a->setBool(nameAnimation, false);
  StartFight();
  startSequence(DisableObj(), "DisableObj");
}

veld::Sequence BannerController::EnableLose() {
  const veld::Handle<BannerController> self(this);
  co_await veld::wait(2.0f);
  if (!self) co_return;
  SetAnim(kLose, false);
  object().setActive(false);
}

veld::Sequence BannerController::EnableWin() {
  const veld::Handle<BannerController> self(this);
  co_await veld::wait(2.0f);
  if (!self) co_return;
  veld::log::info("oke");
  SetAnim(kWin, false);
  // The flare is switched off on its own object too, since showing the banner again activates just
  // the banner's object.
  if (veld::SceneObject* art = object().child(Veldrun::Fight::BannerChild::kFlare)) art->setActive(false);
  object().setActive(false);
}
