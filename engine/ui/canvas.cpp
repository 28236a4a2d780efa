/*
 * Computes stacking keys for objects visited parent first: each inherits its parent's stored
 * context, and an enabled layer of its own overrides the order.
 */
#include "engine/ui/canvas.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_system.h"

namespace veld {

void Canvas::onCreate() { ui(); }

void UiLayer::onEnable() {
  if (raiseOnShow) shownAt_ = Runtime::current().clock().frameCount();
}

UiStacking::Key UiStacking::visit(const SceneObject& obj) {
  const std::size_t index = visits_++;
  Context c;
  if (const SceneObject* p = obj.parent())
    if (auto it = seen_.find(p); it != seen_.end()) c = it->second;
  // Outside a canvas each object forms its own block; inside, the block is kept, so nested
  // canvases start none.
  if (!c.inCanvas) {
    c.key = {index, 0, 0};
    c.inCanvas = obj.getComponent<Canvas>() != nullptr;
  }
  if (c.inCanvas)
    if (const UiLayer* l = obj.getComponent<UiLayer>(); l && l->isActiveAndEnabled()) {
      c.key.order = l->order;
      c.key.shownAt = l->shownAt();
    }
  seen_[&obj] = c;
  return c.key;
}

}  // namespace veld
