#pragma once
// Tells a component when its object's renderers come into the current
// camera's view (V1 in docs/runtime.md). A component asks for it once with
// watchVisibility(); the check runs once a frame after the after-frame
// steps, headless too, so it does not depend on drawing.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"

namespace veld {

class VisibilitySystem : public System {
 public:
  void watch(Component& c);
  void afterFrame() override;

 private:
  struct Watch {
    Handle<Component> component;
    bool seen = false;  // in view at the last check
  };
  std::vector<Watch> watches_;
  std::vector<Handle<Component>> entered_;
};

// `c` gets onBecameVisible() each time its object comes into view; false
// (nothing asked) when the runtime has no visibility system installed.
bool watchVisibility(Component& c);

}  // namespace veld
