#pragma once
// The headless backend: plays nothing, keeps each voice's clip and position
// on unscaled time (so a clip that does not loop ends), and logs every
// request for tests to read.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace veld {

struct AudioEvent {
  enum class Kind : std::uint8_t { Play, Stop, Ended, Loop, Mute, Volume, Pitch, Seek };
  Kind kind = Kind::Play;
  VoiceId voice = 0;
  std::string clip{};  // the voice's clip at the time
  float value = 0;     // Play: start position; Loop/Mute: 0 or 1; Volume, Pitch; Seek: seconds
};

class RecordingAudioBackend : public AudioBackend {
 public:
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

  const std::vector<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // The clip the voice plays now; empty when silent.
  std::string playingClip(VoiceId voice) const;
  // The voice's settings as last told.
  VoiceSettings settings(VoiceId voice) const;

 private:
  struct Voice {
    VoiceSettings settings;
    std::string clip;
    float length = 0;
    float position = 0;
    bool playing = false;
  };
  void record(AudioEvent::Kind kind, VoiceId voice, float value);

  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<AudioEvent> events_;
};

}  // namespace veld
