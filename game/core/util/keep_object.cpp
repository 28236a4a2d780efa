/*
 * Lets one KeepObject survive scene loads through a shared handle, and searches direct children by
 * name.
 */
#include "game/core/util/keep_object.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

veld::Handle<KeepObject> KeepObject::current;

void KeepObject::onCreate() {
  if (current) {
    // Returns without touching current, so the first copy stays registered.
    veld::runtime().destroyNow(object());
    return;
  }
  current = this;
  veld::runtime().keepAcrossLoads(object());
}

veld::SceneObject* HandlerObject::FindChildByName(const std::string& name) const {
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    veld::SceneObject* c = object().child(i);
    if (c->name() == name) return c;
  }
  return nullptr;
}
