#include "game/menu/hud_select_hero.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/menu/hud_menu.h"

const veld::LinkTable* HUDSelectHero::links() const {
  static const veld::Links<HUDSelectHero> table{
      VELD_LINK(hudmenu, "HUD"),
      VELD_LINK(loading),
      VELD_LINK(select_Manager, "selectHero_Manager"),
      VELD_LINK(tut_incPower),
      VELD_LINK(tut_buyTransform),
      VELD_LINK(pn_HeroCollection),
      VELD_LINK(pn_HeroProfile),
      VELD_LINK(grid_ListAniHeroes),
      VELD_LINK(gridHeroes),
      VELD_LINK(popup_Unlock),
      VELD_LINK(popup_buyTransform),
      VELD_LINK(btnBuyTransform),
      VELD_LINK(txt_NameHeroes, "./pn_HeroProfile/txt_NameHeroes"),
      VELD_LINK(lst_VariableChar, "txtHealth", "txtMana", "txtArmor", "txtResist", "txtMelee", "txtSpell"),
      VELD_LINK(lst_LevelAllChar, "gridHeroes/#0/txtLevel", "gridHeroes/#1/txtLevel", "gridHeroes/#2/txtLevel",
                "gridHeroes/#3/txtLevel", "gridHeroes/#4/txtLevel", "gridHeroes/#5/txtLevel", "gridHeroes/#6/txtLevel",
                "gridHeroes/#7/txtLevel", "gridHeroes/#8/txtLevel", "gridHeroes/#9/txtLevel"),
      VELD_LINK(rectTransform, "."),
  };
  return &table;
}

void HUDSelectHero::onEnable() {
  if (veld::SceneObject* c = pn_HeroCollection.get()) c->setActive(true);
  if (veld::SceneObject* p = pn_HeroProfile.get()) p->setActive(false);
}

void HUDSelectHero::RefreshLevels() {
  const std::vector<std::int32_t> levels = CharacterServices().getLevelallCharacter();
  for (std::size_t i = 0; i < lst_LevelAllChar.size() && i < levels.size(); ++i)
    if (veld::Text* t = lst_LevelAllChar[i].get()) t->setText("Lvl: " + veld::text::formatInt(levels[i]));
}

void HUDSelectHero::Next() {
  if (loading && loading->activeSelf()) return;
  HUDMenu* menu = hudmenu.get();
  if (menu) menu->PlaySoundClick();
  veld::prefs().setInt(PlayerConstant::KEYGAME::idHero, menu ? menu->idHero : 0);
  veld::prefs().save();
  if (veld::SceneObject* l = loading.get()) l->setActive(true);
  if (menu) menu->SetMapMenu(0);
}
