#pragma once
// A colour-shift effect on an object's sprites and interface images: the
// hue turned by an offset, then a tint multiplied in; its grey form drains
// the colour instead (the look of something still locked). Applied when
// drawing; the drawables' own colours are never changed, so switching it
// off restores them.
#include <string>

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
  // Grey form: colours become their luminance (before the tint), and a
  // picture shows its packaged grey variant ("<path>_grey") when there is one.
  void setGrey(bool on) { grey_ = on; }
  bool grey() const { return grey_; }

  Color apply(Color c) const;
  // What a drawable on `obj` shows for colour `c`: through the object's first
  // active and enabled colour shift, or unchanged.
  static Color shifted(const SceneObject& obj, Color c);
  // The picture a drawable on `obj` shows for `sprite`.
  static std::string shiftedSprite(const SceneObject& obj, const std::string& sprite);
  static std::string greyVariant(const std::string& sprite) { return sprite + "_grey"; }

 private:
  float hue_ = 0;
  Color tint_;
  bool grey_ = false;
};

}  // namespace veld
