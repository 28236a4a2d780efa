// Every purchase of the menu saves its goods with its balance: no file the
// purchase saved (the main file, and the backup, which holds the one saved
// before it) has the money taken without the goods, or the goods without
// the money. A program killed between two such saves would start from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/menu/hud_select_hero.h"
#include "game/menu/shop_manager.h"
#include "tests/content/menu_scene.h"

namespace {

using menu_test::MenuScene;

struct PurchaseSaves : MenuScene {
  ShopManager* shop() const { return comp<ShopManager>("HUD"); }
  HUDSelectHero* select() const { return comp<HUDSelectHero>("pn_selectHero"); }
  float healthBefore = 0;  // hero 0's health before the purchase
  // The files the last purchase left: the main one and, when a second save
  // followed a first, the backup holding the first.
  std::vector<veld::PreferenceStore> files() const {
    std::vector<veld::PreferenceStore> out{saved()};
    const std::filesystem::path backup = store.file().string() + ".bak";
    if (std::filesystem::exists(backup)) {
      veld::PreferenceStore b(backup);
      b.load();
      out.push_back(std::move(b));
    }
    return out;
  }
};

TEST_F(PurchaseSaves, NoSavedFileHasTheMoneyWithoutTheGoodsOrTheGoodsWithoutTheMoney) {
  struct Row {
    const char* what;
    const char* balanceKey;
    std::function<void(PurchaseSaves&)> buy;
    std::function<bool(const veld::PreferenceStore&)> goods;
  };
  const auto flag = [](std::string key) {
    return [key](const veld::PreferenceStore& s) { return s.getString(key) == "True"; };
  };
  const Row rows[] = {
      {"the shop's hero 4 for gems", "keyKC", [](PurchaseSaves& t) { t.shop()->OnClickBuyHeros(4); },
       flag("characterUnlock4")},
      {"the shop's hero 3 for gold", "keygold", [](PurchaseSaves& t) { t.shop()->OnClickBuyHeros(3); },
       flag("characterUnlock3")},
      {"the sale's hero 1", "keygold", [](PurchaseSaves& t) { t.shop()->OnClickBuyHeroGift(1); },
       flag("characterUnlock1")},
      {"the ring's hero 9", "keyKC",
       [](PurchaseSaves& t) {
         t.select()->sttHeroNotUnlock = 9;
         t.select()->BuyHeroes();
       },
       flag("characterUnlock9")},
      {"emblem 2", "keygold",
       [](PurchaseSaves& t) {
         t.select()->idItemEquip = 2;
         t.shop()->OnClickBuyEquip();
       },
       flag("equipUnlock2")},
      {"hero 2's transformation", "keyKC",
       [](PurchaseSaves& t) {
         t.select()->SttHero = 2;
         t.shop()->OnClickBuyTranform();
       },
       flag("characterTransform2")},
      {"a power upgrade of hero 0", "keygold",
       [](PurchaseSaves& t) {
         t.shop()->iconSelectedTT = 1;
         t.shop()->IncreaseTTChar();
       },
       [this](const veld::PreferenceStore& s) { return s.getFloat("charHealth0", 0) > healthBefore; }},
  };
  for (const Row& r : rows) {
    fresh();
    pastTutorial(1, 400000, 9000);
    untilOpen();
    const std::int32_t before = store.getInt(r.balanceKey);
    healthBefore = static_cast<float>(menu()->health);
    discardSaved();
    r.buy(*this);
    ASSERT_LT(store.getInt(r.balanceKey), before) << r.what << ": nothing was bought";
    const std::vector<veld::PreferenceStore> saves = files();
    for (std::size_t k = 0; k < saves.size(); ++k) {
      const bool paid = saves[k].getInt(r.balanceKey, before) < before;
      EXPECT_EQ(paid, r.goods(saves[k])) << r.what << (k == 0 ? ", the main file" : ", the backup");
    }
    EXPECT_TRUE(r.goods(saves[0])) << r.what;
  }
}

}  // namespace
