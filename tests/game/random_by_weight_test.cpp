/*
 * Checks RandomByWeight by replacing the shared random source with scripted draws, which makes
 * each pick predictable. A constant draw probes the cut points and counts how many draws a pick
 * takes, while an evenly spread series turns chances into counts that can be compared with the
 * weights. The last test reads the weights that a pick leaves in arrayOfRandom. The scripts refer
 * to the fixture or to a local variable, so they are removed before those go away.
 */
#include "game/core/util/random_by_weight.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "engine/random/random.h"

namespace {

class RandomByWeightTest : public ::testing::Test {
 protected:
  // The script captures `this` and the generator outlives the fixture, so a script left installed
  // would make a later draw write to a destroyed draws_.
  void TearDown() override { veld::random().script(nullptr); }

  // Every draw returns u; counts the draws taken.
  void scriptConstant(float u) {
    draws_ = 0;
    veld::random().script([this, u] {
      ++draws_;
      return u;
    });
  }

  // Evenly spread draws (k + 0.5) / n, so counts per outcome follow the chances exactly.
  std::vector<int> spread(const std::function<std::int32_t(RandomByWeight&)>& pick, int n, std::size_t outcomes) {
    // For n = 20000 the draws run from 0.000025 to 0.999975, so neither 0 nor 1 itself occurs.
    int k = 0;
    veld::random().script([&k, n] { return (static_cast<float>(k++) + 0.5f) / static_cast<float>(n); });
    std::vector<int> counts(outcomes, 0);
    RandomByWeight rbw;
    for (int i = 0; i < n; ++i) {
      const std::int32_t index = pick(rbw);
      EXPECT_GE(index, 0);
      EXPECT_LT(index, static_cast<std::int32_t>(outcomes));
      // A failed EXPECT does not stop the loop, so the range is tested again before the index is
      // used.
      if (index >= 0 && index < static_cast<std::int32_t>(outcomes)) ++counts[static_cast<std::size_t>(index)];
    }
    veld::random().script(nullptr);  // the script refers to k
    return counts;
  }

  int draws_ = 0;
};

struct PickCase {
  std::string name;
  std::function<std::int32_t(RandomByWeight&)> pick;
  float u;  // the uniform draw
  std::int32_t expected;
};

// Draws chosen to be exact in binary so cut points are hit on the dot.
TEST_F(RandomByWeightTest, CutPointsTiesAndFallback) {
  // The helpers capture by value because the returned picks are stored in the table and called
  // after the helper's parameters are gone.
  auto two = [](float v) { return [v](RandomByWeight& r) { return r.RandomTwoElement(v); }; };
  auto three = [](float a, float b, float c) {
    return [a, b, c](RandomByWeight& r) { return r.RandomThreeElement(a, b, c); };
  };
  auto five = [](float a, float b, float c, float d) {
    return [a, b, c, d](RandomByWeight& r) { return r.RandomFiveElement(a, b, c, d); };
  };
  auto spawn = [](std::vector<float> w) { return [w](RandomByWeight& r) { return r.SpawnByWeight(w); }; };

  // The expectations follow a walk along running totals that stops at the first one strictly above
  // the scaled draw. For spawn {1, 2, 3, 4} a draw of 0.5 scales to 5, the totals are 1, 3, 6, 10,
  // and index 2 wins. For three(50, 40, 60) the totals are 50, 40, 60, 100: a scaled draw of 50 is
  // first exceeded by 60, giving 2, and 62.5 gives 3. When a draw of one passes no total, the last
  // index is taken.
  const std::vector<PickCase> cases = {
      {"two25 low", two(25), 0.0f, 0},
      {"two25 below cut", two(25), 0.2490234375f, 0},
      {"two25 on cut goes later", two(25), 0.25f, 1},
      {"two25 top", two(25), 1.0f, 1},
      {"two100 middle", two(100), 0.5f, 0},
      {"two100 just below one", two(100), 0.99951171875f, 0},
      {"two100 draw of one", two(100), 1.0f, 1},
      {"two0 bottom", two(0), 0.0f, 1},
      {"two0 top", two(0), 1.0f, 1},
      {"two150 top", two(150), 1.0f, 0},
      {"two150 bottom", two(150), 0.0f, 0},
      {"two-20 bottom", two(-20), 0.0f, 1},
      {"two-20 top", two(-20), 1.0f, 1},
      {"three first", three(25, 50, 75), 0.125f, 0},
      {"three on first cut", three(25, 50, 75), 0.25f, 1},
      {"three on second cut", three(25, 50, 75), 0.5f, 2},
      {"three on third cut", three(25, 50, 75), 0.75f, 3},
      {"three top", three(25, 50, 75), 1.0f, 3},
      {"three unordered low", three(50, 40, 60), 0.25f, 0},
      {"three unordered at 50", three(50, 40, 60), 0.5f, 2},
      {"three unordered 56", three(50, 40, 60), 0.5625f, 2},
      {"three unordered 62", three(50, 40, 60), 0.625f, 3},
      {"three unordered top", three(50, 40, 60), 1.0f, 3},
      {"five on first cut", five(50, 60, 70, 95), 0.5f, 1},
      {"five 68", five(50, 60, 70, 95), 0.6875f, 2},
      {"five 75", five(50, 60, 70, 95), 0.75f, 3},
      {"five 96", five(50, 60, 70, 95), 0.96875f, 4},
      {"spawn middle", spawn({1, 2, 3, 4}), 0.5f, 2},
      {"spawn zero weight skipped", spawn({0, 1, 0}), 0.0f, 1},
      {"spawn draw of one falls back to last", spawn({0, 1, 0}), 1.0f, 2},
      {"spawn single low", spawn({3}), 0.0f, 0},
      {"spawn single top", spawn({3}), 1.0f, 0},
      {"spawn empty", spawn({}), 0.5f, -1},
      {"hit state on cut", [](RandomByWeight& r) { return r.RandomHitState(); }, 0.5f, 1},
      {"hit state top", [](RandomByWeight& r) { return r.RandomHitState(); }, 1.0f, 3},
      {"wheel bottom", [](RandomByWeight& r) { return r.RandomWheel(); }, 0.0f, 0},
      {"wheel top", [](RandomByWeight& r) { return r.RandomWheel(); }, 1.0f, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scriptConstant(c.u);
    RandomByWeight rbw;
    EXPECT_EQ(c.pick(rbw), c.expected);
    // Holds for the empty list as well, which returns -1 but still uses up a draw.
    EXPECT_EQ(draws_, 1) << "each pick takes exactly one draw";
  }
}

struct SpreadCase {
  std::string name;
  std::function<std::int32_t(RandomByWeight&)> pick;
  std::vector<float> chances;  // relative, per outcome
};

TEST_F(RandomByWeightTest, ChancesFollowTheWeights) {
  const std::vector<SpreadCase> cases = {
      {"hit state", [](RandomByWeight& r) { return r.RandomHitState(); }, {50, 15, 15, 20}},
      {"wheel",
       [](RandomByWeight& r) { return r.RandomWheel(); },
       {0.3f, 2, 10, 0.9f, 5, 0.6f, 13, 12.4f, 30.4f, 25.7f}},
      {"five", [](RandomByWeight& r) { return r.RandomFiveElement(50, 60, 70, 95); }, {50, 10, 10, 25, 5}},
      {"three", [](RandomByWeight& r) { return r.RandomThreeElement(20, 40, 60); }, {20, 20, 20, 40}},
      // Unordered cut points: the negative middle weight pushes its share onto outcome 2.
      {"three unordered", [](RandomByWeight& r) { return r.RandomThreeElement(50, 40, 60); }, {50, 0, 10, 40}},
      {"two", [](RandomByWeight& r) { return r.RandomTwoElement(30); }, {30, 70}},
  };
  const int n = 20000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto counts = spread(c.pick, n, c.chances.size());
    // The chances need not add up to 100. The wheel's come to 100.3, so its first outcome expects
    // 20000 * 0.3 / 100.3, about 59.8 hits.
    const float sum = std::accumulate(c.chances.begin(), c.chances.end(), 0.0f);
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const double expected = static_cast<double>(n) * c.chances[i] / sum;
      // Evenly spaced draws put a whole number of hits in each share, so a count can differ by
      // about one from the exact figure. The tolerance of 2 leaves room for float rounding too.
      EXPECT_NEAR(counts[i], expected, 2.0) << "outcome " << i;
    }
  }
}

TEST_F(RandomByWeightTest, FixedShapesKeepTheirLastWeights) {
  scriptConstant(0.0f);
  RandomByWeight rbw;
  rbw.RandomFiveElement(50, 60, 70, 95);
  // Cut points become differences, with the last weight filling up to 100: 50, 60 - 50, 70 - 60,
  // 95 - 70, 100 - 95.
  EXPECT_EQ(rbw.arrayOfRandom, (std::vector<float>{50, 10, 10, 25, 5}));
  rbw.RandomTwoElement(150);
  // The filler is 100 - 150 and stays negative; it is not raised to zero.
  EXPECT_EQ(rbw.arrayOfRandom, (std::vector<float>{150, -50}));
}

}  // namespace
