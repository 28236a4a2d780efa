#pragma once
// What both fight relays share: the answer to their view, the three handlers
// both carry (the arrow answer among them), and registering and removing the
// relay's own handler list in one loop each.
#include <vector>

#include "game/core/bus/ui_controller.h"

namespace Veldrun::Controller::Game {

class FightRelay : public Core::Controller::UIController {
 public:
  // Stores the view, then registers the relay's handlers.
  void StartController(Core::View::IView* view) override;
  void RegisterAllHandlerEvent();
  void UnRegisterAllHandlerEvent();
  // The owning view calls this when it is destroyed: the handlers go.
  void Destroy();

  void OnLocateSKillHandler(const Core::ParamDict& param);      // -> "OnLocateSkillUpdater"
  void OnSkill1CharacterHandler(const Core::ParamDict& param);  // -> "OnSKillUpdater"
  void OnArrowSkillHandler(const Core::ParamDict& param);       // -> "OnArrowSkillUpdater", new {"angle"}

 protected:
  // The relay's handlers, in registration order.
  virtual std::vector<Core::Controller::HandlerEvent> Handlers() = 0;
  // Handlers exist only after StartController; a null view still must not crash.
  void Answer(const char* updater, const Core::ParamDict& param);
};

}  // namespace Veldrun::Controller::Game
