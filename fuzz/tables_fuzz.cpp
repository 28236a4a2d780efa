// Text fed to the JSON reader and to the start-up checks of the packaged
// tables, as the game data table and as the tutorial table. The reader
// either refuses with a ParseError or gives a tree that dumps and reads
// back to the same dump; the checks return a message, never throw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "game/core/data/table_validation.h"

namespace {

[[noreturn]] void fault() { std::abort(); }

// Reads every value the way the game's readers do.
void walk(const veld::json::Value& v) {
  switch (v.kind()) {
    case veld::json::Kind::Array:
      for (std::size_t i = 0; i < v.size(); ++i) walk(v[i]);
      break;
    case veld::json::Kind::Object:
      for (const std::string& key : v.keys()) {
        if (!v.has(key)) fault();
        walk(v.at(key));
      }
      break;
    case veld::json::Kind::Null: break;
    case veld::json::Kind::Bool:
    case veld::json::Kind::Number:
    case veld::json::Kind::String: static_cast<void>(v.text()); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto doc = veld::json::Document::parse(text, "fuzz.json");
    walk(doc.root());
    const std::string dumped = doc.root().dump();
    if (veld::json::Document::parse(dumped, "dumped.json").root().dump() != dumped) fault();
  } catch (const veld::json::ParseError&) {
  }
  static_cast<void>(GameTables::CheckDatagame(text, "datagame.json"));
  static_cast<void>(GameTables::CheckTutorial(text, "tutorial.json"));
  return 0;
}
