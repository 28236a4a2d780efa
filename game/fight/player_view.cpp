#include "game/fight/player_view.h"

#include <string>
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
#include "engine/store/preference_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/bus/game_constant.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/fight/banner_controller.h"
#include "game/fight/enemy_view.h"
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
  canScale = true;
  // The first registrant keeps the slot; a destroyed one reads as empty.
  if (!instance) instance = this;
  RegisterUpdater(VELD_NAMED(OnRestoreManaUpdater));
}

void PlayerView::onFirstFrame() {
  if (auto* sk = object().getComponent<veld::Skeleton>()) skeletonAni = sk;
  moveToFaceBoss = false;
  meleeRate = 1.417f;
  hitRate = 1;

  if (veld::SceneObject* c = FirstActiveChild(listEnemy.get())) {
    enemy = c;
    enemyView = c->getComponent<EnemyView>();
  }

  if (!playController) {
    playController = std::make_shared<Veldrun::Controller::Game::PlayController>();
    playController->StartController(this);
  }
  // The aiming-gauge handler and the skill player come with the hero skills.

  speed = 12;
  skillStt = 0.1f;
  if (auto* a = object().getComponent<veld::Animator>()) anim = a;
  if (character == Character::Pellow) {
    if (veld::Skeleton* sk = skeletonAni.get()) {
      boneHand = sk->findBone("bone11");
      bonehandRun = sk->findBone("bone12");
    }
  }
}

void PlayerView::onDestroy() {
  UnRegisterUpdater(VELD_NAMED(OnRestoreManaUpdater));
  if (playController) playController->Destroy();
}

void PlayerView::CheckPlayerIsNull() {
  // The skill player's and the gauge handler's lookups come with the hero skills.
  if (!enemy) enemy = veld::runtime().find("New Brovak");
}

void PlayerView::OnRestoreManaUpdater(const Core::ParamDict& param) {
  // Anything but a bool under the key fails here, back to the poster.
  [[maybe_unused]] const bool on = param.getBool(P::ISRESTOREMANA);
  // switches the charge aura: built with the fighter
}

void PlayerView::OnHitCharacterUpdater(const Core::ParamDict& param) {
  [[maybe_unused]] const bool hit = param.getBool(P::ISHIT);
}

void PlayerView::OnDefaultSetAnim(bool isMove_, bool isHit_, bool isMelee_, bool isPower_, bool isDash_,
                                  bool isSkill_, bool isRestoreMana_, bool isMetaHuman_) {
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
  OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  canScale = true;
}

// ---- knockout ----

void PlayerView::CheckDie() {
  if (Health > 0 || isEndround) return;
  isEndround = true;
  Health = 0;

  GameView* view = gameView.get();
  EnemyView* foe = enemyView.get();
  if (!foe && view) foe = view->enemyView.get();

  if (view && view->soundManager) {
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
  foe->setEnabled(false);
  setEnabled(false);
  if (banner) banner->StartLose();
  if (view)
    if (veld::Joystick* stick = view->joysticks.get()) stick->setActivated(false);
  // Runs on this component: sequences go on while it is switched off.
  if (banner) startSequence(banner->EnableLose());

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
      store.setInt(Data::isSaleHeres, 1);
      store.setInt(Data::countLose, 0);
    }
  }

  // The trial key is read here, where the knockout clears it, not from the set-up.
  if (store.getInt(Data::isTestedHeroes) != 0) {
    // A hero trial ends with the sale panel, not the defeat pop-up.
    if (view) Show(view->pn_POPUP.get(), true);
    if (hud) Show(hud->pn_SaleHeroes.get(), true);
    store.setInt(Data::isTestedHeroes, 0);
    store.save();  // no pop-up follows to save the knockout's keys
  } else {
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
    store.setInt(Data::countWinFightMode, 0);
    ShowChild(panel, DefeatChild::kReplay, true);
    ShowChild(panel, DefeatChild::kTryAgain, true);
    ShowChild(panel, DefeatChild::kRankLost, false);
  } else if (setup.multiplayer()) {
    // The streak drops to some lower value.
    const std::int32_t n = store.getInt(Data::countWinMultiMode);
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
  if ((c == 1 || c % 4 == 0) && store.getInt(kRated) != 1) {
    if (hud) Show(hud->pn_Rate.get(), true);
    store.setInt(kRated, 1);
  }

  const int gold = veld::random().range(300, 1000);
  const int score = veld::random().range(2500, 10000);

  if (view) Show(view->pn_POPUP.get(), true);
  Show(panel, true);

  if (!platform || platform->PushEnable != 1) {
    store.setInt(kPush, 0);
  } else if (store.getInt(kPush) == 0) {
    platform->EnablePushPopup();
  }

  if (hud) {
    SetLabel(hud->vlLose_Gold, gold);
    SetLabel(hud->vlLose_score, score);
    SetLabel(hud->vlLose_RP, 0);
    hud->startSequence(hud->ShowLosePOPUP());
  }

  store.setInt(Data::key_gold, AddToBalance(store.getInt(Data::key_gold), gold));
  store.save();
}

}  // namespace Veldrun::View::Game
