#pragma once
// Spins its object about its y axis at 100 degrees per second.
#include "engine/core/component.h"
#include "engine/core/math.h"

class Rotate : public veld::Component {
  VELD_TYPE("Rotate")

 public:
  veld::Vec3 angle;  // the object's Euler angles, degrees

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};
