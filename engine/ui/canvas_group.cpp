#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace veld {

namespace {
template <class F>
void forEachGroup(const SceneObject& obj, F&& fn) {
  for (const SceneObject* o = &obj; o; o = o->parent()) {
    for (CanvasGroup* g : o->getComponents<CanvasGroup>())
      if (g->enabled()) fn(*g);
    if (o->getComponent<Canvas>()) break;  // groups above the canvas do not reach in
  }
}
}  // namespace

float groupAlpha(const SceneObject& obj) {
  float a = 1;
  forEachGroup(obj, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool groupsInteractable(const SceneObject& obj) {
  bool on = true;
  forEachGroup(obj, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

}  // namespace veld
