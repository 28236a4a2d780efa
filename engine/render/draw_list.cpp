#include "engine/render/draw_list.h"

#include <algorithm>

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

namespace {
DrawClipSource clipSource = nullptr;
}  // namespace

void setDrawClipSource(DrawClipSource source) { clipSource = source; }

void DrawList::clipFrom(std::size_t first, Vec2 min, Vec2 max) {
  for (std::size_t i = first; i < items_.size(); ++i) {
    DrawItem& it = items_[i];
    if (it.space != DrawSpace::Screen) continue;
    if (it.clipped) {
      it.clipMin = {std::max(it.clipMin.x, min.x), std::max(it.clipMin.y, min.y)};
      it.clipMax = {std::min(it.clipMax.x, max.x), std::min(it.clipMax.y, max.y)};
    } else {
      it.clipped = true;
      it.clipMin = min;
      it.clipMax = max;
    }
  }
}

void collectDrawList(DrawList& out) {
  Runtime& rt = Runtime::current();
  if (const Camera* cam = Camera::current()) out.camera = cam->view();
  rt.forEachObject(false, [&](SceneObject& o) {
    const std::optional<DrawClip> clip = clipSource ? clipSource(o) : std::nullopt;
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* d = dynamic_cast<const Drawable*>(c.get())) {
        const std::size_t first = out.items().size();
        d->draw(out);
        if (clip) out.clipFrom(first, clip->min, clip->max);
      }
    }
    return true;
  });
}

}  // namespace veld
