/*
 * Pins the exact text that the number formatters produce and which texts the parsers accept.
 * Parsers return an optional, empty when the text as a whole is not a number or is out of range.
 * One test sends floats through both directions and compares their bits. Another repeats a few
 * cases under a global locale with a decimal comma, which must change neither side.
 */
#include "engine/text/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <string>

namespace veld::text {
namespace {

using namespace std::string_view_literals;

// Switches both the C and the C++ global locale to one with a decimal comma,
// if one is installed.
class CommaLocale {
 public:
  // A null name just queries the locale. The result is copied into a string because later
  // `setlocale` calls may overwrite the returned storage.
  CommaLocale() : savedC_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "it_IT.UTF-8",
                             "es_ES.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8"}) {
      // Installed locales differ between systems, so names are tried in turn and one counts only
      // if its decimal point really is a comma.
      if (std::setlocale(LC_ALL, name) == nullptr || std::string(std::localeconv()->decimal_point) != ",") continue;
      try {
        savedCpp_ = std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        // `std::locale` throws for a name it does not know, even if the C library accepted it.
        continue;
      }
      active_ = true;
      return;
    }
    // Reached when no candidate worked; a failed attempt may have left the C locale changed.
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  ~CommaLocale() {
    // Setting the C++ global locale can change the C locale as well, so the saved C locale is put
    // back last.
    if (active_) std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  bool active() const { return active_; }

 private:
  std::string savedC_;
  std::locale savedCpp_;
  bool active_ = false;
};

TEST(NumberText, FormatsShortestText) {
  // The shortest digits that still identify the value: a third needs 8 as a float and 16 as a
  // double. Negative zero keeps its sign.
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"},
      {3.0f, "3"},
      {-2.5f, "-2.5"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e20f, "1e+20"},
      {16777216.0f, "16777216"},
      {1.0f / 3.0f, "0.33333334"},
      {FLT_MIN, "1.1754944e-38"},
  };
  for (const auto& [value, text] : floats) EXPECT_EQ(formatFloat(value), text) << text;

  const std::pair<double, const char*> doubles[] = {
      {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {1e100, "1e+100"}, {-1234.5, "-1234.5"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(formatDouble(value), text) << text;

  EXPECT_EQ(formatInt(0), "0");
  EXPECT_EQ(formatInt(-42), "-42");
  // The minimum has no positive counterpart in 64 bits, so it cannot be formatted by negating it
  // first.
  EXPECT_EQ(formatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(formatInt(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST(NumberText, FloatTextReadsBackToTheSameFloat) {
  // Walk bit patterns across the whole finite range.
  for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 0x00012345u) {
    // The walk stops below 0x7f800000, the pattern of infinity. The step gives 28688 patterns,
    // tested with both signs.
    for (const std::uint32_t sign : {0u, 0x80000000u}) {
      const std::uint32_t pattern = bits | sign;
      float value;
      std::memcpy(&value, &pattern, sizeof value);
      const std::string text = formatFloat(value);
      const auto back = parseFloat(text);
      ASSERT_TRUE(back.has_value()) << text;
      std::uint32_t backBits;
      std::memcpy(&backBits, &*back, sizeof backBits);
      // Bits are compared because 0 and -0 are equal as floats.
      ASSERT_EQ(backBits, pattern) << text;
    }
  }
}

TEST(NumberText, FormatsFixedDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // -0.25 is exact in binary and so a true tie at one decimal; it goes to the even digit, -0.2.
  const Case cases[] = {
      {1.005, 2, "1.00"},  // 1.005 is just below in binary
      {3.14159, 2, "3.14"},   {1.0, 3, "1.000"},  {1234567.891, 1, "1234567.9"},
      {0.000001, 3, "0.000"}, {-0.25, 1, "-0.2"}, {2.7, -1, "3"},  // negative decimals read as none
  };
  for (const Case& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;

  const std::string huge = formatFixed(1e300, 2);
  // 1e300 has 301 digits before the point, and ".00" adds three.
  EXPECT_EQ(huge.size(), 301u + 3u);
  EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
  // The widest possible text must fit without being cut.
  EXPECT_EQ(formatFixed(-DBL_MAX, 5000).size(), 1u + 309u + 1u + 1074u);
}

TEST(NumberText, ParsesWholeIntegerTexts) {
  const std::pair<std::string_view, std::int32_t> good[] = {
      {"42", 42}, {" 42 ", 42}, {"\t-7\r\n", -7},           {"+5", 5},
      {"-0", 0},  {"007", 7},   {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [text, value] : good) EXPECT_EQ(parseInt(text), value) << text;

  // The `sv` suffix keeps the NUL in "5\0"; a plain literal would end there and read as 5. A
  // vertical tab is not trimmed, and digits outside ASCII are refused.
  const std::string_view bad[] = {
      "",    "   ", "2147483648", "-2147483649", "4.0",  "1e3", "abc",   "12abc", "1 2", "+-5",
      "-+5", "++5", "+",          "-",           "0x10", "\v5", "5\0"sv, "1,000", "٣",
  };
  for (std::string_view text : bad) EXPECT_EQ(parseInt(text), std::nullopt) << text;

  EXPECT_EQ(parseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(parseLong(" -9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(parseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(parseLong("4000000000"), 4000000000LL);
}

TEST(NumberText, ParsesWholeFloatTexts) {
  // Digits may be missing on one side of the point, but not on both: "." is refused below.
  const std::pair<std::string_view, float> good[] = {
      {"1", 1.0f},  {"-1.5", -1.5f},    {"1e3", 1000.0f}, {".5", 0.5f},  {"5.", 5.0f},
      {"+2", 2.0f}, {" 3.25\n", 3.25f}, {"1E-2", 0.01f},  {"0.1", 0.1f}, {"3.4028235e38", FLT_MAX},
  };
  for (const auto& [text, value] : good) EXPECT_EQ(parseFloat(text), value) << text;

  // Words for infinity and NaN are refused, and so are values too large or too small, instead of
  // turning into infinity or zero.
  const std::string_view bad[] = {
      "",       "abc", "1,5", "0x10", "nan", "NaN",  "-nan", "inf", "-inf", "infinity", "1e999",
      "-1e999", "1e",  "e3",  ".",    "+-2", "1.5f", "1 .5", "+",   "- 1",  "1e-999",
  };
  for (std::string_view text : bad) EXPECT_EQ(parseFloat(text), std::nullopt) << text;

  const auto negativeZero = parseFloat("-0");
  ASSERT_TRUE(negativeZero.has_value());
  // -0 == 0 holds, so the sign has to be read separately.
  EXPECT_TRUE(std::signbit(*negativeZero));

  EXPECT_EQ(parseDouble("0.1"), 0.1);
  EXPECT_EQ(parseDouble("1e308"), 1e308);
  EXPECT_EQ(parseDouble("1e309"), std::nullopt);
  EXPECT_EQ(parseDouble("3.4028236e38"), 3.4028236e38);  // past float, fine for double
  EXPECT_EQ(parseFloat("3.5e38"), std::nullopt);
}

TEST(NumberText, TrimsOnlyWhiteSpace) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  a b  ", "a b"}, {"\t\r\n", ""}, {"", ""}, {"\va", "\va"}, {"x", "x"}, {"\n x\t", "x"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trim(text), trimmed) << text;
}

TEST(NumberText, DecimalCommaLocaleChangesNothing) {
  CommaLocale comma;
  // A skip leaves the test here, and the destructor of `comma` still restores the C locale.
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(formatFloat(0.1f), "0.1");
  EXPECT_EQ(formatDouble(-1.5), "-1.5");
  EXPECT_EQ(formatFixed(1.25, 2), "1.25");
  EXPECT_EQ(parseFloat("1.5"), 1.5f);
  EXPECT_EQ(parseDouble("2.25"), 2.25);
  // The comma stays invalid even where the active locale uses it.
  EXPECT_EQ(parseFloat("1,5"), std::nullopt);
}

}  // namespace
}  // namespace veld::text
