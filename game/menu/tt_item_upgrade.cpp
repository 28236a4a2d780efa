/*
 * Opens the stat-upgrade pop-up for the tapped icon and hands its group to the shop. The group is
 * kept in `ShopManager::iconSelectedTT`, which `IncreaseTTChar` reads when the upgrade is bought,
 * so this has to run first.
 */
#include "game/menu/tt_item_upgrade.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/tables/texts.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/menu/shop_manager.h"

const veld::LinkTable* TTItemUpgrade::links() const {
  static const veld::Links<TTItemUpgrade> table{VELD_LINK(hudmenu, "HUD"), VELD_LINK(hudselect, "pn_selectHero")};
  return &table;
}

void TTItemUpgrade::OnClickIcon(int stt) {
  using Veldrun::Menu::PopupChild;
  using Veldrun::Menu::StatUpgradeChild;
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  veld::SceneObject* popup = menu->Popup(PopupChild::kStatUpgrade);
  if (!popup) return;
  popup->setActive(true);
  if (veld::SceneObject* b = popup->child(StatUpgradeChild::kNo))
    if (auto* button = b->getComponent<veld::Button>()) button->setInteractable(true);
  if (ShopManager* shop = menu->shopManager.get()) {
    // Groups count from 1, so group 1 takes `lstSprTT[0]`. A group without a picture keeps the one
    // already shown.
    if (veld::SceneObject* g = popup->child(StatUpgradeChild::kGroupImage))
      if (auto* image = g->getComponent<veld::Image>();
          image && stt >= 1 && static_cast<std::size_t>(stt) <= shop->lstSprTT.size())
        image->sprite = shop->lstSprTT[static_cast<std::size_t>(stt - 1)];
    // Stored even when no picture was found; `IncreaseTTChar` refuses values outside 1..6.
    shop->iconSelectedTT = stt;
  }
  // Groups other than 1 and 2 have no text here, so the pop-up keeps its previous one.
  const char* describe = stt == 1   ? InforCharacter::InforIncreaseTT::Dame
                         : stt == 2 ? InforCharacter::InforIncreaseTT::ArmorAll
                                    : nullptr;
  if (describe)
    if (veld::SceneObject* t = popup->child(StatUpgradeChild::kText))
      if (auto* text = t->getComponent<veld::Text>()) text->setText(describe);
  if (HUDSelectHero* select = hudselect.get())
    if (veld::SceneObject* tip = select->tut_incPower.get()) tip->setActive(false);
}
