#include "content/gameplay/fight_bindings.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"

namespace content::gameplay {

namespace {

// A close button of a pop-up that the pop-up layer has no operation for.
void closes(Obj button, Obj popup) {
  if (!button || !popup) return;
  veld::Handle<veld::SceneObject> target(popup);
  button->getComponent<veld::Button>()->onClick([target] {
    if (veld::SceneObject* p = target.get()) p->setActive(false);
  });
}

}  // namespace

void bindControls(const FightHud& h, Veldrun::View::Game::GameView&, HUDController&) {
  closes(h.btnCloseBuyOrTry, h.buyOrTry);
  closes(h.btnRateLater, h.rate);
  closes(h.btnGiftClose, h.giftBox);
  closes(h.btnCloseUnlock, h.unlockHero);
  closes(h.btnBuyHeroOk, h.unlockHero);
}

}  // namespace content::gameplay
