#pragma once
// Vector helpers of the selectors, written as the widget library computes
// them: a normalised zero vector stays zero, rounding sends ties to even.
#include <cmath>

#include "engine/core/math.h"

namespace Trelling {

inline float Dot(veld::Vec3 a, veld::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline veld::Vec3 Cross(veld::Vec3 a, veld::Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Vectors shorter than 1e-5 give zero rather than a division by almost nothing.
inline veld::Vec3 Normalized(veld::Vec3 v) {
  const float len = v.length();
  return len > 1e-5f ? v * (1.0f / len) : veld::Vec3{};
}

// Rounds to `decimals` places; a value exactly half-way goes to the even neighbour.
inline float RoundTo(float value, int decimals) {
  const double p = std::pow(10.0, decimals);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * p) / p);
}

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

}  // namespace Trelling
