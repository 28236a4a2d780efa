#pragma once
// A component that plays one clip at a time through its own voice of the
// audio backend: playing again cuts off what it played. Switching the
// component off or destroying it stops its sound.
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace veld {

class SoundSource : public Component {
  VELD_TYPE("veld.SoundSource")

 public:
  SoundSource();

  // The clip by its registered name; it is looked up when played.
  void setClip(std::string name) { clip_ = std::move(name); }
  const std::string& clip() const { return clip_; }
  // Starts the clip from the playback position (then the position reads from
  // the playing clip). Nothing without a clip; an unregistered name writes an error line.
  void play();
  void stop();
  bool isPlaying() const;
  // Stops a playing clip and keeps its place; resume() plays on from there.
  // Nothing when nothing plays. play() and stop() forget the place.
  void pause();
  void resume();
  bool paused() const { return paused_; }

  void setLoop(bool on);
  bool loop() const { return settings_.loop; }
  void setMute(bool on);
  bool mute() const { return settings_.mute; }
  void setVolume(float volume);
  float volume() const { return settings_.volume; }
  void setPitch(float pitch);
  float pitch() const { return settings_.pitch; }
  // Seconds into the clip: moves a playing clip, or sets where the next play starts.
  void setPosition(float seconds);
  float position() const;

  VoiceId voice() const { return voice_; }

 protected:
  void onDisable() override;
  void onDestroy() override;

 private:
  VoiceId voice_;
  std::string clip_;
  VoiceSettings settings_;
  float startAt_ = 0;  // where the next play starts
  bool paused_ = false;
};

}  // namespace veld
