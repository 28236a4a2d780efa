/*
 * Reads and writes the sound and music switches in the preference store and starts playback when
 * they allow it. The global and Model data managers share the same keys, so a switch saved through
 * one is read by the other. The global SoundManager instead obeys its in-memory isSound flag,
 * while the Model players read the store at each call.
 */
#include "game/core/audio/sound_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/store/preference_store.h"
#include "game/core/util/util.h"

// Saving the sound switch does not change this flag; the two are separate.
bool SoundManager::isSound = true;

namespace {
// Only a boolean text can switch a sound off: anything else counts as on.
bool readSwitch(const char* key, const char* fallback) { return Util::isBool(veld::prefs().getString(key, fallback)); }
// Saves at once, so each change of a switch is written out by itself.
void saveSwitch(const char* key, bool on) {
  veld::prefs().setString(key, on ? "True" : "False");
  veld::prefs().save();
}
}  // namespace

void DataManager::SaveSound(bool isSound) { saveSwitch(KEY_SOUND, isSound); }
bool DataManager::IsSound() { return readSwitch(KEY_SOUND, "true"); }
void DataManager::SaveMusic(bool isMusic) { saveSwitch(KEY_MUSIC, isMusic); }
bool DataManager::GetMusic() { return readSwitch(KEY_MUSIC, "true"); }

// A source already playing is left alone, so repeated calls do not restart it.
void SoundManager::PlaySound(veld::SoundSource* source) {
  if (!source || !isSound) return;
  if (!source->isPlaying()) source->play();
}

void SoundManager::PlaySoundNew(veld::SoundSource* source, const std::string& clip) {
  if (!source || !isSound) return;
  source->stop();
  source->setClip(clip);
  source->play();
}

// Same keys as the global DataManager but a different fallback, which matters until a switch is
// first saved.
bool Model::DataManager::IsSound() { return readSwitch(::DataManager::KEY_SOUND, ""); }
bool Model::DataManager::IsMusic() { return readSwitch(::DataManager::KEY_MUSIC, ""); }
void Model::DataManager::SaveSound(bool isSound) { saveSwitch(::DataManager::KEY_SOUND, isSound); }
void Model::DataManager::SaveMusic(bool isMusic) { saveSwitch(::DataManager::KEY_MUSIC, isMusic); }
void Model::DataManager::SaveData(const std::string& value) {
  veld::prefs().setString("DataStory", value);
  veld::prefs().save();
}
std::string Model::DataManager::GetData() { return veld::prefs().getString("DataStory"); }
void Model::DataManager::SaveGame(const std::string& key, int value) {
  veld::prefs().setInt(key, value);
  veld::prefs().save();
}
int Model::DataManager::GetGame(const std::string& key) { return veld::prefs().getInt(key); }

// Unlike the global PlaySound, this starts from position 0 even when the source is already
// playing, and turns looping off.
void Model::SoundManager::PlaySound(veld::SoundSource* source) {
  if (!source || !Model::DataManager::IsSound()) return;
  source->setLoop(false);
  source->setPosition(0);
  source->play();
}

void Model::SoundManager::PlayerNewSound(const std::string& clip, veld::SoundSource* source) {
  if (!source || !Model::DataManager::IsSound()) return;
  source->stop();
  source->setClip(clip);
  source->setLoop(false);
  source->setPosition(0);
  source->play();
}

// Gated by the music switch, not the sound one, and it does not interrupt music already playing.
void Model::MusicManager::PlayMusic(veld::SoundSource* source) {
  if (!source || !Model::DataManager::IsMusic()) return;
  if (!source->isPlaying()) source->play();
}

// Leaves the source's loop setting as it was, whereas PlayerNewSound turns looping off.
void Model::MusicManager::PlayMusicNEW(veld::SoundSource* source, const std::string& clip) {
  if (!source || !Model::DataManager::IsMusic()) return;
  source->setClip(clip);
  source->setPosition(0);
  source->play();
}
