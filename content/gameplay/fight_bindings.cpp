#include "content/gameplay/fight_bindings.h"

#include <cstddef>
#include <functional>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"

namespace content::gameplay {

namespace {

// A click that reaches the pop-up layer only while it lives.
void bind(Obj button, HUDController& hud, std::function<void(HUDController&)> action) {
  if (!button) return;
  veld::Handle<HUDController> layer(&hud);
  button->getComponent<veld::Button>()->onClick([layer, action = std::move(action)] {
    if (HUDController* h = layer.get()) action(*h);
  });
}

// A close button of a pop-up that the pop-up layer has no operation for.
void closes(Obj button, Obj popup) {
  if (!button || !popup) return;
  veld::Handle<veld::SceneObject> target(popup);
  button->getComponent<veld::Button>()->onClick([target] {
    if (veld::SceneObject* p = target.get()) p->setActive(false);
  });
}

}  // namespace

// The result panels' home and replay buttons are wired by the pop-up layer
// itself, the transform and dash buttons by the fight controller.
void bindControls(const FightHud& h, Veldrun::View::Game::GameView&, HUDController& hud) {
  bind(h.btnPause, hud, [](HUDController& l) { l.pauseGame(); });
  bind(h.btnResume, hud, [](HUDController& l) { l.resumegame(); });
  bind(h.btnHome, hud, [](HUDController& l) { l.OnClickBackHome(); });
  bind(h.btnQuit, hud, [](HUDController& l) { l.ExitGame(); });
  bind(h.btnYes, hud, [](HUDController& l) { l.Yes(); });
  bind(h.btnNo, hud, [](HUDController& l) { l.No(); });
  bind(h.btnNext, hud, [](HUDController& l) { l.OnClickNext(); });
  bind(h.btnNewFight, hud, [](HUDController& l) { l.OnClickNext(); });
  bind(h.btnVideoDouble, hud, [](HUDController& l) { l.WatchVideotoDoubleCoin(); });
  for (std::size_t i = 0; i < h.btnMakePower.size(); ++i)
    bind(h.btnMakePower[i], hud, [i](HUDController& l) { l.BackHomeMakePower(static_cast<int>(i)); });
  bind(h.btnTutorialDone, hud, [](HUDController& l) { l.Yes(); });
  bind(h.btnWatchVideo, hud, [](HUDController& l) { l.WatchVideo(); });
  bind(h.btnNoGoldClose, hud, [](HUDController& l) { l.ClosePopUpNotEnough(); });
  bind(h.btnTryTransform, hud, [](HUDController& l) { l.TryTestTransform(); });
  bind(h.btnCloseTryTransform, hud, [](HUDController& l) { l.CloseTryTransformPopup(); });
  bind(h.btnTryHero, hud, [](HUDController& l) { l.OpenTryHeroes(); });
  bind(h.btnBuyHero, hud, [](HUDController& l) { l.BackHomeMakePower(2); });
  bind(h.btnSaleHome, hud, [](HUDController& l) { l.BackHomeMakePower(2); });
  bind(h.btnRateClose, hud, [](HUDController& l) { l.CloseRatePopup(); });
  bind(h.btnRate, hud, [](HUDController& l) { l.OnClickRate(); });
  bind(h.btnDownload, hud, [](HUDController& l) { l.EnablePushPopUp(); });
  bind(h.btnCancelPush, hud, [](HUDController& l) { l.OnClickCancel(); });
  bind(h.btnGift, hud, [](HUDController& l) { l._OnClickWatchAdsGiftBox(); });
  bind(h.btnBuyHeroVideo, hud, [](HUDController& l) { l.UnlockBrovak(0); });
  bind(h.btnBuySkill2, hud, [](HUDController& l) { l.BuySkill(2); });
  bind(h.btnBuySkill3, hud, [](HUDController& l) { l.BuySkill(3); });
  bind(h.btnFreeCoins, hud, [](HUDController& l) { l.OnClickFreeCoins(); });

  closes(h.btnCloseBuyOrTry, h.buyOrTry);
  closes(h.btnRateLater, h.rate);
  closes(h.btnGiftClose, h.giftBox);
  closes(h.btnCloseUnlock, h.unlockHero);
  closes(h.btnBuyHeroOk, h.unlockHero);
}

}  // namespace content::gameplay
