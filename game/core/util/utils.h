#pragma once
// Text-to-value parsers with a fixed fallback, and small number helpers.
// The parsers never fail towards the caller: a text that does not parse
// (absent, blank, malformed, out of range) gives false or 0, so a stored 0
// and a broken value read the same.
#include <cstdint>
#include <string>
#include <string_view>

class Utils {
 public:
  // "true"/"false" in any letter case, blanks around allowed; else false.
  static bool IsBool(std::string_view data);
  // Optional sign and decimal digits only; out of range gives 0.
  static std::int32_t GetInt(std::string_view num);
  static std::int64_t GetLong(std::string_view num);
  // Sign, digits with optional group commas, optional fraction and exponent.
  // A value that is not finite (NaN, infinity, overflow) gives 0.
  static float GetFloat(std::string_view f);
  static double GetDouble(std::string_view d);
  // Whether the matching Get... would parse the text.
  static bool IsInt(std::string_view num);
  static bool IsFloat(std::string_view f);
  static bool IsDouble(std::string_view d);

  // Money label: 10001..999999 as thousands ("12.345 K"), 1000001 and up as
  // millions ("3.8 M"), everything else in full.
  static std::string ConvertMoney(std::int32_t gold);
};
