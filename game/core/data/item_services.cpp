/*
 * Serves emblem records by laying the stored flag, values and level over the table's row. Reading
 * one emblem seeds its missing keys, so afterwards the stored copy decides for those columns and a
 * changed table no longer shows. The savers build on this: they read the emblem first, then
 * overwrite their own keys. Listing owned emblems and serving prices leave the store as it is.
 */
#include "game/core/data/item_services.h"

#include <string>

#include "engine/store/preference_store.h"
#include "game/core/data/datagame_table.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"

namespace {

using Keys = PlayerConstant::VariablesEquip;
using veld::json::Value;

constexpr const char* kArray = "equip";

const char* BoolText(bool value) { return value ? "True" : "False"; }

// A bonus value or level: the stored float; on the first read the table's
// value is written as GetFloat reads it, while the field takes either the
// same or, for the whole-number columns, what GetLong makes of it.
float MergeValue(const Value& row, const char* field, const std::string& key, bool wholeOnFirstRead) {
  auto& store = veld::prefs();
  // A stored value comes back as a float for every column; wholeOnFirstRead matters only to the
  // call that seeds the key.
  if (store.hasKey(key)) return store.getFloat(key);
  const std::string text = row.at(field).text();
  store.setFloat(key, Utils::GetFloat(text));
  return wholeOnFirstRead ? static_cast<float>(Utils::GetLong(text)) : Utils::GetFloat(text);
}

void MergeRow(const Value& row, std::int64_t id, ItemEquip& item) {
  auto& store = veld::prefs();
  // One id serves all five keys of an emblem, so they differ only in their prefix.
  const auto key = [id](const char* prefix) { return DatagameTable::Key(prefix, id); };

  item.id = DatagameTable::RowId(row);
  item.name = row.at("name").text();

  const std::string unlockKey = key(Keys::equipUnlock);
  if (store.hasKey(unlockKey)) {
    item.unlock = Utils::IsBool(store.getString(unlockKey));
  } else {
    const std::string text = row.at("unlock").text();
    store.setString(unlockKey, text);
    item.unlock = Utils::IsBool(text);
  }

  // Labels, like the name, have no stored copy and are taken from the table each time.
  item.tt1 = row.at("tt1").text();
  item.value1 = MergeValue(row, "value1", key(Keys::equipvalue1), false);
  item.tt2 = row.at("tt2").text();
  item.value2 = MergeValue(row, "value2", key(Keys::equipvalue2), true);
  // A row needs a value3 even when tt3 is empty, because the value is read and its key seeded
  // whatever the label holds.
  item.tt3 = row.at("tt3").text();
  item.value3 = MergeValue(row, "value3", key(Keys::equipvalue3), true);
  item.level = MergeValue(row, "level", key(Keys::equiplevel), true);
}

}  // namespace

ItemEquip ItemServices::getItemEquipById(std::int64_t id) {
  ItemEquip item;
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // With two rows of one id the later row's name and labels win, while its flag, values and
    // level come from the keys the first row seeded.
    if (DatagameTable::RowId(rows[i]) == id) MergeRow(rows[i], id, item);
  }
  return item;
}

std::vector<std::int64_t> ItemServices::getIDItemByUnlock() {
  std::vector<std::int64_t> ids;
  auto& store = veld::prefs();
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string idText = rows[i].at("id").text();
    const std::string key = DatagameTable::Key(Keys::equipUnlock, idText);
    // An emblem that was never read has no key yet, so the table's text stands in for it and is
    // not written.
    const std::string flag = store.hasKey(key) ? store.getString(key) : rows[i].at("unlock").text();
    if (Utils::IsBool(flag)) ids.push_back(Utils::GetLong(idText));
  }
  return ids;
}

std::vector<std::int32_t> ItemServices::SetPriceItems() {
  std::vector<std::int32_t> prices;
  // The prices are default member values of ItemEquip, so a temporary record supplies them without
  // a look at the table.
  ItemEquip().AddPrItem(prices);
  return prices;
}

void ItemServices::SaveUnlockItem(std::int64_t id, bool unlock) {
  // The qualified name switches off virtual dispatch: a subclass that overrides the lookup does
  // not change what is seeded here.
  ItemServices::getItemEquipById(id);  // first-read keys before the saved one
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (DatagameTable::RowId(rows[i]) != id) continue;
    veld::prefs().setString(DatagameTable::Key(Keys::equipUnlock, id), BoolText(unlock));
  }
}

void ItemServices::SaveVariablesIem(std::int64_t id, float value1, float value2, float value3, float level) {
  // This read also seeds the unlock key, which the writes below leave alone.
  ItemServices::getItemEquipById(id);
  auto& store = veld::prefs();
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (DatagameTable::RowId(rows[i]) != id) continue;
    store.setFloat(DatagameTable::Key(Keys::equipvalue1, id), value1);
    store.setFloat(DatagameTable::Key(Keys::equipvalue2, id), value2);
    store.setFloat(DatagameTable::Key(Keys::equipvalue3, id), value3);
    store.setFloat(DatagameTable::Key(Keys::equiplevel, id), level);
  }
}

ItemEquip ItemServices::setPropretyItem(bool unlock, std::int64_t value1, std::int64_t value2, std::int64_t value3) {
  // The id stays 0, the texts empty and the level 0. The casts below are exact up to 16777216;
  // above that a float cannot hold every whole number, so 16777217 becomes 16777216.
  ItemEquip item;
  item.unlock = unlock;
  item.value1 = static_cast<float>(value1);
  item.value2 = static_cast<float>(value2);
  item.value3 = static_cast<float>(value3);
  return item;
}
