/*
 * Drives the emblem service, which joins table rows with stored ownership, values and level.
 * Reading an item seeds its keys, savers overwrite them, and the owned list reads without writing.
 * The price list is fixed in code and is present even in a record that has no row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data_test_support.h"
#include "game/core/data/item_services.h"

namespace {

using datatest::Datagame;
using datatest::EquipRow;

// Position is the price index, so the last entry, 155000, is the one a record holds as prItem7.
const std::vector<std::int32_t> kPrices{0, 20000, 30000, 45000, 65000, 90000, 120000, 155000};

class ItemServicesTest : public datatest::DataTest {
 protected:
  // Row 1 is owned, row 3 is plain, row 4 carries fractions and row 7 has an empty third label
  // with value 0.
  void SetUp() override {
    DataTest::SetUp();
    WriteAsset("datagame", Datagame({}, {},
                                    {EquipRow("1", {{"unlock", "\"True\""}}), EquipRow("3"),
                                     EquipRow("4", {{"value1", "2.5"}, {"value2", "2.5"}, {"level", "\"1.5\""}}),
                                     EquipRow("7", {{"tt3", "\"\""}, {"value3", "0"}})}));
  }
  std::unique_ptr<ItemEquipServicesLocal> local = std::make_unique<ItemServices>();
  ItemServices services;
};

TEST_F(ItemServicesTest, IdWithoutRowKeepsOnlyThePrices) {
  const ItemEquip item = local->getItemEquipById(0);
  std::vector<std::int32_t> prices;
  item.AddPrItem(prices);
  EXPECT_EQ(prices, kPrices);
  EXPECT_FALSE(item.unlock);
  EXPECT_EQ(item.value1, 0.0f);
  EXPECT_EQ(item.level, 0.0f);
  EXPECT_EQ(item.name, "");
  EXPECT_EQ(item.tt1, "");
  services.SaveUnlockItem(0, true);
  services.SaveVariablesIem(0, 1, 2, 3, 4);
  EXPECT_EQ(store.size(), 0u);
}

TEST_F(ItemServicesTest, FirstReadSeedsKeysUnderTheirExactNames) {
  const ItemEquip item = local->getItemEquipById(7);
  EXPECT_EQ(item.id, 7);
  EXPECT_EQ(item.name, "Emblem7");
  EXPECT_EQ(item.tt1, "mana");
  EXPECT_EQ(item.tt3, "");
  // Keys end in the item id, so equipvalue17 is value 1 of item 7. The third value's key lacks an
  // e, and saved data depends on that exact spelling: changing it would orphan stored values.
  for (const char* key : {"equipUnlock7", "equipvalue17", "equipvalue27", "equipvalu37", "equiplevel7"}) {
    EXPECT_TRUE(store.hasKey(key)) << key;
  }
  EXPECT_FALSE(store.hasKey("equipvalue37"));
  EXPECT_TRUE(local->getItemEquipById(1).unlock);
  EXPECT_EQ(store.getString("equipUnlock1"), "True");
  EXPECT_TRUE(local->getItemEquipById(1).unlock);
}

TEST_F(ItemServicesTest, SavedOwnershipAndValuesWinOverTheTable) {
  services.SaveUnlockItem(3, true);
  EXPECT_EQ(local->getIDItemByUnlock(), (std::vector<std::int64_t>{1, 3}));
  EXPECT_TRUE(local->getItemEquipById(3).unlock);

  // The arguments are the three values and then the level; the zero for value 3 must be stored as
  // a real value, not taken as missing.
  services.SaveVariablesIem(3, 6, 4, 0, 1);
  const ItemEquip item = local->getItemEquipById(3);
  EXPECT_FLOAT_EQ(item.value1, 6.0f);
  EXPECT_FLOAT_EQ(item.value2, 4.0f);
  EXPECT_FLOAT_EQ(item.value3, 0.0f);
  EXPECT_FLOAT_EQ(item.level, 1.0f);
  EXPECT_EQ(item.tt2, "melee");
  EXPECT_TRUE(item.unlock);  // the value saver did not disturb the saved flag
}

TEST_F(ItemServicesTest, OwnedListWritesNothing) {
  EXPECT_EQ(local->getIDItemByUnlock(), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(store.size(), 0u);
}

TEST_F(ItemServicesTest, FractionsReadAsFloatOnlyInTheFirstValue) {
  // The first read keeps 2.5 in value 1 but gives 0 for value 2 and for the level text 1.5. The
  // store receives the fractions all the same, so the second read returns them.
  ItemEquip item = local->getItemEquipById(4);
  EXPECT_FLOAT_EQ(item.value1, 2.5f);
  EXPECT_FLOAT_EQ(item.value2, 0.0f);
  EXPECT_FLOAT_EQ(item.level, 0.0f);
  EXPECT_FLOAT_EQ(store.getFloat("equipvalue24"), 2.5f);
  EXPECT_FLOAT_EQ(store.getFloat("equiplevel4"), 1.5f);
  item = local->getItemEquipById(4);
  EXPECT_FLOAT_EQ(item.value1, 2.5f);
  EXPECT_FLOAT_EQ(item.value2, 2.5f);
  EXPECT_FLOAT_EQ(item.level, 1.5f);
}

TEST_F(ItemServicesTest, PriceListIsNewOnEveryCall) {
  auto prices = local->SetPriceItems();
  EXPECT_EQ(prices, kPrices);
  // Changes the returned copy; if the service shared one list, the next call would show 1 in place
  // of 155000.
  prices[7] = 1;
  EXPECT_EQ(local->SetPriceItems(), kPrices);

  const ItemEquip made = services.setPropretyItem(true, 5, 6, 7);
  EXPECT_TRUE(made.unlock);
  EXPECT_FLOAT_EQ(made.value3, 7.0f);
  EXPECT_EQ(made.prItem7, 155000);
  EXPECT_EQ(store.size(), 0u);
}

}  // namespace
