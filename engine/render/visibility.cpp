#include "engine/render/visibility.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace veld {

namespace {

std::uint64_t keyOf(const SceneObject& o) {
  return (static_cast<std::uint64_t>(o.slotIndex()) << 32) | o.slotGeneration();
}

// One of the object's own renderers, on, overlapping the view rectangle.
bool inView(const SceneObject& o, Vec2 viewLo, Vec2 viewHi) {
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    const auto* d = dynamic_cast<const Drawable*>(c.get());
    Vec2 lo, hi;
    if (!d || !d->worldBounds(lo, hi)) continue;
    if (lo.x <= viewHi.x && hi.x >= viewLo.x && lo.y <= viewHi.y && hi.y >= viewLo.y) return true;
  }
  return false;
}

void tell(Component& c) {
  try {
    c.onBecameVisible();
  } catch (const std::exception& e) {
    log::error(std::string(c.typeName()) + " on '" + c.object().name() + "' failed in onBecameVisible: " + e.what());
  } catch (...) {
    log::error(std::string(c.typeName()) + " on '" + c.object().name() + "' failed in onBecameVisible");
  }
}

}  // namespace

void VisibilitySystem::afterFrame() {
  now_.clear();
  entered_.clear();
  if (const Camera* cam = Camera::current()) {
    const CameraView v = cam->view();
    const Vec2 half{v.orthographicSize * v.aspect, v.orthographicSize};
    const Vec2 lo = v.position - half, hi = v.position + half;
    Runtime::current().forEachObject(false, [&](SceneObject& o) {
      if (!inView(o, lo, hi)) return true;
      const std::uint64_t k = keyOf(o);
      now_.push_back(k);
      if (!std::binary_search(seen_.begin(), seen_.end(), k)) entered_.push_back(&o);
      return true;
    });
  }
  std::sort(now_.begin(), now_.end());
  seen_.swap(now_);
  // After the walk: a callback may change the tree.
  for (const Handle<SceneObject>& h : entered_) {
    SceneObject* o = h.get();
    if (!o) continue;
    std::vector<Handle<Component>> parts;
    for (const auto& c : o->components()) parts.emplace_back(c.get());
    for (const Handle<Component>& p : parts)
      if (Component* c = p.get()) tell(*c);
  }
  entered_.clear();
}

}  // namespace veld
