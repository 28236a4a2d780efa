/*
 * Checks the three packaged tables and stops at the first fault. Validate hands each table to
 * Require, which loads the text, runs a checker on it and throws TableError with the message that
 * comes back. The checkers report by return value, the empty text meaning no fault, so they also
 * work on a text from elsewhere. The two row tables share CheckTable, which parses the text, walks
 * the arrays named in a spec list and leaves each row to CheckRow; the text table has its own walk
 * by language.
 */
#include "game/core/data/table_validation.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/text/number_text.h"
#include "game/core/tables/keys.h"

namespace {

using veld::json::Document;
using veld::json::Kind;
using veld::json::Value;

// A tuning text and how many '-'-joined fields the fight reads from it.
struct FieldCount {
  const char* field;
  std::size_t count;
};

// What the rows of one array must hold. Names in jsonStrings and counts, and "id" itself, must
// also stand in fields, because CheckRow proves presence only for that list. A column that a
// service starts to read needs an entry here, or its absence goes unnoticed at start-up.
struct ArraySpec {
  const char* name;
  std::initializer_list<const char*> fields;       // every field a service reads
  std::initializer_list<const char*> jsonStrings;  // fields read as JSON strings
  std::initializer_list<FieldCount> counts;
};

// An initializer_list does not own its elements; these stay valid because the specs, and the
// arrays behind their lists, last for the whole run.
const ArraySpec kDatagame[] = {
    {"levelEnemy",
     {"id", "unlock", "isfighted", "rate", "aigent", "move", "attack", "dame", "health", "goldfirst", "golddefaut"},
     {},
     {{"rate", 5}, {"aigent", 2}, {"move", 8}, {"attack", 4}, {"dame", 4}}},
    {"character",
     {"id", "name", "nameskill1", "nameskill2", "nameskill3", "pointdefault", "level", "unlock", "unlockTranform",
      "health", "mana", "armor", "resist", "melee", "spell", "dameskill1", "dameskill2", "dameskill3", "damemelee"},
     {"name", "nameskill1", "nameskill2", "nameskill3", "unlock"},
     {}},
    {"equip", {"id", "name", "unlock", "tt1", "value1", "tt2", "value2", "tt3", "value3", "level"}, {}, {}},
};

const ArraySpec kTutorial[] = {
    {"tutorials", {"id", "posX", "posY", "w", "h"}, {}, {}},
};

// Puts quotes around s without escaping any inside it; the result is meant for messages.
std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  out.append(s);
  out.push_back('"');
  return out;
}

// Ids end per-record keys as written, so they must be plain decimal:
// digits only, no sign, no blanks, no leading zero.
bool PlainDecimal(const std::string& text) {
  // Eighteen digits fit std::int64_t, whose largest value has nineteen, so an id that passes
  // cannot overflow when read as a number.
  if (text.empty() || text.size() > 18) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // "0" passes and "07" does not: read as a number it would be 7, while a key made from its text
  // would end in 07.
  return text == "0" || text.front() != '0';
}

std::string RowName(const std::string& file, const char* array, std::size_t i, const Value& row) {
  // Rows count from 0, so the second row of an array is called row 1.
  std::string name = file + ": " + Quoted(array) + " row " + veld::text::formatInt(static_cast<std::int64_t>(i));
  // This runs before the row is checked, so neither an object nor a usable id is taken for
  // granted; without one the name ends at the row number.
  if (row.isObject() && row.has("id")) {
    const Value& id = row.at("id");
    if (id.isString() || id.isNumber()) name += " (id " + id.text() + ")";
  }
  return name;
}

std::string CheckRow(const std::string& file, const ArraySpec& spec, std::size_t i, const Value& row) {
  const std::string where = RowName(file, spec.name, i, row);
  if (!row.isObject()) return where + ": must be an object";
  // This loop has to come first. Once it is through, every listed field exists and is a text, a
  // number or a boolean, so the steps below can call at() and text() without a guard.
  for (const char* field : spec.fields) {
    const std::string at = where + ": field " + Quoted(field);
    if (!row.has(field)) return at + " is missing";
    const Value& v = row.at(field);
    if (v.isNull()) return at + " is null";
    if (v.isArray() || v.isObject()) return at + " must be a text, a number or a boolean";
  }
  for (const char* field : spec.jsonStrings) {
    if (!row.at(field).isString()) return where + ": field " + Quoted(field) + " must be a JSON string";
  }
  const Value& id = row.at("id");
  // The id may be a JSON string or a number, since only its text is judged. Booleans are ruled out
  // by kind.
  if (id.isBool() || !PlainDecimal(id.text())) {
    return where + ": field \"id\" must be a whole number in plain decimal without leading zeros, not " +
           Quoted(id.text());
  }
  for (const FieldCount& fc : spec.counts) {
    const std::string text = row.at(fc.field).text();
    // Fields are the dashes plus one: "3-5-2" has two dashes and so three fields. For "aigent",
    // which needs two, that passes, as the count is a minimum; for "attack", which needs four, it
    // is a fault.
    const std::size_t fields = static_cast<std::size_t>(std::count(text.begin(), text.end(), '-')) + 1;
    if (fields < fc.count) {
      return where + ": field " + Quoted(fc.field) + " needs " +
             veld::text::formatInt(static_cast<std::int64_t>(fc.count)) + " values joined by '-', has " +
             veld::text::formatInt(static_cast<std::int64_t>(fields));
    }
  }
  return {};
}

// N is deduced from the array, so a spec can be added to a list without keeping a count in step.
template <std::size_t N>
std::string CheckTable(std::string_view text, std::string_view fileName, const ArraySpec (&specs)[N]) {
  const std::string file(fileName);
  // The optional lets the document be made inside the try block and still be there for the checks
  // after it.
  std::optional<Document> doc;
  try {
    doc.emplace(Document::parse(text, file));
  } catch (const veld::json::ParseError& e) {
    return file + ": not valid JSON: " + e.what();
  }
  const Value& root = doc->root();
  if (!root.isObject()) return file + ": the table must be a JSON object";
  for (const ArraySpec& spec : specs) {
    if (!root.has(spec.name)) return file + ": member " + Quoted(spec.name) + " is missing";
    const Value& rows = root.at(spec.name);
    if (!rows.isArray()) return file + ": member " + Quoted(spec.name) + " must be an array of rows";
    // An array without rows passes, and members of the root that no spec names are not looked at.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string fault = CheckRow(file, spec, i, rows[i]);
      if (!fault.empty()) return fault;
    }
  }
  return {};
}

// The file a resource name resolves to, for messages.
std::string ResourceFile(const char* name) {
  const auto& root = veld::assets().root();
  const auto json = root / (std::string(name) + ".json");
  const auto txt = root / (std::string(name) + ".txt");
  // The .txt path is given only when it exists and the .json does not; with both or neither
  // present the message names the .json.
  if (!std::filesystem::exists(json) && std::filesystem::exists(txt)) return txt.string();
  return json.string();
}

// The checker takes the table's text first and the file name second. Both are string views, so
// swapping them would still compile.
void Require(const char* name, std::string (*check)(std::string_view, std::string_view)) {
  // Worked out before the read so that a failed load and a failed check can both name the file.
  const std::string file = ResourceFile(name);
  const auto text = veld::assets().tryText(name);
  if (!text) {
    // A folder or a device where the table belongs is said as such, not as missing.
    const std::string why = veld::Assets::fileProblem(file);
    throw TableError(file + ": the packaged table " + Quoted(name) + " " + (why.empty() ? "cannot be read" : why));
  }
  const std::string fault = check(*text, file);
  if (!fault.empty()) throw TableError(fault);
}

}  // namespace

std::string GameTables::CheckDatagame(std::string_view text, std::string_view file) {
  return CheckTable(text, file, kDatagame);
}

std::string GameTables::CheckTutorial(std::string_view text, std::string_view file) {
  return CheckTable(text, file, kTutorial);
}

std::string GameTables::CheckStrings(std::string_view text, std::string_view fileName) {
  const std::string file(fileName);
  std::optional<Document> doc;
  try {
    doc.emplace(Document::parse(text, file));
  } catch (const veld::json::ParseError& e) {
    return file + ": not valid JSON: " + e.what();
  }
  const Value& root = doc->root();
  if (!root.isObject()) return file + ": the table must be a JSON object of languages";
  // Languages other than these two are not looked at.
  for (const char* language : {"en", "vi"}) {
    if (!root.has(language)) return file + ": language " + Quoted(language) + " is missing";
    const Value& texts = root.at(language);
    if (!texts.isObject()) return file + ": language " + Quoted(language) + " must be an object of texts";
    // A language without any texts passes; otherwise the first value that is not a string ends the
    // check.
    for (const std::string& key : texts.keys())
      if (!texts.at(key).isString())
        return file + ": language " + Quoted(language) + ": text " + Quoted(key) + " must be a JSON string";
  }
  return {};
}

void GameTables::Validate() {
  // The order decides what is reported: if this table and the strings are both broken, only this
  // one is named, because the throw skips the rest.
  Require(GlobalData::KEYDATA::datagame, &GameTables::CheckDatagame);
  Require(GlobalData::KEYDATA::tutorial, &GameTables::CheckTutorial);
  Require("cod_strings", &GameTables::CheckStrings);
}
