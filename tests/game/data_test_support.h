#pragma once
// Shared set-up of the game data tests: a fresh store per test, kept in a
// file, and an assets folder of the test's own, into which a test writes the
// tables it needs. Row builders keep the tables short: a row is its defaults
// with a few fields replaced (values are JSON literals).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/store/preference_store.h"
#include "game/core/data/datagame_table.h"
#include "tests/common/store_file.h"

namespace datatest {

using Fields = std::vector<std::pair<std::string, std::string>>;

inline std::string Row(Fields defaults, const Fields& overrides) {
  for (const auto& [key, value] : overrides) {
    bool replaced = false;
    for (auto& field : defaults) {
      if (field.first == key) {
        field.second = value;
        replaced = true;
      }
    }
    if (!replaced) defaults.emplace_back(key, value);
  }
  std::string out = "{";
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    if (defaults[i].second == "<absent>") continue;
    if (out.size() > 1) out += ", ";
    out += '"';
    out += defaults[i].first;
    out += "\": ";
    out += defaults[i].second;
  }
  return out + "}";
}

// The id is a JSON literal, so "\"07\"" gives a row whose id is a string.
inline std::string Plain(std::string id) {
  std::erase(id, '"');
  return id;
}

inline std::string Quoted(const std::string& prefix, const std::string& text) {
  std::string out(1, '"');
  out += prefix;
  out += text;
  out += '"';
  return out;
}

inline std::string HeroRow(const std::string& id, const Fields& overrides = {}) {
  return Row({{"id", id},
              {"name", Quoted("Hero", Plain(id))},
              {"nameskill1", "\"One\""},
              {"nameskill2", "\"Two\""},
              {"nameskill3", "\"Three\""},
              {"pointdefault", "600"},
              {"level", "1"},
              {"unlock", "\"False\""},
              {"unlockTranform", "\"False\""},
              {"health", "120"},
              {"mana", "100"},
              {"armor", "10"},
              {"resist", "8"},
              {"melee", "15"},
              {"spell", "12"},
              {"dameskill1", "30"},
              {"dameskill2", "35"},
              {"dameskill3", "45"},
              {"damemelee", "10"}},
             overrides);
}

inline std::string EnemyRow(const std::string& id, const Fields& overrides = {}) {
  return Row({{"id", id},
              {"unlock", "\"False\""},
              {"isfighted", "\"False\""},
              {"rate", "\"1.5-1.2-1.4-0.5-1.417\""},
              {"aigent", "\"50-70\""},
              {"move", "\"15-30-45-70-40-55-70-85\""},
              {"attack", "\"50-80-90-100\""},
              {"dame", "\"8-10-12-4\""},
              {"health", "\"300\""},
              {"goldfirst", "2000"},
              {"golddefaut", "500"}},
             overrides);
}

inline std::string EquipRow(const std::string& id, const Fields& overrides = {}) {
  return Row({{"id", id},
              {"name", Quoted("Emblem", Plain(id))},
              {"unlock", "\"False\""},
              {"tt1", "\"mana\""},
              {"value1", "5"},
              {"tt2", "\"melee\""},
              {"value2", "3"},
              {"tt3", "\"spell\""},
              {"value3", "2"},
              {"level", "0"}},
             overrides);
}

inline std::string Join(const std::vector<std::string>& rows) {
  std::string out;
  for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? ", " : "") + rows[i];
  return out;
}

inline std::string Datagame(const std::vector<std::string>& enemies, const std::vector<std::string>& heroes,
                            const std::vector<std::string>& equips) {
  return "{\"levelEnemy\": [" + Join(enemies) + "], \"character\": [" + Join(heroes) + "], \"equip\": [" +
         Join(equips) + "]}";
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = veld::assets().root();
    veld::assets().setRoot(dir);
    DatagameTable::Reload();
  }

  void TearDown() override {
    veld::assets().setRoot(previousRoot);
    DatagameTable::Reload();
  }

  // Writes <name>.json into this test's assets folder; the game data table
  // is read again on the next service call.
  void WriteAsset(const std::string& name, const std::string& text) {
    std::ofstream(dir / (name + ".json"), std::ios::binary) << text;
    DatagameTable::Reload();
  }

  void UsePackagedAssets() {
    veld::assets().setRoot(VELDRUN_SOURCE_DIR "/assets");
    DatagameTable::Reload();
  }

  // What a fresh start would read back from the store's file.
  veld::PreferenceStore saved() const { return storeFile.saved(); }

  veld::test::StoreFile storeFile;
  veld::PreferenceStore& store = storeFile.store;
  veld::test::TempFolder assetsFolder{"assets"};
  const std::filesystem::path dir = assetsFolder.path();
  std::filesystem::path previousRoot;
};

}  // namespace datatest
