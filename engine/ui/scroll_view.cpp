#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace veld {

namespace {
const SceneObject& viewObject(const ScrollView& s, const Handle<UIRect>& viewport) {
  return viewport ? viewport->object() : s.object();
}
// The content's parent space, where its anchored position lives.
const SceneObject& contentSpace(const UIRect& content) {
  return content.object().parent() ? *content.object().parent() : content.object();
}
}  // namespace

void ScrollView::onCreate() {
  setDrawClipSource([](const SceneObject& o) -> std::optional<DrawClip> {
    const std::optional<ScreenRect> r = viewportClip(o);
    if (!r) return std::nullopt;
    return DrawClip{r->min, r->max()};
  });
}

std::optional<ScreenRect> viewportClip(const SceneObject& obj) {
  std::optional<ScreenRect> clip;
  for (const SceneObject* o = &obj; o; o = o->parent()) {
    for (const ScrollView* s : o->getComponents<ScrollView>()) {
      if (!s->clipContent || !s->enabled() || !s->content) continue;
      // Only what lies in the content is cut, not the view's own frame.
      bool holds = false;
      for (const SceneObject* p = &obj; p; p = p->parent())
        if (p == &s->content->object()) holds = true;
      if (!holds) continue;
      const ScreenRect v = screenRectOf(viewObject(*s, s->viewport));
      if (!clip) {
        clip = v;
      } else {
        const Vec2 lo{std::max(clip->min.x, v.min.x), std::max(clip->min.y, v.min.y)};
        const Vec2 hi{std::min(clip->max().x, v.max().x), std::min(clip->max().y, v.max().y)};
        clip = ScreenRect{lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
      }
    }
  }
  return clip;
}

bool ScrollView::usable() const { return isActiveAndEnabled() && content && groupsInteractable(object()); }

Vec2 ScrollView::contentPosition() const { return content ? content->anchoredPosition : Vec2{}; }

void ScrollView::setContentPosition(Vec2 position) {
  if (content) content->anchoredPosition = position;
}

Vec2 ScrollView::normalizedPosition() const {
  if (!content) return {};
  const UiLayout c = layoutOf(content->object()), v = layoutOf(viewObject(*this, viewport));
  const Vec2 cMin = c.canvasMin(), cSize = c.canvasMax() - cMin;
  const Vec2 vMin = v.canvasMin(), vSize = v.canvasMax() - vMin;
  auto axis = [](float viewMin, float contentMin, float hidden) {
    return hidden > 1e-4f ? (viewMin - contentMin) / hidden : 0.0f;
  };
  return {axis(vMin.x, cMin.x, cSize.x - vSize.x), axis(vMin.y, cMin.y, cSize.y - vSize.y)};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
  if (!content) return;
  const UiLayout c = layoutOf(content->object()), v = layoutOf(viewObject(*this, viewport));
  const UiLayout parent = layoutOf(contentSpace(*content));
  const Vec2 cMin = c.canvasMin(), cSize = c.canvasMax() - cMin;
  const Vec2 vMin = v.canvasMin(), vSize = v.canvasMax() - vMin;
  auto shift = [](float viewMin, float contentMin, float hidden, float n, float scale) {
    if (hidden <= 1e-4f || std::fabs(scale) < 1e-9f) return 0.0f;
    return (viewMin - n * hidden - contentMin) / scale;
  };
  content->anchoredPosition =
      content->anchoredPosition + Vec2{shift(vMin.x, cMin.x, cSize.x - vSize.x, position.x, parent.scale.x),
                                       shift(vMin.y, cMin.y, cSize.y - vSize.y, position.y, parent.scale.y)};
}

void ScrollView::beginDrag(Vec2 screen) {
  if (!usable()) return;
  dragging_ = true;
  lastLocal_ = screenToLocal(contentSpace(*content), screen);
}

void ScrollView::dragTo(Vec2 screen) {
  if (!dragging_ || !content) return;
  const Vec2 now = screenToLocal(contentSpace(*content), screen);
  const Vec2 delta = now - lastLocal_;
  lastLocal_ = now;
  content->anchoredPosition = content->anchoredPosition + Vec2{horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f};
}

}  // namespace veld
