/*
 * Feeds sound and damaged table texts to the table checks, where an empty message means the text
 * passed and any other message must name the place of the fault. Damaged rows are made by
 * overriding a field of a sound default row. The fixture tests go through the assets folder
 * instead, where a bad table raises TableError. The last one takes the packaged tables and runs
 * the services over them twice, since a table that passes the check must not make a service call
 * raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_test_support.h"
#include "game/core/data/character_services.h"
#include "game/core/data/enemy_services.h"
#include "game/core/data/item_services.h"
#include "game/core/data/table_validation.h"
#include "game/core/data/tutorial_services.h"

namespace {

using datatest::Datagame;
using datatest::EnemyRow;
using datatest::EquipRow;
using datatest::HeroRow;

// One damaged input with the label printed when its case fails. The mentions are matched as
// substrings, so the wording around them may change without touching the cases.
struct BrokenTable {
  const char* what;
  std::string text;
  std::vector<std::string> mentions;  // file, row and field the message must name
};

// The smallest text that has a row in each of the three arrays.
std::string Sound() { return Datagame({EnemyRow("1")}, {HeroRow("0")}, {EquipRow("1")}); }

TEST(GameTables, SoundTablesPass) {
  EXPECT_EQ(GameTables::CheckDatagame(Sound(), "datagame.json"), "");
  // An array may be empty but not absent; the "missing array" case below covers the other side.
  EXPECT_EQ(GameTables::CheckDatagame(Datagame({}, {}, {}), "datagame.json"), "");
  // The posY given as the string "2" passes, so a number may also be stored as text.
  EXPECT_EQ(GameTables::CheckTutorial(R"({"tutorials": [{"id": 1, "posX": 0, "posY": "2", "w": 90, "h": 90}]})",
                                      "tutorial.json"),
            "");
}

TEST(GameTables, BrokenGameDataNamesFileRowAndField) {
  // Rows are counted from 0 whatever their id: the enemy with id 2 in second place is reported as
  // row 1 (id 2). Fields such as move are lists joined by dashes with a required number of parts,
  // so "1-2-3-4-5-6-7" has seven where the message must speak of 8. An id must be a whole number
  // without sign, blank or leading zero.
  const BrokenTable cases[] = {
      {"not JSON", "{\"levelEnemy\": [", {"datagame.json", "JSON"}},
      {"not an object", "[1, 2]", {"datagame.json", "object"}},
      {"missing array", R"({"levelEnemy": [], "character": []})", {"datagame.json", "\"equip\"", "missing"}},
      {"array of the wrong kind", R"({"levelEnemy": [], "character": {}, "equip": []})", {"\"character\"", "array"}},
      {"row not an object", Datagame({}, {"5"}, {}), {"\"character\" row 0", "object"}},
      {"missing field",
       Datagame({}, {HeroRow("0"), HeroRow("1", {{"mana", "<absent>"}})}, {}),
       {"\"character\" row 1 (id 1)", "field \"mana\"", "missing"}},
      {"null field",
       Datagame({EnemyRow("1", {{"health", "null"}})}, {}, {}),
       {"\"levelEnemy\" row 0 (id 1)", "field \"health\"", "null"}},
      {"array field", Datagame({}, {}, {EquipRow("1", {{"tt1", "[]"}})}), {"\"equip\" row 0", "field \"tt1\""}},
      {"hero name not a string",
       Datagame({}, {HeroRow("0", {{"name", "7"}})}, {}),
       {"\"character\" row 0", "field \"name\"", "JSON string"}},
      {"hero skill name not a string",
       Datagame({}, {HeroRow("0", {{"nameskill2", "true"}})}, {}),
       {"field \"nameskill2\"", "JSON string"}},
      {"hero owned flag not a string",
       Datagame({}, {HeroRow("0", {{"unlock", "true"}})}, {}),
       {"field \"unlock\"", "JSON string"}},
      {"leading zero id",
       Datagame({EnemyRow("1"), EnemyRow("\"07\"")}, {}, {}),
       {"datagame.json", "\"levelEnemy\" row 1", "field \"id\"", "\"07\""}},
      {"negative id", Datagame({}, {}, {EquipRow("-1")}), {"\"equip\" row 0", "field \"id\""}},
      {"fractional id", Datagame({}, {HeroRow("1.5")}, {}), {"\"character\" row 0", "field \"id\""}},
      {"blank in id", Datagame({}, {HeroRow("\" 3\"")}, {}), {"field \"id\""}},
      {"boolean id", Datagame({}, {}, {EquipRow("true")}), {"field \"id\""}},
      {"short rate",
       Datagame({EnemyRow("1", {{"rate", "\"1-1-1-0.5\""}})}, {}, {}),
       {"\"levelEnemy\" row 0 (id 1)", "field \"rate\"", "5"}},
      {"short aigent", Datagame({EnemyRow("1", {{"aigent", "70"}})}, {}, {}), {"field \"aigent\"", "2"}},
      {"short move",
       Datagame({EnemyRow("1"), EnemyRow("2", {{"move", "\"1-2-3-4-5-6-7\""}})}, {}, {}),
       {"\"levelEnemy\" row 1 (id 2)", "field \"move\"", "8"}},
      {"short attack", Datagame({EnemyRow("1", {{"attack", "\"50-80-90\""}})}, {}, {}), {"field \"attack\"", "4"}},
      {"short dame", Datagame({EnemyRow("1", {{"dame", "\"8-10-12\""}})}, {}, {}), {"field \"dame\"", "4"}},
  };
  for (const auto& c : cases) {
    const std::string message = GameTables::CheckDatagame(c.text, "datagame.json");
    // Stops at an empty message, because the searches below would then only repeat the same
    // failure for each part.
    ASSERT_NE(message, "") << c.what;
    // The message has to fit on one line.
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.what << ": " << message;
    for (const auto& part : c.mentions) {
      EXPECT_NE(message.find(part), std::string::npos) << c.what << ": \"" << message << "\" lacks " << part;
    }
  }
}

// Same scheme for the tutorial table, whose rows need a position and a size besides the id.
TEST(GameTables, BrokenTutorialTableNamesFileRowAndField) {
  const BrokenTable cases[] = {
      {"not JSON", "{", {"tutorial.json", "JSON"}},
      {"missing rows", R"({"rows": []})", {"tutorial.json", "\"tutorials\"", "missing"}},
      {"missing size",
       R"({"tutorials": [{"id": 1, "posX": 0, "posY": 0, "w": 90}]})",
       {"\"tutorials\" row 0 (id 1)", "field \"h\"", "missing"}},
      {"null width", R"({"tutorials": [{"id": 1, "posX": 0, "posY": 0, "w": null, "h": 9}]})", {"field \"w\"", "null"}},
      {"leading zero id", R"({"tutorials": [{"id": "01", "posX": 0, "posY": 0, "w": 9, "h": 9}]})", {"field \"id\""}},
  };
  for (const auto& c : cases) {
    const std::string message = GameTables::CheckTutorial(c.text, "tutorial.json");
    ASSERT_NE(message, "") << c.what;
    for (const auto& part : c.mentions) {
      EXPECT_NE(message.find(part), std::string::npos) << c.what << ": \"" << message << "\" lacks " << part;
    }
  }
}

// Gives each test its own store and an assets folder that starts empty.
class GameTablesValidate : public datatest::DataTest {};

TEST_F(GameTablesValidate, MissingOrBrokenPackagedTableStopsWithOneMessage) {
  try {
    GameTables::Validate();
    // FAIL leaves the test by returning, so it is not mistaken for the TableError caught below.
    FAIL() << "an empty assets folder passed";
  } catch (const TableError& e) {
    EXPECT_NE(std::string(e.what()).find("datagame.json"), std::string::npos) << e.what();
  }
  // The game data must be sound here, or its own error would be reported and the tutorial table
  // never reached.
  WriteAsset("datagame", Sound());
  WriteAsset("tutorial", R"({"tutorials": [{"id": 1}]})");
  try {
    GameTables::Validate();
    FAIL() << "a broken tutorial table passed";
  } catch (const TableError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("tutorial.json"), std::string::npos) << message;
    // The row has only an id, so posX, posY, w and h are all absent; the message has to name posX.
    EXPECT_NE(message.find("field \"posX\""), std::string::npos) << message;
  }
}

TEST_F(GameTablesValidate, PackagedTablesPassAndNoServiceCallRaisesOnThem) {
  UsePackagedAssets();
  // An ASSERT, since the service calls below promise nothing for tables that fail the check.
  ASSERT_NO_THROW(GameTables::Validate());

  CharacterServices heroes;
  EnemyServices enemies;
  ItemServices items;
  CoreV1::Session::TutorialServices tutorials;
  // Twice over: on a fresh store, then with every key the first pass wrote.
  for (int pass = 0; pass < 2; ++pass) {
    // Starts at -1, an id the check refuses for an equip row above, so reads and saves for an id
    // without a row are covered too.
    for (std::int64_t id = -1; id <= 22; ++id) {
      EXPECT_NO_THROW(heroes.getCharacterByID(id)) << id;
      EXPECT_NO_THROW(enemies.GetEnemyByID(id)) << id;
      EXPECT_NO_THROW(items.getItemEquipById(id)) << id;
      EXPECT_NO_THROW(tutorials.getTutorialByID(id)) << id;
      // The first pass saves false and the second true, so both flag values get written, and the
      // second pass reads back what the first one stored.
      EXPECT_NO_THROW(heroes.SaveUnlockTranform(id, pass == 1)) << id;
      EXPECT_NO_THROW(enemies.SaveIsFighted(id, pass == 1)) << id;
      EXPECT_NO_THROW(items.SaveUnlockItem(id, pass == 1)) << id;
    }
    // The list queries come after the saves, so they run over a store that already holds the saved
    // keys.
    EXPECT_NO_THROW(heroes.getIDCharacterByUnlock());
    EXPECT_NO_THROW(heroes.getIDCharNotUnlock());
    EXPECT_NO_THROW(heroes.getLevelallCharacter());
    EXPECT_NO_THROW(enemies.getIDEnemyByUnlock());
    EXPECT_NO_THROW(items.getIDItemByUnlock());
  }
}

}  // namespace
