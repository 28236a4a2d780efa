#include "game/fight/extensions.h"

#include <algorithm>
#include <cmath>

namespace Veldrun::View::Game {

float Extensions::AngleTo(veld::Vec3 positionA, veld::Vec3 positionB) {
  const veld::Vec3 d = positionB - positionA;
  const float len = d.length();
  // Unsigned angle to the x axis; a zero offset counts as along it.
  const float unsignedAngle = len < 1e-15f ? 0 : std::acos(std::clamp(d.x / len, -1.0f, 1.0f)) * 57.29578f;
  return positionB.y > positionA.y ? unsignedAngle : -unsignedAngle;
}

}  // namespace Veldrun::View::Game
