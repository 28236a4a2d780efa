#pragma once
// A circle outline; non-uniform scale uses the larger axis.
#include "engine/physics/collider.h"

namespace veld {

class CircleCollider : public Collider {
  VELD_TYPE("veld.CircleCollider")

 public:
  explicit CircleCollider(float radius = 0.5f, Vec2 offset = {});

  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }

  WorldShape worldShape() const override;

 private:
  float radius_;
};

}  // namespace veld
