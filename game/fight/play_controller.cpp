/*
 * The two handlers defined here pass their parameters on unchanged under an updater's name; the
 * list decides which handlers get registered.
 */
#include "game/fight/play_controller.h"

#include "game/core/bus/game_constant.h"

namespace Veldrun::Controller::Game {

using F = GameConstant::Function;

std::vector<Core::Controller::HandlerEvent> PlayController::Handlers() {
  return {VELD_NAMED(OnSkill1CharacterHandler), VELD_NAMED(OnLocateSKillHandler),
          VELD_NAMED(OnRestoreManaCharacterHandler), VELD_NAMED(OnArrowSkillHandler)};
}

// The argument-free PlayerView::RestoreMana posts to this handler.
void PlayController::OnRestoreManaCharacterHandler(const Core::ParamDict& param) {
  Answer(F::OnRestoreManaUpdater, param);
}
void PlayController::OnHitCharacterUpdaterHandler(const Core::ParamDict& param) {
  Answer(F::OnHitCharacterUpdater, param);
}

}  // namespace Veldrun::Controller::Game
