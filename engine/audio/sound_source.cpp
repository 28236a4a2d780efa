/*
 * Keeps a source's settings, start position and pause flag, and forwards requests to the current
 * backend under the source's own voice id. The backend has no pause, so pause() saves the position
 * and stops the voice, and resume() is a play() from there. Settings are stored as well as
 * forwarded because play() hands over the whole set.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/log/log.h"

namespace veld {

namespace {
VoiceId nextVoice() {
  static VoiceId next = 0;
  return ++next;
}
}  // namespace

SoundSource::SoundSource() : voice_(nextVoice()) {}

void SoundSource::play() {
  if (clip_.empty()) return;
  const AudioClip* c = audioClips().find(clip_);
  // Returns before the start position and pause flag are touched, so a paused source can still
  // resume once the clip is registered.
  if (!c) {
    log::error("SoundSource on '" + object().name() + "': no audio clip named '" + clip_ + "'");
    return;
  }
  AudioBackend& backend = audioBackend();
  if (backend.isPlaying(voice_)) backend.stop(voice_);
  backend.play(voice_, *c, startAt_, settings_);
  // The start position serves one play; the next begins at 0 unless pause() or setPosition() sets
  // it again.
  startAt_ = 0;
  paused_ = false;
}

void SoundSource::pause() {
  AudioBackend& backend = audioBackend();
  if (!backend.isPlaying(voice_)) return;
  // Read before the stop, because a silent voice reports 0.
  const float at = backend.position(voice_);
  backend.stop(voice_);
  startAt_ = at;
  paused_ = true;
}

void SoundSource::resume() {
  if (!paused_) return;
  play();
}

void SoundSource::stop() {
  startAt_ = 0;
  paused_ = false;
  AudioBackend& backend = audioBackend();
  if (backend.isPlaying(voice_)) backend.stop(voice_);
}

bool SoundSource::isPlaying() const { return audioBackend().isPlaying(voice_); }

void SoundSource::setLoop(bool on) {
  settings_.loop = on;
  audioBackend().setLoop(voice_, on);
}

void SoundSource::setMute(bool on) {
  settings_.mute = on;
  audioBackend().setMute(voice_, on);
}

void SoundSource::setVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  audioBackend().setVolume(voice_, settings_.volume);
}

void SoundSource::setPitch(float pitch) {
  settings_.pitch = pitch;
  audioBackend().setPitch(voice_, pitch);
}

void SoundSource::setPosition(float seconds) {
  seconds = std::max(0.0f, seconds);
  AudioBackend& backend = audioBackend();
  // On a paused source this moves the point where resume() continues.
  if (backend.isPlaying(voice_))
    backend.seek(voice_, seconds);
  else
    startAt_ = seconds;
}

float SoundSource::position() const {
  const AudioBackend& backend = audioBackend();
  return backend.isPlaying(voice_) ? backend.position(voice_) : startAt_;
}

// Also drops a pause, so resume() after re-enabling does nothing.
void SoundSource::onDisable() { stop(); }

void SoundSource::onDestroy() { stop(); }

}  // namespace veld
