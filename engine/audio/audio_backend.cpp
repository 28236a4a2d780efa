/*
 * Holds the process's one audio backend, created on first use when none has been set.
 */
#include "engine/audio/audio_backend.h"

#include <utility>

#include "engine/audio/recording_audio_backend.h"

namespace veld {

namespace {
std::unique_ptr<AudioBackend>& slot() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}
}  // namespace

AudioBackend& audioBackend() {
  auto& b = slot();
  if (!b) b = std::make_unique<RecordingAudioBackend>();
  return *b;
}

// Destroys the previous backend, so a reference from audioBackend() must not be kept across this
// call.
void setAudioBackend(std::unique_ptr<AudioBackend> backend) { slot() = std::move(backend); }

}  // namespace veld
