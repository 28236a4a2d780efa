#pragma once
// The hero screen, as far as the navigation and the entry curtain reach it:
// its panes, tips, level labels and the hero it shows. The ring, the grid,
// purchases and emblems grow here.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "game/core/ui/dialog_handler.h"

namespace veld {
class Text;
}

class HUDMenu;

class HUDSelectHero : public DialogHandler {
  VELD_TYPE("HUDSelectHero")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<HUDMenu> hudmenu;
  veld::Handle<veld::SceneObject> loading;  // the entry curtain
  veld::Handle<veld::SceneObject> select_Manager;
  veld::Handle<veld::SceneObject> tut_incPower, tut_buyTransform;
  veld::Handle<veld::SceneObject> pn_HeroCollection, pn_HeroProfile;
  veld::Handle<veld::SceneObject> grid_ListAniHeroes;  // child i: hero i's preview
  veld::Handle<veld::SceneObject> gridHeroes;          // child i: hero i's grid item
  veld::Handle<veld::SceneObject> popup_Unlock, popup_buyTransform, btnBuyTransform;
  veld::Handle<veld::Text> txt_NameHeroes;
  std::vector<veld::Handle<veld::Text>> lst_VariableChar;  // health, mana, armor, resist, melee, spell
  std::vector<veld::Handle<veld::Text>> lst_LevelAllChar;  // one per hero, in id order
  std::int64_t SttHero = 0;  // the hero the transformation showcase opens on

  // The profile's confirm button: stores the hero and returns to the main screen.
  void Next();
  // Every level label := "Lvl: " and that hero's level.
  void RefreshLevels();

 protected:
  void onEnable() override;
};
