/*
 * Components that play clips through the SoundSource on their own object, mostly by passing it to
 * the Model sound and music managers, which check the saved switches first. ClickPlay, PlayMusic
 * and OnOffMusic act on a source directly, without that check.
 */
#include "game/core/audio/list_sound.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/audio/sound_manager.h"

veld::Handle<AudioManager> AudioManager::Instance;
veld::Handle<BackgroundMusic> BackgroundMusic::Instance;

// The field list macro is expanded once per clip, so voice_Win becomes the pair "voice_Win" and
// &ListSound::voice_Win. A clip added to the macro appears here and as a member together.
const std::vector<std::pair<const char*, std::string ListSound::*>>& ListSound::ClipFields() {
  static const std::vector<std::pair<const char*, std::string ListSound::*>> fields = {
#define VELDRUN_CLIP_ENTRY(name) {#name, &ListSound::name},
      VELDRUN_LIST_SOUND_FIELDS(VELDRUN_CLIP_ENTRY)
#undef VELDRUN_CLIP_ENTRY
  };
  return fields;
}

void ListSound::onFirstFrame() { audio = object().getComponent<veld::SoundSource>(); }

void ListSound::playSound(const std::string& clip) { Model::SoundManager::PlayerNewSound(clip, audio.get()); }

void SoundMenuList::onFirstFrame() { audioSource = object().getComponent<veld::SoundSource>(); }

void SoundMenuList::playSound(const std::string& clip) {
  Model::SoundManager::PlayerNewSound(clip, object().getComponent<veld::SoundSource>());
}

void SoundCall::onFirstFrame() {
  audio = object().getComponent<veld::SoundSource>();
  isPlay = false;
}

void SoundCall::playSound() {
  if (isPlay) return;
  Model::SoundManager::PlaySound(audio.get());
  isPlay = true;
}

void MusicChange::onFirstFrame() { audio = object().getComponent<veld::SoundSource>(); }

void MusicChange::playMusic(const std::string& clip) { Model::MusicManager::PlayMusicNEW(audio.get(), clip); }

void AudioManager::ClickPlay(bool isPlay) {
  // A click still sounding is left to finish rather than restarted.
  veld::SoundSource* click = audioClick.get();
  if (click && isPlay && !click->isPlaying()) click->play();
}

void AudioManager::PlayMusic(veld::SoundSource* source, bool isPlay) {
  if (source && isPlay) source->play();
}

void BackgroundMusic::onCreate() {
  // The first copy claims Instance and survives loads; a later one destroys its whole object, not
  // just this component.
  if (!Instance) {
    veld::runtime().keepAcrossLoads(object());
    Instance = this;
  } else if (Instance.get() != this) {
    veld::runtime().destroyNow(object());
  }
}

void BackgroundMusic::OnOffMusic(bool isSound) {
  if (auto* src = object().getComponent<veld::SoundSource>()) src->setMute(!isSound);
}
