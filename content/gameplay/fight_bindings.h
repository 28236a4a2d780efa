#pragma once
// What the fight's buttons, triggers and joystick deliver, and to whom.
#include "content/gameplay/fight_hud.h"

namespace Veldrun::View::Game {
class GameView;
}
class HUDController;

namespace content::gameplay {

void bindControls(const FightHud& h, Veldrun::View::Game::GameView& view, HUDController& hud);

}  // namespace content::gameplay
