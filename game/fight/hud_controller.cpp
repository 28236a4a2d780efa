#include "game/fight/hud_controller.h"

veld::Handle<HUDController> HUDController::instance;
