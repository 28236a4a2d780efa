/*
 * Computes where interface rectangles lie and converts points between layout space, canvas units,
 * the world and the screen. layoutOf is the base: it recurses up to the nearest canvas, then
 * builds each rectangle from its parent's on the way back. Screen rectangles, hit tests and draw
 * placement all start from its result, which is worked out anew on each call. World canvases go
 * through their object's matrix and the UI camera, others only flip y.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace veld {

namespace {

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Canvas units of a world canvas to the world and back: the canvas rectangle
// is centred on its object.
Vec3 canvasToWorld(const Canvas& c, Vec2 u) {
  // Canvas units count from the bottom-left corner, but the object sits in the middle: on a canvas
  // 200 wide, u.x 0 is local x -100.
  const Vec2 half = c.size() * 0.5f;
  return c.object().worldMatrix().apply(Vec3(u.x - half.x, u.y - half.y, 0));
}
Vec2 worldToCanvas(const Canvas& c, Vec3 w) {
  const Vec2 half = c.size() * 0.5f;
  return c.object().worldMatrix().inverse().apply(w).xy() + half;
}

Vec2 screenToCanvas(const Canvas* c, Vec2 screen) {
  if (c && c->mode == CanvasMode::World) return worldToCanvas(*c, screenToWorld(uiCamera(), screen));
  return {screen.x, kReferenceScreen.y - screen.y};
}
Vec2 canvasToScreen(const Canvas* c, Vec2 u) {
  if (c && c->mode == CanvasMode::World) return worldToScreen(uiCamera(), canvasToWorld(*c, u));
  return {u.x, kReferenceScreen.y - u.y};
}

}  // namespace

// A negative scale swaps the mapped corners, so the smaller value is picked per axis.
Vec2 UiLayout::canvasMin() const {
  const Vec2 a = toCanvas(min), b = toCanvas(min + size);
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vec2 UiLayout::canvasMax() const {
  const Vec2 a = toCanvas(min), b = toCanvas(min + size);
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Canvas* canvasOf(const SceneObject& obj) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) return c;
  return nullptr;
}

UiLayout layoutOf(const SceneObject& obj) {
  if (const Canvas* c = obj.getComponent<Canvas>()) {
    UiLayout l;
    // A canvas starts a fresh space with zero offset and scale 1, so nothing above it affects the
    // layout below.
    l.canvas = c;
    l.size = c->size();
    return l;
  }
  UiLayout parent;
  if (const SceneObject* p = obj.parent())
    parent = layoutOf(*p);
  else
    parent.size = kReferenceScreen;  // a stray rect lays out against the screen
  const UIRect* r = obj.getComponent<UIRect>();
  if (!r) return parent;

  // In a parent 400 wide starting at 0, both anchors and the pivot at 0.5, anchoredPosition 30 and
  // sizeDelta 100 give anchors at 200, a pivot at 230 and a rectangle from 180 to 280.
  const Vec2 anchorLo = parent.min + mul(parent.size, r->anchorMin);
  const Vec2 anchorHi = parent.min + mul(parent.size, r->anchorMax);
  const Vec2 size = anchorHi - anchorLo + r->sizeDelta;
  const Vec2 pivotAt = anchorLo + mul(anchorHi - anchorLo, r->pivot) + r->anchoredPosition;
  const Vec2 s = obj.localScale().xy();

  UiLayout l;
  l.canvas = parent.canvas;
  l.size = size;
  l.min = pivotAt - mul(size, r->pivot);
  // The own scale acts about the pivot, inside the parent's map.
  l.offset = parent.offset + mul(parent.scale, pivotAt - mul(s, pivotAt));
  // With the pivot at 230 and a scale of 2 under an unscaled parent, the offset is -230: local 230
  // stays at 230 and local 180 maps to 130.
  l.scale = mul(parent.scale, s);
  return l;
}

Vec2 UIRect::size() const { return layoutOf(object()).size; }

void UIRect::setSize(Vec2 size) {
  UiLayout parent;
  if (const SceneObject* p = object().parent())
    parent = layoutOf(*p);
  else
    parent.size = kReferenceScreen;
  // Solves layoutOf's size formula for sizeDelta: a width of 300 stretched across a parent of 400
  // stores -100. A later change of the parent's size therefore changes this size too, unless the
  // anchors coincide.
  sizeDelta = size - mul(parent.size, anchorMax - anchorMin);
}

ScreenRect UIRect::screenRect() const { return screenRectOf(object()); }
bool UIRect::containsScreenPoint(Vec2 screen) const { return veld::containsScreenPoint(object(), screen); }

ScreenRect screenRectOf(const SceneObject& obj) {
  const UiLayout l = layoutOf(obj);
  const Vec2 a = canvasToScreen(l.canvas, l.canvasMin()), b = canvasToScreen(l.canvas, l.canvasMax());
  // Sorted again because going to the screen turns y over, making the lower canvas corner the
  // larger y.
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {lo, hi - lo};
}

Vec2 screenToLocal(const SceneObject& obj, Vec2 screen) {
  const UiLayout l = layoutOf(obj);
  const Vec2 u = screenToCanvas(l.canvas, screen);
  // A zero scale collapses the rectangle: map the point far away instead of dividing by 0.
  auto inv = [](float v, float s) { return std::fabs(s) < 1e-9f ? 1e30f : v / s; };
  return {inv(u.x - l.offset.x, l.scale.x), inv(u.y - l.offset.y, l.scale.y)};
}

bool containsScreenPoint(const SceneObject& obj, Vec2 screen) {
  // Content scrolled out of its viewport takes no presses.
  if (const std::optional<ScreenRect> clip = viewportClip(obj); clip && !clip->contains(screen)) return false;
  const UiLayout l = layoutOf(obj);
  const Vec2 p = screenToLocal(obj, screen);
  // Compared in local space, where scale is already undone, so mirrored rectangles need no special
  // case. Points on the edge count as inside.
  return p.x >= l.min.x && p.y >= l.min.y && p.x <= l.min.x + l.size.x && p.y <= l.min.y + l.size.y;
}

UiPlacement placeUi(const SceneObject& obj) {
  UiPlacement out;
  const UiLayout l = layoutOf(obj);
  // Returns with shown still false, which the drawables check before using the other fields.
  if (!l.canvas || !l.canvas->isActiveAndEnabled()) return out;
  out.shown = true;
  const Vec2 lo = l.canvasMin(), hi = l.canvasMax();
  const Vec2 mid = (lo + hi) * 0.5f;
  if (l.canvas->mode == CanvasMode::World) {
    const Vec3 world = l.canvas->object().lossyScale();
    out.space = DrawSpace::World;
    out.center = canvasToWorld(*l.canvas, mid).xy();
    out.size = {(hi.x - lo.x) * std::fabs(world.x), (hi.y - lo.y) * std::fabs(world.y)};
    // The unit follows the vertical scale alone, so a horizontal stretch widens the rectangle
    // without enlarging the font.
    out.unit = std::fabs(l.scale.y * world.y);
  } else {
    out.space = DrawSpace::Screen;
    out.center = {mid.x, kReferenceScreen.y - mid.y};
    out.size = hi - lo;
    out.unit = std::fabs(l.scale.y);
  }
  return out;
}

}  // namespace veld
