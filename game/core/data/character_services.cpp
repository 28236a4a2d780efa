/*
 * Builds hero records from the table's rows and the preference store, and writes hero progress
 * back under per-hero keys. A read by id merges every matching row through MergeRow, which fills
 * in missing keys as it goes, so a getter can change the store. The list methods look at stored
 * values too but write nothing. The savers first run the read by id for its effect on the store,
 * then overwrite their own keys if the id has a row. The service object holds no data of its own.
 */
#include "game/core/data/character_services.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "game/core/data/datagame_table.h"
#include "game/core/tables/keys.h"
#include "game/core/util/util.h"
#include "game/core/util/utils.h"

namespace {

using Keys = PlayerConstant::VariablesCharacter;
using veld::json::Value;

constexpr const char* kArray = "character";

// The savers store these texts for both flags and later reads parse them back, so they must stay
// readable to Util::isBool and Utils::IsBool.
const char* BoolText(bool value) { return value ? "True" : "False"; }

// The value passes through an integer before it becomes a float, so it has no fraction, and beyond
// 16777216 neighbouring whole numbers can share one float.
float LongAsFloat(const Value& row, const char* field) {
  return static_cast<float>(Utils::GetLong(row.at(field).text()));
}

// Lays one matching row over the record. Each keyed field is merged on its
// own: a stored value wins, a missing key is written from the table.
void MergeRow(const Value& row, std::size_t position, std::int64_t id, Character& c) {
  auto& store = veld::prefs();
  const auto key = [id](const char* prefix) { return DatagameTable::Key(prefix, id); };

  // Fields without a key are taken from the table at every read, so a changed table reaches heroes
  // that already have stored progress.
  c.id = DatagameTable::RowId(row);
  c.Name = row.at("name").asString();
  c.nameSkill1 = row.at("nameskill1").asString();
  c.nameSkill2 = row.at("nameskill2").asString();
  c.nameSkill3 = row.at("nameskill3").asString();
  c.pointDefault = Utils::GetInt(row.at("pointdefault").text());

  const std::string levelKey = key(Keys::charLevel);
  if (store.hasKey(levelKey)) {
    c.level = store.getInt(levelKey);
  } else {
    const std::int32_t level = Utils::GetInt(row.at("level").text());
    store.setInt(levelKey, level);
    c.level = level;
  }

  // The owned flag is read with the parser whose fallback is true.
  const std::string unlockKey = key(Keys::charUnlock);
  if (store.hasKey(unlockKey)) {
    c.unlock = Util::isBool(store.getString(unlockKey));
  } else {
    store.setString(unlockKey, row.at("unlock").text());
    c.unlock = Util::isBool(row.at("unlock").asString());
  }

  const std::string transformKey = key(Keys::charUnlockTransform);
  if (store.hasKey(transformKey)) {
    // Utils::IsBool here and Util::isBool above are two different parsers with nearly the same
    // name, so they must not be swapped.
    c.unlockTranform = Utils::IsBool(store.getString(transformKey));
  } else {
    const std::string text = row.at("unlockTranform").text();
    store.setString(transformKey, text);
    c.unlockTranform = Utils::IsBool(text);
    veld::log::info(std::string("unlock trans : ") + BoolText(c.unlockTranform) + "id : " + veld::text::formatInt(id) +
                    "i : " + veld::text::formatInt(static_cast<std::int64_t>(position)));
  }

  // Health and mana test only the stat's own key; the base key is written
  // together with it and read without a test.
  const std::string healthKey = key(Keys::charHealth);
  const std::string healthDefaultKey = key(Keys::charhealthDefault);
  // The base value stays at the first read while the stat moves. A row with health 100 writes 100
  // under both keys; after a save of 150 the next read gives Health 150 and heathdefault 100.
  if (store.hasKey(healthKey)) {
    c.Health = store.getFloat(healthKey);
    c.heathdefault = store.getFloat(healthDefaultKey);
  } else {
    const float written = Utils::GetFloat(row.at("health").text());
    store.setFloat(healthKey, written);
    store.setFloat(healthDefaultKey, written);
    c.Health = c.heathdefault = LongAsFloat(row, "health");
  }

  const std::string manaKey = key(Keys::charMana);
  const std::string manaDefaultKey = key(Keys::charmanaDefault);
  if (store.hasKey(manaKey)) {
    c.Mana = store.getFloat(manaKey);
    c.manadefault = store.getFloat(manaDefaultKey);
  } else {
    const float mana = LongAsFloat(row, "mana");
    store.setFloat(manaKey, mana);
    store.setFloat(manaDefaultKey, mana);
    c.Mana = c.manadefault = mana;
  }

  // Armor is always whole: a stored fraction is cut toward zero.
  const std::string armorKey = key(Keys::charArmor);
  if (store.hasKey(armorKey)) {
    // A stored 7.8 gives 7 in the record, while the store keeps 7.8 because nothing is written
    // back.
    c.Armor = std::trunc(store.getFloat(armorKey));
  } else {
    const float armor = LongAsFloat(row, "armor");
    store.setFloat(armorKey, armor);
    c.Armor = armor;
  }

  const std::string resistKey = key(Keys::charResist);
  if (store.hasKey(resistKey)) {
    c.Resist = store.getFloat(resistKey);
  } else {
    store.setFloat(resistKey, LongAsFloat(row, "resist"));
    c.Resist = Utils::GetFloat(row.at("resist").text());
  }

  const std::string meleeKey = key(Keys::charMelee);
  if (store.hasKey(meleeKey)) {
    c.Melee = store.getFloat(meleeKey);
  } else {
    const float melee = LongAsFloat(row, "melee");
    store.setFloat(meleeKey, melee);
    c.Melee = melee;
  }

  const std::string spellKey = key(Keys::charSpell);
  if (store.hasKey(spellKey)) {
    c.Spell = store.getFloat(spellKey);
  } else {
    const float spell = LongAsFloat(row, "spell");
    store.setFloat(spellKey, spell);
    c.Spell = spell;
  }

  // The base damages have no keys either, so no saver here can alter them.
  c.dameSkill1 = Utils::GetLong(row.at("dameskill1").text());
  c.dameSkill2 = Utils::GetLong(row.at("dameskill2").text());
  c.dameSkill3 = Utils::GetLong(row.at("dameskill3").text());
  c.dameMelee = Utils::GetLong(row.at("damemelee").text());
}

// The owned-flag text of a row for the lists: stored when present, else the table's.
std::string UnlockText(const Value& row, const std::string& idText) {
  // Only looks: a hero never read by id may have no key yet, and then the table's text answers
  // without being stored.
  auto& store = veld::prefs();
  const std::string key = DatagameTable::Key(Keys::charUnlock, idText);
  return store.hasKey(key) ? store.getString(key) : row.at("unlock").text();
}

}  // namespace

// An id without a row returns a record with id 0, which is also a hero's id, so the id alone does
// not show a miss.
Character CharacterServices::getCharacterByID(std::int64_t id) {
  Character c;
  const Value& rows = DatagameTable::Rows(kArray);
  // Every matching row is applied: with duplicate ids the first one writes
  // the keys and the last one gives the unkeyed fields.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (DatagameTable::RowId(rows[i]) == id) MergeRow(rows[i], i, id, c);
  }
  return c;
}

std::vector<std::string> CharacterServices::getIDCharacterByUnlock() {
  std::vector<std::string> ids;
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string idText = rows[i].at("id").text();
    if (Utils::IsBool(UnlockText(rows[i], idText))) ids.push_back(std::move(idText));
  }
  return ids;
}

std::vector<std::int32_t> CharacterServices::getIDCharNotUnlock() {
  std::vector<std::int32_t> ids;
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string idText = rows[i].at("id").text();
    // The same test as in getIDCharacterByUnlock with the answer reversed, so a row falls in one
    // list or the other as long as the store does not change in between.
    if (!Utils::IsBool(UnlockText(rows[i], idText))) ids.push_back(Utils::GetInt(idText));
  }
  return ids;
}

std::vector<std::int32_t> CharacterServices::getLevelallCharacter() {
  std::vector<std::int32_t> levels;
  auto& store = veld::prefs();
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string key = DatagameTable::Key(Keys::charLevel, rows[i].at("id").text());
    // The position in the result is the row's, not the hero's id, and a level missing from the
    // store is read from the table without being written.
    levels.push_back(store.hasKey(key) ? store.getInt(key) : Utils::GetInt(rows[i].at("level").text()));
  }
  return levels;
}

void CharacterServices::SaveUnlockChar(std::int64_t id, bool unlock) {
  CharacterServices::getCharacterByID(id);  // first-read keys before the saved one
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The loop doubles as the check that the id has a row; duplicate rows just write the same text
    // again.
    if (DatagameTable::RowId(rows[i]) != id) continue;
    veld::prefs().setString(DatagameTable::Key(Keys::charUnlock, id), BoolText(unlock));
  }
}

void CharacterServices::SaveUnlockTranform(std::int64_t id, bool unlocktranform) {
  // The returned record is dropped; the call is made for the keys it writes. The flag is written
  // after it and so replaces the table's text.
  CharacterServices::getCharacterByID(id);
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (DatagameTable::RowId(rows[i]) != id) continue;
    veld::prefs().setString(DatagameTable::Key(Keys::charUnlockTransform, id), BoolText(unlocktranform));
  }
}

void CharacterServices::SaveVariablesChar(std::int64_t id, std::int64_t heath, std::int64_t mana, float armor,
                                          float resist, float melee, float spell, std::int32_t level) {
  // The base keys keep the first read's values; seeding them here is what
  // stops an early save from leaving them absent.
  CharacterServices::getCharacterByID(id);
  auto& store = veld::prefs();
  const Value& rows = DatagameTable::Rows(kArray);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (DatagameTable::RowId(rows[i]) != id) continue;
    // Only the current values are written. Were health saved before any read, the next read would
    // find its key, skip the first-read branch and never write the base key.
    store.setFloat(DatagameTable::Key(Keys::charHealth, id), static_cast<float>(heath));
    store.setFloat(DatagameTable::Key(Keys::charMana, id), static_cast<float>(mana));
    store.setFloat(DatagameTable::Key(Keys::charArmor, id), armor);
    store.setFloat(DatagameTable::Key(Keys::charResist, id), resist);
    store.setFloat(DatagameTable::Key(Keys::charMelee, id), melee);
    store.setFloat(DatagameTable::Key(Keys::charSpell, id), spell);
    store.setInt(DatagameTable::Key(Keys::charLevel, id), level);
  }
}

Character CharacterServices::setPropertyCharacter(bool unlock, std::int64_t Heath, std::int64_t mana, float armor,
                                                  float resist, float melee, float spell, std::int64_t dameSkill1,
                                                  std::int64_t dameSkill2, std::int64_t dameSkill3,
                                                  std::int64_t dameMelee) {
  // Fields without an argument keep their defaults, among them id 0, level 0, empty names and zero
  // base health and mana. Armor keeps any fraction, unlike in a record from getCharacterByID.
  Character c;
  c.unlock = unlock;
  c.Health = static_cast<float>(Heath);
  c.Mana = static_cast<float>(mana);
  c.Armor = armor;
  c.Resist = resist;
  c.Melee = melee;
  c.Spell = spell;
  c.dameSkill1 = dameSkill1;
  c.dameSkill2 = dameSkill2;
  c.dameSkill3 = dameSkill3;
  c.dameMelee = dameMelee;
  return c;
}
