#pragma once
// Sound clips by name: how long each lasts and which file holds it. Sound
// sources refer to clips by name and look them up when they play.
#include <string>
#include <string_view>
#include <unordered_map>

namespace veld {

struct AudioClip {
  std::string name{};  // what sources and content call it
  float length = 0;    // seconds
  std::string path{};  // the sound file, relative to the packaged resources
};

class AudioClips {
 public:
  // Replaces a clip of the same name.
  void add(AudioClip clip);
  // nullptr for an unknown name.
  const AudioClip* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  void clear() { clips_.clear(); }

 private:
  std::unordered_map<std::string, AudioClip> clips_;
};

// The process-wide clip registry.
AudioClips& audioClips();

}  // namespace veld
