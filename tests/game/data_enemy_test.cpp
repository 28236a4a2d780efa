/*
 * Drives the opponent service over one fixed table and a store that holds two flags per opponent,
 * unlocked and fought. Reading a record seeds both flags, while listing the open opponents seeds
 * only the unlock flag of each row. Stored flags then win over the table, and the tuning texts are
 * handed on unparsed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_test_support.h"
#include "engine/log/log.h"
#include "game/core/data/enemy_services.h"

namespace {

using datatest::Datagame;
using datatest::EnemyRow;

class EnemyServicesTest : public datatest::DataTest {
 protected:
  // The base set-up runs before the asset is written. The rows cover an unlock flag given as text
  // (1), left at the row helper's default (2) and given as a JSON boolean (6), and gold given both
  // as a number and as text (5).
  void SetUp() override {
    DataTest::SetUp();
    WriteAsset("datagame", Datagame({EnemyRow("1", {{"unlock", "\"True\""}}), EnemyRow("2"),
                                     EnemyRow("5", {{"goldfirst", "4000"}, {"golddefaut", "\"1000\""}}),
                                     EnemyRow("6", {{"unlock", "true"}})},
                                    {}, {}));
  }
  EnemyServices services;
};

TEST_F(EnemyServicesTest, IdWithoutRowGivesEmptyRecordAndWritesNothing) {
  const Enemy e = services.GetEnemyByID(21);
  EXPECT_EQ(e.id, 0);
  EXPECT_FALSE(e.unlock);
  EXPECT_FALSE(e.isFighted);
  EXPECT_EQ(e.rate, "");
  EXPECT_EQ(e.dame, "");
  EXPECT_EQ(e.goldFirst, 0);
  EXPECT_EQ(e.goldDefault, 0);
  services.SaveUnlockEnemy(21, true);
  services.SaveIsFighted(21, true);
  EXPECT_EQ(store.size(), 0u);
}

TEST_F(EnemyServicesTest, RecordCarriesTheTuningTextsUnchanged) {
  veld::log::Capture capture;
  const Enemy e = services.GetEnemyByID(5);
  EXPECT_EQ(e.id, 5);
  EXPECT_EQ(e.rate, "1.5-1.2-1.4-0.5-1.417");
  EXPECT_EQ(e.aigent, "50-70");
  EXPECT_EQ(e.move, "15-30-45-70-40-55-70-85");
  EXPECT_EQ(e.attack, "50-80-90-100");
  EXPECT_EQ(e.dame, "8-10-12-4");
  EXPECT_EQ(e.health, "300");
  EXPECT_EQ(e.goldFirst, 4000);
  EXPECT_EQ(e.goldDefault, 1000);
  EXPECT_EQ(store.getString("enemyUnlock5"), "False");
  EXPECT_EQ(store.getString("enemyisFighted5"), "False");
  EXPECT_TRUE(capture.contains("False"));
}

TEST_F(EnemyServicesTest, FirstListWritesEveryFlagAndReturnsTheOpenOnes) {
  EXPECT_EQ(services.getIDEnemyByUnlock(), (std::vector<std::string>{"1", "6"}));
  for (const char* key : {"enemyUnlock1", "enemyUnlock2", "enemyUnlock5", "enemyUnlock6"}) {
    EXPECT_TRUE(store.hasKey(key)) << key;
  }
  EXPECT_EQ(store.getString("enemyUnlock6"), "True");  // a JSON boolean is stored as its text
  // The list has no use for the fought flag, so it must not seed it.
  EXPECT_FALSE(store.hasKey("enemyisFighted1"));
}

TEST_F(EnemyServicesTest, SavedFlagsWinOverTheTable) {
  services.getIDEnemyByUnlock();
  services.SaveUnlockEnemy(5, true);
  EXPECT_EQ(services.getIDEnemyByUnlock(), (std::vector<std::string>{"1", "5", "6"}));
  EXPECT_TRUE(services.GetEnemyByID(5).unlock);

  services.SaveIsFighted(5, true);
  EXPECT_TRUE(services.GetEnemyByID(5).isFighted);
  EXPECT_EQ(store.getString("enemyisFighted5"), "True");

  // Opponent 1 is open in the table, so this shows that a stored False also wins, not just a
  // stored True.
  services.SaveUnlockEnemy(1, false);
  EXPECT_FALSE(services.GetEnemyByID(1).unlock);
}

TEST_F(EnemyServicesTest, SaverBeforeFirstReadSeedsTheOtherFlag) {
  // No key exists yet, so the saver seeds the unlock flag from the table before storing its own;
  // the later read must keep the saved True.
  services.SaveIsFighted(2, true);
  EXPECT_EQ(store.getString("enemyUnlock2"), "False");
  const Enemy e = services.GetEnemyByID(2);
  EXPECT_TRUE(e.isFighted);
  EXPECT_FALSE(e.unlock);
}

TEST_F(EnemyServicesTest, UnparsableStoredFlagReadsClosed) {
  // The row says True, but a stored text that is no boolean reads as closed and does not fall back
  // to the table.
  store.setString("enemyUnlock1", "open");
  EXPECT_FALSE(services.GetEnemyByID(1).unlock);
  EXPECT_EQ(services.getIDEnemyByUnlock(), (std::vector<std::string>{"6"}));
}

TEST_F(EnemyServicesTest, SetPropertyCharacterReadsNothing) {
  // Builds a record from its arguments alone, so id stays 0 and no key is written.
  const Enemy e = services.setPropertyCharacter(true, "r", "a", "m", "t");
  EXPECT_TRUE(e.unlock);
  EXPECT_EQ(e.rate, "r");
  EXPECT_EQ(e.attack, "t");
  EXPECT_EQ(e.id, 0);
  EXPECT_EQ(store.size(), 0u);
}

}  // namespace
