#include "engine/physics/circle_collider.h"

#include <algorithm>

#include "engine/core/object.h"

namespace veld {

CircleCollider::CircleCollider(float radius, Vec2 offset) : radius_(radius) { setOffset(offset); }

WorldShape CircleCollider::worldShape() const {
  const Mat34 w = object().worldMatrix();
  // Lengths of the images of the local x and y axes (on the 2D plane).
  const float sx = Vec2(w.m[0][0], w.m[1][0]).length();
  const float sy = Vec2(w.m[0][1], w.m[1][1]).length();
  WorldShape s;
  s.circle = true;
  s.center = w.apply(Vec3(offset())).xy();
  s.radius = radius_ * std::max(sx, sy);
  return s;
}

}  // namespace veld
