#pragma once
// The packaged game data table "datagame", shared by the hero, opponent and
// emblem services. The table cannot change while the game runs, so it is
// parsed once per assets folder and kept; every service call still merges
// the rows with the store as it is at that moment.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json.h"

class DatagameTable {
 public:
  // The row array "levelEnemy", "character" or "equip". Raises what the
  // resource loader or the JSON reader raises for a missing or broken table.
  static const veld::json::Value& Rows(std::string_view array);
  // Forgets the parsed copy; the next call reads the resource again.
  static void Reload();

  // The id of a row as the getters and savers see it: GetLong of its text.
  static std::int64_t RowId(const veld::json::Value& row);
  // Per-record key: prefix + id in decimal (getters and savers).
  static std::string Key(const char* prefix, std::int64_t id);
  // Per-record key: prefix + the row's id text unchanged (list operations).
  static std::string Key(const char* prefix, const std::string& idText);
};
