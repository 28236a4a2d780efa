/*
 * Loads and parses the game data once per assets folder, hands out its row arrays, and builds the
 * store keys for single records.
 */
#include "game/core/data/datagame_table.h"

#include <filesystem>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/text/number_text.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"

namespace {

struct ParsedTable {
  std::filesystem::path root;  // assets folder the copy was read from
  std::optional<veld::json::Document> doc;
};

ParsedTable& Cache() {
  static ParsedTable cache;
  return cache;
}

}  // namespace

const veld::json::Value& DatagameTable::Rows(std::string_view array) {
  auto& cache = Cache();
  const auto& root = veld::assets().root();
  if (!cache.doc || cache.root != root) {
    // Dropped before loading, so if the read or the parse throws, no table of another folder is
    // left and the next call tries again.
    cache.doc.reset();
    const std::string text = veld::assets().text(GlobalData::KEYDATA::datagame);
    cache.doc.emplace(veld::json::Document::parse(text, GlobalData::KEYDATA::datagame));
    cache.root = root;
  }
  // The reference points into the cached copy, so it must not be used after Reload or a new parse.
  return cache.doc->root().at(array);
}

void DatagameTable::Reload() { Cache().doc.reset(); }

std::int64_t DatagameTable::RowId(const veld::json::Value& row) { return Utils::GetLong(row.at("id").text()); }

std::string DatagameTable::Key(const char* prefix, std::int64_t id) {
  return std::string(prefix) + veld::text::formatInt(id);
}

// Equals the numeric form only for plain decimal text: "03" and 3 give different keys.
std::string DatagameTable::Key(const char* prefix, const std::string& idText) { return std::string(prefix) + idText; }
