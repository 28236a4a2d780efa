#pragma once
// What plays sound. Each sound source owns one voice that plays one clip at
// a time. The desktop supplies a mixer-backed implementation; the default
// is a RecordingAudioBackend, which plays nothing and logs every request.
#include <cstdint>
#include <memory>

namespace veld {

struct AudioClip;

using VoiceId = std::uint32_t;

struct VoiceSettings {
  bool loop = false;
  bool mute = false;  // a muted voice goes on playing unheard
  float volume = 1;   // 0..1
  float pitch = 1;    // playback speed factor
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` on the voice `from` seconds in, replacing what the voice played.
  virtual void play(VoiceId voice, const AudioClip& clip, float from, const VoiceSettings& settings) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setLoop(VoiceId voice, bool loop) = 0;
  virtual void setMute(VoiceId voice, bool mute) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;
  // Moves the playing clip to `seconds`.
  virtual void seek(VoiceId voice, float seconds) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Seconds into the playing clip; 0 when the voice is silent.
  virtual float position(VoiceId voice) const = 0;
  // Once a frame with the unscaled delta: sound goes on while the game is paused.
  virtual void advance(float unscaledSeconds) = 0;
};

// The backend in use (a RecordingAudioBackend until another is set).
AudioBackend& audioBackend();
// Takes ownership; null puts a fresh RecordingAudioBackend in place.
void setAudioBackend(std::unique_ptr<AudioBackend> backend);

}  // namespace veld
