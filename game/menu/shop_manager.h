#pragma once
// The menu's shop on "HUD", as far as the entry curtain, the navigation and
// the rewarded videos reach it: its pages, the hero page's prices and owned
// marks, and the video buttons. Purchases and grants grow here.
#include <cstdint>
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
};
