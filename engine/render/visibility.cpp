/*
 * Remembers for each watched component whether its object was in view at the last check, and
 * reports only the change from out of view to in view. Each check first drops dead watches, then
 * compares bounds with the camera rectangle, and calls the listeners last.
 */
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

// One of the object's own renderers, on, overlapping the view rectangle.
bool inView(const SceneObject& o, Vec2 viewLo, Vec2 viewHi) {
  if (!o.activeInHierarchy()) return false;
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    const auto* d = dynamic_cast<const Drawable*>(c.get());
    Vec2 lo, hi;
    if (!d || !d->worldBounds(lo, hi)) continue;
    // Touching edges count as overlap.
    if (lo.x <= viewHi.x && hi.x >= viewLo.x && lo.y <= viewHi.y && hi.y >= viewLo.y) return true;
  }
  return false;
}

void tell(Component& c) {
  // One failing listener must not keep the others from being told.
  try {
    c.onBecameVisible();
  } catch (const std::exception& e) {
    log::error(std::string(c.typeName()) + " on '" + c.object().name() + "' failed in onBecameVisible: " + e.what());
  } catch (...) {
    log::error(std::string(c.typeName()) + " on '" + c.object().name() + "' failed in onBecameVisible");
  }
}

}  // namespace

void VisibilitySystem::watch(Component& c) {
  for (const Watch& w : watches_)
    if (w.component.get() == &c) return;
  // Starting as unseen means an object already in view is reported at the next check.
  watches_.push_back({Handle<Component>(&c), false});
}

void VisibilitySystem::afterFrame() {
  std::erase_if(watches_, [](const Watch& w) { return !w.component; });
  const Camera* cam = Camera::current();
  if (!cam) {
    // Forgetting the state makes objects in view count as newly entered once a camera is back.
    for (Watch& w : watches_) w.seen = false;
    return;
  }
  const CameraView v = cam->view();
  // Size 5 with aspect 2 gives halves of 10 by 5.
  const Vec2 half{v.orthographicSize * v.aspect, v.orthographicSize};
  const Vec2 lo = v.position - half, hi = v.position + half;
  entered_.clear();
  for (Watch& w : watches_) {
    const bool now = inView(w.component->object(), lo, hi);
    if (now && !w.seen) entered_.push_back(w.component);
    w.seen = now;
  }
  // After the check: a listener may change what is watched.
  for (const Handle<Component>& h : entered_)
    if (Component* c = h.get()) tell(*c);
  entered_.clear();
}

bool watchVisibility(Component& c) {
  auto* system = Runtime::current().system<VisibilitySystem>();
  if (!system) return false;
  system->watch(c);
  return true;
}

}  // namespace veld
