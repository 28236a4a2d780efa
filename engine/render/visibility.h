#pragma once
// Tells an object's components when its renderers come into the current
// camera's view (V1 in docs/runtime.md). Checked once a frame after the
// after-frame steps, headless too, so it does not depend on drawing.
#include <cstdint>
#include <vector>

#include "engine/core/runtime.h"

namespace veld {

class VisibilitySystem : public System {
 public:
  void afterFrame() override;
  void sceneUnloaded() override { seen_.clear(); }

 private:
  std::vector<std::uint64_t> seen_;  // objects in view at the last check, sorted
  std::vector<std::uint64_t> now_;
  std::vector<Handle<SceneObject>> entered_;
};

}  // namespace veld
