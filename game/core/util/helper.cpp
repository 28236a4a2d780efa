/*
 * Looks up UI texts in a table that Init loads once, using the language SetLang chose; a failed
 * lookup logs a warning and returns the key.
 */
#include "game/core/util/helper.h"

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "game/core/util/lang.h"

std::string Helper::lang = "en";
std::optional<veld::json::Document> Helper::Node;
bool Helper::isCreated = false;

void Helper::Init() {
  if (isCreated) return;
  const std::string text = veld::assets().text("cod_strings");
  SetLang();
  Node = veld::json::Document::parse(text, "cod_strings");
  // Reached only when loading and parsing succeeded, so a failed Init can be repeated.
  isCreated = true;
}

void Helper::SetLang() {
  lang = Lang::GetLanguage();
  // "Error" from a failed detection ends up as "en" too.
  if (lang != "vi") lang = "en";
}

std::string Helper::GetText(std::string_view key) { return GetText(lang, key); }

std::string Helper::GetText(std::string_view language, std::string_view key) {
  if (Node) {
    const veld::json::Value& root = Node->root();
    if (root.isObject() && root.has(language)) {
      const veld::json::Value& table = root.at(language);
      // A text that is present but empty is returned as it is, without a warning.
      if (table.isObject() && table.has(key) && table.at(key).isString()) return table.at(key).asString();
    }
    veld::log::warning("cod_strings: no text '" + std::string(key) + "' in '" + std::string(language) + "'");
  } else {
    veld::log::warning("cod_strings: not loaded, asked for '" + std::string(key) + "'");
  }
  return std::string(key);
}

void Helper::Reset() {
  Node.reset();
  isCreated = false;
  lang = "en";
}
