#pragma once
// GameView's command relay. Every fight control posts a command here; the
// handler of that name answers GameView with the matching updater in the
// same call. Six handlers pass the very dictionary on; the arrow handler
// turns a screen offset into an angle.
#include <vector>

#include "game/fight/fight_relay.h"

namespace Veldrun::Controller::Game {

// Starting registers the seven handlers.
class GameController : public FightRelay {
 public:
  // Command -> updater of GameView (the locate, skill 1 and arrow handlers come with FightRelay).
  void OnMoveCharacterHandler(const Core::ParamDict& param);       // -> "OnMoveUpdater"
  void OnSelectSkillUpdaterHandler(const Core::ParamDict& param);  // -> "OnSkillSelectUpdater"
  void OnMetaHumanHandler(const Core::ParamDict& param);           // -> "OnMetaHumanUpdater"
  void OnSkill4CharacterHandler(const Core::ParamDict& param);     // -> "OnMeleeUpdater"

 protected:
  std::vector<Core::Controller::HandlerEvent> Handlers() override;
};

}  // namespace Veldrun::Controller::Game
