/*
 * Finds a tutorial rectangle in the store's copy of the table, first putting the packaged text
 * there when the key is absent or its copy cannot be used. Each call parses the table again and
 * keeps nothing in the object.
 */
#include "game/core/data/tutorial_services.h"

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"

namespace CoreV1::Session {

namespace {

using veld::json::Document;

// The stored copy, unless it no longer reads as a table with rows: a
// damaged copy would otherwise break every later tutorial step for good.
std::optional<Document> StoredCopy(const std::string& text) {
  try {
    Document doc = Document::parse(text, GlobalData::KEYDATA::tutorial);
    // The tests run from the outside in, so has() and at() are reached only on an object with that
    // member. An empty array still counts as a usable copy.
    if (doc.root().isObject() && doc.root().has("tutorials") && doc.root().at("tutorials").isArray()) return doc;
  } catch (const veld::json::ParseError&) {
  } catch (const veld::json::AccessError&) {
  }
  return std::nullopt;
}

}  // namespace

CoreV1::DataObject::Tutorial TutorialServices::getTutorialByID(std::int64_t id) {
  auto& store = veld::prefs();
  const char* key = GlobalData::KEYDATA::tutorial;
  std::optional<Document> doc;
  if (store.hasKey(key)) {
    doc = StoredCopy(store.getString(key));
    if (!doc) veld::log::warning("stored tutorial table is damaged; copying the packaged one again");
  }
  if (!doc) {
    const std::string text = veld::assets().text(GlobalData::KEYDATA::tutorial);
    store.setString(key, text);
    // Saved at once, as the copy is meant to outlast this run.
    store.save();
    // This parse is outside StoredCopy's try block, so a ParseError from the packaged text reaches
    // the caller.
    doc.emplace(Document::parse(text, GlobalData::KEYDATA::tutorial));
  }

  CoreV1::DataObject::Tutorial tutorial;
  const veld::json::Value& rows = doc->root().at("tutorials");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const veld::json::Value& row = rows[i];
    if (Utils::GetLong(row.at("id").text()) != id) continue;
    tutorial.id = Utils::GetLong(row.at("id").text());
    tutorial.posX = Utils::GetFloat(row.at("posX").text());
    tutorial.posY = Utils::GetFloat(row.at("posY").text());
    tutorial.width = Utils::GetLong(row.at("w").text());
    tutorial.height = Utils::GetLong(row.at("h").text());
    // The first match ends the scan, unlike the opponent and emblem lookups, where a later row
    // with the same id still counts.
    break;
  }
  return tutorial;
}

}  // namespace CoreV1::Session
