/*
 * Simulates voices without sound: play() fills a map entry, advance() moves its position, and
 * stop() or the clip's end erases it, so the entry's presence is what isPlaying() reports.
 * Requests go through record(), which copies the voice's current clip name into a bounded log.
 * Order therefore matters: play() logs after filling the entry, while stop() and the end of a clip
 * log before erasing it.
 */
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace veld {

// A capacity of 0 is raised to 1, since record() would otherwise pop from an empty deque.
RecordingAudioBackend::RecordingAudioBackend(std::size_t keptEvents) : kept_(std::max<std::size_t>(keptEvents, 1)) {}

void RecordingAudioBackend::record(AudioEvent::Kind kind, VoiceId voice, float value) {
  const auto it = voices_.find(voice);
  if (events_.size() >= kept_) {
    events_.pop_front();
    ++dropped_;
  }
  events_.push_back({kind, voice, it != voices_.end() ? it->second.clip : std::string(), value});
}

void RecordingAudioBackend::play(VoiceId voice, const AudioClip& clip, float from, const VoiceSettings& settings) {
  // A voice that is already playing has its entry overwritten, so the log shows a new Play with no
  // Stop or Ended before it.
  Voice& v = voices_[voice];
  v.settings = settings;
  v.clip = clip.name;
  v.length = clip.length;
  v.position = from;
  record(AudioEvent::Kind::Play, voice, from);
}

void RecordingAudioBackend::stop(VoiceId voice) {
  record(AudioEvent::Kind::Stop, voice, 0);
  voices_.erase(voice);
}

// A setting told to a silent voice only goes to the log: the source hands
// its settings over with the next play.
void RecordingAudioBackend::setLoop(VoiceId voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.loop = loop;
  record(AudioEvent::Kind::Loop, voice, loop ? 1.0f : 0.0f);
}

void RecordingAudioBackend::setMute(VoiceId voice, bool mute) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.mute = mute;
  record(AudioEvent::Kind::Mute, voice, mute ? 1.0f : 0.0f);
}

void RecordingAudioBackend::setVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.volume = volume;
  record(AudioEvent::Kind::Volume, voice, volume);
}

void RecordingAudioBackend::setPitch(VoiceId voice, float pitch) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings.pitch = pitch;
  record(AudioEvent::Kind::Pitch, voice, pitch);
}

void RecordingAudioBackend::seek(VoiceId voice, float seconds) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.position = seconds;
  record(AudioEvent::Kind::Seek, voice, seconds);
}

bool RecordingAudioBackend::isPlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

float RecordingAudioBackend::position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() ? it->second.position : 0.0f;
}

void RecordingAudioBackend::advance(float unscaledSeconds) {
  if (unscaledSeconds <= 0) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // Position counts clip seconds: a 0.5 s step at pitch 2 adds 1 s. With a pitch of 0 or below
    // the voice neither moves nor ends.
    if (v.settings.pitch > 0) v.position += unscaledSeconds * v.settings.pitch;
    if (v.settings.pitch <= 0 || v.position < v.length) {
      ++it;
      continue;
    }
    // The remainder is kept when wrapping, even over several passes: length 2 and position 4.5
    // continue at 0.5.
    if (v.settings.loop) {
      // A looping empty clip never ends.
      if (v.length > 0) v.position = std::fmod(v.position, v.length);
      ++it;
      continue;
    }
    // Logged while the entry still exists, for its clip name. erase() returns the next voice, so
    // this branch must not advance the iterator itself.
    record(AudioEvent::Kind::Ended, it->first, 0);
    it = voices_.erase(it);
  }
}

std::string RecordingAudioBackend::playingClip(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() ? it->second.clip : std::string();
}

VoiceSettings RecordingAudioBackend::settings(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() ? it->second.settings : VoiceSettings{};
}

}  // namespace veld
