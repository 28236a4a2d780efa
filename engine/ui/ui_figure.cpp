/*
 * Redraws the pose of the skeleton on the same object at the interface rectangle's position, scale
 * and group alpha. The pose is collected in a temporary list, and each item is moved, resized and
 * faded before it goes to the real one.
 */
#include "engine/ui/ui_figure.h"

#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace veld {

void UiFigure::onCreate() {
  if (auto* s = object().getComponent<Skeleton>()) s->setDrawnByOwner(true);
}

void UiFigure::draw(DrawList& out) const {
  const Skeleton* s = object().getComponent<Skeleton>();
  if (!s || !s->isActiveAndEnabled()) return;
  const UiPlacement at = placeUi(object());
  if (!at.shown) return;
  const float alpha = groupAlpha(object());
  if (alpha <= 0) return;
  DrawList pose;
  s->drawPose(pose);
  // Subtracting the object's position leaves offsets within the figure; where it appears comes
  // from the placement alone.
  const Vec2 origin = object().position().xy();
  const float k = pixelsPerUnit * at.unit;
  const bool screen = at.space == DrawSpace::Screen;
  for (DrawItem item : pose.items()) {
    const Vec2 d = (item.center - origin) * k;
    item.space = at.space;
    if (screen) {
      // Screen y runs down while the pose and offset have y up, so both are subtracted: a part 2
      // units up at k 40 lands 80 pixels higher.
      item.center = {at.center.x + offset.x * at.unit + d.x, at.center.y - offset.y * at.unit - d.y};
    } else {
      item.center = {at.center.x + offset.x * at.unit + d.x, at.center.y + offset.y * at.unit + d.y};
    }
    item.size = item.size * k;
    item.color.a *= alpha;
    out.add(std::move(item));
  }
}

}  // namespace veld
