/*
 * Table-driven checks of the text parsers, the money formatter and the screen scaling. Each row
 * gives an input and the results expected from the Utils and Util variants, so a new edge case is
 * usually just a new row. Failed parses give a fallback value instead of an error, which is why
 * the tables also state whether the text counts as valid.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/screen_space.h"
#include "game/core/util/util.h"
#include "game/core/util/utils.h"

namespace {

struct BoolCase {
  const char* text;
  bool isBool;    // Utils::IsBool: false on failure
  bool utilBool;  // Util::isBool: true on failure
};

// Both trim and ignore case but accept only the whole word. For anything else they disagree: "1"
// is false from Utils::IsBool and true from Util::isBool, so one cannot replace the other.
TEST(Utils, BoolParsersDifferOnlyInTheirFallback) {
  const BoolCase cases[] = {
      {"True", true, true},        {"  True \t", true, true}, {"true", true, true},    {"TRUE", true, true},
      {"tRuE", true, true},        {"False", false, false},   {"false", false, false}, {" FALSE ", false, false},
      {"1", false, true},          {"0", false, true},        {"yes", false, true},    {"no", false, true},
      {"", false, true},           {"   ", false, true},      {"truely", false, true}, {"fals", false, true},
      {"true false", false, true},
  };
  for (const auto& c : cases) {
    // The quotes in the message make empty and blank-only inputs visible in a failure.
    EXPECT_EQ(Utils::IsBool(c.text), c.isBool) << '"' << c.text << '"';
    EXPECT_EQ(Util::isBool(c.text), c.utilBool) << '"' << c.text << '"';
  }
}

// isInt tells a real zero from a failed parse: "0" and "4.5" both give 0, but only the first is an
// integer.
struct IntCase {
  const char* text;
  std::int32_t asInt;
  std::int64_t asLong;
  bool isInt;
};

// Overflow gives 0, with no wrapping or clamping. 2147483648 is one above the 32-bit maximum, so
// GetInt returns 0 and IsInt is false, while GetLong still returns it; one above the 64-bit
// maximum gives 0 there too.
TEST(Utils, IntegerParsersTakeSignAndDigitsOnly) {
  const IntCase cases[] = {
      {" 42 ", 42, 42, true},
      {"-7", -7, -7, true},
      {"+15", 15, 15, true},
      {"007", 7, 7, true},
      {"0", 0, 0, true},
      {"4.5", 0, 0, false},
      {"1e3", 0, 0, false},
      {"1,000", 0, 0, false},
      {"12abc", 0, 0, false},
      {"", 0, 0, false},
      {"-", 0, 0, false},
      {"+-3", 0, 0, false},
      {"2147483647", 2147483647, 2147483647, true},
      {"2147483648", 0, 2147483648LL, false},
      {"-2147483648", std::numeric_limits<std::int32_t>::min(), -2147483648LL, true},
      {"9223372036854775807", 0, std::numeric_limits<std::int64_t>::max(), false},
      {"9223372036854775808", 0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::GetInt(c.text), c.asInt) << '"' << c.text << '"';
    EXPECT_EQ(Util::GetInt(c.text), c.asInt) << '"' << c.text << '"';
    EXPECT_EQ(Utils::GetLong(c.text), c.asLong) << '"' << c.text << '"';
    EXPECT_EQ(Utils::IsInt(c.text), c.isInt) << '"' << c.text << '"';
  }
}

struct FloatCase {
  const char* text;
  float value;
  bool parses;
};

// Commas are accepted after a digit, so "1,000.5" is 1000.5, though the integer parsers refuse
// "1,000". A leading comma fails.
TEST(Utils, FloatParserAcceptsGroupsAndExponentsButNothingNonFinite) {
  const FloatCase cases[] = {
      {"0.25", 0.25f, true},
      {" 1e3 ", 1000.0f, true},
      {"-2.5", -2.5f, true},
      {"+3", 3.0f, true},
      {".5", 0.5f, true},
      {"5.", 5.0f, true},
      {"1,000.5", 1000.5f, true},
      {"1.5E-2", 0.015f, true},
      {"abc", 0.0f, false},
      {"", 0.0f, false},
      {"1.2.3", 0.0f, false},
      {",5", 0.0f, false},
      {"1e", 0.0f, false},
      {"0x10", 0.0f, false},
      // Not-a-number and infinity count as failed parses, as does overflow.
      {"NaN", 0.0f, false},
      {"Infinity", 0.0f, false},
      {"-Infinity", 0.0f, false},
      {"inf", 0.0f, false},
      {"1e39", 0.0f, false},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Utils::GetFloat(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(Utils::IsFloat(c.text), c.parses) << '"' << c.text << '"';
  }
  // 1e39 is too large for a float but fits a double; 1e400 is too large for both.
  EXPECT_DOUBLE_EQ(Utils::GetDouble("1e39"), 1e39);
  EXPECT_DOUBLE_EQ(Utils::GetDouble("NaN"), 0.0);
  EXPECT_FALSE(Utils::IsDouble("1e400"));
}

// Both limits are exclusive: 10000 and 1000000 print in full, and one more switches to the short
// form. 12345 / 1000 gives "12.345 K". Seven significant digits survive, so 2147.483647 is rounded
// to 2147.484.
TEST(Utils, ConvertMoneyShortensThousandsAndMillions) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"},
      {-5, "-5"},
      {10000, "10000"},
      {10001, "10.001 K"},
      {12345, "12.345 K"},
      {999999, "999.999 K"},
      {1000000, "1000000"},
      {1000001, "1.000001 M"},
      {3800000, "3.8 M"},
      {2147483647, "2147.484 M"},
  };
  for (const auto& [gold, text] : cases) EXPECT_EQ(Utils::ConvertMoney(gold), text) << gold;
}

// Widths scale from 800 and heights from 480, so 240 lands on half the reference height.
TEST(Utils, ResizeScalesFromTheOldReferenceScreen) {
  EXPECT_FLOAT_EQ(Utils::ResizeWidth(800.0f), veld::kReferenceScreen.x);
  EXPECT_FLOAT_EQ(Utils::ResizeHeight(240.0f), veld::kReferenceScreen.y / 2.0f);
  EXPECT_FLOAT_EQ(Utils::ResizeWidth(0.0f), 0.0f);
}

}  // namespace
