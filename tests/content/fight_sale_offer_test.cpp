// The hero-sale offer in the fight: it shows the offered hero at the sale
// price and charges exactly that from the stored balance, saved at once; a
// hero owned meanwhile is not sold again and the offer ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/fight/fight_children.h"
#include "game/core/tables/texts.h"
#include "game/menu/controll_global.h"
#include "game/menu/shop_manager.h"
#include "tests/content/fight_scene.h"

namespace {

using fight_test::FightScene;
using Pop = Veldrun::Fight::PopupChild;

// Puts the sale offer on screen in a running fight, taps its buy button and compares the live
// store, the saved copy, the message and the pop-up. The offer is described by stored keys, which
// are written before the pop-up layer and then the offer are activated; one frame follows before a
// test reads the labels. Tests open it once the battle has begun.
struct FightSaleOffer : FightScene {
  // The trial fight's end: the pop-up layer with the sale offer on it.
  void openOffer(int hero) {
    store.setInt("idheroGift", hero);
    store.setInt("isSaleHeroes", 1);
    store.setString("start_timeSaleHeroes", "1:11:50:0");
    gv()->pn_POPUP->setActive(true);
    popup(Pop::kSaleHeroes)->setActive(true);
    frames(1);
  }
  std::string infor() const {
    // A missing label yields a readable mismatch in the test output instead of a null access.
    const auto* t = comp<veld::Text>("pn_Infor/txt_Infor");
    return t ? t->text() : "<none>";
  }
};

TEST_F(FightSaleOffer, ItChargesThePriceItShowsInEitherCurrency) {
  struct Case {
    int hero;
    std::int32_t gold, gems;
    const char* shown;
    bool bought;
    std::int32_t goldAfter, gemsAfter;
  };
  // Balances sit on the edge: the exact price must leave 0, and one unit less must buy nothing.
  // For hero 1, 70 % of 100000 is 70000.
  const std::vector<Case> cases = {
      {1, 70000, 0, "70000", true, 0, 0},    // 100000 gold, 30 % off
      {4, 0, 140, "140", true, 0, 0},        // 200 gems: the gem price too is 30 % off
      {9, 0, 3499, "3500", false, 0, 3499},  // one gem short
      {2, 125999, 0, "126000", false, 125999, 0},
  };
  for (const Case& c : cases) {
    store.deleteAll();
    storyFight(0, 1);
    store.setInt("keygold", c.gold);
    store.setInt("keyKC", c.gems);
    start();
    untilBattle();
    openOffer(c.hero);
    EXPECT_EQ(comp<veld::Text>("pn_SaleHeroes/Body/txt_prGoldKC")->text(), c.shown) << c.hero;
    ASSERT_TRUE(tap("Canvas/HUD/pn_POPUP/pn_SaleHeroes/Body/btnBuySale")) << c.hero;
    EXPECT_EQ(store.getInt("keygold"), c.goldAfter) << c.hero;
    EXPECT_EQ(store.getInt("keyKC"), c.gemsAfter) << c.hero;
    // One comparison serves both outcomes: a refused sale must not leave the unlock key at "True".
    EXPECT_EQ(saved().getString("characterUnlock" + std::to_string(c.hero)) == "True", c.bought) << c.hero;
    EXPECT_TRUE(at("pn_Infor")->activeSelf()) << c.hero;
    if (c.bought) {
      EXPECT_EQ(saved().getInt("keygold"), c.goldAfter) << c.hero << ": saved at once";
      EXPECT_EQ(saved().getInt("keyKC"), c.gemsAfter) << c.hero;
      EXPECT_EQ(infor(), GlobalData::InforTextShop::inforOK_BuyHero) << c.hero;
      EXPECT_FALSE(popup(Pop::kSaleHeroes)->activeSelf()) << c.hero;
      EXPECT_EQ(saved().getInt("isSaleHeroes"), 0) << c.hero;
      EXPECT_FALSE(saved().hasKey("start_timeSaleHeroes")) << c.hero;
      // The log counts heroes from zero, so buying hero 1 reports 0.
      EXPECT_TRUE(logged("Analytics: Buy Hero " + std::to_string(c.hero - 1) + " Success")) << c.hero;
    } else {
      // The refusal names the currency of the hero's price: gold for hero 2, diamonds for hero 9.
      EXPECT_EQ(infor(), ShopManager::PaidInGold(ShopManager::HeroPrice(c.hero)) ? "Not Enough Gold !!!"
                                                                                 : "Not Enough Diamond !!!")
          << c.hero;
      EXPECT_TRUE(popup(Pop::kSaleHeroes)->activeSelf()) << c.hero << ": the offer stays";
    }
    if (c.bought && c.hero == 1) {
      EXPECT_EQ(comp<veld::Text>("txt_gold")->text(), "0");
    }
    // Leaves the fight before the next case wipes the store and sets up its own.
    ASSERT_TRUE(rt.loadScene("Empty"));
  }
}

TEST_F(FightSaleOffer, AHeroOwnedMeanwhileIsNotSoldAndTheOfferEnds) {
  storyFight(0, 1);
  store.setInt("keygold", 500000);
  // Ownership is stored before the fight starts, while the offer for the same hero is still opened
  // afterwards.
  store.setString("characterUnlock3", "True");
  start();
  untilBattle();
  openOffer(3);
  ASSERT_TRUE(tap("Canvas/HUD/pn_POPUP/pn_SaleHeroes/Body/btnBuySale"));
  EXPECT_EQ(store.getInt("keygold"), 500000);
  EXPECT_FALSE(popup(Pop::kSaleHeroes)->activeSelf());
  // The offer's keys end up as they do after a purchase, though the balance is untouched.
  EXPECT_EQ(saved().getInt("isSaleHeroes"), 0);
  EXPECT_FALSE(saved().hasKey("start_timeSaleHeroes"));
  EXPECT_FALSE(logged("Analytics: Buy Hero 2 Success"));
}

}  // namespace
