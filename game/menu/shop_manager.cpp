#include "game/menu/shop_manager.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/text/number_text.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/data/shop_services.h"
#include "game/core/util/utils.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/platform/qv_interface.h"

const veld::LinkTable* ShopManager::links() const {
  static const veld::Links<ShopManager> table{
      VELD_LINK(hudMenu, "."),
      VELD_LINK(pn_BuyHeroes),
      VELD_LINK(pn_BuyGold),
      VELD_LINK(pn_BuyGems),
      VELD_LINK(btnHeroes),
      VELD_LINK(btnGold),
      VELD_LINK(btnGem),
      VELD_LINK(lst_TxtprHeroes, "pn_BuyHeroes/Row/Hero1/Price", "pn_BuyHeroes/Row/Hero2/Price",
                "pn_BuyHeroes/Row/Hero3/Price", "pn_BuyHeroes/Row/Hero4/Price", "pn_BuyHeroes/Row/Hero5/Price",
                "pn_BuyHeroes/Row/Hero6/Price", "pn_BuyHeroes/Row/Hero7/Price", "pn_BuyHeroes/Row/Hero8/Price",
                "pn_BuyHeroes/Row/Hero9/Price"),
      VELD_LINK(lstItemHeroes, "pn_BuyHeroes/Row/Hero0", "pn_BuyHeroes/Row/Hero1", "pn_BuyHeroes/Row/Hero2",
                "pn_BuyHeroes/Row/Hero3", "pn_BuyHeroes/Row/Hero4", "pn_BuyHeroes/Row/Hero5", "pn_BuyHeroes/Row/Hero6",
                "pn_BuyHeroes/Row/Hero7", "pn_BuyHeroes/Row/Hero8", "pn_BuyHeroes/Row/Hero9"),
      // BEGIN stand-in for the hero screen
      VELD_LINK(txt_creaseUpgradeTT),
      VELD_LINK(txt_goldUpgradeTT),
      // END stand-in for the hero screen
  };
  return &table;
}

void ShopManager::SetPriceHeros() {
  if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
  const std::vector<std::int32_t> prices = ShopServices().SetprHeroes();
  for (std::size_t k = 0; k < lst_TxtprHeroes.size() && k < prices.size(); ++k)
    if (veld::Text* t = lst_TxtprHeroes[k].get()) t->setText(veld::text::formatInt(prices[k]));
}

namespace {

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void ShopManager::OnClickOpenShopGold() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  if (menu->pn_selectHero && menu->pn_selectHero->activeInHierarchy()) return;
  using P = Veldrun::Menu::PopupChild;
  for (std::size_t c : {P::kNoGold, P::kMessage, P::kSaleHeroes})
    if (veld::SceneObject* o = menu->Popup(c); o && o->activeSelf()) o->setActive(false);
  if (menu->pn_Main && menu->pn_Main->activeSelf()) {
    show(menu->main_Manager.get(), false);
    show(menu->pn_Main.get(), false);
  }
  show(menu->Popup(P::kShop), true);
  show(btnHeroes.get(), false);
  show(btnGold.get(), false);
  show(btnGem.get(), false);
  show(pn_BuyGold.get(), true);
  show(pn_BuyGems.get(), false);
  show(pn_BuyHeroes.get(), false);
}

void ShopManager::OnClickOpenShopKC() {
  OnClickOpenShopGold();
  HUDMenu* menu = hudMenu.get();
  if (!menu || (menu->pn_selectHero && menu->pn_selectHero->activeInHierarchy())) return;
  show(pn_BuyGold.get(), false);
  show(pn_BuyGems.get(), true);
}

void ShopManager::OnClickOpenShopHeroes() {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  using P = Veldrun::Menu::PopupChild;
  show(menu->Popup(P::kShop), true);
  show(menu->Popup(P::kMessage), false);
  if (HUDSelectHero* select = menu->hudselect.get()) {
    show(select->pn_HeroCollection.get(), false);
    select->object().setActive(false);
  }
  show(menu->selectHero_Manager.get(), false);
  show(btnHeroes.get(), false);
  show(btnGold.get(), false);
  show(btnGem.get(), false);
  show(pn_BuyHeroes.get(), true);
  show(pn_BuyGold.get(), false);
  show(pn_BuyGems.get(), false);
}

void ShopManager::GotoShop() {
  HUDMenu* menu = hudMenu.get();
  if (checkShop == 0 || checkShop == 1) {
    if (menu) menu->idPopup = 5;
    if (checkShop == 0) OnClickOpenShopGold();
    else OnClickOpenShopKC();
  } else if (checkShop == 2) {
    OnClickOpenShopHeroes();
  }
}

void ShopManager::WatchVideo(int i) {
  const int reward = i == 2 ? (checkShop == 0 ? 0 : 1) : i;
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowVideoAd(reward);
}

void ShopManager::CheckUnlockHero() {
  using Veldrun::Menu::ShopHeroChild;
  for (const std::string& id : CharacterServices().getIDCharacterByUnlock()) {
    const int h = Utils::GetInt(id);
    if (h < 0 || static_cast<std::size_t>(h) >= lstItemHeroes.size() || !lstItemHeroes[static_cast<std::size_t>(h)]) continue;
    veld::SceneObject* marks = lstItemHeroes[static_cast<std::size_t>(h)]->child(ShopHeroChild::kState);
    if (!marks) continue;
    for (std::size_t c = 0; c < marks->childCount(); ++c) marks->child(c)->setActive(c == ShopHeroChild::kStateOwned);
  }
}
