#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/color_shift.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace veld {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::draw(DrawList& out) const {
  const UiPlacement at = placeUi(object());
  if (!at.shown) return;
  Color c = color;
  // A button tints the image on its own object to show its state.
  if (const Button* b = object().getComponent<Button>()) {
    const Color t = b->tint();
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
  }
  c.a *= groupAlpha(object());
  if (c.a <= 0) return;
  c = ColorShift::shifted(object(), c);
  DrawItem item;
  item.kind = shownSprite().empty() ? DrawKind::Rect : DrawKind::Sprite;
  item.space = at.space;
  item.center = at.center;
  item.size = at.size;
  item.color = c;
  item.sprite = ColorShift::shiftedSprite(object(), shownSprite());
  item.fill = fillMethod;
  item.fillAmount = fillMethod == FillMethod::None ? 1 : fillAmount_;
  out.add(std::move(item));
}

}  // namespace veld
