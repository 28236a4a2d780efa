/*
 * Passes bus events on to the view as named updates: StartController registers the handlers, each
 * handler forwards its parameters through Answer, and Destroy removes the registrations.
 */
#include "game/fight/fight_relay.h"

#include "game/core/bus/game_constant.h"
#include "game/core/bus/view_script.h"
#include "game/fight/arrow_angle.h"

namespace Veldrun::Controller::Game {

using F = GameConstant::Function;

void FightRelay::StartController(Core::View::IView* view) {
  UIController::StartController(view);
  RegisterAllHandlerEvent();
}

void FightRelay::RegisterAllHandlerEvent() {
  for (Core::Controller::HandlerEvent& h : Handlers()) RegisterHandlerEvent(std::move(h));
}

void FightRelay::UnRegisterAllHandlerEvent() {
  // Handlers builds its list anew for each call, so removal relies on it describing the same
  // handlers as at registration.
  for (const Core::Controller::HandlerEvent& h : Handlers()) UnRegisterHandlerEvent(h);
}

void FightRelay::Destroy() { UnRegisterAllHandlerEvent(); }

void FightRelay::Answer(const char* updater, const Core::ParamDict& param) {
  // Without a view the answer is dropped.
  if (View) View->OnUpdateUI(updater, param);
}

void FightRelay::OnLocateSKillHandler(const Core::ParamDict& param) { Answer(F::OnLocateSkillUpdater, param); }
void FightRelay::OnSkill1CharacterHandler(const Core::ParamDict& param) { Answer(F::OnSKillUpdater, param); }
void FightRelay::OnArrowSkillHandler(const Core::ParamDict& param) {
  Answer(F::OnArrowSkillUpdater, ArrowAngleParams(param));
}

}  // namespace Veldrun::Controller::Game
