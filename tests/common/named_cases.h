#pragma once
// Small helpers shared by table-driven tests.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace veld::test {

// A failing case is named, not dumped as bytes. Bring it into the test's own
// namespace with `using veld::test::PrintTo;` so the printer finds it.
template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Equal angles, whatever turn of 360 they are written in.
inline ::testing::AssertionResult sameAngle(float a, float b) {
  const float d = std::remainder(a - b, 360.0f);
  if (std::fabs(d) < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d << " degrees";
}

}  // namespace veld::test
