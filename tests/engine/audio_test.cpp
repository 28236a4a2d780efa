/*
 * Checks sound sources through a backend that makes no sound but records what it is told. A source
 * turns its calls into events for its own voice, and the tests read those events back or ask the
 * backend what is playing. Time passes by running frames, so clip ends, loops and pitch can be
 * checked with plain arithmetic. The clip table and the backend are global, which is why the
 * fixture installs both and removes them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/common/named_cases.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace {

using veld::test::PrintTo;

using veld::AudioEvent;
using Kind = veld::AudioEvent::Kind;

// All playing times here are counted in frames of this length: 30 frames are half a second.
constexpr float kStep = 1.0f / 60.0f;

// Gives each test a runtime with the audio system, three clips of 0.5, 1 and 2 seconds, and one
// sound source.
struct SoundSource : ::testing::Test {
  veld::Runtime rt;
  veld::RecordingAudioBackend* audio = nullptr;
  veld::SoundSource* bank = nullptr;

  SoundSource() {
    rt.addSystem<veld::AudioSystem>();
    auto owned = std::make_unique<veld::RecordingAudioBackend>();
    // Taken before the ownership moves on, so that tests can still read the recorded events.
    audio = owned.get();
    veld::setAudioBackend(std::move(owned));
    veld::audioClips().add({"hit1", 0.5f, "Sounds/hit1.wav"});
    veld::audioClips().add({"voice_Fight", 1.0f, "Sounds/voice_fight.wav"});
    veld::audioClips().add({"arena1", 2.0f, "Music/arena1.ogg"});
    bank = &rt.createObject("SoundManager").addComponent<veld::SoundSource>();
  }
  ~SoundSource() override {
    veld::audioClips().clear();
    veld::setAudioBackend(nullptr);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) rt.frame(kStep);
  }
  // The events of one voice, as (kind, clip) pairs.
  std::vector<std::pair<Kind, std::string>> log(veld::VoiceId voice) const {
    // Keeps the order of the log but leaves out other voices, so a second source does not disturb
    // the comparison.
    std::vector<std::pair<Kind, std::string>> out;
    for (const AudioEvent& e : audio->events())
      if (e.voice == voice) out.emplace_back(e.kind, e.clip);
    return out;
  }
};

TEST_F(SoundSource, OneClipAtATimeTheNewestWins) {
  // A source has a single voice: playing the second clip stops the first, and the stop is logged
  // with the old clip's name before the new play.
  bank->setClip("hit1");
  bank->play();
  bank->setClip("voice_Fight");
  bank->play();
  EXPECT_EQ(audio->playingClip(bank->voice()), "voice_Fight");
  EXPECT_EQ(log(bank->voice()), (std::vector<std::pair<Kind, std::string>>{
                                    {Kind::Play, "hit1"}, {Kind::Stop, "hit1"}, {Kind::Play, "voice_Fight"}}));

  // Another source is another channel: both sound.
  auto& other = rt.createObject("Sound_Enemy2").addComponent<veld::SoundSource>();
  other.setClip("hit1");
  other.play();
  EXPECT_TRUE(bank->isPlaying());
  EXPECT_TRUE(other.isPlaying());
  EXPECT_NE(other.voice(), bank->voice());
}

TEST_F(SoundSource, PlayAgainRestartsFromTheBeginning) {
  bank->setClip("arena1");
  bank->play();
  run(30);
  EXPECT_NEAR(bank->position(), 0.5f, 1e-3f);
  // The same clip is still playing, at 0.5 s. Play does not carry on from there but starts over.
  bank->play();
  EXPECT_EQ(bank->position(), 0.0f);
  EXPECT_TRUE(bank->isPlaying());
}

// A clip of 0.5 s with its settings, and where it should be after a number of frames.
struct LengthCase {
  std::string name;
  bool loop;
  float pitch;
  float start;     // playback position set before playing
  int frames;      // of 1/60 s
  bool playing;    // afterwards
  float position;  // afterwards
};

class SoundSourcePlayback : public SoundSource, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(SoundSourcePlayback, IsPlayingEndsWithTheClip) {
  const LengthCase& c = GetParam();
  bank->setClip("hit1");  // 0.5 s
  bank->setLoop(c.loop);
  bank->setPitch(c.pitch);
  // A position set while silent is where play begins, unlike a second play on a running sound,
  // which goes back to zero.
  bank->setPosition(c.start);
  bank->play();
  run(c.frames);
  EXPECT_EQ(bank->isPlaying(), c.playing);
  EXPECT_NEAR(bank->position(), c.position, 1e-3f);
}

// The position moves by time times pitch. Looping for 42 frames gives 0.7 s, which wraps to 0.2;
// double pitch covers 0.6 s of clip in 18 frames and has ended; half pitch covers 0.45 s in 54
// frames. An ended sound reports position 0, and starting at 0.3 leaves only 0.2 s to play.
INSTANTIATE_TEST_SUITE_P(SoundSource, SoundSourcePlayback,
                         ::testing::Values(LengthCase{"StillPlaying", false, 1, 0, 24, true, 0.4f},
                                           LengthCase{"Ended", false, 1, 0, 36, false, 0},
                                           LengthCase{"FromALaterPosition", false, 1, 0.3f, 18, false, 0},
                                           LengthCase{"FromALaterPositionStill", false, 1, 0.3f, 6, true, 0.4f},
                                           LengthCase{"LoopWraps", true, 1, 0, 42, true, 0.2f},
                                           LengthCase{"DoublePitchEndsInHalfTheTime", false, 2, 0, 18, false, 0},
                                           LengthCase{"HalfPitchLastsTwiceAsLong", false, 0.5f, 0, 54, true, 0.45f}),
                         [](const ::testing::TestParamInfo<LengthCase>& p) { return p.param.name; });

TEST_F(SoundSource, PlaysOnAndEndsWhileTheGameIsPaused) {
  // Sound follows real frame time, not game time: with the clock halted the clip still plays at
  // 0.4 s and has ended at 0.6 s.
  rt.clock().setTimeScale(0);
  bank->setClip("hit1");
  bank->play();
  run(24);
  EXPECT_TRUE(bank->isPlaying());
  run(12);
  EXPECT_FALSE(bank->isPlaying());
  EXPECT_EQ(log(bank->voice()).back(), (std::pair<Kind, std::string>{Kind::Ended, "hit1"}));
}

TEST_F(SoundSource, LoopSwitchedOffWhilePlayingEndsAtTheClipsEnd) {
  bank->setClip("hit1");
  bank->setLoop(true);
  bank->play();
  run(45);
  // At 0.75 s the clip is in the middle of its second pass. Switching the loop off does not cut it
  // short; that pass is played to its end.
  bank->setLoop(false);
  EXPECT_TRUE(bank->isPlaying());
  run(20);  // the second pass began at 0.5 s: it ends at 1 s
  EXPECT_FALSE(bank->isPlaying());
}

TEST_F(SoundSource, MuteVolumeAndPitchReachTheBackend) {
  bank->setClip("arena1");
  bank->play();
  bank->setMute(true);
  bank->setVolume(0.25f);
  // The value that reaches the backend is already limited to 1, as the third entry in the list of
  // changes shows.
  bank->setVolume(3);  // clamped to full volume
  bank->setPitch(1.5f);
  std::vector<std::pair<Kind, float>> changes;
  // Only the changes count here, so the play event is left out. Mute is recorded as the number 1.
  for (const AudioEvent& e : audio->events())
    if (e.kind != Kind::Play) changes.emplace_back(e.kind, e.value);
  EXPECT_EQ(changes, (std::vector<std::pair<Kind, float>>{
                         {Kind::Mute, 1}, {Kind::Volume, 0.25f}, {Kind::Volume, 1}, {Kind::Pitch, 1.5f}}));
  EXPECT_TRUE(bank->isPlaying());  // muted is not stopped
  EXPECT_TRUE(audio->settings(bank->voice()).mute);

  // Settings made while silent travel with the next play.
  bank->stop();
  // The source keeps its settings itself, so the volume set while silent and the mute from before
  // the stop both arrive with the next play.
  bank->setVolume(0.5f);
  bank->play();
  EXPECT_EQ(audio->settings(bank->voice()).volume, 0.5f);
  EXPECT_TRUE(audio->settings(bank->voice()).mute);
}

TEST_F(SoundSource, StopSilencesAndResetsThePosition) {
  bank->setClip("arena1");
  bank->play();
  run(30);
  bank->stop();
  EXPECT_FALSE(bank->isPlaying());
  EXPECT_EQ(bank->position(), 0.0f);
  EXPECT_EQ(log(bank->voice()).back(), (std::pair<Kind, std::string>{Kind::Stop, "arena1"}));
  // A second stop must not add an event, so the number of events is compared rather than the last
  // one.
  const std::size_t count = audio->events().size();
  bank->stop();  // nothing playing: nothing to tell
  EXPECT_EQ(audio->events().size(), count);
}

TEST_F(SoundSource, SwitchingOffOrDestroyingStopsTheSound) {
  bank->setClip("arena1");
  bank->play();
  // Disabling the component is enough to stop its sound, without a call to stop.
  bank->setEnabled(false);
  EXPECT_FALSE(bank->isPlaying());

  auto& music = rt.createObject("BackgroundMusic").addComponent<veld::SoundSource>();
  music.setClip("arena1");
  music.play();
  // Copied before the object goes, because the reference to the source must not be used after
  // that.
  const veld::VoiceId voice = music.voice();
  rt.destroyNow(music.object());
  EXPECT_FALSE(audio->isPlaying(voice));
}

TEST_F(SoundSource, UnknownClipIsAnErrorLineAndPlaysNothing) {
  veld::log::Capture errors;
  bank->setClip("skillVosh");
  bank->play();
  EXPECT_TRUE(errors.contains(veld::log::Level::Error, "skillVosh"));
  // The line also names the object, so the wrong clip name can be traced to the source that asked
  // for it.
  EXPECT_TRUE(errors.contains(veld::log::Level::Error, "SoundManager"));
  EXPECT_FALSE(bank->isPlaying());
  // The unknown name is caught before the backend hears of it.
  EXPECT_TRUE(audio->events().empty());

  // Emptied so that the check below sees only what the empty clip name causes.
  errors.clear();
  bank->setClip("");
  bank->play();  // no clip at all: silently nothing
  EXPECT_TRUE(errors.lines().empty());
  EXPECT_TRUE(audio->events().empty());
}

}  // namespace
