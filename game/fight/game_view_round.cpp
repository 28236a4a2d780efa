// GameView's per-frame clock work: the round clock and its time-out, the
// eased bars, mana charging and the distance rule of the skill buttons.
#include <cmath>
#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"

namespace Veldrun::View::Game {

namespace {

float now() { return veld::runtime().clock().time(); }

// Bars only ease down, a hundredth of their length per frame.
void easeDown(veld::Image* bar, float target) {
  // The last step may pass the target by less than a hundredth: 0.505 easing toward 0.5 lands on
  // 0.495 and stays there. Raising a bar is left to the code that adds health or mana.
  if (bar && bar->fillAmount() > target) bar->setFillAmount(bar->fillAmount() - 0.01f);
}

// A share of a scale; an unset (zero) scale reads as a full bar.
float share(float value, float scale) { return scale != 0 ? value * 0.01f / (scale / 100) : 1.0f; }

}  // namespace

// The round clock runs before the bars, so health set to 0 by a time-out starts to drain in the
// same frame. Aiming comes before charging and uses the mana as the last frame left it.
void GameView::onFrame() {
  if (bannerHeld_ && !pauseGame) StartFightBanner();
  RoundClock();
  if (isPower) {
    LocatePosSkill();
    GetArrow();
  }
  EaseBars();
  ChargeMana();
  SkillDistanceRule();
  if (veld::Text* t = txt_roundTime.get()) t->setText(veld::text::formatInt(roundTime));
}

void GameView::RoundClock() {
  // A pause, a lesson or an ultimate stops the countdown and also the re-enabling below. Without
  // this check, an opponent switched off for a lesson would be switched on again in the next
  // frame.
  if (!battleStarted || pauseGame || isTutorial || isUltimated) return;
  PlayerView* hero = player.get();
  EnemyView* opponent = enemyView.get();
  if (hero) hero->setEnabled(true);
  if (opponent) opponent->setEnabled(true);
  // At most one second comes off per call, however long the frame took, and the count does not go
  // below 0.
  if (roundTime >= 1 && now() - lastTimeUpdate > 1) {
    --roundTime;
    lastTimeUpdate = now();
  }
  if (roundTime > 0 || !hero || !opponent) return;
  // Time out: the lower health loses; a draw goes to the player.
  if (hero->Health < opponent->Heath) {
    hero->Health = 0;
    hero->CheckDie();
  } else {
    opponent->Heath = 0;
    opponent->CheckDie();
  }
}

void GameView::EaseBars() {
  if (const PlayerView* hero = player.get()) {
    // The share is value over scale: 50 of a scale of 200 gives 0.5 / 2 = 0.25.
    easeDown(player_barHealth.get(), share(hero->Health, healthPLFirst));
    // While charging, ChargeMana sets this bar directly, so easing is left out.
    if (!hero->isRestoreMana) easeDown(player_barMana.get(), share(hero->Mana, hero->manaDefault));
  }
  if (const EnemyView* opponent = enemyView.get()) {
    easeDown(enemy_barHealth.get(), share(opponent->Heath, opponent->healthDefault));
    // The opponent's mana is measured against a fixed 100 and not against a default of its own.
    easeDown(enemy_barMana.get(), static_cast<float>(opponent->Mana) * 0.01f);
  }
}

void GameView::ChargeMana() {
  PlayerView* hero = player.get();
  if (!hero || !hero->isRestoreMana) return;
  // Each step adds a fiftieth of the full mana, with more than 0.05 seconds between steps. At a
  // full mana of 100 that is 2 per step, so filling up from empty takes 50 steps and at least
  // about 2.5 seconds.
  if (hero->Mana < hero->manaDefault && now() - lastTimeManaUpdate > 0.05f) {
    hero->Mana += hero->manaDefault * 2 / 100;
    if (veld::Image* bar = player_barMana.get()) bar->setFillAmount(share(hero->Mana, hero->manaDefault));
    lastTimeManaUpdate = now();
  }
}

// Keeps the first three skill buttons on only while the fighters are at least 5 apart. It runs
// every frame, so outside lessons, holds, casts, dashes and strikes it overrides what
// setEnableButton chose for the buttons it covers.
void GameView::SkillDistanceRule() {
  const PlayerView* hero = player.get();
  const veld::SceneObject* opponent = enemy ? enemy.get() : (enemyView ? &enemyView->object() : nullptr);
  if (isPower || isTutorial || !hero || !opponent) return;
  if (hero->isSKill || hero->isDash || hero->isMeleeBT) return;
  const float d = std::fabs(hero->object().position().x - opponent->position().x);
  // A distance of exactly 5 counts as far, which agrees with the strict comparison in IEEndMelee.
  const bool far = d >= 5;
  // A set isOpenSkill2 or isOpenSkill3 puts null in the list, which takes that button out of the
  // rule altogether.
  for (veld::Button* b :
       {btnSkill1.get(), isOpenSkill2 ? nullptr : btnSkill2.get(), isOpenSkill3 ? nullptr : btnSkill3.get()}) {
    if (!b) continue;
    // A button under its lock is not switched on here at any distance. The end of the lock brings
    // it back.
    if (Fight::LockShowing(b)) {
      if (far) Fight::SetUsable(*b, false);
    } else if (!far) {
      Fight::SetUsable(*b, false);
    } else {
      Fight::SetUsable(*b, true);
      b->setEnabled(true);
    }
  }
}

// Nothing reaches this: both win counters start at 1, so the first knockout
// ends the match. Kept for what it resets.
veld::Sequence GameView::OnNextRound(float t) {
  co_await veld::wait(t);
  PlayerView* hero = player.get();
  EnemyView* opponent = enemyView.get();
  if (!hero || !opponent) co_return;
  hero->OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  opponent->OnDefaultSetAnim(false, false, false, false, false, false, false);
  opponent->isDie = false;
  hero->isEndround = false;
  if (veld::Animator* a = hero->anim.get()) a->setBool("isDie", false);
  if (veld::Animator* a = opponent->anim.get()) a->setBool("isDie", false);

  CharacterServices heroes;
  CharacterServicesLocal& service = heroes;
  const Character c = service.getCharacterByID(setup.hero);
  if (veld::Skeleton* s = hero->skeletonAni.get()) s->setSkin("co ban");
  using Keys = GlobalData::KEYDATA;
  if (veld::prefs().getInt(Keys::firstLose) == 1 && !veld::prefs().hasKey(Keys::firstTransform)) {
    setEnableButton(false, false, false, false, true, false, false);
    opponent->setEnabled(false);
    SetTutorial(8);
    veld::prefs().setInt(Keys::firstNotEnoughMana, 1);
  } else {
    RestartButton();
  }
  const float hd = c.heathdefault;
  // The difference between the two health values is read as a percentage of the default: 200 and
  // 210 give 200 + 200 * 10 / 100 = 220.
  hero->Health = std::trunc(hd + hd * (c.Health - hd) / 100);
  hero->Mana = c.Mana;
  for (veld::Image* bar : {player_barHealth.get(), player_barHealthGreen.get(), player_barMana.get(),
                           enemy_barHealth.get(), enemy_barHeathGreen.get(), enemy_barMana.get()})
    if (bar) bar->setFillAmount(1);
  roundTime = 90;
  opponent->Heath = opponent->healthDefault;
  opponent->Mana = 100;
  for (veld::SceneObject* fighter : {&hero->object(), &opponent->object()}) {
    for (veld::CircleCollider* c2 : fighter->getComponents<veld::CircleCollider>()) c2->setTrigger(true);
    if (auto* body = fighter->getComponent<veld::Body>()) body->setGravityScale(0);
  }
  opponent->aiState = EnemyView::AIState::ResetAI;
  hero->object().setPosition({-6.1f, -2.1f, 0});
  if (veld::Skeleton* s = hero->skeletonAni.get()) s->setFlipX(false);
  opponent->object().setPosition({6.1f, -2.1f, 0});
  if (veld::Skeleton* s = opponent->skeletonAni.get()) s->setFlipX(true);
  if (veld::SceneObject* camera = cameraMain.get()) camera->setPosition({-0.1f, 0, -10});
  veld::runtime().clock().setTimeScale(1);
}

}  // namespace Veldrun::View::Game
