#pragma once
// Clip banks. Every object carrying a ListSound is a one-channel player:
// the newest sound cuts off the one before.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/core/handle.h"
#include "game/core/audio/list_sound_fields.h"
#include "game/core/util/singleton.h"

class ListSound : public Singleton<ListSound> {
  VELD_TYPE("ListSound")
 public:
  veld::Handle<veld::SoundSource> audio;

  // Clip names, set by the scene.
#define VELDRUN_DECLARE_CLIP(name) std::string name;
  VELDRUN_LIST_SOUND_FIELDS(VELDRUN_DECLARE_CLIP)
#undef VELDRUN_DECLARE_CLIP

  // Every clip field by its name, for content that wires the bank.
  static const std::vector<std::pair<const char*, std::string ListSound::*>>& ClipFields();

  void playSound(const std::string& clip);
  void voiceFight() { playSound(voice_Fight); }
  void voiceWin() { playSound(voice_Win); }
  void voiceLose() { playSound(voice_Lose); }
  const std::string& SoundSkillVosh() const { return skillVosh; }

 protected:
  void onFirstFrame() override;
};

class SoundMenuList : public Singleton<SoundMenuList> {
  VELD_TYPE("SoundMenuList")
 public:
  veld::Handle<veld::SoundSource> audioSource;
  std::vector<std::string> lstVoices;  // one voice per hero id 0..9

  // Plays through the object's own source, looked up at this call.
  void playSound(const std::string& clip);
  // A short list gives the empty clip rather than failing.
  std::string SoundJinsai() const { return voice(0); }
  std::string SoundBrovak() const { return voice(1); }
  std::string SoundIlvane() const { return voice(2); }
  std::string SoundKestrin() const { return voice(3); }
  std::string SoundRaskel() const { return voice(4); }
  std::string SoundMorcant() const { return voice(5); }
  std::string SoundAldrake() const { return voice(6); }
  std::string SoundPellow() const { return voice(7); }
  std::string SoundGorrath() const { return voice(8); }
  std::string SoundThrenn() const { return voice(9); }

 protected:
  void onFirstFrame() override;

 private:
  std::string voice(std::size_t i) const { return i < lstVoices.size() ? lstVoices[i] : std::string(); }
};

// Plays its object's sound once each time the object is switched on.
class SoundCall : public veld::Component {
  VELD_TYPE("SoundCall")
 public:
  veld::Handle<veld::SoundSource> audio;
  bool isPlay = false;
  void playSound();

 protected:
  void onFirstFrame() override;
  void onEnable() override { playSound(); }
  void onDisable() override { isPlay = false; }
};

// The arena music player.
class MusicChange : public veld::Component {
  VELD_TYPE("MusicChange")
 public:
  std::vector<std::string> lstAudio;
  veld::Handle<veld::SoundSource> audio;
  void playMusic(const std::string& clip);

 protected:
  void onFirstFrame() override;
};

class AudioManager : public veld::Component {
  VELD_TYPE("AudioManager")
 public:
  static veld::Handle<AudioManager> Instance;
  veld::Handle<veld::SoundSource> audioClick;
  void ClickPlay(bool isPlay);
  static void PlayMusic(veld::SoundSource* source, bool isPlay);

 protected:
  void onCreate() override { Instance = this; }
};

// Music that plays on through scene loads; later copies remove themselves.
class BackgroundMusic : public veld::Component {
  VELD_TYPE("BackgroundMusic")
 public:
  static veld::Handle<BackgroundMusic> Instance;
  void OnOffMusic(bool isSound);

 protected:
  void onCreate() override;
};
