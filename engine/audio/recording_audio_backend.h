#pragma once
// The headless backend: plays nothing, keeps each playing voice's clip and
// position on unscaled time (so a clip that does not loop ends), and logs
// the latest requests for tests to read. A voice is forgotten once it is
// silent and the log keeps a bounded tail, so a process that runs fight
// after fight keeps a steady cost per frame and steady memory.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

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
  // Events kept by default: far more than any test reads after a step.
  static constexpr std::size_t kKeptEvents = 4096;
  explicit RecordingAudioBackend(std::size_t keptEvents = kKeptEvents);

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

  // The latest events, oldest first: at most the number kept.
  const std::deque<AudioEvent>& events() const { return events_; }
  // Events dropped from the front of the log since it was last cleared.
  std::uint64_t droppedEvents() const { return dropped_; }
  void clearEvents() {
    events_.clear();
    dropped_ = 0;
  }
  // The clip the voice plays now; empty when silent.
  std::string playingClip(VoiceId voice) const;
  // A playing voice's settings as last told; the defaults for a silent voice
  // (a source hands its settings over again with every play).
  VoiceSettings settings(VoiceId voice) const;
  // Voices playing now (each one is forgotten when it stops or ends).
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    VoiceSettings settings;
    std::string clip;
    float length = 0;
    float position = 0;
  };
  void record(AudioEvent::Kind kind, VoiceId voice, float value);

  std::unordered_map<VoiceId, Voice> voices_;  // playing voices only
  std::deque<AudioEvent> events_;
  std::size_t kept_;
  std::uint64_t dropped_ = 0;
};

}  // namespace veld
