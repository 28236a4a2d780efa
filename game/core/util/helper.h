#pragma once
// The packaged UI text table, read in the device language.
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"

// UI texts from the packaged "cod_strings" table: one member per language
// ("en", "vi"), each mapping a text key to its text.
class Helper {
 public:
  // "vi" on a device set to Vietnamese, "en" everywhere else.
  static std::string lang;

  // Loads the table and detects the language once; later calls do nothing.
  // A missing or malformed table throws and leaves the helper unloaded.
  static void Init();
  // The text of key in the current language; the key itself when the table
  // is not loaded or has no such text (and a warning says so).
  static std::string GetText(std::string_view key);

  // Forgets the loaded table and the language, as at process start (tests).
  static void Reset();

 private:
  static void SetLang();
  static std::string GetText(std::string_view language, std::string_view key);

  static std::optional<veld::json::Document> Node;
  static bool isCreated;
};
