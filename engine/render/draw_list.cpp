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
