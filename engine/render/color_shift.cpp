/*
 * Recolours what a drawable shows at draw time, without touching its stored colour. apply() turns
 * the hue, then greys, then tints; the two static lookups use an object's first active shift, and
 * colours and sprite names pass through unchanged without one.
 */
#include "engine/render/color_shift.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/object.h"

namespace veld {

namespace {

// Turns the hue with saturation and value kept, through HSV.
Color turnHue(Color c, float degrees) {
  const float maxC = std::max({c.r, c.g, c.b});
  const float minC = std::min({c.r, c.g, c.b});
  const float chroma = maxC - minC;
  if (chroma <= 0) return c;  // greys have no hue
  float h;
  if (maxC == c.r)
    h = std::fmod((c.g - c.b) / chroma, 6.0f);
  else if (maxC == c.g)
    h = (c.b - c.r) / chroma + 2.0f;
  else
    h = (c.r - c.g) / chroma + 4.0f;
  h = std::fmod(h * 60.0f + degrees, 360.0f);
  // fmod keeps the sign of its input: red turned by -120 gives -120, which becomes 240, blue.
  if (h < 0) h += 360.0f;
  const float hp = h / 60.0f;
  const float x = chroma * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  // Pure red turned by 120 has hp 2 and x 0, so case 2 yields green. The modulo covers a tiny
  // negative hue that rounds up to exactly 360.
  switch (static_cast<int>(hp) % 6) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  const float m = minC;
  return {r + m, g + m, b + m, c.a};
}

}  // namespace

Color ColorShift::apply(Color c) const {
  Color h = hue_ != 0 ? turnHue(c, hue_) : c;
  if (grey_) {
    const float y = 0.299f * h.r + 0.587f * h.g + 0.114f * h.b;
    h = {y, y, y, h.a};
  }
  return {h.r * tint_.r, h.g * tint_.g, h.b * tint_.b, h.a * tint_.a};
}

Color ColorShift::shifted(const SceneObject& obj, Color c) {
  for (ColorShift* s : obj.getComponents<ColorShift>())
    if (s->isActiveAndEnabled()) return s->apply(c);
  return c;
}

std::string ColorShift::shiftedSprite(const SceneObject& obj, const std::string& sprite) {
  if (sprite.empty()) return sprite;
  for (ColorShift* s : obj.getComponents<ColorShift>())
    if (s->isActiveAndEnabled()) {
      if (!s->grey_) return sprite;
      const std::string grey = greyVariant(sprite);
      // Without a grey picture the original is kept, and only its colour is drained by apply().
      return assets().hasSprite(grey) ? grey : sprite;
    }
  return sprite;
}

}  // namespace veld
