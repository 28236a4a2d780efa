// The fight controller's control buttons that the set-up and the platform
// rewards reach: the transformation and dash buttons, the switch that turns
// the seven control buttons on and off around running locks, the aiming
// posts of a held skill, and the restart of a hero trial.
#include <cstdint>
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/render/camera.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/bus/game_constant.h"
#include "game/core/bus/param_dict.h"
#include "game/core/tables/keys.h"
#include "game/core/util/balance.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_controller.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"

namespace Veldrun::View::Game {

using F = GameConstant::Function;
using P = GameConstant::Params;
using Keys = GlobalData::KEYDATA;

namespace {

constexpr const char* kLockTween = "LOCKBUTTON";

using namespace Veldrun::Fight;

// Refill the lock and hide it.
void endLock(veld::Image& lock, float refill) {
  veld::tweenFill(lock, 1, refill);
  lock.object().setActive(false);
}

}  // namespace

void GameView::playClip(std::string ListSound::*clip) {
  veld::SceneObject* bank = soundManager.get();
  if (ListSound* sounds = bank ? bank->getComponent<ListSound>() : nullptr) sounds->playSound(sounds->*clip);
}

void GameView::post(const char* command, const Core::ParamDict& param) {
  if (gameController) gameController->OnHandlerEvent(command, param);
}

void GameView::CheckPlayerIsNull() {
  if (!player) player = PlayerView::Instance();
  // `playerHandler` comes from the hero skills' gauge handler once it exists.
}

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
    veld::runtime().tweens().kill(kLockTween);
    b->setInteractable(true);
    if (b != btnSkill4.get()) SetTrigger(*b, true);
    if (veld::Image* lock = LockImage(b)) endLock(*lock, 0.2f);
  }
  if (veld::Button* b = btnMetaHuman.get(); LockShowing(b)) {
    veld::runtime().tweens().kill(kLockTween);
    if (veld::Image* lock = LockImage(b)) endLock(*lock, 0.1f);
  }
}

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
  if (!hero || hero->Mana < 20 || !opponent || !arrow || !camera) return;
  const veld::Vec2 from = veld::worldToScreen(camera->view(), arrow->position());
  const veld::Vec2 to = veld::worldToScreen(camera->view(), opponent->position());
  Core::ParamDict param;
  param.set(P::END_ARROW_X, to.x - from.x);
  param.set(P::END_ARROW_Y, to.y - from.y);
  post(F::OnArrowSkillHandler, param);
}

void GameView::OnclickSkill4() {
  veld::Button* dash = btnSkill4.get();
  if (!dash || LockShowing(dash)) return;
  const PlayerView* hero = player.get();
  const veld::SceneObject* opponent = enemy.get();
  Core::ParamDict param;
  param.set(P::ISMELEE, true);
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

void GameView::OnMetaHumanClick() {
  veld::Button* transform = btnMetaHuman.get();
  PlayerView* hero = player.get();
  if (!transform || LockShowing(transform) || !hero) return;
  if (hero->Mana <= 30) {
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

  veld::PreferenceStore& store = veld::prefs();
  if (isTutorial && !store.hasKey(Keys::firstLose)) {
    // The tutorial's transformation costs almost nothing and pays its lesson, once.
    hero->Mana -= 1;
    Show(txt_tut, false);
    if (store.getInt(Keys::tutTransformGold) != 1) {
      const std::int32_t gold = AddToBalance(store.getInt(Keys::key_gold), 23000);
      if (veld::Text* t = txt_gold.get()) t->setText(veld::text::formatInt(gold));
      store.setInt(Keys::key_gold, gold);
      store.setInt(Keys::tutTransformGold, 1);
      store.save();
    }
  } else {
    if (!store.hasKey(Keys::firstLose)) {
      store.setInt(Keys::firstTransform, 1);
    } else if (!store.hasKey(Keys::firstTransform) && store.getInt(Keys::firstLose) == 1) {
      isTutorial = false;
      if (EnemyView* e = enemyView.get()) e->setEnabled(true);
      Show(pn_tutorials.get(), false);
      Show(txt_tut, false);
      Show(img_HandTut.get(), false);
      Show(imgChe, false);
      if (veld::Joystick* stick = joysticks.get()) stick->setActivated(true);
      setEnableButton(true, true, true, true, true, true, true);
      if (veld::Button* b = btnFreeCoins.get()) b->setInteractable(true);
      if (veld::Button* b = btnRegenHealth.get()) b->setInteractable(true);
      store.setInt(Keys::firstLose, 0);
    }
    hero->Mana -= 30;
  }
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

void GameView::ShowOutOfMana() {
  veld::SceneObject* note = outofMana.get();
  if (!note || note->activeSelf()) return;
  note->setActive(true);
  SoundManager::PlaySound(note->getComponent<veld::SoundSource>());
  veld::Handle<veld::SceneObject> held(note);
  startSequence([](veld::Handle<veld::SceneObject> n) -> veld::Sequence {
    co_await veld::wait(1);
    if (veld::SceneObject* o = n.get()) o->setActive(false);
  }(held));
}

void GameView::RestartTestHeroes() {
  veld::PreferenceStore& store = veld::prefs();
  if (const PlayerView* hero = player.get()) store.setInt(Keys::idHeroesGift, hero->idHeroTest);
  store.setInt(Keys::isTestedHeroes, 1);
  store.save();
  veld::runtime().clock().setTimeScale(1);
  veld::runtime().loadScene("GamePlay");
}

// The guided steps of the first fight come with the in-fight tutorial; until
// then a tutorial step changes nothing on screen.
void GameView::SetTutorial(long) {}

}  // namespace Veldrun::View::Game
