#pragma once
// The hero-sale offer panel, in the menu (child 6 of the pop-up container)
// and in the fight (the sale pop-up of a hero trial): it shows the offered
// hero "idheroGift" with its sale price and buys it with earned currency.
// The path of the purchase is chosen by the loaded scene's name: the menu's
// shop, or the fight's own, which pays from the stored balance.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class Image;
class Text;
}  // namespace veld

class ControllGlobal : public veld::Component {
  VELD_TYPE("ControllGlobal")

 public:
  const veld::LinkTable* links() const override;

  std::int32_t value_Sales = 30;                  // percent off, shown and charged
  std::vector<std::string> lstIconHeroes;         // hero pictures by hero id 0..9
  std::vector<std::string> lstSprKCGold;          // 0 the gold picture, 1 the gem picture
  veld::Handle<veld::SceneObject> pn_SaleHeroes;  // the panel body
  veld::Handle<veld::Image> img_Hero1, img_Hero2, img_GoldKCinBtn;
  veld::Handle<veld::Text> txt_NameHeroes, txt_prGoldKC, txt_SaleValue;
  veld::Handle<veld::SceneObject> hud;  // the scene's "HUD"
  // The fight's message panel (child 1 OK, 2 text, 3..5 further buttons) and
  // gold label, found by name when the fight's purchase needs them.
  veld::Handle<veld::SceneObject> pn_Infor;
  veld::Handle<veld::Text> txt_Gold;

  // The price the panel shows for a hero price: `percent` off, integer arithmetic.
  static std::int32_t ShownPrice(std::int32_t price, std::int32_t percent);

  void OpenSaleHeores(int idHero);
  void OnClickBuyHeroes(int typeBuy);
  void OnClickBuy(int stt);

 protected:
  void onEnable() override;

 private:
  void inform(const std::string& text, bool bought);
  void endOffer();
};
