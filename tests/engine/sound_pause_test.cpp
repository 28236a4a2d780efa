// Pausing a sound source keeps its place; resuming plays on from there,
// and play or stop forget the place.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace {

// Runs one sound source on a recording backend. The backend and the clip list are shared by the
// whole process, so the destructor puts both back for the next test.
struct SoundPause : ::testing::Test {
  veld::Runtime rt;
  veld::SoundSource* music = nullptr;
  SoundPause() {
    rt.addSystem<veld::AudioSystem>();
    veld::setAudioBackend(std::make_unique<veld::RecordingAudioBackend>());
    // At 10 s the clip outlasts the playing time of these tests, so it does not end by itself.
    veld::audioClips().add({"theme", 10.0f, "Sounds/theme.wav"});
    music = &rt.createObject("Music").addComponent<veld::SoundSource>();
    music->setClip("theme");
  }
  ~SoundPause() override {
    veld::audioClips().clear();
    veld::setAudioBackend(nullptr);
  }
  void seconds(float s) {
    // Rounds to the nearest whole frame: 2 s becomes 120 frames.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) rt.frame(1.0f / 60.0f);
  }
};

TEST_F(SoundPause, ResumePlaysOnFromWherePauseStopped) {
  music->play();
  seconds(2);
  music->pause();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(music->paused());
  const float at = music->position();
  EXPECT_NEAR(at, 2, 0.05f);
  // Frames go on running while paused, so a position that followed the clock would show 5 here.
  seconds(3);
  EXPECT_NEAR(music->position(), at, 1e-4f) << "a paused source keeps its place";
  music->resume();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(music->paused());
  EXPECT_NEAR(music->position(), at, 0.05f);
  seconds(1);
  EXPECT_NEAR(music->position(), at + 1, 0.05f);
}

TEST_F(SoundPause, PauseWithNothingPlayingAndResumeWithoutAPauseDoNothing) {
  music->pause();
  EXPECT_FALSE(music->paused());
  music->resume();
  EXPECT_FALSE(music->isPlaying());
  music->play();
  seconds(1);
  music->pause();
  music->stop();
  EXPECT_FALSE(music->paused());
  music->resume();
  EXPECT_FALSE(music->isPlaying()) << "stop forgets the paused place";
  music->play();
  seconds(1);
  music->pause();
  // Play after a pause goes on from the kept place, about 1 s, and clears the paused state just as
  // resume does.
  music->play();
  EXPECT_NEAR(music->position(), 1, 0.05f) << "play after a pause starts where the source was left";
  EXPECT_FALSE(music->paused());
}

}  // namespace
