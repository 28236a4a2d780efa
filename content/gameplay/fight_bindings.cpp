/*
 * Connects the fight screen's buttons, held controls and joystick to the pop-up layer and the
 * fight controller. bindControls works from two tables, one of clicks that call the pop-up layer
 * and one of clicks that just hide a pop-up, and ends with bindFightControls for the rest. The
 * screen has to be built first, because the controls are looked up by path while this runs. Click
 * and hold handlers keep handles instead of raw pointers, so they do nothing once their target is
 * gone.
 */
#include "content/gameplay/fight_bindings.h"

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/joystick.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"

namespace content::gameplay {

namespace {

using Layer = std::function<void(HUDController&)>;

// A button to click, by path; null (and an error line) when the screen has none.
veld::Button* buttonAt(veld::Runtime& rt, const char* path) {
  // A missing object and an object without a Button component end the same way: one error line and
  // null, which callers must test.
  veld::SceneObject* o = veld::findPath(rt, path);
  veld::Button* b = o ? o->getComponent<veld::Button>() : nullptr;
  if (!b) veld::log::error(std::string("The fight screen has no button at \"") + path + "\"");
  return b;
}

// The fight controller's own controls: held skill buttons and the charge
// button deliver press and release, the melee and refill buttons a click,
// the joystick its moves. The dash and transform clicks the fight
// controller binds itself when the fight starts.
void bindFightControls(veld::Runtime& rt) {
  veld::SceneObject* holder = veld::findPath(rt, "GameManager");
  auto* gv = holder ? holder->getComponent<Veldrun::View::Game::GameView>() : nullptr;
  if (!gv) {
    veld::log::error("The fight screen has no fight controller to bind its controls to");
    return;
  }
  // The handlers outlive this function, so each copies this handle and asks it for the controller
  // again at every press or click.
  const veld::Handle<Veldrun::View::Game::GameView> view(gv);
  using View = Veldrun::View::Game::GameView;
  // The counterpart of buttonAt for controls that need both press and release. A null result skips
  // only that control; the others are still bound.
  auto held = [&](const char* path) -> veld::HoldTrigger* {
    veld::SceneObject* o = veld::findPath(rt, path);
    auto* t = o ? o->getComponent<veld::HoldTrigger>() : nullptr;
    if (!t) veld::log::error(std::string("The fight screen has no held control at \"") + path + "\"");
    return t;
  };
  struct Skill {
    const char* button;
    float stt;
  };
  for (const Skill& s : {Skill{"btnSkill1", 0.1f}, Skill{"btnSkill2", 0.2f}, Skill{"btnSkill3", 0.3f}})
    if (veld::HoldTrigger* t = held(s.button)) {
      // The value is copied out of the loop entry, because the list it belongs to is gone by the
      // time a press arrives. Pressing btnSkill2, for example, calls OnSkillPress(0.2f).
      t->onPress([view, stt = s.stt] {
        if (View* v = view.get()) v->OnSkillPress(stt);
      });
      // One operation keeps the release's order: lock, then cast.
      t->onRelease([view] {
        if (View* v = view.get()) v->OnSkillRelease();
      });
    }
  if (veld::HoldTrigger* t = held("btnvanC")) {
    t->onPress([view] {
      if (View* v = view.get()) v->MetaHuman(true);
    });
    // Press and release must stay a pair: the release is what passes false after the press has
    // passed true.
    t->onRelease([view] {
      if (View* v = view.get()) v->MetaHuman(false);
    });
  }
  if (veld::Button* b = buttonAt(rt, "btnDame"))
    b->onClick([view] {
      if (View* v = view.get()) v->OnClickBtnMelee();
    });
  if (veld::Button* b = buttonAt(rt, "btnRegenHealth"))
    b->onClick([view] {
      if (View* v = view.get()) v->OnClickRegenHealth();
    });
  veld::SceneObject* stickObj = veld::findPath(rt, "Joystick");
  if (auto* stick = stickObj ? stickObj->getComponent<veld::Joystick>() : nullptr) {
    // Unlike the handlers above, these two are given the controller itself and one of its methods,
    // with no handle in between.
    stick->onMove(*gv, VELD_NAMED_FOR(*gv, OnJoystickMove));
    stick->onMoveEnd(*gv, VELD_NAMED_FOR(*gv, OnJoystickMoveEnd));
  } else {
    veld::log::error("The fight screen has no joystick to bind");
  }
}

}  // namespace

// The result panels' home and replay buttons are wired by the pop-up layer
// itself, the transform and dash buttons by the fight controller.
void bindControls(veld::Runtime& rt) {
  // Without the pop-up layer nothing at all is bound: the return below also skips the closers and
  // the fight controls.
  veld::SceneObject* holder = veld::findPath(rt, "HUD");
  HUDController* hud = holder ? holder->getComponent<HUDController>() : nullptr;
  if (!hud) {
    veld::log::error("The fight screen has no pop-up layer to bind its buttons to");
    return;
  }
  const veld::Handle<HUDController> layer(hud);

  // Clicks that reach the pop-up layer only while it lives.
  struct Binding {
    // A path from the scene, not a bare name, since names such as btnClose and btnHome occur in
    // several pop-ups.
    const char* button;
    Layer action;
  };
  // Several buttons may share one operation. Both btnNext and btnNewFight call OnClickNext, as the
  // victory panel shows one or the other by mode, and the tutorial's OK button uses the same Yes()
  // as the leave prompt.
  const Binding bindings[] = {
      {"btnPause", [](HUDController& l) { l.pauseGame(); }},
      {"PopupPause/btnResume", [](HUDController& l) { l.resumegame(); }},
      {"PopupPause/btnHome", [](HUDController& l) { l.OnClickBackHome(); }},
      {"PopupPause/btnQuit", [](HUDController& l) { l.ExitGame(); }},
      {"PopupLeave/btnYes", [](HUDController& l) { l.Yes(); }},
      {"PopupLeave/btnNo", [](HUDController& l) { l.No(); }},
      {"popup_Victory/btnNext", [](HUDController& l) { l.OnClickNext(); }},
      {"popup_Victory/btnNewFight", [](HUDController& l) { l.OnClickNext(); }},
      {"btn_VideoDoubleResult", [](HUDController& l) { l.WatchVideotoDoubleCoin(); }},
      {"pn_MakePower/btnMakePower0", [](HUDController& l) { l.BackHomeMakePower(0); }},
      {"pn_MakePower/btnMakePower1", [](HUDController& l) { l.BackHomeMakePower(1); }},
      {"pn_MakePower/btnMakePower2", [](HUDController& l) { l.BackHomeMakePower(2); }},
      {"PopupTutorialDone/btnOk", [](HUDController& l) { l.Yes(); }},
      {"PopupNotEnoughGold/btnWatchVideo", [](HUDController& l) { l.WatchVideo(); }},
      {"PopupNotEnoughGold/btnClose", [](HUDController& l) { l.ClosePopUpNotEnough(); }},
      {"pn_TryTransform/btnTry", [](HUDController& l) { l.TryTestTransform(); }},
      {"pn_TryTransform/btnClose", [](HUDController& l) { l.CloseTryTransformPopup(); }},
      {"pn_BuyOrTestHeroes/btnTry", [](HUDController& l) { l.OpenTryHeroes(); }},
      {"pn_BuyOrTestHeroes/btnBuy", [](HUDController& l) { l.BackHomeMakePower(2); }},
      {"pn_SaleHeroes/btnShop", [](HUDController& l) { l.BackHomeMakePower(2); }},
      {"PopupRate/btnClose", [](HUDController& l) { l.CloseRatePopup(); }},
      {"pn_Rate/btnRate", [](HUDController& l) { l.OnClickRate(); }},
      {"pn_FreeCoin/btnDownload", [](HUDController& l) { l.EnablePushPopUp(); }},
      {"pn_FreeCoin/btnCancel", [](HUDController& l) { l.OnClickCancel(); }},
      {"pn_GiftBox/btnOpen", [](HUDController& l) { l._OnClickWatchAdsGiftBox(); }},
      {"btn_buyHeroVideo", [](HUDController& l) { l.UnlockBrovak(0); }},
      {"btnSkill2/BuyTag", [](HUDController& l) { l.BuySkill(2); }},
      {"btnSkill3/BuyTag", [](HUDController& l) { l.BuySkill(3); }},
      {"btnFreeCoins", [](HUDController& l) { l.OnClickFreeCoins(); }},
  };
  // The table is local to this call, so each handler takes its own copy of the action and of the
  // layer's handle. A button that is missing costs one error line and the loop goes on.
  for (const Binding& b : bindings)
    if (veld::Button* button = buttonAt(rt, b.button))
      button->onClick([layer, action = b.action] {
        if (HUDController* h = layer.get()) action(*h);
      });

  // Close buttons of pop-ups that the pop-up layer has no operation for.
  struct Closer {
    const char* button;
    const char* popup;
  };
  // Two entries may name the same pop-up: popup_UnlockHeroes closes from its X button and from its
  // OK button.
  const Closer closers[] = {
      {"pn_BuyOrTestHeroes/btnClose", "pn_BuyOrTestHeroes"},
      {"pn_Rate/btnLater", "pn_Rate"},
      {"pn_GiftBox/btnClose", "pn_GiftBox"},
      {"popup_UnlockHeroes/btnClose", "popup_UnlockHeroes"},
      {"btn_BuyHeroOk", "popup_UnlockHeroes"},
  };
  for (const Closer& c : closers) {
    veld::Button* button = buttonAt(rt, c.button);
    // The handle is empty when the path finds no pop-up. The test below then leaves the button
    // without this click, and only a missing button is logged.
    const veld::Handle<veld::SceneObject> target(veld::findPath(rt, c.popup));
    if (button && target)
      button->onClick([target] {
        // This hides the pop-up's object directly; the pop-up layer is not called.
        if (veld::SceneObject* p = target.get()) p->setActive(false);
      });
  }

  bindFightControls(rt);
}

}  // namespace content::gameplay
