#pragma once
// A signed angle helper that no fight code uses.
#include "engine/core/math.h"

namespace Veldrun::View::Game {

class Extensions {
 public:
  // Degrees between positionB - positionA and the x axis, negative unless B is higher.
  static float AngleTo(veld::Vec3 positionA, veld::Vec3 positionB);
};

}  // namespace Veldrun::View::Game
