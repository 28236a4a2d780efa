#include "game/core/util/utils.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/text/number_text.h"

namespace {

std::string_view TrimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

std::optional<bool> ParseBool(std::string_view text) {
  const auto t = TrimBlanks(text);
  if (EqualsNoCase(t, "true")) return true;
  if (EqualsNoCase(t, "false")) return false;
  return std::nullopt;
}

// Optional sign and digits only; the text handed on has no '+' so every
// parser of the number module takes it.
std::optional<std::string> IntegerText(std::string_view text) {
  auto t = TrimBlanks(text);
  std::string out;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    if (t.front() == '-') out.push_back('-');
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;
  for (char c : t) {
    if (!IsDigit(c)) return std::nullopt;
  }
  out.append(t);
  return out;
}

// The float grammar: sign, digits with group commas, optional "." and
// fraction, optional exponent. Words such as NaN or Infinity are not numbers
// here. Returns a plain form ("-1000.5e3") for the number module.
std::optional<std::string> FloatText(std::string_view text) {
  auto t = TrimBlanks(text);
  std::string out;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') out.push_back('-');
    ++i;
  }
  std::string intDigits;
  while (i < t.size() && (IsDigit(t[i]) || (t[i] == ',' && !intDigits.empty()))) {
    if (t[i] != ',') intDigits.push_back(t[i]);
    ++i;
  }
  std::string fracDigits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) fracDigits.push_back(t[i++]);
  }
  if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
  out += intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) out += "." + fracDigits;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    std::string exp;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      if (t[i] == '-') exp.push_back('-');
      ++i;
    }
    const std::size_t digitsStart = i;
    while (i < t.size() && IsDigit(t[i])) exp.push_back(t[i++]);
    if (i == digitsStart) return std::nullopt;
    out += "e" + exp;
  }
  if (i != t.size()) return std::nullopt;
  return out;
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
  const auto plain = IntegerText(text);
  if (!plain) return std::nullopt;
  return veld::text::parseLong(*plain);
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
  const auto plain = IntegerText(text);
  if (!plain) return std::nullopt;
  return veld::text::parseInt(*plain);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto plain = FloatText(text);
  if (!plain) return std::nullopt;
  const auto value = veld::text::parseFloat(*plain);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  const auto plain = FloatText(text);
  if (!plain) return std::nullopt;
  const auto value = veld::text::parseDouble(*plain);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// A float in general form with at most seven significant digits.
std::string General7(float value) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, res.ptr);
}

}  // namespace

bool Utils::IsBool(std::string_view data) { return ParseBool(data).value_or(false); }

std::int32_t Utils::GetInt(std::string_view num) { return ParseInt(num).value_or(0); }

std::int64_t Utils::GetLong(std::string_view num) { return ParseLong(num).value_or(0); }

float Utils::GetFloat(std::string_view f) { return ParseFloat(f).value_or(0.0f); }

double Utils::GetDouble(std::string_view d) { return ParseDouble(d).value_or(0.0); }

bool Utils::IsInt(std::string_view num) { return ParseInt(num).has_value(); }

bool Utils::IsFloat(std::string_view f) { return ParseFloat(f).has_value(); }

bool Utils::IsDouble(std::string_view d) { return ParseDouble(d).has_value(); }

std::string Utils::ConvertMoney(std::int32_t gold) {
  if (gold > 10000 && gold < 1000000) {
    return General7(static_cast<float>(gold) / 1000.0f) + " K";
  }
  if (gold > 1000000) {
    return General7(static_cast<float>(gold) / 1000000.0f) + " M";
  }
  return veld::text::formatInt(gold);
}
