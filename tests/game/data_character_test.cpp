/*
 * Drives the hero service against a table asset written by each test and a key-value store that
 * outlives a table change. A first read copies a row's stats and flags into the store, and later
 * reads take them from there, while names and damages keep coming from the table. The savers seed
 * missing keys in the same way before writing, whereas the list methods only read. Many tests
 * therefore read the same hero twice, because the first and second read can differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data_test_support.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "game/core/data/character_services.h"

namespace {

using datatest::Datagame;
using datatest::HeroRow;

class CharacterServicesTest : public datatest::DataTest {
 protected:
  // Replaces the whole table but leaves the store alone, so a second call within a test shows
  // which values still follow the table.
  void Heroes(const std::vector<std::string>& rows) { WriteAsset("datagame", Datagame({}, rows, {})); }

  // Callers reach the service through the base's slots.
  std::unique_ptr<CharacterServicesLocal> local = std::make_unique<CharacterServices>();
  CharacterServices services;
};

TEST_F(CharacterServicesTest, IdWithoutRowGivesEmptyRecordAndWritesNothing) {
  Heroes({HeroRow("0"), HeroRow("1")});
  const Character c = local->getCharacterByID(5);
  EXPECT_EQ(c.Name, "");
  EXPECT_EQ(c.id, 0);
  EXPECT_FALSE(c.unlock);
  EXPECT_FALSE(c.unlockTranform);
  EXPECT_EQ(c.Health, 0.0f);
  EXPECT_EQ(c.heathdefault, 0.0f);
  EXPECT_EQ(c.dameSkill1, 0);
  EXPECT_EQ(c.level, 0);
  EXPECT_EQ(store.size(), 0u);

  // The savers look for the row too: with no row for id 5 they must not create keys for a hero
  // that does not exist.
  services.SaveUnlockChar(5, true);
  services.SaveVariablesChar(5, 1, 2, 3, 4, 5, 6, 7);
  EXPECT_EQ(store.size(), 0u);
}

TEST_F(CharacterServicesTest, FirstReadSeedsKeysAndStoredValuesWinAfterwards) {
  Heroes({HeroRow("3", {{"health", "120"}, {"level", "2"}, {"unlock", "\"True\""}})});
  Character c = local->getCharacterByID(3);
  EXPECT_EQ(c.id, 3);
  EXPECT_EQ(c.Name, "Hero3");
  EXPECT_EQ(c.nameSkill2, "Two");
  EXPECT_EQ(c.pointDefault, 600);
  EXPECT_FLOAT_EQ(c.Health, 120.0f);
  EXPECT_FLOAT_EQ(c.heathdefault, 120.0f);
  // Health and mana each get two keys, a current value that the saver changes and a default that
  // stays at its first seed.
  EXPECT_FLOAT_EQ(store.getFloat("charHealth3"), 120.0f);
  EXPECT_FLOAT_EQ(store.getFloat("charhealthDefault3"), 120.0f);
  EXPECT_FLOAT_EQ(store.getFloat("charmanaDefault3"), 100.0f);
  EXPECT_EQ(store.getInt("charLevel3"), 2);
  EXPECT_EQ(store.getString("characterUnlock3"), "True");
  EXPECT_EQ(store.getString("characterTransform3"), "False");
  EXPECT_TRUE(c.unlock);
  EXPECT_EQ(c.dameSkill3, 45);

  // Health and mana come first, resist is the fourth stat and level the last argument. No default
  // is passed, so 150 replaces the current health while the base stays 120.
  services.SaveVariablesChar(3, 150, 110, 12.0f, 9.0f, 16.0f, 13.0f, 3);
  c = local->getCharacterByID(3);
  EXPECT_FLOAT_EQ(c.Health, 150.0f);
  EXPECT_FLOAT_EQ(c.heathdefault, 120.0f);  // base keeps the first read's value
  EXPECT_FLOAT_EQ(c.Mana, 110.0f);
  EXPECT_FLOAT_EQ(c.manadefault, 100.0f);
  EXPECT_FLOAT_EQ(c.Resist, 9.0f);
  EXPECT_EQ(c.level, 3);

  // A changed table no longer reaches this hero's stored stats; the names
  // and damages always come from the table.
  Heroes({HeroRow("3", {{"health", "999"}, {"name", "\"Renamed\""}, {"dameskill3", "70"}})});
  c = local->getCharacterByID(3);
  EXPECT_FLOAT_EQ(c.Health, 150.0f);
  EXPECT_EQ(c.Name, "Renamed");
  EXPECT_EQ(c.dameSkill3, 70);
}

TEST_F(CharacterServicesTest, SaversBeforeTheFirstReadKeepTheBaseValues) {
  Heroes({HeroRow("2", {{"health", "120"}, {"mana", "90"}})});
  // Nothing is stored yet, so the saver has to seed from the row before it writes. If it wrote 150
  // first and seeded the default from that, the base of 120 would be lost.
  services.SaveVariablesChar(2, 150, 95, 10.0f, 8.0f, 15.0f, 12.0f, 2);
  const Character c = local->getCharacterByID(2);
  EXPECT_FLOAT_EQ(c.Health, 150.0f);
  EXPECT_FLOAT_EQ(c.heathdefault, 120.0f);
  EXPECT_FLOAT_EQ(c.Mana, 95.0f);
  EXPECT_FLOAT_EQ(c.manadefault, 90.0f);

  // The same holds for the flag savers: the saved flag is kept, the rest seeded.
  store.deleteAll();
  // The store was just emptied, so the default health key checked next can only come from this
  // saver's own seeding.
  services.SaveUnlockTranform(2, true);
  EXPECT_TRUE(store.hasKey("charhealthDefault2"));
  EXPECT_TRUE(local->getCharacterByID(2).unlockTranform);
  store.deleteAll();
  services.SaveUnlockChar(2, false);
  EXPECT_EQ(store.getString("characterUnlock2"), "False");
  EXPECT_FALSE(local->getCharacterByID(2).unlock);
}

TEST_F(CharacterServicesTest, StoredArmorIsCutTowardZero) {
  Heroes({HeroRow("1")});
  // Each pair is the stored value and the value read back. -2.5 gives -2, which tells cutting
  // apart from rounding down, where the result would be -3.
  const std::pair<float, float> cases[] = {{7.9f, 7.0f}, {-2.5f, -2.0f}, {12.0f, 12.0f}, {0.99f, 0.0f}};
  for (const auto& [stored, read] : cases) {
    // On the first pass this key exists before the hero was ever read, so seeding must skip keys
    // that are already present or 7.9 would be overwritten by the table's armor.
    store.setFloat("charArmor1", stored);
    EXPECT_FLOAT_EQ(local->getCharacterByID(1).Armor, read) << stored;
  }
}

TEST_F(CharacterServicesTest, FractionsInWholeNumberColumnsReadAsTheTablesParsersMakeThem) {
  // Mixes JSON numbers with fractions (resist, melee) and fractions written as text (health,
  // armor), since the record and the store can parse the same cell differently on a first read.
  Heroes({HeroRow("1", {{"resist", "2.5"}, {"melee", "2.5"}, {"health", "\"120.5\""}, {"armor", "\"7.5\""}})});
  Character c = local->getCharacterByID(1);
  EXPECT_FLOAT_EQ(c.Resist, 2.5f);                       // first read parses it as a float...
  EXPECT_FLOAT_EQ(store.getFloat("charResist1"), 0.0f);  // ...but stores the whole-number parse
  EXPECT_FLOAT_EQ(c.Melee, 0.0f);
  EXPECT_FLOAT_EQ(store.getFloat("charMelee1"), 0.0f);
  EXPECT_FLOAT_EQ(c.Health, 0.0f);
  EXPECT_FLOAT_EQ(store.getFloat("charHealth1"), 120.5f);
  EXPECT_FLOAT_EQ(c.Armor, 0.0f);

  // The second read takes the stored values, so the results swap: resist falls from 2.5 to 0 and
  // health rises from 0 to 120.5.
  c = local->getCharacterByID(1);
  EXPECT_FLOAT_EQ(c.Resist, 0.0f);
  EXPECT_FLOAT_EQ(c.Health, 120.5f);
  EXPECT_FLOAT_EQ(c.heathdefault, 120.5f);
}

TEST_F(CharacterServicesTest, WholeNumberTablesReadTheSameTwice) {
  Heroes({HeroRow("4", {{"unlockTranform", "true"}, {"unlock", "\"true\""}})});
  const Character a = local->getCharacterByID(4);
  // Comparing key counts catches a second read that adds keys, which equal records alone would not
  // show.
  const auto keysAfterFirst = store.size();
  const Character b = local->getCharacterByID(4);
  EXPECT_EQ(store.size(), keysAfterFirst);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.unlock, b.unlock);
  EXPECT_EQ(a.unlockTranform, b.unlockTranform);
  EXPECT_TRUE(b.unlockTranform);
  for (auto field : {&Character::Health, &Character::Mana, &Character::Armor, &Character::Resist, &Character::Melee,
                     &Character::Spell, &Character::heathdefault, &Character::manadefault}) {
    EXPECT_EQ(a.*field, b.*field);
  }
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.dameMelee, b.dameMelee);
}

TEST_F(CharacterServicesTest, OwnedFlagFallsBackToOwnedInTheGetterButNotInTheLists) {
  Heroes({HeroRow("0", {{"unlock", "\"True\""}}), HeroRow("1"), HeroRow("2")});
  // This text is no boolean: the getter then answers owned, while the lists put hero 1 among those
  // not owned. TRUE in capitals does parse, so hero 2 counts as owned in both.
  store.setString("characterUnlock1", "maybe");
  store.setString("characterUnlock2", "TRUE");
  EXPECT_TRUE(local->getCharacterByID(1).unlock);
  EXPECT_TRUE(local->getCharacterByID(2).unlock);
  EXPECT_EQ(local->getIDCharacterByUnlock(), (std::vector<std::string>{"0", "2"}));
  EXPECT_EQ(local->getIDCharNotUnlock(), (std::vector<std::int32_t>{1}));
}

TEST_F(CharacterServicesTest, ListsGiveOneEntryPerRowAndWriteNothing) {
  Heroes({HeroRow("0", {{"level", "1"}, {"unlock", "\"True\""}}), HeroRow("1", {{"level", "4"}}),
          HeroRow("2", {{"level", "\"x\""}})});
  // Stored before the count is taken. The expected levels 1, 9, 0 are the table's value for row 0,
  // this 9 over the table's 4 for row 1, and 0 for the text x that is no number.
  store.setInt("charLevel1", 9);
  const auto before = store.size();
  EXPECT_EQ(local->getLevelallCharacter(), (std::vector<std::int32_t>{1, 9, 0}));
  EXPECT_EQ(local->getIDCharacterByUnlock(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(local->getIDCharNotUnlock(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(store.size(), before);
}

TEST_F(CharacterServicesTest, EmptyArrayGivesDefaultsAndEmptyLists) {
  Heroes({});
  EXPECT_EQ(local->getCharacterByID(0).Name, "");
  EXPECT_TRUE(local->getIDCharacterByUnlock().empty());
  EXPECT_TRUE(local->getIDCharNotUnlock().empty());
  EXPECT_TRUE(local->getLevelallCharacter().empty());
  services.SaveUnlockChar(0, true);
  EXPECT_EQ(store.size(), 0u);
}

// The first row seeds health 100. The second finds the key present and reads 100 back, so its 300
// is dropped, yet its name and damage replace those of the first.
TEST_F(CharacterServicesTest, DuplicateRowsSeedFromTheFirstAndEndWithTheLast) {
  Heroes({HeroRow("6", {{"health", "100"}, {"name", "\"First\""}}),
          HeroRow("6", {{"health", "300"}, {"name", "\"Second\""}, {"dameskill1", "77"}})});
  const Character c = local->getCharacterByID(6);
  EXPECT_EQ(c.Name, "Second");
  EXPECT_EQ(c.dameSkill1, 77);
  EXPECT_FLOAT_EQ(c.Health, 100.0f);
  EXPECT_FLOAT_EQ(store.getFloat("charHealth6"), 100.0f);
}

// The text 07 matches id 7 as a number, but the getter and savers build keys ending in 7 while the
// lists build keys ending in 07.
TEST_F(CharacterServicesTest, LeadingZeroIdSplitsGetterKeysFromListKeys) {
  Heroes({HeroRow("\"07\"")});
  services.SaveUnlockChar(7, true);
  EXPECT_EQ(store.getString("characterUnlock7"), "True");
  EXPECT_TRUE(local->getCharacterByID(7).unlock);
  // The lists build keys from the id text as written, so they never see it.
  EXPECT_TRUE(local->getIDCharacterByUnlock().empty());
  // Only the list sees this 5; the getter reads its own level key, which still holds 1.
  store.setInt("charLevel07", 5);
  EXPECT_EQ(local->getLevelallCharacter(), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(local->getCharacterByID(7).level, 1);
}

TEST_F(CharacterServicesTest, OwnedFlagMustBeAJsonStringAtTheFirstRead) {
  Heroes({HeroRow("1", {{"unlock", "true"}})});
  EXPECT_THROW(local->getCharacterByID(1), veld::json::AccessError);
  // The key was written before the failing cast, so the next read succeeds.
  EXPECT_EQ(store.getString("characterUnlock1"), "True");
  EXPECT_TRUE(local->getCharacterByID(1).unlock);
}

TEST_F(CharacterServicesTest, TransformSeedIsLoggedWithIdAndRowPosition) {
  // Id 3 sits at position 1 here, so the two numbers in the logged text cannot be mistaken for
  // each other.
  Heroes({HeroRow("0"), HeroRow("3")});
  veld::log::Capture capture;
  local->getCharacterByID(3);
  EXPECT_TRUE(capture.contains("unlock trans : Falseid : 3i : 1"));
  // Drops the first read's lines; otherwise the next check would find the old message and fail.
  capture.clear();
  local->getCharacterByID(3);
  EXPECT_FALSE(capture.contains("unlock trans"));
}

TEST_F(CharacterServicesTest, AddInforCharacterPrefersStoredStats) {
  Heroes({HeroRow("2")});
  Character c = services.setPropertyCharacter(true, 200, 90, 5, 6, 7, 8, 1, 2, 3, 4);
  c.id = 2;
  EXPECT_TRUE(c.unlock);
  EXPECT_EQ(c.dameMelee, 4);
  store.setFloat("charMana2", 140.0f);
  store.setFloat("charSpell2", 30.0f);
  // The 99 must be gone afterwards: the call replaces the vector's contents with six stats instead
  // of appending.
  std::vector<float> infor{99.0f};
  // Only mana and spell have stored keys, so 90 becomes 140 and 8 becomes 30; the other four stats
  // come from the record itself.
  c.AddInforCharacter(infor);
  EXPECT_EQ(infor, (std::vector<float>{200.0f, 140.0f, 5.0f, 6.0f, 7.0f, 30.0f}));
  EXPECT_EQ(store.size(), 2u);  // neither the table nor the record is written back
}

}  // namespace
