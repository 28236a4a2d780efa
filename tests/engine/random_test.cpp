/*
 * Pins down the seeded generator: equal seeds give equal sequences, floats include both ends of
 * their range, and integers exclude the upper bound. A script installed on a Random stands in for
 * its draws, which lets exact interpolation be checked without hunting for seeds. Seeds are fixed
 * apart from the entropy test, so the statistical checks give the same result on each run.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace veld {
namespace {

// Alternates float and integer draws, so comparing two results covers both kinds and their order.
// Integers up to 1000 convert to float exactly, which keeps the comparison exact.
std::vector<float> draws(Random& random, int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(random.value());
    out.push_back(static_cast<float>(random.range(-1000, 1000)));
  }
  return out;
}

TEST(Random, SeedDecidesTheSequence) {
  Random a(42);
  Random b(42);
  Random other(43);
  const std::vector<float> first = draws(a, 100);
  EXPECT_EQ(first, draws(b, 100));
  EXPECT_NE(first, draws(other, 100));

  a.seed(42);  // reseeding restarts the sequence
  EXPECT_EQ(draws(a, 100), first);
}

// The program's start seeds from here: two starts must not play the same fight.
TEST(Random, EntropySeedsDifferFromCallToCall) {
  const std::uint64_t first = entropySeed();
  bool differs = false;
  // Stops at the first differing seed; up to four tries keep a chance repeat from failing the
  // test.
  for (int i = 0; i < 4 && !differs; ++i) differs = entropySeed() != first;
  EXPECT_TRUE(differs);
}

TEST(Random, ValueReachesBothEnds) {
  // Seeds whose first draw is the lowest and the highest step.
  EXPECT_EQ(Random(5618432).value(), 0.0f);
  EXPECT_EQ(Random(3747935).value(), 1.0f);

  Random random(7);
  double sum = 0;
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
}

TEST(Random, FloatRangeMapsScriptedEndsOntoBounds) {
  struct Case {
    float lo, hi;
  };
  // Float bounds may come in either order: {5, -3} must give -3 for a draw of 0 and 5 for a draw
  // of 1. Equality is exact because lo + (hi - lo) * t can round away from hi at t = 1.
  const Case cases[] = {{0.1f, 0.7f}, {-3.0f, 5.0f}, {5.0f, -3.0f}, {-1e30f, 1e30f}, {2.0f, 2.0f}, {1e-7f, 3e7f}};
  for (const Case& c : cases) {
    const float low = std::min(c.lo, c.hi);
    const float high = std::max(c.lo, c.hi);
    Random random;
    random.script([] { return 0.0f; });
    EXPECT_EQ(random.range(c.lo, c.hi), low) << c.lo << ".." << c.hi;
    random.script([] { return 1.0f; });
    EXPECT_EQ(random.range(c.lo, c.hi), high) << c.lo << ".." << c.hi;
  }

  Random random;
  random.script([] { return 0.5f; });
  EXPECT_EQ(random.value(), 0.5f);
  EXPECT_EQ(random.range(0.0f, 10.0f), 5.0f);
  EXPECT_EQ(random.range(10.0f, 0.0f), 5.0f);
}

TEST(Random, UnscriptingReturnsToTheGenerator) {
  Random random(3);
  Random reference(3);
  random.script([] { return 0.25f; });
  EXPECT_EQ(random.value(), 0.25f);
  random.script(nullptr);
  // The script drew nothing from the generator.
  EXPECT_EQ(random.value(), reference.value());
  EXPECT_EQ(random.value(), reference.value());
}

TEST(Random, IntRangeExcludesTheUpperBound) {
  struct Case {
    int lo, hi;
  };
  // {3, 4} has a single possible result, so its lowest and top values coincide. The last two cases
  // sit against the limits of int.
  const Case cases[] = {{0, 3}, {-5, 5}, {3, 4}, {-2, -1}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 2}};
  Random random(11);
  for (const Case& c : cases) {
    bool sawLow = false;
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo) << c.lo << ".." << c.hi;
      ASSERT_LT(v, c.hi) << c.lo << ".." << c.hi;
      sawLow |= v == c.lo;
      sawTop |= v == c.hi - 1;
    }
    EXPECT_TRUE(sawLow && sawTop) << c.lo << ".." << c.hi;
  }

  for (int i = 0; i < 2000; ++i) {
    // This span is 2^32 - 1, too wide for a signed hi - lo.
    const int v = random.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

// Unlike the float overload, reversed integer bounds are not swapped: (7, 3) gives 7.
TEST(Random, IntRangeWithEmptySpanGivesLo) {
  Random random(5);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(7, 3), 7);
  EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, IntRangeIsEven) {
  Random random(99);
  std::array<int, 10> counts{};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.range(0, 10))];
  for (int count : counts) EXPECT_NEAR(count, kDraws / 10, kDraws / 100);

  // With a span of 3 * 2^29 a plain 32-bit multiply-shift gives every third
  // result two raw values instead of three: a quarter instead of a third.
  const int span = 3 * (1 << 29);
  int third = 0;
  // Adds 1 for each result that leaves remainder 2. An even spread gives about 33333, a quarter
  // would give 25000, and the tolerance is 1000.
  for (int i = 0; i < kDraws; ++i) third += random.range(0, span) % 3 == 2;
  EXPECT_NEAR(third, kDraws / 3, kDraws / 100);
}

}  // namespace
}  // namespace veld
