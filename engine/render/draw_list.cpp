#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace veld {

std::vector<const DrawItem*> DrawList::sorted() const {
  std::vector<const DrawItem*> out;
  out.reserve(items_.size());
  for (const DrawItem& i : items_) out.push_back(&i);
  std::stable_sort(out.begin(), out.end(), [](const DrawItem* a, const DrawItem* b) {
    if (a->space != b->space) return a->space == DrawSpace::World;
    if (a->layer != b->layer) return a->layer < b->layer;
    if (a->order != b->order) return a->order < b->order;
    return a->seq < b->seq;
  });
  return out;
}

bool Drawable::worldBounds(Vec2& lo, Vec2& hi) const {
  static DrawList scratch;
  scratch.clear();
  draw(scratch);
  bool any = false;
  for (const DrawItem& i : scratch.items()) {
    if (i.space != DrawSpace::World) continue;
    // A turned item stays inside the circle through its corners.
    const float r = i.rotation == 0 ? 0 : 0.5f * std::sqrt(i.size.x * i.size.x + i.size.y * i.size.y);
    const Vec2 half = i.rotation == 0 ? Vec2{std::fabs(i.size.x) * 0.5f, std::fabs(i.size.y) * 0.5f} : Vec2{r, r};
    Vec2 a = i.center - half, b = i.center + half;
    if (i.kind == DrawKind::Line) {
      a = {std::min(i.center.x, i.end.x), std::min(i.center.y, i.end.y)};
      b = {std::max(i.center.x, i.end.x), std::max(i.center.y, i.end.y)};
    }
    if (!any) {
      lo = a, hi = b;
      any = true;
    } else {
      lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
      hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    }
  }
  scratch.clear();
  return any;
}

void collectDrawList(DrawList& out) {
  Runtime& rt = Runtime::current();
  if (const Camera* cam = Camera::current()) out.camera = cam->view();
  rt.forEachObject(false, [&](SceneObject& o) {
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* d = dynamic_cast<const Drawable*>(c.get())) d->draw(out);
    }
    return true;
  });
}

}  // namespace veld
