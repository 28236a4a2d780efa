#pragma once
// A colour-shift effect on an object's sprites: the hue turned by an
// offset, then a tint multiplied in. Applied when drawing; the drawables'
// own colours are never changed, so switching it off restores them.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace veld {

class SceneObject;

class ColorShift : public Component {
  VELD_TYPE("veld.ColorShift")

 public:
  // Degrees around the colour wheel.
  void setHueOffset(float degrees) { hue_ = degrees; }
  float hueOffset() const { return hue_; }
  // Multiplied channel by channel (alpha too) after the hue turn.
  void setTint(Color multiplier) { tint_ = multiplier; }
  Color tint() const { return tint_; }

  Color apply(Color c) const;
  // What a drawable on `obj` shows for colour `c`: through the object's first
  // active and enabled colour shift, or unchanged.
  static Color shifted(const SceneObject& obj, Color c);

 private:
  float hue_ = 0;
  Color tint_;
};

}  // namespace veld
