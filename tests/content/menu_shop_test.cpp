// The shop on the real menu: hero purchases at full and sale price, the
// grant with its keys, the sale offer of a hero already owned, the emblem
// purchase's message, the stat upgrade and the transformation. Every
// purchase is in the saved store at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/ad_network.h"
#include "engine/ui/image.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/platform/qv_interface.h"
#include "engine/physics/collider.h"
#include "game/menu/controll_global.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/itemheroes_buy.h"
#include "game/menu/shop_manager.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

struct MenuShop : MenuScene {
  ShopManager* shop() const { return comp<ShopManager>("HUD"); }
  veld::SceneObject* message() const { return popup(PopupChild::kMessage); }
  std::string messageText() const { return text("PopupMessage/txtMessage"); }
  // Which of OK, go-to-shop, video and close the message pop-up shows.
  std::vector<bool> buttons() const {
    std::vector<bool> out;
    for (std::size_t c : {MessageChild::kOk, MessageChild::kGoToShop, MessageChild::kWatchVideo, MessageChild::kClose})
      out.push_back(message()->child(c)->activeSelf());
    return out;
  }
  bool owned(int hero) const { return saved().getString("characterUnlock" + std::to_string(hero)) == "True"; }
};

TEST_F(MenuShop, HeroPurchasesChargeTheirPriceInTheirCurrencyAndSaveAtOnce) {
  struct Case {
    const char* what;
    int hero;
    bool sale;
    std::int32_t gold, gems;  // before
    bool bought;
    std::int32_t goldAfter, gemsAfter;  // live and saved
  };
  const std::vector<Case> cases = {
      {"gold hero, exact balance", 3, false, 300000, 0, true, 0, 0},
      {"gold hero, one short", 3, false, 299999, 0, false, 299999, 0},
      {"gem hero 9", 9, false, 100000, 5000, true, 100000, 0},
      {"gem hero 4 at sale price", 4, true, 0, 140, true, 0, 0},
      {"gold hero 1 at sale price", 1, true, 70000, 0, true, 0, 0},
      {"sale price one short", 1, true, 69999, 0, false, 69999, 0},
  };
  for (const Case& c : cases) {
    fresh();
    pastTutorial(1, c.gold, c.gems);
    untilOpen();
    lines.clear();
    if (c.sale)
      shop()->OnClickBuyHeroGift(c.hero);
    else
      shop()->OnClickBuyHeros(c.hero);
    EXPECT_EQ(menu()->gold, c.goldAfter) << c.what;
    EXPECT_EQ(menu()->KC, c.gemsAfter) << c.what;
    EXPECT_EQ(saved().getInt("keygold"), c.goldAfter) << c.what;
    EXPECT_EQ(saved().getInt("keyKC"), c.gemsAfter) << c.what;
    EXPECT_EQ(owned(c.hero), c.bought) << c.what;
    ASSERT_TRUE(message()->activeSelf()) << c.what;
    if (c.bought) {
      EXPECT_EQ(saved().getInt("idHero"), c.hero) << c.what;
      EXPECT_EQ(menu()->idHero, 0) << c.what << ": the menu's hero field stays";
      EXPECT_EQ(saved().getInt("mission1"), 1) << c.what;
      EXPECT_EQ(saved().getInt("mission1Gifted"), 0) << c.what;
      EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false})) << c.what;
      EXPECT_EQ(messageText(), GlobalData::InforTextShop::inforOK_BuyHero) << c.what;
      EXPECT_TRUE(logged("Analytics: Buy Hero " + std::to_string(c.hero - 1) + " Success")) << c.what;
    } else {
      EXPECT_EQ(buttons(), (std::vector<bool>{false, true, true, true})) << c.what;
      EXPECT_EQ(messageText(), "Not Enough Gold !!!") << c.what;
      EXPECT_EQ(shop()->checkShop, 0) << c.what;
    }
  }
}

TEST_F(MenuShop, AnOwnedHeroIsNotSoldAgainAndAnUnknownOneBuysNothing) {
  pastTutorial(1, 500000, 9000);
  store.setString("characterUnlock2", "True");
  untilOpen();
  shop()->OnClickBuyHeros(2);
  EXPECT_EQ(menu()->gold, 500000);
  EXPECT_FALSE(message()->activeSelf()) << "refused without a message";
  for (int none : {0, 10, -4}) {
    shop()->OnClickBuyHeros(none);
    shop()->OnClickBuyHeroGift(none);
  }
  EXPECT_EQ(menu()->gold, 500000);
  EXPECT_EQ(menu()->KC, 9000);
  EXPECT_FALSE(message()->activeSelf());
  // Gems short names the gems and points the go-to-shop button at their page.
  fresh();
  pastTutorial(1, 500000, 10);
  untilOpen();
  shop()->OnClickBuyHeros(8);
  EXPECT_EQ(messageText(), "Not Enough Diamond !!!");
  EXPECT_EQ(shop()->checkShop, 1);
}

// The offer can outlive its reason: the hero was won on the wheel or by a
// video meanwhile. Buying it then charges nothing and ends the offer.
TEST_F(MenuShop, TheSaleOfAHeroAlreadyOwnedIsRefusedAndTheOfferCloses) {
  pastTutorial(1, 200000, 50);
  store.setInt("idheroGift", 1);
  store.setInt("isSaleHeroes", 1);
  store.setString("start_timeSaleHeroes", "1:11:30:0");
  store.setString("characterUnlock1", "True");
  untilOpen();
  popup(PopupChild::kSaleHeroes)->setActive(true);
  frames(1);
  ASSERT_TRUE(tap("Canvas/pn_Popup/pn_SaleHeroes/Body/btnBuySale"));
  EXPECT_EQ(menu()->gold, 200000);
  EXPECT_EQ(saved().getInt("keygold"), 200000);
  EXPECT_FALSE(popup(PopupChild::kSaleHeroes)->activeSelf());
  EXPECT_EQ(saved().getInt("isSaleHeroes"), 0);
  EXPECT_FALSE(saved().hasKey("start_timeSaleHeroes"));
  EXPECT_FALSE(shown("pn_Main/btnSaleHeroes"));
}

TEST_F(MenuShop, TheOfferPanelShowsThePriceItChargesAndItsPurchaseEndsTheOffer) {
  pastTutorial(1, 100000, 50);
  store.setInt("idheroGift", 1);
  store.setInt("isSaleHeroes", 1);
  store.setString("start_timeSaleHeroes", "1:11:30:0");
  untilOpen();
  ASSERT_TRUE(shown("pn_Main/btnSaleHeroes"));
  ASSERT_TRUE(tap("Canvas/pn_Main/btnSaleHeroes"));
  ASSERT_TRUE(popup(PopupChild::kSaleHeroes)->activeSelf());
  EXPECT_EQ(text("pn_SaleHeroes/Body/txt_prGoldKC"), "70000");
  EXPECT_EQ(text("pn_SaleHeroes/Body/txt_SaleValue"), "30%");
  EXPECT_EQ(text("pn_SaleHeroes/Body/txt_NameHeroes"), CharacterServices().getCharacterByID(1).Name);
  ASSERT_TRUE(tap("Canvas/pn_Popup/pn_SaleHeroes/Body/btnBuySale"));
  EXPECT_TRUE(logged("Buy sale Hero id: 1"));
  EXPECT_EQ(menu()->gold, 30000) << "charged what the panel showed";
  EXPECT_TRUE(owned(1));
  EXPECT_FALSE(popup(PopupChild::kSaleHeroes)->activeSelf());
  EXPECT_EQ(saved().getInt("isSaleHeroes"), 0);
  EXPECT_FALSE(saved().hasKey("start_timeSaleHeroes"));
  EXPECT_EQ(saved().getInt("isUnlockBrovak"), 0);
  EXPECT_FALSE(shown("pn_Main/btnSaleHeroes"));
  // A gem hero on offer shows its gem price and picture.
  store.setInt("idheroGift", 4);
  popup(PopupChild::kSaleHeroes)->setActive(true);
  EXPECT_EQ(text("pn_SaleHeroes/Body/txt_prGoldKC"), "140");
  EXPECT_EQ(comp<veld::Image>("pn_SaleHeroes/Body/img_GoldKCinBtn")->sprite, "Sprites/Icons/gem");
}

// The shelf is the hero screen itself: its chosen emblem, its buy and
// upgrade buttons after a purchase, and its slot marks, refreshed after
// every press (a slot's lock put back up shows whether they were).
TEST_F(MenuShop, TheEmblemMessageSaysWhatHappened) {
  pastTutorial(1, 25000, 50);
  untilOpen();
  HUDSelectHero& shelf = *comp<HUDSelectHero>("pn_selectHero");
  auto slot = [&](int emblem) { return shelf.lstItem_Equip[static_cast<std::size_t>(emblem - 1)].get(); };
  auto buy = [&](int emblem) {
    shelf.idItemEquip = emblem;
    slot(1)->child(EmblemSlotChild::kLock)->setActive(true);
    shelf.btn_Buy->setActive(true);
    shelf.btn_Upgrade->setActive(false);
    shop()->OnClickBuyEquip();
    EXPECT_FALSE(slot(1)->child(EmblemSlotChild::kLock)->activeSelf()) << emblem << ": the marks are refreshed";
  };
  buy(2);  // 20000 gold
  EXPECT_EQ(menu()->gold, 5000);
  EXPECT_EQ(saved().getInt("keygold"), 5000);
  EXPECT_EQ(saved().getString("equipUnlock2"), "True");
  EXPECT_FALSE(shelf.btn_Buy->activeSelf());
  EXPECT_TRUE(shelf.btn_Upgrade->activeSelf());
  EXPECT_FALSE(slot(2)->child(EmblemSlotChild::kLock)->activeSelf());
  EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
  const std::string success = messageText();
  EXPECT_NE(success, "Not Enough Gold !!!");
  EXPECT_NE(success, "");
  buy(3);  // 30000: refused
  EXPECT_EQ(messageText(), "Not Enough Gold !!!");
  EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false})) << "no go-to-shop button";
  EXPECT_EQ(shop()->checkShop, 0);
  EXPECT_TRUE(shelf.btn_Buy->activeSelf()) << "a refusal shows no purchase";
  // The failure's text must not stay for the next success.
  menu()->AddGold(40000);
  buy(3);
  EXPECT_EQ(messageText(), success);
  EXPECT_EQ(saved().getString("equipUnlock3"), "True");
  // An owned emblem is not sold again; emblem 1 is free and owned from the start.
  const std::int32_t before = menu()->gold;
  buy(3);
  buy(1);
  EXPECT_EQ(menu()->gold, before);
}

TEST_F(MenuShop, TheStatUpgradeMultiplierCostStatsAndLevel) {
  pastTutorial(1, 20000, 50);
  untilOpen();
  ShopManager& s = *shop();
  for (int k = 0; k < 7; ++k) s.IncreaseUpgradeTT();
  EXPECT_EQ(s.countOnceUpgrade, 5);
  EXPECT_EQ(text("txt_creaseUpgradeTT"), "5");
  EXPECT_EQ(text("txt_goldUpgradeTT"), "15000");
  for (int k = 0; k < 7; ++k) s.DecreaseUpgradeTT();
  EXPECT_EQ(s.countOnceUpgrade, 1);
  s.IncreaseUpgradeTT();
  s.IncreaseUpgradeTT();  // 3: 9000 gold
  s.iconSelectedTT = 1;   // health, melee and spell
  HUDMenu& m = *menu();
  const std::int32_t health = m.health, mana = m.mana, melee = m.melee, spell = m.spell;
  popup(PopupChild::kStatUpgrade)->setActive(true);
  lines.clear();
  s.IncreaseTTChar();
  EXPECT_EQ(m.gold, 11000);
  EXPECT_EQ(saved().getInt("keygold"), 11000);
  EXPECT_EQ(m.health, health + 3);
  EXPECT_EQ(m.melee, melee + 3);
  EXPECT_EQ(m.spell, spell + 3);
  EXPECT_EQ(m.mana, mana);
  const std::int64_t sum = std::int64_t{m.health} + m.mana + m.armor + m.resist + m.melee + m.spell;
  EXPECT_EQ(saved().getInt("charLevel0"), ShopManager::LevelOf(sum, m.pointDefault));
  EXPECT_EQ(saved().getFloat("charHealth0"), static_cast<float>(m.health));
  EXPECT_FALSE(popup(PopupChild::kStatUpgrade)->activeSelf());
  EXPECT_EQ(messageText(), "Your upgrade was successful!");
  EXPECT_TRUE(logged("Analytics: Upgrade idhero=0 health=" + std::to_string(m.health) +
                     " mana=" + std::to_string(m.mana) + " armor=" + std::to_string(m.armor) +
                     " resist=" + std::to_string(m.resist) + " melee=" + std::to_string(m.melee) +
                     " spell=" + std::to_string(m.spell)));
  EXPECT_EQ(s.countOnceUpgrade, 3) << "a purchase keeps the multiplier";
  // Short of gold: the notice, and nothing spent or raised.
  s.IncreaseTTChar();
  s.IncreaseTTChar();
  EXPECT_EQ(m.gold, 2000);
  EXPECT_TRUE(popup(PopupChild::kNoGold)->activeSelf());
  // During the tutorial the buttons are locked but the purchase still works.
  store.setString("isTut", "true");
  s.DecreaseUpgradeTT();
  EXPECT_EQ(s.countOnceUpgrade, 3);
}

TEST_F(MenuShop, TheTransformationIsPaidInGemsAndSaved) {
  pastTutorial(1, 1000, 460);
  untilOpen();
  menu()->idHero = 2;  // chosen on the hero screen: 450 gems
  store.setInt("idHero", 2);
  comp<HUDSelectHero>("pn_selectHero")->SttHero = 2;  // and the one its showcase offers
  lines.clear();
  shop()->OnClickBuyTranform();
  EXPECT_EQ(menu()->KC, 10);
  EXPECT_EQ(saved().getInt("keyKC"), 10);
  EXPECT_EQ(saved().getString("characterTransform2"), "True");
  EXPECT_EQ(saved().getInt("mission5"), 1);
  EXPECT_EQ(messageText(), GlobalData::InforTextShop::inforOK_BuyTranform);
  EXPECT_TRUE(logged("Analytics: Buy Success Heroes 2 Transform"));
  shop()->OnClickBuyTranform();
  EXPECT_EQ(menu()->KC, 10);
  EXPECT_EQ(messageText(), "Not Enough Diamond !!!");
  EXPECT_EQ(shop()->checkShop, 1);
}

TEST_F(MenuShop, TheMessagePopUpsVideoButtonAsksForTheCurrencyOfTheLastRefusal) {
  pastTutorial(1, 0, 0);
  untilOpen();
  struct Case {
    std::int32_t checkShop;
    int reward;
  };
  veld::adNetwork().settings.rewardedSeconds = 0.2f;
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}}) {
    shop()->checkShop = c.checkShop;
    shop()->WatchVideo(2);
    EXPECT_EQ(QV_Interface::Current->RewardId, c.reward) << c.checkShop;
    ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 2));
    frames(2);
  }
}

}  // namespace

namespace {

// The hero page's centre detector: an item that enters grows to 1.4 and its
// pictures fade in within 0.3 s; one that leaves shrinks back and fades out in 0.4 s.
TEST_F(MenuShop, TheCentreDetectorGrowsAndFadesTheItemsPassingIt) {
  pastTutorial(1, 1000, 10);
  untilOpen();
  shop()->OnClickOpenShopHeroes();
  frames(3);
  veld::SceneObject* item = at("pn_BuyHeroes/Row/Hero2");
  ASSERT_TRUE(item);
  auto* detector = comp<ItemheroesBuy>("pn_BuyHeroes/Detector");
  ASSERT_TRUE(detector);
  auto& collider = *item->getComponent<veld::Collider>();
  const auto* picture = comp<veld::Image>("pn_BuyHeroes/Row/Hero2/Picture");
  detector->onTriggerExit(collider);
  runFor(0.25);
  EXPECT_GT(picture->alpha(), 0.01f) << "still fading at 0.25 s";
  runFor(0.2);
  EXPECT_NEAR(picture->alpha(), 0, 1e-3);
  EXPECT_NEAR(item->localScale().x, 1, 1e-3);
  detector->onTriggerEnter(collider);
  runFor(0.32);
  EXPECT_NEAR(picture->alpha(), 1, 1e-3);
  EXPECT_NEAR(item->localScale().x, 1.4f, 1e-3);
  EXPECT_NEAR(item->localScale().y, 1.4f, 1e-3);
  // Objects without the item tag are left alone.
  veld::SceneObject* other = at("objSpinWheel/Pointer/PointerHit");
  const veld::Vec3 before = other->localScale();
  detector->onTriggerEnter(*other->getComponent<veld::Collider>());
  runFor(0.35);
  EXPECT_EQ(other->localScale().x, before.x);
  detector->OnNextPage();
  runFor(0.35);
  EXPECT_NEAR(detector->object().localScale().x, 1.5f, 1e-3);
}

}  // namespace
