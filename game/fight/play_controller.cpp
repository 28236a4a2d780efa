#include "game/fight/play_controller.h"

#include "game/core/bus/game_constant.h"
#include "game/core/bus/view_script.h"
#include "game/fight/arrow_angle.h"

namespace Veldrun::Controller::Game {

using F = GameConstant::Function;

void PlayController::StartController(Core::View::IView* view) {
  UIController::StartController(view);
  RegisterAllHandlerEvent();
}

void PlayController::RegisterAllHandlerEvent() {
  RegisterHandlerEvent(VELD_NAMED(OnSkill1CharacterHandler));
  RegisterHandlerEvent(VELD_NAMED(OnLocateSKillHandler));
  RegisterHandlerEvent(VELD_NAMED(OnRestoreManaCharacterHandler));
  RegisterHandlerEvent(VELD_NAMED(OnArrowSkillHandler));
}

void PlayController::UnRegisterAllHandlerEvent() {
  UnRegisterHandlerEvent(VELD_NAMED(OnSkill1CharacterHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnLocateSKillHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnRestoreManaCharacterHandler));
  UnRegisterHandlerEvent(VELD_NAMED(OnArrowSkillHandler));
}

void PlayController::Destroy() { UnRegisterAllHandlerEvent(); }

void PlayController::Answer(const char* updater, const Core::ParamDict& param) {
  if (View) View->OnUpdateUI(updater, param);
}

void PlayController::OnLocateSKillHandler(const Core::ParamDict& param) { Answer(F::OnLocateSkillUpdater, param); }
void PlayController::OnSkill1CharacterHandler(const Core::ParamDict& param) { Answer(F::OnSKillUpdater, param); }
void PlayController::OnRestoreManaCharacterHandler(const Core::ParamDict& param) {
  Answer(F::OnRestoreManaUpdater, param);
}
void PlayController::OnHitCharacterUpdaterHandler(const Core::ParamDict& param) {
  Answer(F::OnHitCharacterUpdater, param);
}
void PlayController::OnArrowSkillHandler(const Core::ParamDict& param) {
  Answer(F::OnArrowSkillUpdater, ArrowAngleParams(param));
}

}  // namespace Veldrun::Controller::Game
