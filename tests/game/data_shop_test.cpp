#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/data/shop.h"
#include "game/core/data/shop_services.h"

namespace {

const std::vector<std::int32_t> kHeroPrices{100000, 180000, 300000, 200, 200, 300, 500, 1000, 5000};
const std::vector<std::int32_t> kTransformPrices{0, 400, 450, 500, 550, 600, 650, 700, 750, 800};

TEST(ShopServices, ServesTheBuiltInPriceLists) {
  std::unique_ptr<CoreV1::ServicesLocal::ShopServicesLocal> shop = std::make_unique<ShopServices>();
  EXPECT_EQ(shop->SetprHeroes(), kHeroPrices);
  EXPECT_EQ(shop->SetPrTransforms(), kTransformPrices);
  // Each call hands out a list of its own.
  auto heroes = shop->SetprHeroes();
  heroes[0] = 1;
  EXPECT_EQ(shop->SetprHeroes(), kHeroPrices);
}

TEST(ShopServices, TransformationPricesStayZeroUntilSet) {
  CoreV1::DataObject::Shop shop;
  std::vector<std::int32_t> transforms;
  shop.AddPrTransform(transforms);
  EXPECT_EQ(transforms, std::vector<std::int32_t>(10, 0));
  std::vector<std::int32_t> heroes;
  shop.AddPrHeroes(heroes);
  EXPECT_EQ(heroes, kHeroPrices);  // the constructor already sets hero prices
}

TEST(ShopServices, SetPriceHeroesWritesPlainDecimalLabels) {
  ShopServices shop;
  std::vector<std::string> labels(10, "keep");
  shop.SetPriceHeroes(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"100000", "180000", "300000", "200", "200", "300", "500", "1000",
                                              "5000", "keep"}));

  // A short row gets the prices that fit and no error.
  std::vector<std::string> shortRow(3, "");
  shop.SetPriceHeroes(shortRow);
  EXPECT_EQ(shortRow, (std::vector<std::string>{"100000", "180000", "300000"}));
  std::vector<std::string> none;
  EXPECT_NO_THROW(shop.SetPriceHeroes(none));
}

}  // namespace
