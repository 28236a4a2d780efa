/*
 * Passes four fight commands on unchanged, each to one updater through the inherited Answer, and
 * names every handler this relay offers.
 */
#include "game/fight/game_controller.h"

#include "game/core/bus/game_constant.h"

namespace Veldrun::Controller::Game {

using F = GameConstant::Function;

// This list is the whole set that gets registered, so the inherited locate, arrow and skill 1
// handlers must stand in it too. Posters use these method names as commands.
std::vector<Core::Controller::HandlerEvent> GameController::Handlers() {
  return {VELD_NAMED(OnMoveCharacterHandler),  VELD_NAMED(OnSelectSkillUpdaterHandler),
          VELD_NAMED(OnArrowSkillHandler),     VELD_NAMED(OnSkill4CharacterHandler),
          VELD_NAMED(OnMetaHumanHandler),      VELD_NAMED(OnLocateSKillHandler),
          VELD_NAMED(OnSkill1CharacterHandler)};
}

void GameController::OnMoveCharacterHandler(const Core::ParamDict& param) { Answer(F::OnMoveUpdater, param); }
void GameController::OnSelectSkillUpdaterHandler(const Core::ParamDict& param) {
  Answer(F::OnSkillSelectUpdater, param);
}
void GameController::OnMetaHumanHandler(const Core::ParamDict& param) { Answer(F::OnMetaHumanUpdater, param); }
void GameController::OnSkill4CharacterHandler(const Core::ParamDict& param) { Answer(F::OnMeleeUpdater, param); }

}  // namespace Veldrun::Controller::Game
