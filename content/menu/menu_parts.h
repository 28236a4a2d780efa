#pragma once
// The builders of the "Menu" scene, one per screen or panel family; each
// builds its objects with the names and child indices the menu reads
// (game/menu/menu_children.h) and binds its buttons.
#include "content/builder.h"

class HUDMenu;
class ShopManager;

namespace content::menu {

// What every builder needs: the canvas, the menu controller and the shop on "HUD".
struct MenuParts {
  veld::Runtime& rt;
  Node canvas;
  HUDMenu& hud;
  ShopManager& shop;
};

// Menu figures: a hero's skeleton with the menu's clips ("len", "da luot",
// "bay len", "tren khong trung") on top of the fighter's.
void rigMenuFigure(Node figure, int heroId);

void buildStages(MenuParts& m);          // the world stages: main, story, showcase, fight-mode, hero
void buildMainScreen(MenuParts& m);      // pn_Main with HUDMain
void buildPlatformPanels(MenuParts& m);  // more games, the social panel, the developer control
void buildStoryBoard(MenuParts& m);      // pn_StoryPlay, the icon grid, the info panel, the mode buttons
void buildModeBoards(MenuParts& m);      // pn_FightPlay and pn_Multiplayer
void buildHeroScreen(MenuParts& m);      // pn_selectHero with HUDSelectHero
void buildFrame(MenuParts& m);           // the frame: wallet, hero and shop buttons, settings panel
void buildExtras(MenuParts& m);          // the wheel, the prize panel, the watch-ad screen, the rating form
void buildPopups(MenuParts& m);          // pn_Popup and its children, the shop, the reward pop-up
void buildTutorial(MenuParts& m);        // the tutorial hand, bubbles and covers
void buildCurtain(MenuParts& m);         // the entry curtain and the fight start's fade cover

}  // namespace content::menu
