#pragma once
// PlayerView's own relay. It is made, started and removed with its view,
// but nothing in the fight posts to it; PlayerView registers only
// "OnRestoreManaUpdater", so the other answers reach no updater.
#include "game/core/bus/ui_controller.h"

namespace Veldrun::Controller::Game {

class PlayController : public Core::Controller::UIController {
 public:
  // Stores the view, then registers four handlers (not the hit handler).
  void StartController(Core::View::IView* view) override;
  void RegisterAllHandlerEvent();
  void UnRegisterAllHandlerEvent();
  void Destroy();

  void OnLocateSKillHandler(const Core::ParamDict& param);           // -> "OnLocateSkillUpdater"
  void OnSkill1CharacterHandler(const Core::ParamDict& param);       // -> "OnSKillUpdater"
  void OnRestoreManaCharacterHandler(const Core::ParamDict& param);  // -> "OnRestoreManaUpdater"
  void OnHitCharacterUpdaterHandler(const Core::ParamDict& param);   // -> "OnHitCharacterUpdater"; never registered
  void OnArrowSkillHandler(const Core::ParamDict& param);            // -> "OnArrowSkillUpdater", new {"angle"}

 private:
  void Answer(const char* updater, const Core::ParamDict& param);
};

}  // namespace Veldrun::Controller::Game
