/*
 * Publishes the latest created root as Instance and copies the sound switch, which LoadScene turns
 * off.
 */
#include "game/core/util/scene_base.h"

#include "game/core/audio/sound_manager.h"

veld::Handle<SceneBase> SceneBase::Instance;

void SceneBase::onCreate() {
  Instance = this;
  ResizeCamera();
  SoundManager::isSound = DataManager::IsSound();
}

void SceneBase::LoadScene() { SoundManager::isSound = false; }
