#pragma once
// A rectangle outline, turned, scaled and mirrored with its object.
#include "engine/physics/collider.h"

namespace veld {

class BoxCollider : public Collider {
  VELD_TYPE("veld.BoxCollider")

 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {});

  // Full width and height in the object's local space.
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }

  WorldShape worldShape() const override;

 private:
  Vec2 size_;
};

}  // namespace veld
