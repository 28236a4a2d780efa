#include "game/menu/hero_item.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/text/number_text.h"
#include "engine/ui/text.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"

const veld::LinkTable* HeroItem::links() const {
  static const veld::Links<HeroItem> table{
      VELD_LINK(hudMenu, "HUD"),
      VELD_LINK(hudSelect, "pn_selectHero"),
  };
  return &table;
}

void HeroItem::OnOpenHeroes(int i) {
  HUDSelectHero* select = hudSelect.get();
  HUDMenu* menu = hudMenu.get();
  if (!select || !menu) return;
  if (veld::SceneObject* previews = select->grid_ListAniHeroes.get())
    if (veld::SceneObject* p = i >= 0 ? previews->child(static_cast<std::size_t>(i)) : nullptr) p->setActive(true);
  menu->CheckVariableHeroes();
  menu->PlaySoundClick();
  if (veld::SceneObject* c = select->pn_HeroCollection.get()) c->setActive(false);
  if (veld::SceneObject* p = select->pn_HeroProfile.get()) p->setActive(true);
  if (veld::Text* t = select->txt_NameHeroes.get()) t->setText(menu->name);
  const std::int32_t stats[] = {menu->health, menu->mana, menu->armor, menu->resist, menu->melee, menu->spell};
  for (std::size_t k = 0; k < select->lst_VariableChar.size() && k < 6; ++k)
    if (veld::Text* t = select->lst_VariableChar[k].get()) t->setText(veld::text::formatInt(stats[k]));
}
