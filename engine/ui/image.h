#pragma once
// A coloured rectangle or sprite filling its UI rectangle, optionally only
// partly shown (a filled bar, a radial cooldown). It is what the pointer hits.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

class Image : public Component, public Drawable {
  VELD_TYPE("veld.Image")

 public:
  Color color;                 // multiplied with the sprite; alpha fades
  std::string sprite;          // sprite path; empty: a plain coloured rectangle
  std::string overrideSprite;  // shown instead of `sprite` while not empty
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;  // catches the pointer (and hides what lies below)

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  // 0..1, clamped; used when fillMethod is not None.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  const std::string& shownSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }

  void draw(DrawList& out) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace veld
