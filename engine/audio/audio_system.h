#pragma once
// Advances the audio backend once a frame on unscaled time, so sounds play
// on (and end) while the game clock stands at time scale 0.
#include "engine/core/runtime.h"

namespace veld {

class AudioSystem : public System {
 public:
  void frame(float dt) override;
};

}  // namespace veld
