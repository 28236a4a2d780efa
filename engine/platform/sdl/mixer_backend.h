#pragma once
// Sound through SDL_mixer: each voice plays on a mixer channel of its own
// while it sounds; clips are loaded from the packaged files once and kept.
// The sound device opens with the first play (a screen without sound never
// holds it) and closes with the backend. The mixer cannot change speed: a
// voice at another pitch plays a resampled copy of its clip (kept per pitch).
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace veld {

class MixerBackend : public AudioBackend {
 public:
  MixerBackend();
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  void play(VoiceId voice, const AudioClip& clip, float from, const VoiceSettings& settings) override;
  void stop(VoiceId voice) override;
  void setLoop(VoiceId voice, bool loop) override;
  void setMute(VoiceId voice, bool mute) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;
  void seek(VoiceId voice, float seconds) override;
  bool isPlaying(VoiceId voice) const override;
  float position(VoiceId voice) const override;
  void advance(float unscaledSeconds) override;

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;  // null: the file could not be read
    float length = 0;            // seconds
  };
  struct Voice {
    VoiceSettings settings;
    const Clip* clip = nullptr;
    std::string clipPath;
    Mix_Chunk* tail = nullptr;  // a view into the clip from a start position (owns no samples)
    int channel = -1;
    float position = 0;  // seconds into the clip
  };
  // Opens the device once; false (one warning) when there is none.
  bool open();
  const Clip* load(const std::string& path);
  // The voice's clip at its pitch: the clip itself at pitch 1 (or when the
  // device's samples are not 16-bit), else a resampled copy made once.
  Mix_Chunk* pitched(const Voice& v);
  void start(Voice& v, float from);
  void halt(Voice& v);
  void applyVolume(const Voice& v) const;
  int freeChannel();

  std::unordered_map<std::string, Clip> clips_;
  struct PitchedClip {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;  // a view of `samples`
  };
  std::map<std::pair<std::string, int>, PitchedClip> pitched_;  // by clip and pitch in hundredths
  bool sixteenBit_ = false;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<bool> channelUsed_;
  int bytesPerSecond_ = 0;
  int frameBytes_ = 4;
  int channels_ = 2;
  bool opened_ = false;
  bool failed_ = false;
};

}  // namespace veld
