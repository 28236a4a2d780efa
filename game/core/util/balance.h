#pragma once
// Gold and gem balances stop at the int range instead of wrapping.
#include <cstdint>
#include <limits>

inline std::int32_t AddToBalance(std::int32_t balance, std::int32_t amount) {
  const std::int64_t sum = std::int64_t{balance} + amount;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}
