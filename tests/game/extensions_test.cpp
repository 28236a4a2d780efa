// The fight's signed angle helper.
#include <gtest/gtest.h>

#include <vector>

#include "game/fight/extensions.h"
#include "tests/common/named_cases.h"

namespace {

using veld::test::PrintTo;
using Veldrun::View::Game::Extensions;

struct AngleCase {
  const char* name;
  veld::Vec3 a, b;
  float degrees;
};

// The expected sizes follow the arc cosine of the x offset over the full length: (1, 1, 1.414) has
// length 2, and 1/2 gives 60 degrees. The sign is plus only if the second point is strictly
// higher, so level to the left is -180.
TEST(Extensions, AngleToIsSignedByWhetherTheSecondPointIsHigher) {
  const std::vector<AngleCase> cases = {
      {"straight above", {1, 1, 0}, {1, 4, 0}, 90},
      {"straight below", {1, 1, 0}, {1, -4, 0}, -90},
      {"level to the right", {0, 0, 0}, {3, 0, 0}, -0.0f},
      {"level to the left: minus, never plus 180", {0, 0, 0}, {-3, 0, 0}, -180},
      {"up and to the right", {0, 0, 0}, {2, 2, 0}, 45},
      {"down and to the left", {0, 0, 0}, {-2, -2, 0}, -135},
      {"the same point", {2, 2, 0}, {2, 2, 0}, 0},
      {"depth counts in the length", {0, 0, 0}, {1, 1, 1.41421356f}, 60},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance absorbs rounding, and -0 compares equal to 0.
    EXPECT_NEAR(Extensions::AngleTo(c.a, c.b), c.degrees, 1e-3f);
  }
}

}  // namespace
