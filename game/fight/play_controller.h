#pragma once
// PlayerView's own relay. It is made, started and removed with its view,
// but nothing in the fight posts to it; PlayerView registers only
// "OnRestoreManaUpdater", so the other answers reach no updater.
#include <vector>

#include "game/fight/fight_relay.h"

namespace Veldrun::Controller::Game {

// Starting registers four handlers (not the hit handler).
class PlayController : public FightRelay {
 public:
  // The locate, skill 1 and arrow handlers come with FightRelay.
  void OnRestoreManaCharacterHandler(const Core::ParamDict& param);  // -> "OnRestoreManaUpdater"
  void OnHitCharacterUpdaterHandler(const Core::ParamDict& param);   // -> "OnHitCharacterUpdater"; never registered

 protected:
  std::vector<Core::Controller::HandlerEvent> Handlers() override;
};

}  // namespace Veldrun::Controller::Game
