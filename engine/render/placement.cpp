/*
 * Reduces an object's world matrix to the flat centre, scale, turn and mirror flag that 2D drawing
 * needs.
 */
#include "engine/render/placement.h"

#include <cmath>

#include "engine/core/object.h"

namespace veld {

bool mirrors(const Mat34& m) { return m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] < 0; }

float itemRotation(Vec2 axis, bool mirrored) {
  // A scale of -1 in x gives the axis (-1, 0); negated it is (1, 0), so the turn is 0, not 180.
  if (mirrored) axis = axis * -1.0f;
  if (axis.x == 0 && axis.y == 0) return 0;
  return std::atan2(axis.y, axis.x) / kDegToRad;
}

WorldPlacement placementOf(const SceneObject& obj) {
  const Mat34 m = obj.worldMatrix();
  const Vec3 ax = m.applyLinear({1, 0, 0});
  const Vec3 ay = m.applyLinear({0, 1, 0});
  WorldPlacement p;
  p.center = m.t.xy();
  p.scale = {ax.xy().length(), ay.xy().length()};
  p.mirrored = mirrors(m);
  p.rotation = itemRotation(ax.xy(), p.mirrored);
  return p;
}

}  // namespace veld
