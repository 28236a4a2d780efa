#pragma once
// The preference store's file format (docs/store-format.md): the document a
// store is written as, and the checks every document read back must pass.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/store/preference_store.h"

namespace veld::store {

using Values = std::map<std::string, PreferenceStore::Value>;

inline constexpr std::string_view kFormatName = "veldrun-store";
inline constexpr int kFormatVersion = 1;
// Files bigger than this are neither read nor written (a store of a few
// thousand keys takes a few hundred kilobytes).
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
// Documents nested deeper than this are rejected before parsing (the format
// itself needs 3 levels).
inline constexpr int kMaxNesting = 32;

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing past U+10FFFF.
bool validUtf8(std::string_view text);
// A short printable (ASCII, JSON-quoted, truncated) form of a key for log lines.
std::string printable(std::string_view text);

// The double a float32 is written as: the shortest decimal that reads back as
// exactly `value` when it does, else the float's exact value.
double floatToDocument(float value);
// A document number as float32: false when not finite or out of float range.
bool floatFromDocument(double number, float& out);

// The file text: compact JSON, one entry per line, numbers locale-independent.
// Throws std::invalid_argument on a value that is not valid UTF-8.
std::string encodeText(const Values& values);
nlohmann::json encodeJson(const Values& values);

// Validates a whole document; on failure `why` names the first problem and
// `out` may hold a part of the entries. Never throws on any input document.
bool decodeJson(const nlohmann::json& doc, Values& out, std::string& why);
// Parses file text (with nesting limit) and validates it. Never throws
// except on memory exhaustion.
bool decodeText(std::string_view text, Values& out, std::string& why);

}  // namespace veld::store
