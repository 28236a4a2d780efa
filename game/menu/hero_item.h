#pragma once
// A hero icon of the hero screen; here, the opening of a hero's profile
// that the entry curtain uses. The ring's selection and the grid's
// ownership test grow here.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class HUDMenu;
class HUDSelectHero;

class HeroItem : public veld::Component {
  VELD_TYPE("HeroItem")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<HUDMenu> hudMenu;
  veld::Handle<HUDSelectHero> hudSelect;

  // Opens hero `i`'s profile without testing ownership or writing "idHero".
  void OnOpenHeroes(int i);
};
