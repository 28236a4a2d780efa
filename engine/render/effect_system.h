#pragma once
// Steps the drawn effects once a frame on scaled time: particle systems
// simulate, lightning arcs count frames and re-jag. Halts at time scale 0.
#include "engine/core/runtime.h"

namespace veld {

class EffectSystem : public System {
 public:
  void frame(float dt) override;
};

}  // namespace veld
