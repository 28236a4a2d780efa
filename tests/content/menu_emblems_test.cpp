// The emblems on a hero's profile: equipping an owned slot, a locked slot's
// price and purchase, the upgrade (the first free, then 10000 gold for +1 to
// all three values, with no cap), the four label formats and
// `CapitalizeFirstLetter`, and the tutorial's hold on the first emblem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/data/item_services.h"
#include "game/menu/hud_select_hero.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

constexpr const char* kProfile = "Canvas/pn_selectHero/pn_HeroProfile/";

struct Emblems : MenuScene {
  // Hero 0's profile with the emblem panel open.
  void openPanel(std::int32_t gold) {
    pastTutorial(1, gold, 0);
    untilOpen();
    ASSERT_TRUE(tap("btnHero"));
    ASSERT_TRUE(runUntil([&] { return shown("listIcon"); }, 1));
    runFor(1.2);
    ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero0"));
    frames(2);
    ASSERT_TRUE(tap(std::string(kProfile) + "pn_Equip"));
    runFor(0.6);
    ASSERT_TRUE(shown("pn_Equip2"));
  }
  HUDSelectHero* select() const { return comp<HUDSelectHero>("pn_selectHero"); }
  void slot(int emblem) { ASSERT_TRUE(tap(std::string(kProfile) + "pn_Equip2/Item" + std::to_string(emblem))); }
  std::string slotLevel(int emblem) const {
    return text("pn_Equip2/Item" + std::to_string(emblem) + "/Level/txtLevel");
  }
  std::vector<std::string> profileLabels() const {
    return {text("txtEmblemStat1"), text("txtEmblemStat2"), text("txtEmblemStat3")};
  }
  std::vector<std::string> popupLabels() const {
    return {text("popup_UpgradeEquip/Content/Stat1"), text("popup_UpgradeEquip/Content/Stat2"),
            text("popup_UpgradeEquip/Content/Stat3")};
  }
  void openUpgrade() { ASSERT_TRUE(tap(std::string(kProfile) + "pn_Equip2/btn_Upgrade")); }
  void confirm() { ASSERT_TRUE(tap("Canvas/pn_Popup/popup_UpgradeEquip/Content/btnCost")); }
  void ok() { ASSERT_TRUE(tap("Canvas/pn_Popup/PopupMessage/btnOK")); }
  std::string cost() const { return text("popup_UpgradeEquip/Content/btnCost/Cost"); }
  struct Record {
    float v1, v2, v3, level;
  };
  static Record record(const veld::PreferenceStore& s, int id) {
    const std::string n = std::to_string(id);
    return {s.getFloat("equipvalue1" + n, -1), s.getFloat("equipvalue2" + n, -1),
            s.getFloat("equipvalu3" + n, -1) /* the stored key is spelt so */, s.getFloat("equiplevel" + n, -1)};
  }
};

TEST(EmblemText, CapitalizeFirstLetter) {
  const struct {
    const char* in;
    const char* out;
  } rows[] = {{"", ""}, {"a", "A"}, {"crit rate", "Crit rate"}, {"Mana", "Mana"}, {"hEALTH", "HEALTH"}, {"5x", "5x"}};
  for (const auto& r : rows) EXPECT_EQ(HUDSelectHero::CapitalizeFirstLetter(r.in), r.out) << r.in;
}

// Emblem 2 (health 5, armor 3, resist 3): the free first upgrade, then paid
// ones of 10000 gold each, the last with exactly the price, then a refusal.
TEST_F(Emblems, TheFirstUpgradeIsFreeAndEachLaterOneCostsTenThousandForOneOnEveryValue) {
  store.setString("equipUnlock2", "True");
  openPanel(20000);
  slot(2);
  ASSERT_EQ(select()->countIconDefault, 1);
  openUpgrade();
  EXPECT_EQ(cost(), "FREE");
  EXPECT_EQ(popupLabels(), (std::vector<std::string>{"Health  5%", "Armor  3%", "Resist  3%"}));
  EXPECT_EQ(text("popup_UpgradeEquip/Content/PlusOne3"), "+ 1%");
  discardSaved();
  confirm();
  EXPECT_EQ(menu()->gold, 20000);
  Record r = record(saved(), 2);
  EXPECT_FLOAT_EQ(r.level, 1);
  EXPECT_FLOAT_EQ(r.v1, 5) << "the free upgrade leaves the values";
  EXPECT_EQ(slotLevel(2), "1");
  EXPECT_FALSE(shown("popup_UpgradeEquip"));
  EXPECT_EQ(text("PopupMessage/txtMessage"), "Your upgrade was successful!");
  EXPECT_TRUE(shown("PopupMessage/btnOK"));
  EXPECT_FALSE(shown("PopupMessage/btnGoShop"));
  ok();

  struct Paid {
    std::int32_t goldAfter;
    float v1, v2, v3, level;
  };
  for (const Paid& p : {Paid{10000, 6, 4, 4, 2}, Paid{0, 7, 5, 5, 3}}) {
    openUpgrade();
    EXPECT_EQ(cost(), "10000");
    discardSaved();
    confirm();
    const std::string name = "to level " + std::to_string(static_cast<int>(p.level));
    EXPECT_EQ(menu()->gold, p.goldAfter) << name;
    const veld::PreferenceStore file = saved();
    r = record(file, 2);
    EXPECT_EQ(file.getInt("keygold", -1), p.goldAfter) << name << ": saved with the values";
    EXPECT_FLOAT_EQ(r.v1, p.v1) << name;
    EXPECT_FLOAT_EQ(r.v2, p.v2) << name;
    EXPECT_FLOAT_EQ(r.v3, p.v3) << name;
    EXPECT_FLOAT_EQ(r.level, p.level) << name;
    EXPECT_EQ(slotLevel(2), std::to_string(static_cast<int>(p.level))) << name;
    EXPECT_EQ(text("txt_Gold"), std::to_string(p.goldAfter)) << name;
    ok();
  }
  EXPECT_EQ(profileLabels(), (std::vector<std::string>{"Health 7%", "Armor 5%", "Resist 5%"}));
  // No gold left: the notice, nothing changed.
  openUpgrade();
  discardSaved();
  confirm();
  EXPECT_TRUE(popup(PopupChild::kNoGold)->activeSelf());
  EXPECT_FALSE(shown("popup_UpgradeEquip"));
  EXPECT_FALSE(saved().hasKey("equiplevel2"));
  EXPECT_FLOAT_EQ(ItemServices().getItemEquipById(2).level, 3);
}

TEST_F(Emblems, ThereIsNoTopLevelAndAnEmblemWithoutAThirdStatGainsOnItsThirdValueToo) {
  store.setString("equipUnlock3", "True");
  store.setFloat("equiplevel3", 250);
  openPanel(10000);
  slot(3);
  openUpgrade();
  EXPECT_EQ(text("popup_UpgradeEquip/Content/PlusOne3"), "");
  EXPECT_EQ(popupLabels()[2], "");
  confirm();
  const Record r = record(saved(), 3);
  EXPECT_FLOAT_EQ(r.level, 251);
  EXPECT_FLOAT_EQ(r.v1, 9);
  EXPECT_FLOAT_EQ(r.v3, 1);
  EXPECT_EQ(slotLevel(3), "251");
}

// Emblem 3 (mana 8, armor 5, no third stat) in each writer's format.
TEST_F(Emblems, EachWriterUsesItsOwnLabelFormat) {
  store.setString("equipUnlock3", "True");
  openPanel(0);
  slot(3);  // the slot click: two blanks, one for the second, " %"
  EXPECT_EQ(profileLabels(), (std::vector<std::string>{"mana  8 %", "armor 5 %", ""}));
  openUpgrade();  // the pop-up: capitalised, two blanks, "%"
  EXPECT_EQ(popupLabels(), (std::vector<std::string>{"Mana  8%", "Armor  5%", ""}));
  ASSERT_TRUE(tap("Canvas/pn_Popup/popup_UpgradeEquip/Content/btnNoEquip"));  // its close: one blank, "%"
  EXPECT_FALSE(shown("popup_UpgradeEquip"));
  EXPECT_EQ(profileLabels(), (std::vector<std::string>{"mana 8%", "armor 5%", ""}));
  ASSERT_TRUE(tap(std::string(kProfile) + "pn_Equip2/btn_Close"));  // the profile: capitalised, one blank, "%"
  EXPECT_EQ(profileLabels(), (std::vector<std::string>{"Mana 8%", "Armor 5%", ""}));
  EXPECT_FALSE(shown("pn_Equip2"));
}

TEST_F(Emblems, AnOwnedSlotIsEquippedAndSavedAndALockedOneShowsItsPriceAndSells) {
  store.setString("equipUnlock2", "True");
  openPanel(65000);
  discardSaved();
  slot(2);
  EXPECT_EQ(saved().getInt("iditem", -1), 1) << "equipped and saved at once";
  EXPECT_EQ(select()->idEquipSelected, 1);
  veld::SceneObject* two = select()->lstItem_Equip[1].get();
  EXPECT_TRUE(two->child(EmblemSlotChild::kEquipped)->activeSelf());
  EXPECT_TRUE(two->child(EmblemSlotChild::kHighlight)->activeSelf());
  veld::SceneObject* one = select()->lstItem_Equip[0].get();
  EXPECT_TRUE(one->child(EmblemSlotChild::kOwned)->activeSelf());
  EXPECT_FALSE(one->child(EmblemSlotChild::kEquipped)->activeSelf());
  EXPECT_TRUE(shown("btn_Upgrade"));
  // Locked slot 4 (emblem 5): its price, the buy button, and the upgrade target kept.
  slot(5);
  EXPECT_EQ(text("txt_Money"), "65000");
  EXPECT_EQ(select()->idItemEquip, 5);
  EXPECT_TRUE(shown("btn_Buy"));
  EXPECT_FALSE(shown("btn_Upgrade"));
  EXPECT_EQ(select()->countIconDefault, 1);
  discardSaved();
  ASSERT_TRUE(tap(std::string(kProfile) + "pn_Equip2/btn_Buy"));
  const veld::PreferenceStore file = saved();
  EXPECT_EQ(file.getString("equipUnlock5"), "True");
  EXPECT_EQ(file.getInt("keygold", -1), 0) << "the emblem and the balance in one save";
  EXPECT_FALSE(shown("btn_Buy"));
  EXPECT_TRUE(shown("btn_Upgrade"));
  EXPECT_FALSE(select()->lstItem_Equip[4]->child(EmblemSlotChild::kLock)->activeSelf());
}

// A locked slot still shows its buy side, for the first emblem: no price
// written, and its purchase sells nothing (the first emblem is owned).
TEST_F(Emblems, DuringTheTutorialEverySlotActsOnTheFirstEmblem) {
  store.setString("equipUnlock5", "True");
  openPanel(900000);
  store.setString("isTut", "true");
  slot(5);  // owned: equips the first emblem
  EXPECT_EQ(select()->idItemEquip, 1);
  EXPECT_EQ(store.getInt("iditem", -1), 0);
  EXPECT_TRUE(select()->lstItem_Equip[0]->child(EmblemSlotChild::kHighlight)->activeSelf());
  EXPECT_FALSE(select()->lstItem_Equip[4]->child(EmblemSlotChild::kHighlight)->activeSelf());
  EXPECT_TRUE(shown("btn_Upgrade"));
  slot(6);  // locked
  EXPECT_EQ(select()->idItemEquip, 1);
  EXPECT_TRUE(shown("btn_Buy"));
  EXPECT_EQ(text("txt_Money"), "");
  ASSERT_TRUE(tap(std::string(kProfile) + "pn_Equip2/btn_Buy"));
  EXPECT_EQ(menu()->gold, 900000);
  EXPECT_NE(store.getString("equipUnlock6"), "True");
}

}  // namespace
