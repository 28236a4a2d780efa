#pragma once
// An orthographic camera at its object's position. The current camera is
// the first active and enabled one in object order.
#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace veld {

class Camera final : public Component {
  VELD_TYPE("veld.Camera")

 public:
  // Half the visible height, world units.
  void setOrthographicSize(float halfHeight) { size_ = halfHeight; }
  float orthographicSize() const { return size_; }
  // Width over height.
  void setAspect(float aspect) { aspect_ = aspect; }
  float aspect() const { return aspect_; }
  void setBackground(Color c) { background_ = c; }
  Color background() const { return background_; }

  CameraView view() const;
  // nullptr when no camera is active.
  static Camera* current();

 private:
  float size_ = 5;
  float aspect_ = 16.0f / 9.0f;
  Color background_{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace veld
