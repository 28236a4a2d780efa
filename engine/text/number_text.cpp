/*
 * Converts numbers with std::to_chars and std::from_chars, which ignore the locale. The public
 * functions are mostly thin wrappers that pick the type for two templates, one for formatting and
 * one for parsing, and parsing trims the text and drops a plus sign first.
 */
#include "engine/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace veld::text {
namespace {

// Fixed notation never needs more decimals than this for a double to be exact.
constexpr int kMaxDecimals = 1074;

// to_chars writes no terminating NUL, so the string is cut at result.ptr. It takes the shorter of
// fixed and scientific notation: 1e10 gives "1e+10".
template <typename T>
std::string shortest(T value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// from_chars takes no '+', but the game's texts may write one.
std::string_view dropPlus(std::string_view text) {
  // A plus before another sign stays, so "+-5" fails in from_chars and is not read as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// Success needs the whole text consumed: "12px" stops after the 2 and yields nothing, as does
// "3.5" for an integer type.
template <typename T>
std::optional<T> parseWhole(std::string_view text) {
  text = dropPlus(trim(text));
  if (text.empty()) return std::nullopt;
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // "nan", "inf" and their kin count as failed parses.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::string formatFloat(float value) { return shortest(value); }
std::string formatDouble(double value) { return shortest(value); }
std::string formatInt(std::int64_t value) { return shortest(value); }

std::string formatFixed(double value, int decimals) {
  // Negative counts become 0, and the upper bound limits the buffer allocated below.
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // Sign, up to 309 integer digits, the point and the decimals.
  std::string buffer(static_cast<std::size_t>(decimals) + 320, '\0');
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
  return buffer;
}

// The type sets the range: "2147483648" fails here but parses with parseLong.
std::optional<std::int32_t> parseInt(std::string_view text) { return parseWhole<std::int32_t>(text); }
std::optional<std::int64_t> parseLong(std::string_view text) { return parseWhole<std::int64_t>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseWhole<double>(text); }

// Returns a view into the caller's characters, which must outlive it; text of nothing but white
// space gives an empty view.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace veld::text
