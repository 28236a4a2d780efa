/*
 * Computes a box's world corners and centre from its object's current matrix on each call.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/object.h"

namespace veld {

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : size_(size) { setOffset(offset); }

WorldShape BoxCollider::worldShape() const {
  const Mat34 w = object().worldMatrix();
  const Vec2 h = size_ * 0.5f;
  const Vec2 o = offset();
  // Counter-clockwise from the lower left in local space; a mirroring matrix reverses that
  // winding.
  const Vec2 local[4] = {
      {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
  WorldShape s;
  for (int i = 0; i < 4; ++i) s.corners[static_cast<std::size_t>(i)] = w.apply(Vec3(local[i])).xy();
  s.center = w.apply(Vec3(o)).xy();
  return s;
}

}  // namespace veld
