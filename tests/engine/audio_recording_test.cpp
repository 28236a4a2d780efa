// The headless audio backend over long runs: silent voices are forgotten and
// the event log keeps a bounded tail, so scene after scene costs the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "tests/common/named_cases.h"

namespace {

using veld::test::PrintTo;
using Kind = veld::AudioEvent::Kind;

// Sixty frames make one second.
constexpr float kStep = 1.0f / 60.0f;

// The clip table is shared by the whole process, so it is filled for each test and cleared after
// it.
struct RecordingBackend : ::testing::Test {
  RecordingBackend() {
    veld::audioClips().add({"hit1", 0.5f, "Sounds/hit1.wav"});
    veld::audioClips().add({"music", 2.0f, "Music/arena1.ogg"});
  }
  ~RecordingBackend() override { veld::audioClips().clear(); }
  // The result is dereferenced unchecked, so only names added in the constructor may be passed.
  const veld::AudioClip& clip(const char* name) { return *veld::audioClips().find(name); }
};

// One way for a voice to go on or come to an end. The clip used lasts 0.5 s and has already run
// 0.25 s when the case differs.
struct EndCase {
  std::string name;
  bool loop;
  bool stop;      // stopped half way instead of left to run
  float seconds;  // of advancing afterwards
  bool kept;      // the voice is still known (playing)
};

class RecordingBackendEnds : public RecordingBackend, public ::testing::WithParamInterface<EndCase> {};

// Fifty voices are started so that leftovers would show in the count; voice 7 stands for the rest.
// A forgotten voice reports no clip, so what it played can only be read from the log.
TEST_P(RecordingBackendEnds, AVoiceIsForgottenOnceSilent) {
  const EndCase& c = GetParam();
  veld::RecordingAudioBackend b;
  veld::VoiceSettings s;
  s.loop = c.loop;
  for (veld::VoiceId v = 1; v <= 50; ++v) b.play(v, clip("hit1"), 0, s);
  b.advance(0.25f);
  if (c.stop)
    for (veld::VoiceId v = 1; v <= 50; ++v) b.stop(v);
  b.advance(c.seconds);
  EXPECT_EQ(b.voiceCount(), c.kept ? 50u : 0u);
  EXPECT_EQ(b.isPlaying(7), c.kept);
  EXPECT_EQ(b.playingClip(7), c.kept ? "hit1" : "");
  // The end is still in the log, with the clip it ended.
  const auto& last = b.events().back();
  if (!c.kept) {
    EXPECT_EQ(last.clip, "hit1");
    // The log tells a voice that was stopped from one that ran out.
    EXPECT_EQ(last.kind, c.stop ? Kind::Stop : Kind::Ended);
  }
}

// Left alone, the clip is at 0.35 s after another 0.1 s and still plays, while another 0.5 s takes
// it past its end. A looping voice has no end of its own and is still there after a minute; only a
// stop removes it.
INSTANTIATE_TEST_SUITE_P(RecordingBackend, RecordingBackendEnds,
                         ::testing::Values(EndCase{"PlayingOn", false, false, 0.1f, true},
                                           EndCase{"EndedByItself", false, false, 0.5f, false},
                                           EndCase{"Stopped", false, true, 0, false},
                                           EndCase{"LoopingStopped", true, true, 0, false},
                                           EndCase{"LoopingRunsOn", true, false, 60, true}),
                         [](const ::testing::TestParamInfo<EndCase>& p) { return p.param.name; });

TEST_F(RecordingBackend, ASilentVoiceKeepsNoSettingsButTheNextPlayBringsThem) {
  veld::RecordingAudioBackend b;
  // Voice 3 has never played. Changing its settings must not create an entry for it, or silent
  // voices would pile up.
  b.setVolume(3, 0.2f);
  b.setLoop(3, true);
  EXPECT_EQ(b.voiceCount(), 0u);
  EXPECT_FALSE(b.isPlaying(3));
  // The settings are handed over with play, which is what makes the two calls above unnecessary
  // for the sound.
  veld::VoiceSettings s;
  s.volume = 0.2f;
  s.loop = true;
  b.play(3, clip("hit1"), 0, s);
  b.advance(1.0f);  // looping: goes on past the clip's length
  EXPECT_TRUE(b.isPlaying(3));
  EXPECT_EQ(b.settings(3).volume, 0.2f);
  // For a playing voice a change does reach the stored settings.
  b.setPitch(3, 2);
  EXPECT_EQ(b.settings(3).pitch, 2.0f);
}

TEST_F(RecordingBackend, TheLogKeepsTheNewestEventsAndCountsTheDropped) {
  // Room for 8 events. Of the 20 values 0 to 19 the last eight stay, so the front is 12 and twelve
  // were dropped.
  veld::RecordingAudioBackend b(8);
  for (int i = 0; i < 20; ++i) b.setVolume(1, static_cast<float>(i));
  ASSERT_EQ(b.events().size(), 8u);
  EXPECT_EQ(b.events().front().value, 12.0f);
  EXPECT_EQ(b.events().back().value, 19.0f);
  EXPECT_EQ(b.droppedEvents(), 12u);
  // Clearing also resets the count of dropped events, and the log goes on recording afterwards.
  b.clearEvents();
  EXPECT_TRUE(b.events().empty());
  EXPECT_EQ(b.droppedEvents(), 0u);
  b.setMute(1, true);
  EXPECT_EQ(b.events().size(), 1u);
}

// Scene after scene of sound sources, each playing music and a sound, leave
// the backend as the first one did.
TEST_F(RecordingBackend, SceneAfterSceneLeavesNoVoicesBehind) {
  auto owned = std::make_unique<veld::RecordingAudioBackend>();
  // Ownership moves to the audio system's global backend; this pointer is kept to look at it and
  // is valid until the backend is replaced at the end.
  veld::RecordingAudioBackend* b = owned.get();
  veld::setAudioBackend(std::move(owned));
  {
    // The runtime lives in its own block so that its sound sources are gone before the backend is
    // taken away.
    veld::Runtime rt;
    rt.addSystem<veld::AudioSystem>();
    rt.registerScene("Noisy", [](veld::Runtime& r, veld::Scene&) {
      for (int i = 0; i < 10; ++i) {
        auto& music = r.createObject("Music" + std::to_string(i)).addComponent<veld::SoundSource>();
        music.setClip("music");
        music.setLoop(true);
        music.play();
        auto& hit = r.createObject("Hit" + std::to_string(i)).addComponent<veld::SoundSource>();
        hit.setClip("hit1");
        hit.play();
      }
    });
    std::size_t first = 0;
    for (int load = 0; load < 30; ++load) {
      rt.loadScene("Noisy");
      // One second per scene: the 0.5 s hits have ended by then, while the looping music is still
      // playing.
      for (int f = 0; f < 60; ++f) rt.frame(kStep);
      if (load == 0) first = b->voiceCount();
      // If the music of the previous scene were not stopped on loading, the second load would
      // already show 20 voices instead of 10.
      EXPECT_EQ(b->voiceCount(), first) << "after load " << load;
    }
    EXPECT_EQ(first, 10u) << "the looping music plays on, the short sounds have ended";
    EXPECT_LE(b->events().size(), veld::RecordingAudioBackend::kKeptEvents);
  }
  veld::setAudioBackend(nullptr);
}

}  // namespace
