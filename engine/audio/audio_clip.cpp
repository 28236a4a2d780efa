/*
 * Keeps clips in a process-wide map under their own names.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

namespace veld {

void AudioClips::add(AudioClip clip) {
  // The key is a copy, because the clip moves into the entry with its name.
  std::string name = clip.name;
  clips_[std::move(name)] = std::move(clip);
}

const AudioClip* AudioClips::find(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it != clips_.end() ? &it->second : nullptr;
}

AudioClips& audioClips() {
  static AudioClips registry;
  return registry;
}

}  // namespace veld
