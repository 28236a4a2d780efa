// Buying on the hero screen: a hero by the currency rule (above 5000 gold,
// else gems), the shortfall message, the owned flag saved with the balance;
// the stat-group icons and their pop-up, the stat upgrade with the stats
// saved with the balance and none without a group; the transformation of
// the hero on the showcase at its own price; the jump to the showcase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/tables/texts.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/shop_manager.h"
#include "game/menu/tt_item_upgrade.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// Each test sets a balance through openHeroes(), picks the hero or stat group, and buys.
// discardSaved() is called just before many of the purchases, so that saved() afterwards holds
// only what the purchase itself wrote; the live menu, the labels and that file are then compared.
struct HeroPurchase : MenuScene {
  // The balance goes into the store before the menu opens. The last wait lets the ring come to
  // rest and centre its first hero. A failed ASSERT in here leaves only this helper, not the
  // calling test.
  void openHeroes(std::int32_t gold, std::int32_t gems) {
    pastTutorial(1, gold, gems);
    untilOpen();
    ASSERT_TRUE(tap("btnHero"));
    ASSERT_TRUE(runUntil([&] { return shown("listIcon"); }, 1));
    runFor(1.2);
  }
  HUDSelectHero* select() const { return comp<HUDSelectHero>("pn_selectHero"); }
  ShopManager* shop() const { return comp<ShopManager>("HUD"); }
  // What a start after the program was killed now reads: the saved file.
  veld::PreferenceStore atKill() const { return saved(); }
  // stats() fills this by position, so the order of the fields must match the order of its list.
  struct Stats {
    std::int32_t health, mana, armor, resist, melee, spell;
  };
  // Returns a copy, so a snapshot taken before an upgrade keeps the old values to compare with.
  Stats stats() const {
    const HUDMenu& m = *menu();
    return {m.health, m.mana, m.armor, m.resist, m.melee, m.spell};
  }
  // Ownership is the string "True" under the hero's key; a missing key counts as not owned. Taking
  // the store as a parameter lets the same check run on the live store and on the saved file.
  bool owned(const veld::PreferenceStore& s, int hero) const {
    return s.getString("characterUnlock" + std::to_string(hero)) == "True";
  }
  // Works only for an owned hero, since a locked grid item shows the shop message instead of the
  // profile.
  void profile(int hero) {
    ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero" + std::to_string(hero)));
    frames(2);
    ASSERT_TRUE(shown("pn_HeroProfile"));
  }
};

// ---- heroes ----

TEST_F(HeroPurchase, HeroesAboveFiveThousandAreBoughtWithGoldTheOthersWithGemsAndSavedWithTheBalance) {
  struct Row {
    int hero;
    std::int32_t gold, gems;  // the balance, exactly the price in the currency
    std::int32_t goldAfter, gemsAfter;
  };
  // Holding exactly the price must be enough to buy. The other currency, 7 gems for hero 3 and 12
  // gold for hero 9, has to come through untouched.
  const Row rows[] = {
      {3, 300000, 7, 0, 7},  // 300000: gold
      {1, 100000, 0, 0, 0},  // 100000: gold
      {9, 12, 5000, 12, 0},  // exactly 5000: gems
      {8, 0, 1000, 0, 0},    // 1000: gems
  };
  for (const Row& r : rows) {
    fresh();
    openHeroes(r.gold, r.gems);
    // BuyHeroes() sells the hero in this field. On screen it is filled when a locked hero reaches
    // the middle of the ring; setting it directly spares the turning.
    select()->sttHeroNotUnlock = r.hero;
    discardSaved();
    // Drops the log lines of opening the screen, so logged() can match only what this purchase
    // reports.
    lines.clear();
    select()->BuyHeroes();
    const std::string name = "hero " + std::to_string(r.hero);
    EXPECT_EQ(menu()->gold, r.goldAfter) << name;
    EXPECT_EQ(menu()->KC, r.gemsAfter) << name;
    EXPECT_EQ(text("txt_Gold"), std::to_string(r.goldAfter)) << name;
    EXPECT_EQ(text("txt_Kc"), std::to_string(r.gemsAfter)) << name;
    // Killed right after: the saved file holds the hero and the balance together.
    const veld::PreferenceStore file = atKill();
    EXPECT_TRUE(owned(file, r.hero)) << name;
    // The default of -1 matters because several rows end at 0: a missing key must not pass for an
    // emptied balance.
    EXPECT_EQ(file.getInt("keygold", -1), r.goldAfter) << name;
    EXPECT_EQ(file.getInt("keyKC", -1), r.gemsAfter) << name;
    EXPECT_TRUE(logged("Analytics: Buy Hero " + std::to_string(r.hero) + "Success")) << name;
    // The bought hero becomes the showcased one, which a locked hero never does.
    EXPECT_EQ(select()->SttHero, r.hero) << name;
    EXPECT_FALSE(shown("PopupMessage")) << name;
    EXPECT_FALSE(this->at("pn_selectHero")->child(HeroScreenChild::kPricePanel)->activeSelf()) << name;
    EXPECT_TRUE(shown("popup_buyTransform")) << name << ": the new hero's transformation is offered";
    // The ring icon has to change at once, without the screen being opened again: lock and
    // not-bought marks off, bought and selected marks on.
    veld::SceneObject* icon = this->at("listIcon/#" + std::to_string(r.hero));
    EXPECT_FALSE(icon->child(RingIconChild::kLock)->activeSelf()) << name;
    EXPECT_FALSE(icon->child(RingIconChild::kNotBought)->activeSelf()) << name;
    EXPECT_TRUE(icon->child(RingIconChild::kBought)->activeSelf()) << name;
    EXPECT_TRUE(icon->child(RingIconChild::kSelected)->activeSelf()) << name;
    // The big picture switches from the locked image to the hero's own idle sprite.
    EXPECT_EQ(comp<veld::SpriteRenderer>("listHero")->sprite(), menu()->listSprIdle[static_cast<std::size_t>(r.hero)])
        << name;
    EXPECT_EQ(store.getInt("idHero"), 0) << name << ": buying does not choose";
  }
}

TEST_F(HeroPurchase, OneShortOfThePriceShowsTheShortfallAndTakesNothing) {
  struct Row {
    int hero;
    std::int32_t gold, gems;
    const char* message;
    int checkShop;
  };
  // Hero 9 costs 5000 gems and hero 3 costs 300000 gold, so each balance is one short. The other
  // currency is plentiful, which shows that it is not used in place of the missing one.
  const Row rows[] = {{9, 900000, 4999, "Not Enough Diamond !!!", 1}, {3, 299999, 900000, "Not Enough Gold !!!", 0}};
  for (const Row& r : rows) {
    fresh();
    openHeroes(r.gold, r.gems);
    select()->sttHeroNotUnlock = r.hero;
    discardSaved();
    select()->BuyHeroes();
    EXPECT_EQ(menu()->gold, r.gold);
    EXPECT_EQ(menu()->KC, r.gems);
    // Neither the live store nor the saved file may hold the hero after a refused purchase.
    EXPECT_FALSE(owned(store, r.hero));
    EXPECT_FALSE(saved().hasKey("characterUnlock" + std::to_string(r.hero)));
    EXPECT_EQ(text("PopupMessage/txtMessage"), r.message);
    EXPECT_FALSE(shown("PopupMessage/btnOK"));
    EXPECT_TRUE(shown("PopupMessage/btnGoShop"));
    EXPECT_TRUE(shown("PopupMessage/btnWatchVideo"));
    EXPECT_TRUE(shown("PopupMessage/btnCloseMessage"));
    // The shortfall leaves its currency in checkShop: 1 for gems, 0 for gold.
    EXPECT_EQ(shop()->checkShop, r.checkShop);
  }
}

TEST_F(HeroPurchase, TheFreeHeroOrAnOwnedOneIsNotSoldAndOnlyTheLabelsAreRewritten) {
  // Hero 0 is free, hero 4 is made owned below, and -1 and 10 lie just outside the ids 0 to 9. The
  // balance would cover any price, so only the hero's id can stop the sale.
  for (const int hero : {0, 4, -1, 10}) {
    fresh();
    store.setString("characterUnlock4", "True");
    openHeroes(900000, 9000);
    select()->sttHeroNotUnlock = hero;
    menu()->gold = 123;  // a label out of step shows the live balance again
    select()->BuyHeroes();
    EXPECT_EQ(menu()->gold, 123) << hero;
    EXPECT_EQ(menu()->KC, 9000) << hero;
    EXPECT_EQ(text("txt_Gold"), "123") << hero;
  }
}

TEST_F(HeroPurchase, ThePricePanelsBuyButtonBuysTheCentredHero) {
  // Hero 9 costs 5000 gems, so 6000 leaves 1000.
  openHeroes(0, 6000);
  select()->MoveForwardItem();  // hero 9 to the middle
  ASSERT_TRUE(runUntil([&] { return !select()->RingTurning(); }, 2));
  // The price panel opens only after the ring has come to rest and the hero is centred, so the
  // button cannot be tapped right after the turn.
  runFor(0.5);
  ASSERT_TRUE(shown("popup_Unlock"));
  ASSERT_TRUE(tap("Canvas/pn_selectHero/popup_Unlock/btnBuyHero"));
  EXPECT_EQ(menu()->KC, 1000);
  EXPECT_TRUE(owned(saved(), 9));
}

// The grid kept its lock until the screen was opened again, and its locked
// item sent to the shop, which sold the hero again.
TEST_F(HeroPurchase, ABoughtHeroOpensItsProfileFromTheGridAtOnce) {
  openHeroes(0, 6000);
  select()->sttHeroNotUnlock = 9;
  select()->BuyHeroes();
  ASSERT_TRUE(owned(saved(), 9));
  // The profile must open without the hero screen being reopened in between; the purchase itself
  // has to bring the grid item up to date.
  profile(9);
  EXPECT_FALSE(shown("shop_manager"));
  EXPECT_EQ(text("txt_NameHeroes"), text("gridHeroes/Hero9/Name"));
  // Still 6000 - 5000: opening the profile charged nothing.
  EXPECT_EQ(menu()->KC, 1000);
}

// After a restart the ring shows a bought hero as owned: no price, no
// second sale.
TEST_F(HeroPurchase, AHeroBoughtBeforeIsNotOfferedAgainAfterARestart) {
  openHeroes(0, 6000);
  select()->sttHeroNotUnlock = 9;
  select()->BuyHeroes();
  // The copy has to be taken before the store is emptied below.
  const veld::PreferenceStore file = atKill();
  // The menu scene is left first, then the store is refilled from the file alone, so nothing the
  // old menu held in memory can make the hero look owned.
  ASSERT_TRUE(rt.loadScene("Empty"));
  store.deleteAll();
  store.fromJson(file.toJson());
  // openHeroes() is not used for the second opening because it would set the balance again and
  // hide a second charge.
  untilOpen();
  ASSERT_TRUE(tap("btnHero"));
  runFor(1.2);
  select()->MoveForwardItem();
  ASSERT_TRUE(runUntil([&] { return !select()->RingTurning(); }, 2));
  runFor(0.5);
  EXPECT_FALSE(at("listIcon/#9")->child(RingIconChild::kLock)->activeSelf());
  EXPECT_FALSE(shown("popup_Unlock"));
  // SttHero follows only owned heroes into the middle, so 9 here means the ring took the hero for
  // owned.
  EXPECT_EQ(select()->SttHero, 9);
  EXPECT_EQ(menu()->KC, 1000);
}

// ---- stat upgrades ----

TEST_F(HeroPurchase, AStatGroupIconOpensThePopUpForItsGroupAndNoResetsIt) {
  openHeroes(100000, 0);
  profile(0);
  // The tutorial hint is switched on and the No button disabled first, so the test can see the
  // icon's tap put both right.
  at("tut_incPower")->setActive(true);
  veld::SceneObject* stat = popup(PopupChild::kStatUpgrade);
  stat->child(StatUpgradeChild::kNo)->getComponent<veld::Button>()->setInteractable(false);
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroProfile/btnUpgradeGuard"));
  EXPECT_TRUE(stat->activeSelf());
  EXPECT_TRUE(stat->child(StatUpgradeChild::kNo)->getComponent<veld::Button>()->interactableSelf());
  // Groups count from 1 and the sprite list from 0, so group 2 shows sprite 1.
  EXPECT_EQ(stat->child(StatUpgradeChild::kGroupImage)->getComponent<veld::Image>()->sprite, shop()->lstSprTT[1]);
  EXPECT_EQ(text("popup_UpgradeTT/Text"), InforCharacter::InforIncreaseTT::ArmorAll);
  EXPECT_EQ(shop()->iconSelectedTT, 2);
  EXPECT_FALSE(shown("tut_incPower"));
  // The multiplier starts at 1 and each step costs 3000 gold: two increases make it 3 and the
  // price 9000. Closing with No brings back 1 and 3000.
  shop()->IncreaseUpgradeTT();
  shop()->IncreaseUpgradeTT();
  EXPECT_EQ(text("txt_creaseUpgradeTT"), "3");
  EXPECT_EQ(text("txt_goldUpgradeTT"), "9000");
  ASSERT_TRUE(tap("Canvas/pn_Popup/popup_UpgradeTT/btnNoTT"));
  EXPECT_FALSE(stat->activeSelf());
  EXPECT_EQ(shop()->countOnceUpgrade, 1);
  EXPECT_EQ(text("txt_creaseUpgradeTT"), "1");
  EXPECT_EQ(text("txt_goldUpgradeTT"), "3000");
  // A group without a description leaves the text as it was.
  comp<TTItemUpgrade>("btnUpgradePower")->OnClickIcon(1);
  EXPECT_EQ(text("popup_UpgradeTT/Text"), InforCharacter::InforIncreaseTT::Dame);
  // Group 5 has no text of its own, so the text of group 1 stays, yet the selection itself still
  // moves to 5.
  comp<TTItemUpgrade>("btnUpgradePower")->OnClickIcon(5);
  EXPECT_EQ(text("popup_UpgradeTT/Text"), InforCharacter::InforIncreaseTT::Dame);
  EXPECT_EQ(shop()->iconSelectedTT, 5);
}

TEST_F(HeroPurchase, AStatUpgradeRaisesItsGroupAndSavesTheStatsWithTheBalance) {
  // 10000 gold less two steps of 3000 leaves the 4000 checked below.
  openHeroes(10000, 0);
  profile(0);
  const Stats before = stats();
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroProfile/btnUpgradePower"));
  shop()->IncreaseUpgradeTT();  // twice the step: 6000 gold, +2
  discardSaved();
  lines.clear();
  ASSERT_TRUE(tap("Canvas/pn_Popup/popup_UpgradeTT/btnUpgrade"));
  EXPECT_EQ(menu()->gold, 4000);
  // The first group raises health, melee and spell together, each by the multiplier; mana stands
  // for the stats outside the group.
  EXPECT_EQ(menu()->health, before.health + 2);
  EXPECT_EQ(menu()->melee, before.melee + 2);
  EXPECT_EQ(menu()->spell, before.spell + 2);
  EXPECT_EQ(menu()->mana, before.mana);
  const veld::PreferenceStore file = atKill();
  EXPECT_EQ(file.getInt("keygold", -1), 4000);
  // The menu keeps the stats as integers but the store keeps them as floats, hence the cast and
  // the float comparison.
  EXPECT_FLOAT_EQ(file.getFloat("charHealth0", -1), static_cast<float>(before.health + 2))
      << "the stats went into the same save";
  EXPECT_FLOAT_EQ(file.getFloat("charMelee0", -1), static_cast<float>(before.melee + 2));
  const int sum = menu()->health + menu()->mana + menu()->armor + menu()->resist + menu()->melee + menu()->spell;
  // One level per ten points above pointDefault, by integer division, with 0 saved as 1: 25 points
  // above give level 2, 4 points give 0 and are saved as level 1.
  const int level = (sum - menu()->pointDefault) / 10;
  EXPECT_EQ(file.getInt("charLevel0", -1), level == 0 ? 1 : level);
  EXPECT_EQ(text("txtHealth"), std::to_string(before.health + 2));
  EXPECT_FALSE(shown("popup_UpgradeTT"));
  EXPECT_EQ(text("PopupMessage/txtMessage"), "Your upgrade was successful!");
  EXPECT_TRUE(shown("PopupMessage/btnOK"));
  EXPECT_TRUE(logged("Analytics: Upgrade idhero=0 health=" + std::to_string(before.health + 2) +
                     " mana=" + std::to_string(before.mana) + " armor=" + std::to_string(before.armor) +
                     " resist=" + std::to_string(before.resist) + " melee=" + std::to_string(before.melee + 2) +
                     " spell=" + std::to_string(before.spell + 2)));
  // Unlike No, which puts the multiplier back to 1, a completed upgrade leaves it at 2.
  EXPECT_EQ(shop()->countOnceUpgrade, 2) << "a purchase keeps the multiplier";
}

// With no stat group chosen the upgrade charged and said it succeeded.
TEST_F(HeroPurchase, AStatUpgradeWithNoStatGroupChosenIsRefused) {
  // 0 stands for no choice; 7 and -2 are values outside the groups. All three must be refused
  // before any gold is taken.
  for (const int group : {0, 7, -2}) {
    fresh();
    openHeroes(10000, 0);
    profile(0);
    const Stats before = stats();
    // Set directly, since the profile's icons would choose a real group.
    shop()->iconSelectedTT = group;
    discardSaved();
    shop()->IncreaseTTChar();
    EXPECT_EQ(menu()->gold, 10000) << group;
    EXPECT_FALSE(saved().hasKey("keygold")) << group << ": nothing saved";
    EXPECT_EQ(menu()->health, before.health) << group;
    EXPECT_FALSE(shown("PopupMessage")) << group << ": no success reported";
  }
}

TEST_F(HeroPurchase, AStatUpgradeShortOfGoldShowsTheNoticeAndChangesNothing) {
  // One gold short of a single step, which costs 3000.
  openHeroes(2999, 0);
  profile(0);
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroProfile/btnUpgradePower"));
  ASSERT_TRUE(tap("Canvas/pn_Popup/popup_UpgradeTT/btnUpgrade"));
  EXPECT_EQ(menu()->gold, 2999);
  EXPECT_FALSE(shown("popup_UpgradeTT"));
  // This shortfall has its own pop-up; it does not go through the general message box used when a
  // hero is too dear.
  EXPECT_TRUE(popup(PopupChild::kNoGold)->activeSelf());
}

// ---- the transformation ----

// The purchase charged the price of `HUDMenu.idHero` and unlocked the
// stored "idHero", while the showcase offered another hero.
TEST_F(HeroPurchase, TheTransformationBoughtIsTheShowcasedHerosAtItsOwnPrice) {
  struct Row {
    const char* from;
    int checkShowTransform;
    int showcased;
    std::int32_t price;
  };
  // The two heroes have different prices, so a charge for the wrong one shows in the balance: 1000
  // - 550 = 450 for hero 4 and 1000 - 650 = 350 for hero 6.
  const Row rows[] = {{"the hero screen", 0, 4, 550}, {"the shop", 1, 6, 650}};
  for (const Row& r : rows) {
    fresh();
    store.setString("characterUnlock4", "True");
    store.setString("characterUnlock6", "True");
    openHeroes(0, 1000);
    // The store alone is not enough: CheckVariableHeroes() brings the choice into the menu's
    // idHero, so both places name hero 2 while another hero is on offer.
    store.setInt("idHero", 2);  // the chosen hero is another
    menu()->CheckVariableHeroes();
    ASSERT_EQ(menu()->idHero, 2);
    menu()->checkShowTransform = r.checkShowTransform;
    // checkShowTransform decides where the purchase finds its hero: 1 reads the shop's
    // sttHeroShop, 0 the hero screen's SttHero.
    if (r.checkShowTransform == 1)
      menu()->sttHeroShop = r.showcased;
    else
      select()->SttHero = r.showcased;
    discardSaved();
    lines.clear();
    shop()->OnClickBuyTranform();
    EXPECT_EQ(menu()->KC, 1000 - r.price) << r.from;
    const veld::PreferenceStore file = atKill();
    EXPECT_EQ(file.getString("characterTransform" + std::to_string(r.showcased)), "True") << r.from;
    EXPECT_NE(file.getString("characterTransform2"), "True") << r.from << ": not the chosen hero's";
    EXPECT_EQ(file.getInt("keyKC", -1), 1000 - r.price) << r.from << ": saved with the balance";
    EXPECT_EQ(text("PopupMessage/txtMessage"), "Congratulations!\n Unlocked this transform successfully.") << r.from;
    EXPECT_TRUE(logged("Analytics: Buy Success Heroes " + std::to_string(r.showcased) + " Transform")) << r.from;
    // A bought transformation also counts towards this mission, and the count is in the same save.
    EXPECT_EQ(file.getInt("mission5", -1), 1) << r.from;
  }
}

TEST_F(HeroPurchase, TheOfferOfTheHeroScreenOpensTheShowcaseOnItsHeroAndItsEffectsASecondLater) {
  store.setString("characterUnlock4", "True");
  openHeroes(0, 0);
  select()->SttHero = 4;
  select()->OnClickBuyTransform();
  EXPECT_FALSE(shown("pn_selectHero"));
  EXPECT_FALSE(shown("selectHero_Manager"));
  EXPECT_TRUE(shown("shop_manager"));
  // The showcase's child index is the hero's id, so #4 is hero 4.
  EXPECT_TRUE(shown("shop_manager/#3/#4"));
  EXPECT_TRUE(popup(PopupChild::kShowcase)->activeSelf());
  EXPECT_EQ(menu()->checkShowTransform, 0);
  // The effects are still off at 0.9 s and on by 1.1 s, which brackets the one-second delay.
  runFor(0.9);
  EXPECT_FALSE(shown("shop_manager/#0"));
  runFor(0.2);
  EXPECT_TRUE(shown("shop_manager/#0"));
  EXPECT_TRUE(shown("shop_manager/#1"));
  // Short of gems: the offer's purchase says so and sends to the gem page.
  ASSERT_TRUE(tap("Canvas/pn_Popup/pn_ShowHang/btnTransformPreview"));
  ASSERT_TRUE(tap("Canvas/pn_Popup/pn_ShowHang/Offer/btnBuyTransformOffer"));
  // The balance was opened with no gems, so the offer's purchase must fail and leave the
  // transformation locked.
  EXPECT_EQ(text("PopupMessage/txtMessage"), "Not Enough Diamond !!!");
  EXPECT_EQ(shop()->checkShop, 1);
  EXPECT_NE(store.getString("characterTransform4"), "True");
}

}  // namespace
