#pragma once
// The sound and music switches and the static players that honour them.
// Sources are passed as pointers: a null (absent) source makes a call do nothing.
#include <string>

namespace veld {
class SoundSource;
}

// The settings class: the stored "SOUND" and "MUSIC" switches.
class DataManager {
 public:
  static constexpr const char* KEY_SOUND = "SOUND";
  static constexpr const char* KEY_MUSIC = "MUSIC";
  static constexpr const char* KEY_VIBRATE = "VIBRATE";
  static constexpr const char* KEY_CURRENT_LEVEL = "CURRENT_LEVEL";
  static constexpr const char* KEY_UNLOCK_LEVEL = "UNLOCK_LEVEL";

  static void SaveSound(bool isSound);
  static bool IsSound();
  static void SaveMusic(bool isMusic);
  static bool GetMusic();
};

// The process-wide sound flag and the players that read it.
class SoundManager {
 public:
  static bool isSound;
  // Plays the source's clip unless it is already playing.
  static void PlaySound(veld::SoundSource* source);
  // Stop, set the clip, play.
  static void PlaySoundNew(veld::SoundSource* source, const std::string& clip);
};

// Players and store helpers that read the stored switches at every call.
class Model {
 public:
  class DataManager {
   public:
    static bool IsSound();
    static bool IsMusic();
    static void SaveSound(bool isSound);
    static void SaveMusic(bool isMusic);
    static void SaveData(const std::string& value);
    static std::string GetData();
    static void SaveGame(const std::string& key, int value);
    static int GetGame(const std::string& key);
  };
  class SoundManager {
   public:
    // Restarts the clip from its beginning, looping off.
    static void PlaySound(veld::SoundSource* source);
    // Stop, set the clip, looping off, from the beginning.
    static void PlayerNewSound(const std::string& clip, veld::SoundSource* source);
  };
  class MusicManager {
   public:
    static void PlayMusic(veld::SoundSource* source);
    // Set the clip and play from the beginning, without stopping first.
    static void PlayMusicNEW(veld::SoundSource* source, const std::string& clip);
  };
};
