#include "game/fight/player_view.h"

#include "game/core/bus/game_constant.h"
#include "game/fight/play_controller.h"

namespace Veldrun::View::Game {

using P = GameConstant::Params;

veld::Handle<PlayerView> PlayerView::instance;

void PlayerView::onCreate() { RegisterUpdater(VELD_NAMED(OnRestoreManaUpdater)); }

void PlayerView::onFirstFrame() {
  if (!playController) {
    playController = std::make_shared<Veldrun::Controller::Game::PlayController>();
    playController->StartController(this);
  }
}

void PlayerView::onDestroy() {
  UnRegisterUpdater(VELD_NAMED(OnRestoreManaUpdater));
  if (playController) playController->Destroy();
}

void PlayerView::OnRestoreManaUpdater(const Core::ParamDict& param) {
  // Anything but a bool under the key fails here, back to the poster.
  [[maybe_unused]] const bool on = param.getBool(P::ISRESTOREMANA);
  // switches the charge aura: built with the fighter
}

}  // namespace Veldrun::View::Game
