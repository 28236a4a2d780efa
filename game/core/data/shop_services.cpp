/*
 * Turns a short-lived Shop into label texts or price lists, setting its prices first and appending
 * them afterwards.
 */
#include "game/core/data/shop_services.h"

#include "engine/text/number_text.h"
#include "game/core/data/shop.h"

void ShopServices::SetPriceHeroes(std::span<const veld::Handle<veld::Text>> lst_txtHeroes) {
  CoreV1::DataObject::Shop shop;
  std::vector<std::int32_t> prices;
  shop.AddPrHeroes(prices);
  // Stops at the shorter side: five labels get the first five prices.
  for (std::size_t i = 0; i < prices.size() && i < lst_txtHeroes.size(); ++i) {
    if (veld::Text* label = lst_txtHeroes[i].get()) label->setText(veld::text::formatInt(prices[i]));
  }
}

std::vector<std::int32_t> ShopServices::SetPrTransforms() {
  CoreV1::DataObject::Shop shop;
  // Needed before the append, since a new Shop holds 0 for every transformation.
  shop.SetprTransforms();
  std::vector<std::int32_t> prices;
  shop.AddPrTransform(prices);
  return prices;
}

std::vector<std::int32_t> ShopServices::SetprHeroes() {
  CoreV1::DataObject::Shop shop;
  shop.SetPrHeroes();
  std::vector<std::int32_t> prices;
  shop.AddPrHeroes(prices);
  return prices;
}
