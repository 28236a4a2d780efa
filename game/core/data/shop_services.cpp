#include "game/core/data/shop_services.h"

#include "engine/text/number_text.h"
#include "game/core/data/shop.h"

void ShopServices::SetPriceHeroes(std::span<std::string> lst_txtHeroes) {
  CoreV1::DataObject::Shop shop;
  std::vector<std::int32_t> prices;
  shop.AddPrHeroes(prices);
  for (std::size_t i = 0; i < prices.size() && i < lst_txtHeroes.size(); ++i) {
    lst_txtHeroes[i] = veld::text::formatInt(prices[i]);
  }
}

std::vector<std::int32_t> ShopServices::SetPrTransforms() {
  CoreV1::DataObject::Shop shop;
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
