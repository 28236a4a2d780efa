#pragma once
// Steps animation once a frame on scaled time, after tweens: animators
// (events, transitions), then skeletons, then bone followers. Nothing moves
// at time scale 0.
#include "engine/core/runtime.h"

namespace veld {

class AnimatorSystem : public System {
 public:
  void frame(float dt) override;
};

}  // namespace veld
