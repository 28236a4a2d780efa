/*
 * Packs a camera's object position and lens values into a plain CameraView, and finds the current
 * camera by walking the runtime's objects.
 */
#include "engine/render/camera.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace veld {

CameraView Camera::view() const {
  CameraView v;
  v.position = object().position().xy();
  v.orthographicSize = size_;
  v.aspect = aspect_;
  v.background = background_;
  return v;
}

Camera* Camera::current() {
  Runtime* rt = Runtime::currentOrNull();
  if (!rt) return nullptr;
  Camera* found = nullptr;
  rt->forEachObject(false, [&](SceneObject& o) {
    for (Camera* c : o.getComponents<Camera>())
      if (c->isActiveAndEnabled()) {
        found = c;
        break;
      }
    // The walk continues only while this is true, so later cameras can't replace the first match.
    return found == nullptr;
  });
  return found;
}

}  // namespace veld
