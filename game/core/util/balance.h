#pragma once
// Stored numbers (gold and gem balances, counters, scores) stop at the int
// range instead of wrapping, and a float from the store or a table reaches an
// int only through a clamp: both would otherwise be undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

inline std::int32_t SaturatingMul(std::int32_t a, std::int32_t b) {
  // Two int32 factors always fit an int64 product.
  const std::int64_t product = std::int64_t{a} * b;
  if (product > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (product < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(product);
}

inline std::int32_t AddToBalance(std::int32_t balance, std::int32_t amount) { return SaturatingAdd(balance, amount); }

// Cut toward zero like a cast; NaN gives 0, anything past the int range
// (infinities included) its nearest end.
inline std::int32_t ClampToInt(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exact as a float; every float below it truncates into range.
  constexpr float kPastMax = 2147483648.0f;
  if (value >= kPastMax) return std::numeric_limits<std::int32_t>::max();
  if (value <= -kPastMax) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}
