/*
 * Passes the clock's unscaled delta to the backend, looked up anew each frame so a replacement is
 * picked up.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_backend.h"

namespace veld {

void AudioSystem::frame(float /*scaledDelta*/) {
  audioBackend().advance(Runtime::current().clock().unscaledDeltaTime());
}

}  // namespace veld
