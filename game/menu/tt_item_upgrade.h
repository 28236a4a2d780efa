#pragma once
// On each stat-group icon of a hero's profile: opens the stat-upgrade
// pop-up for its group (1 health, melee and spell; 2 mana, armor and resist).
#include "engine/core/component.h"
#include "engine/core/handle.h"

class HUDMenu;
class HUDSelectHero;

class TTItemUpgrade : public veld::Component {
  VELD_TYPE("TTItemUpgrade")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<HUDMenu> hudmenu;
  veld::Handle<HUDSelectHero> hudselect;

  void OnClickIcon(int stt);
};
