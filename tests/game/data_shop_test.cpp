/*
 * Checks the shop's two price lists in three ways: as returned by the service through its
 * interface, as copied out of the plain data object, and as written onto text labels. The expected
 * lists are shared by the tests, and a helper builds rows of labels so that what was written can
 * be compared as strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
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
  // This changes only the caller's list; the fresh fetch below must still begin with 100000.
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

// A row of price labels, each on an object of its own.
struct Labels {
  std::vector<std::unique_ptr<veld::SceneObject>> objects;
  std::vector<veld::Handle<veld::Text>> handles;
  explicit Labels(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      objects.push_back(std::make_unique<veld::SceneObject>("price" + std::to_string(i)));
      auto& label = objects.back()->addComponent<veld::Text>();
      // Marks a label nothing has written to. With ten labels and nine prices, index 9 still reads
      // "keep".
      label.setText("keep");
      handles.emplace_back(&label);
    }
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& h : handles) out.push_back(h ? h->text() : "<gone>");
    return out;
  }
};

TEST(ShopServices, SetPriceHeroesWritesPlainDecimalLabels) {
  ShopServices shop;
  Labels ten(10);
  shop.SetPriceHeroes(ten.handles);
  EXPECT_EQ(ten.texts(), (std::vector<std::string>{"100000", "180000", "300000", "200", "200", "300", "500", "1000",
                                                   "5000", "keep"}));

  // A short row gets the prices that fit, and a label that is gone is skipped.
  Labels three(3);
  // An empty handle uses up its price instead of shifting the row: 180000 is dropped and index 2
  // still shows 300000.
  three.handles[1] = nullptr;
  shop.SetPriceHeroes(three.handles);
  EXPECT_EQ(three.texts(), (std::vector<std::string>{"100000", "<gone>", "300000"}));
  // An empty row is valid input and writes nothing.
  EXPECT_NO_THROW(shop.SetPriceHeroes({}));
}

}  // namespace
