#pragma once
// The menu's shop on "HUD", as far as the entry curtain, the navigation and
// the rewarded videos reach it: its pages, the hero page's prices and owned
// marks, and the video buttons. Purchases and grants grow here.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/component.h"

namespace veld {
class Text;
class SceneObject;
}  // namespace veld

class HUDMenu;

class ShopManager : public veld::Component {
  VELD_TYPE("ShopManager")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<HUDMenu> hudMenu;
  std::int32_t checkShop = 0;  // the page the message pop-up's go-to-shop opens: 0 gold, 1 gems, 2 heroes
  veld::Handle<veld::SceneObject> pn_BuyHeroes, pn_BuyGold, pn_BuyGems;
  veld::Handle<veld::SceneObject> btnHeroes, btnGold, btnGem;
  std::vector<veld::Handle<veld::Text>> lst_TxtprHeroes;   // hero prices, heroes 1..9
  std::vector<veld::Handle<veld::SceneObject>> lstItemHeroes;  // hero page items by hero id

  void SetPriceHeros();
  void CheckUnlockHero();
  // The shop's pages and the message pop-up's go-to-shop button.
  void OnClickOpenShopHeroes();
  void OnClickOpenShopGold();
  void OnClickOpenShopKC();
  void GotoShop();
  // Rewarded videos: 0 gold, 1 gems; 2 the message pop-up's button, by `checkShop`.
  void WatchVideo(int i);

  // ---- BEGIN stand-in for the hero screen (shop_manager_hero_screen.cpp) ----
  // The shop operations the hero screen, its emblems and the menu tutorial
  // reach, until the shop's own land: keep the shop's at the same names.
  std::int32_t countOnceUpgrade = 1;  // the stat-upgrade multiplier, 1..5
  std::int32_t iconSelectedTT = 0;    // the stat group chosen (1..6)
  std::vector<std::string> lstSprTT;  // the stat groups' pictures
  veld::Handle<veld::Text> txt_creaseUpgradeTT, txt_goldUpgradeTT;
  void IncreaseUpgradeTT();
  void DecreaseUpgradeTT();
  // The stat upgrade: refused with no stat group chosen; the stats are
  // written before the balance, and both are saved together.
  void IncreaseTTChar();
  // The transformation of the hero on the showcase, at its own price.
  void OnClickBuyTranform();
  // The hero screen's chosen emblem.
  void OnClickBuyEquip();
  // The message pop-up's OK: the menu tutorial's chain.
  void OnClickOk();
  // ---- END stand-in for the hero screen ----
};
