/*
 * Gathers the draw items of a scene into one list and gives the order to paint them in.
 * collectDrawList lets each drawable append to a temporary list, clips what it added, then moves
 * the items to the output in UI stacking order. add() renumbers them there, so that order becomes
 * the last tie-break in sorted().
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace veld {

// The pointers refer to the list's own items, so adding to, clearing or taking from the list
// invalidates them.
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
  // One scratch list is shared by every drawable, which saves allocations but means a draw() must
  // not call this default worldBounds itself, nor may two threads run it at once.
  static DrawList scratch;
  scratch.clear();
  draw(scratch);
  bool any = false;
  for (const DrawItem& i : scratch.items()) {
    if (i.space != DrawSpace::World) continue;
    // A turned item stays inside the circle through its corners.
    const float r = i.rotation == 0 ? 0 : 0.5f * std::sqrt(i.size.x * i.size.x + i.size.y * i.size.y);
    // A 3 by 4 item has a diagonal of 5, so once turned it gets a half extent of 2.5 both ways,
    // whatever the angle. fabs keeps the box valid for negative sizes.
    const Vec2 half = i.rotation == 0 ? Vec2{std::fabs(i.size.x) * 0.5f, std::fabs(i.size.y) * 0.5f} : Vec2{r, r};
    Vec2 a = i.center - half, b = i.center + half;
    // Lines run from center to end, so their box spans those two points; the thickness is not
    // added.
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

namespace {
DrawClipSource clipSource = nullptr;
}  // namespace

void setDrawClipSource(DrawClipSource source) { clipSource = source; }

void DrawList::clipFrom(std::size_t first, Vec2 min, Vec2 max) {
  for (std::size_t i = first; i < items_.size(); ++i) {
    DrawItem& it = items_[i];
    if (it.space != DrawSpace::Screen) continue;
    if (it.clipped) {
      // Intersecting can only shrink a clip. Rectangles that don't overlap leave a minimum beyond
      // the maximum, which means nothing is visible.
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
  // Without an active camera, out keeps the view it already had.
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
    const std::optional<DrawClip> clip = clipSource ? clipSource(o) : std::nullopt;
    for (auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* d = dynamic_cast<const Drawable*>(c.get())) {
        const std::size_t from = all.items().size();
        d->draw(all);
        if (clip) all.clipFrom(from, clip->min, clip->max);
      }
    }
    // Objects that added nothing get no span, so the spans cover all items without gaps or
    // overlap.
    if (all.items().size() > first) spans.push_back({key, first, all.items().size()});
    return true;
  });
  std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.key < b.key; });
  std::vector<DrawItem> items = all.take();
  // Each item lies in exactly one span and is moved once. If A holds items 0 to 1 and B holds item
  // 2 with a lower key, B's item is added first as seq 0 and A's follow as 1 and 2.
  for (const Span& s : spans)
    for (std::size_t i = s.first; i < s.end; ++i) out.add(std::move(items[i]));
}

}  // namespace veld
