#include "game/menu/hud_menu.h"
