#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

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
  // Each object's items in tree order, then stacked as the UI stacks its
  // layers; outside canvases the stacking keeps the tree order.
  struct Span {
    UiStacking::Key key;
    std::size_t first, end;
  };
  DrawList all;
  std::vector<Span> spans;
  UiStacking stacking;
  rt.forEachObject(false, [&](SceneObject& o) {
    const UiStacking::Key key = stacking.visit(o);
    const std::size_t first = all.items().size();
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* d = dynamic_cast<const Drawable*>(c.get())) d->draw(all);
    }
    if (all.items().size() > first) spans.push_back({key, first, all.items().size()});
    return true;
  });
  std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.key < b.key; });
  std::vector<DrawItem> items = all.take();
  for (const Span& s : spans)
    for (std::size_t i = s.first; i < s.end; ++i) out.add(std::move(items[i]));
}

}  // namespace veld
