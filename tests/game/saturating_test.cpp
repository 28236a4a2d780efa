// Stored-number arithmetic at the ends of the int range: sums, products and
// counters stop at the end they run into, and a float becomes an int only
// through a clamp (NaN and the infinities included).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/store/preference_store.h"
#include "game/core/util/balance.h"
#include "game/core/util/stored_count.h"
#include "tests/common/named_cases.h"

namespace {

using veld::test::PrintTo;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// The two ends are not symmetric: -2147483648 has no positive counterpart, since the maximum is
// 2147483647.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Two operands and their result. The tests also swap a and b, so one row stands for both orders.
struct IntCase {
  const char* name;
  std::int32_t a, b, expected;
};

// PrintTo is brought into this namespace because gtest finds printers by argument-dependent lookup
// and the case types live here.
class SaturatingAddCases : public ::testing::TestWithParam<IntCase> {};

TEST_P(SaturatingAddCases, StopsAtTheEndItRunsInto) {
  const IntCase c = GetParam();
  EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected);
  EXPECT_EQ(SaturatingAdd(c.b, c.a), c.expected);
  EXPECT_EQ(AddToBalance(c.a, c.b), c.expected);  // balances take the same path
}

// The tutorial row would pass the maximum by 22000 and has to stop there instead of wrapping.
// Adding the two ends gives exactly -1, because operands of opposite sign cannot leave the range.
INSTANTIATE_TEST_SUITE_P(Ints, SaturatingAddCases,
                         ::testing::Values(IntCase{"in range", 5, -7, -2},
                                           IntCase{"one past the maximum", kMax, 1, kMax},
                                           IntCase{"far past the maximum", kMax, kMax, kMax},
                                           IntCase{"tutorial gold on a large balance", kMax - 1000, 23000, kMax},
                                           IntCase{"one below the maximum", kMax, -1, kMax - 1},
                                           IntCase{"one past the minimum", kMin, -1, kMin},
                                           IntCase{"far past the minimum", kMin, kMin, kMin},
                                           IntCase{"both ends", kMin, kMax, -1}));

class SaturatingMulCases : public ::testing::TestWithParam<IntCase> {};

TEST_P(SaturatingMulCases, StopsAtTheEndItRunsInto) {
  const IntCase c = GetParam();
  EXPECT_EQ(SaturatingMul(c.a, c.b), c.expected);
  EXPECT_EQ(SaturatingMul(c.b, c.a), c.expected);
}

// kMax / 10 is 214748364, so ten times that is 2147483640 and still fits, while one more gives
// 2147483650, 3 too many. kMin times -1 is 2147483648, one above the maximum, so even a negation
// can saturate.
INSTANTIATE_TEST_SUITE_P(Ints, SaturatingMulCases,
                         ::testing::Values(IntCase{"in range", 10, 7, 70}, IntCase{"negative in range", -3, 4, -12},
                                           IntCase{"zero", 0, kMax, 0},
                                           IntCase{"just past the maximum", 10, kMax / 10 + 1, kMax},
                                           IntCase{"just inside the maximum", 10, kMax / 10, kMax / 10 * 10},
                                           IntCase{"past the minimum", -10, kMax, kMin},
                                           IntCase{"minimum negated", kMin, -1, kMax},
                                           IntCase{"minimum kept", kMin, 1, kMin}));

struct FloatCase {
  const char* name;
  float value;
  std::int32_t expected;
};

class ClampToIntCases : public ::testing::TestWithParam<FloatCase> {};

// Converting a float outside the int range is undefined in C++, so the limits have to be settled
// before the cast. NaN is neither above nor below a limit and needs an answer of its own, 0.
TEST_P(ClampToIntCases, CutsTowardZeroInsideTheRangeAndClampsOutside) {
  EXPECT_EQ(ClampToInt(GetParam().value), GetParam().expected);
}

// Just below 2^31 floats are 128 apart, so 2147483520 is the last one inside the range and
// converts exactly. The minimum is -2^31, which a float holds without rounding.
INSTANTIATE_TEST_SUITE_P(Floats, ClampToIntCases,
                         ::testing::Values(FloatCase{"fraction", 12.9f, 12},
                                           FloatCase{"negative fraction", -12.9f, -12}, FloatCase{"zero", 0.0f, 0},
                                           FloatCase{"not a number", std::nanf(""), 0},
                                           FloatCase{"infinity", std::numeric_limits<float>::infinity(), kMax},
                                           FloatCase{"minus infinity", -std::numeric_limits<float>::infinity(), kMin},
                                           FloatCase{"huge stored health", 1e30f, kMax},
                                           FloatCase{"huge negative", -1e30f, kMin},
                                           // The int maximum as a float rounds up to 2^31, one past the range.
                                           FloatCase{"int maximum as a float", static_cast<float>(kMax), kMax},
                                           FloatCase{"largest float inside the range", 2147483520.0f, 2147483520},
                                           FloatCase{"int minimum as a float", static_cast<float>(kMin), kMin}));

// A counter key as the store may hold it before one count.
struct CountCase {
  const char* name;
  // `before` is read for Int alone. Nothing leaves the key out, and Text stores a word that is not
  // a number.
  enum class Held { Nothing, Int, Text } held;
  std::int32_t before;
  std::int32_t expected;
};

// CountUp receives just a key and finds the store through the installed preferences. Each case
// installs a store of its own, so no count carries over.
class StoredCounter : public ::testing::TestWithParam<CountCase> {
 protected:
  veld::PreferenceStore store;
  void SetUp() override { veld::installPrefs(&store); }
  void TearDown() override { veld::installPrefs(nullptr); }
};

TEST_P(StoredCounter, CountsUpOnceAndStaysAtTheMaximum) {
  const CountCase c = GetParam();
  const std::string key = "countSomething";
  if (c.held == CountCase::Held::Int) store.setInt(key, c.before);
  if (c.held == CountCase::Held::Text) store.setString(key, "seven");
  // Text under the key counts as 0, so the first count returns 1 and replaces the word with an
  // int. The check after it confirms that the returned value is also the stored one.
  EXPECT_EQ(CountUp(key), c.expected);
  EXPECT_EQ(store.getInt(key), c.expected);
}

// At the maximum the counter stays put. A negative count moves up by one, to kMin + 1, and does
// not restart from zero.
INSTANTIATE_TEST_SUITE_P(Counters, StoredCounter,
                         ::testing::Values(CountCase{"missing key", CountCase::Held::Nothing, 0, 1},
                                           CountCase{"text under the key", CountCase::Held::Text, 0, 1},
                                           CountCase{"stored count", CountCase::Held::Int, 41, 42},
                                           CountCase{"one below the maximum", CountCase::Held::Int, kMax - 1, kMax},
                                           CountCase{"at the maximum", CountCase::Held::Int, kMax, kMax},
                                           CountCase{"negative from an old wrap", CountCase::Held::Int, kMin,
                                                     kMin + 1}));

}  // namespace
