/*
 * Turns the object's placement into one world-space draw item, or into the bounds that a view
 * check can compare; both give nothing while the renderer is hidden.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/color_shift.h"
#include "engine/render/placement.h"

namespace veld {

void SpriteRenderer::draw(DrawList& out) const {
  if (!visible_) return;
  const WorldPlacement p = placementOf(object());
  DrawItem item;
  item.kind = sprite_.empty() ? DrawKind::Rect : DrawKind::Sprite;
  item.space = DrawSpace::World;
  item.layer = layer_;
  item.order = order_;
  item.center = p.center;
  item.size = {size_.x * p.scale.x, size_.y * p.scale.y};
  item.rotation = p.rotation;
  item.color = ColorShift::shifted(object(), color_);
  // Two flips cancel: a flipped sprite on a mirrored object is drawn unflipped.
  item.flipX = flipX_ != p.mirrored;
  item.sprite = sprite_;
  item.opaque = opaque_;
  item.backdrop = backdrop_;
  out.add(std::move(item));
}

bool SpriteRenderer::worldBounds(Vec2& lo, Vec2& hi) const {
  if (!visible_) return false;
  const WorldPlacement p = placementOf(object());
  // A 3 by 4 sprite has halves 1.5 and 2; with any turn both become 2.5.
  Vec2 half{std::fabs(size_.x * p.scale.x) * 0.5f, std::fabs(size_.y * p.scale.y) * 0.5f};
  // A turned sprite stays inside the circle through its corners.
  if (p.rotation != 0) half.x = half.y = std::sqrt(half.x * half.x + half.y * half.y);
  lo = p.center - half;
  hi = p.center + half;
  return true;
}

}  // namespace veld
