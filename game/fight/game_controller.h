#pragma once
// GameView's command relay. Every fight control posts a command here; the
// handler of that name answers GameView with the matching updater in the
// same call. Six handlers pass the very dictionary on; the arrow handler
// turns a screen offset into an angle.
#include "game/core/bus/ui_controller.h"

namespace Veldrun::Controller::Game {

class GameController : public Core::Controller::UIController {
 public:
  // Stores the view, then registers the seven handlers.
  void StartController(Core::View::IView* view) override;
  void RegisterAllHandlerEvent();
  void UnRegisterAllHandlerEvent();
  // The owning view calls this when it is destroyed: the handlers go.
  void Destroy();

  // Command -> updater of GameView.
  void OnMoveCharacterHandler(const Core::ParamDict& param);       // -> "OnMoveUpdater"
  void OnSelectSkillUpdaterHandler(const Core::ParamDict& param);  // -> "OnSkillSelectUpdater"
  void OnMetaHumanHandler(const Core::ParamDict& param);           // -> "OnMetaHumanUpdater"
  void OnLocateSKillHandler(const Core::ParamDict& param);         // -> "OnLocateSkillUpdater"
  void OnSkill1CharacterHandler(const Core::ParamDict& param);     // -> "OnSKillUpdater"
  void OnArrowSkillHandler(const Core::ParamDict& param);          // -> "OnArrowSkillUpdater", new {"angle"}
  void OnSkill4CharacterHandler(const Core::ParamDict& param);     // -> "OnMeleeUpdater"

 private:
  void Answer(const char* updater, const Core::ParamDict& param);
};

}  // namespace Veldrun::Controller::Game
