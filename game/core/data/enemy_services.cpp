/*
 * Builds opponent records by laying the flags kept in the preference store over the rows of the
 * game data table. A flag without a key is seeded from its row on the first read, so from then on
 * the stored text decides, even if the table changes. Lookups by id go through MergeRow; the
 * savers run such a lookup first and then overwrite one flag. Listing the open opponents seeds the
 * unlock flag alone.
 */
#include "game/core/data/enemy_services.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "game/core/data/datagame_table.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"

namespace {

using Keys = PlayerConstant::VariablesEnemy;
using veld::json::Value;

constexpr const char* kArray = "levelEnemy";

// Savers store this spelling while a seeded flag keeps the table's own text, so flags are read
// back through Utils::IsBool and not by comparing strings.
const char* BoolText(bool value) { return value ? "True" : "False"; }

void MergeRow(const Value& row, std::int64_t id, Enemy& e) {
  auto& store = veld::prefs();
  e.id = DatagameTable::RowId(row);

  const std::string unlockKey = DatagameTable::Key(Keys::enemyUnlock, id);
  if (store.hasKey(unlockKey)) {
    e.unlock = Utils::IsBool(store.getString(unlockKey));
  } else {
    const std::string text = row.at("unlock").text();
    store.setString(unlockKey, text);
    veld::log::info(store.getString(unlockKey));
    e.unlock = Utils::IsBool(text);
  }

  const std::string foughtKey = DatagameTable::Key(Keys::enemyisFighted, id);
  if (store.hasKey(foughtKey)) {
    e.isFighted = Utils::IsBool(store.getString(foughtKey));
  } else {
    const std::string text = row.at("isfighted").text();
    store.setString(foughtKey, text);
    e.isFighted = Utils::IsBool(text);
  }

  // The fields from here on have no stored copy and follow the table on every call. Texts are
  // passed on unparsed; only the two gold amounts become numbers.
  e.rate = row.at("rate").text();
  e.aigent = row.at("aigent").text();
  e.move = row.at("move").text();
  e.attack = row.at("attack").text();
  e.dame = row.at("dame").text();
  e.health = row.at("health").text();
  e.goldFirst = Utils::GetInt(row.at("goldfirst").text());
  // The start-up table check lists this column under the same spelling, so a rename has to touch
  // the table, the check and this line together.
  e.goldDefault = Utils::GetInt(row.at("golddefaut").text());
}

}  // namespace

Enemy EnemyServices::GetEnemyByID(std::int64_t id) {
  Enemy e;
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The scan goes on after a match: if two rows share an id, the later row's table fields win,
    // while the flags seeded by the first are read back for the second.
    if (DatagameTable::RowId(rows[i]) == id) MergeRow(rows[i], id, e);
  }
  return e;
}

std::vector<std::string> EnemyServices::getIDEnemyByUnlock() {
  std::vector<std::string> ids;
  auto& store = veld::prefs();
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string idText = rows[i].at("id").text();
    // This key is built from the id's text, the one in MergeRow from the number. They agree
    // because ids are plain decimal: "7", not "07".
    const std::string key = DatagameTable::Key(Keys::enemyUnlock, idText);
    std::string flag;
    if (store.hasKey(key)) {
      flag = store.getString(key);
    } else {
      flag = rows[i].at("unlock").text();
      store.setString(key, flag);
    }
    // Moving idText is fine here because the key is already built and the next pass makes a new
    // string.
    if (Utils::IsBool(flag)) ids.push_back(std::move(idText));
  }
  return ids;
}

void EnemyServices::SaveUnlockEnemy(std::int64_t id, bool unlock) {
  GetEnemyByID(id);  // first-read keys before the saved one
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The scan proves that the id has a row; without it an unknown id would leave a stray key in
    // the store.
    if (DatagameTable::RowId(rows[i]) != id) continue;
    veld::prefs().setString(DatagameTable::Key(Keys::enemyUnlock, id), BoolText(unlock));
  }
}

void EnemyServices::SaveIsFighted(std::int64_t id, bool isFighted) {
  // The returned record is dropped. The call is made for its seeding, which also gives a new
  // opponent its unlock key.
  GetEnemyByID(id);
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (DatagameTable::RowId(rows[i]) != id) continue;
    veld::prefs().setString(DatagameTable::Key(Keys::enemyisFighted, id), BoolText(isFighted));
  }
}

// The id, isFighted, dame, health and gold fields keep the values a new Enemy starts with.
Enemy EnemyServices::setPropertyCharacter(bool unlock, std::string rate, std::string aigent, std::string move,
                                          std::string attack) {
  Enemy e;
  e.unlock = unlock;
  e.rate = std::move(rate);
  e.aigent = std::move(aigent);
  e.move = std::move(move);
  e.attack = std::move(attack);
  return e;
}
