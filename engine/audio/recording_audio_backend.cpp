#include "engine/audio/recording_audio_backend.h"

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace veld {

void RecordingAudioBackend::record(AudioEvent::Kind kind, VoiceId voice, float value) {
  const auto it = voices_.find(voice);
  events_.push_back({kind, voice, it != voices_.end() ? it->second.clip : std::string(), value});
}

void RecordingAudioBackend::play(VoiceId voice, const AudioClip& clip, float from, const VoiceSettings& settings) {
  Voice& v = voices_[voice];
  v.settings = settings;
  v.clip = clip.name;
  v.length = clip.length;
  v.position = from;
  v.playing = true;
  record(AudioEvent::Kind::Play, voice, from);
}

void RecordingAudioBackend::stop(VoiceId voice) {
  record(AudioEvent::Kind::Stop, voice, 0);
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.playing = false;
  it->second.position = 0;
  it->second.clip.clear();
}

void RecordingAudioBackend::setLoop(VoiceId voice, bool loop) {
  voices_[voice].settings.loop = loop;
  record(AudioEvent::Kind::Loop, voice, loop ? 1.0f : 0.0f);
}

void RecordingAudioBackend::setMute(VoiceId voice, bool mute) {
  voices_[voice].settings.mute = mute;
  record(AudioEvent::Kind::Mute, voice, mute ? 1.0f : 0.0f);
}

void RecordingAudioBackend::setVolume(VoiceId voice, float volume) {
  voices_[voice].settings.volume = volume;
  record(AudioEvent::Kind::Volume, voice, volume);
}

void RecordingAudioBackend::setPitch(VoiceId voice, float pitch) {
  voices_[voice].settings.pitch = pitch;
  record(AudioEvent::Kind::Pitch, voice, pitch);
}

void RecordingAudioBackend::seek(VoiceId voice, float seconds) {
  auto it = voices_.find(voice);
  if (it != voices_.end() && it->second.playing) it->second.position = seconds;
  record(AudioEvent::Kind::Seek, voice, seconds);
}

bool RecordingAudioBackend::isPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing;
}

float RecordingAudioBackend::position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing ? it->second.position : 0.0f;
}

void RecordingAudioBackend::advance(float unscaledSeconds) {
  if (unscaledSeconds <= 0) return;
  for (auto& [id, v] : voices_) {
    if (!v.playing || v.settings.pitch <= 0) continue;
    v.position += unscaledSeconds * v.settings.pitch;
    if (v.position < v.length) continue;
    if (v.settings.loop && v.length > 0) {
      v.position = std::fmod(v.position, v.length);
      continue;
    }
    if (v.settings.loop) continue;  // a looping empty clip never ends
    record(AudioEvent::Kind::Ended, id, 0);
    v.playing = false;
    v.position = 0;
    v.clip.clear();
  }
}

std::string RecordingAudioBackend::playingClip(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing ? it->second.clip : std::string();
}

VoiceSettings RecordingAudioBackend::settings(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() ? it->second.settings : VoiceSettings{};
}

}  // namespace veld
