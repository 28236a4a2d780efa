#pragma once
// Affine 3D transform: translation, rotation (Euler degrees, applied about
// z, then x, then y) and scale. The game is 2D but mirrors by rotating 180
// degrees about y, so the full rotation is kept.
#include "engine/core/math.h"

namespace veld {

struct Mat34 {
  // Row-major 3x3 linear part and translation column.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  static Mat34 compose(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
  Mat34 operator*(const Mat34& o) const;
  Vec3 apply(Vec3 p) const;        // point
  Vec3 applyLinear(Vec3 v) const;  // direction
  Mat34 inverse() const;           // singular (zero scale) gives identity linear part
};

}  // namespace veld
