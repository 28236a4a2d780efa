#include "game/fight/game_controller.h"

#include "game/core/bus/game_constant.h"
#include "game/core/bus/view_script.h"
#include "game/fight/arrow_angle.h"

namespace Veldrun::Controller::Game {

using F = GameConstant::Function;

void GameController::StartController(Core::View::IView* view) {
  UIController::StartController(view);
  RegisterAllHandlerEvent();
}

void GameController::RegisterAllHandlerEvent() {
  RegisterHandlerEvent(VELD_NAMED(OnMoveCharacterHandler));
  RegisterHandlerEvent(VELD_NAMED(OnSelectSkillUpdaterHandler));
  RegisterHandlerEvent(VELD_NAMED(OnArrowSkillHandler));
  RegisterHandlerEvent(VELD_NAMED(OnSkill4CharacterHandler));
  RegisterHandlerEvent(VELD_NAMED(OnMetaHumanHandler));
  RegisterHandlerEvent(VELD_NAMED(OnLocateSKillHandler));
  RegisterHandlerEvent(VELD_NAMED(OnSkill1CharacterHandler));
}

void GameController::UnRegisterAllHandlerEvent() {
  UnRegisterHandlerEvent(VELD_NAMED(OnMoveCharacterHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnSelectSkillUpdaterHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnArrowSkillHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnSkill4CharacterHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnMetaHumanHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnLocateSKillHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnSkill1CharacterHandler));
}

void GameController::Destroy() { UnRegisterAllHandlerEvent(); }

void GameController::Answer(const char* updater, const Core::ParamDict& param) {
  // Handlers exist only after StartController; a null view still must not crash.
  if (View) View->OnUpdateUI(updater, param);
}

void GameController::OnMoveCharacterHandler(const Core::ParamDict& param) { Answer(F::OnMoveUpdater, param); }
void GameController::OnSelectSkillUpdaterHandler(const Core::ParamDict& param) {
  Answer(F::OnSkillSelectUpdater, param);
}
void GameController::OnMetaHumanHandler(const Core::ParamDict& param) { Answer(F::OnMetaHumanUpdater, param); }
void GameController::OnLocateSKillHandler(const Core::ParamDict& param) { Answer(F::OnLocateSkillUpdater, param); }
void GameController::OnSkill1CharacterHandler(const Core::ParamDict& param) { Answer(F::OnSKillUpdater, param); }
void GameController::OnArrowSkillHandler(const Core::ParamDict& param) {
  Answer(F::OnArrowSkillUpdater, ArrowAngleParams(param));
}
void GameController::OnSkill4CharacterHandler(const Core::ParamDict& param) { Answer(F::OnMeleeUpdater, param); }

}  // namespace Veldrun::Controller::Game
