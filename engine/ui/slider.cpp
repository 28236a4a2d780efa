/*
 * Turns a pointer position along the rectangle into a value, and the value back into a filled
 * fraction for drawing. Dragging ends in setValue, so pointer and code changes share one clamp and
 * one change check before listeners run.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/listeners.h"
#include "engine/ui/ui_rect.h"

namespace veld {

void Slider::setValue(float v) {
  // std::clamp needs its bounds in order, so a slider running from 10 down to 0 is clamped to
  // 0..10.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  // Stored before the listeners run, so value() already returns the new number inside them.
  value_ = v;
  detail::callListeners<float>("Slider '" + object().name() + "' change", listeners_, value_);
}

void Slider::dragTo(Vec2 screen) {
  if (!interactable_) return;
  const ScreenRect r = screenRectOf(object());
  if (r.size.x <= 0) return;
  const float t = std::clamp((screen.x - r.min.x) / r.size.x, 0.0f, 1.0f);
  setValue(minValue + (maxValue - minValue) * t);
}

void Slider::draw(DrawList& out) const {
  const UiPlacement at = placeUi(object());
  if (!at.shown) return;
  const float alpha = groupAlpha(object());
  const float span = maxValue - minValue;
  const float t = span != 0 ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0.0f;
  DrawItem track;
  track.kind = DrawKind::Rect;
  track.space = at.space;
  track.center = at.center;
  track.size = at.size;
  track.color = trackColor;
  track.color.a *= alpha;
  out.add(track);
  DrawItem fill = track;
  fill.color = fillColor;
  fill.color.a *= alpha;
  fill.fill = FillMethod::Horizontal;
  fill.fillAmount = t;
  out.add(fill);
}

}  // namespace veld
