/*
 * Checks the stored sound and music switches and the components that play clips, with a recording
 * backend standing in for real output so a test can ask which clip a voice plays. The installed
 * preference store, the audio backend and SoundManager::isSound are global, so each test installs
 * what it needs and clears the pointers before the objects behind them die. The plain tests do
 * this by hand, the others through the fixture. Components pick up their source during the first
 * frame, so calls made before and after rt.frame() can differ.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/core/runtime.h"
#include "engine/store/preference_store.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"

namespace {

struct SoundFixture : ::testing::Test {
  veld::PreferenceStore store;
  veld::Runtime rt;
  // Borrowed: SetUp hands ownership to the audio layer, so use this only until TearDown.
  veld::RecordingAudioBackend* backend = nullptr;

  void SetUp() override {
    veld::installPrefs(&store);
    auto b = std::make_unique<veld::RecordingAudioBackend>();
    // The raw pointer must be taken before the move, which leaves b null.
    backend = b.get();
    veld::setAudioBackend(std::move(b));
    for (const char* c : {"hit1", "hit2", "dash", "music"}) veld::audioClips().add({c, 2.0f, ""});
    // One test below switches this static flag off and leaves it so; without the reset here, later
    // tests would inherit that.
    SoundManager::isSound = true;
  }
  // Runs before the members are destroyed, so the global store pointer never outlives store.
  void TearDown() override {
    veld::installPrefs(nullptr);
    veld::setAudioBackend(nullptr);
  }
  // A bank object as the scene makes one: a source and a ListSound on one object.
  ListSound& bank(const char* name) {
    auto& o = rt.createObject(name);
    o.addComponent<veld::SoundSource>();
    auto& b = o.addComponent<ListSound>();
    b.hit1 = "hit1";
    b.hit2 = "hit2";
    rt.frame(1.0f / 60);  // first frame takes the object's source
    return b;
  }
  std::string playing(veld::SoundSource& s) const { return backend->playingClip(s.voice()); }
};

// Only the word false, in any case and with blanks around it, switches off. An absent key, empty
// text, "0" and "no" all read as on, in both DataManager classes.
TEST(SoundSwitches, StoredTextReadsAsOnUnlessItSaysFalse) {
  struct Case {
    const char* stored;  // nullptr: key absent
    bool on;
  };
  const Case cases[] = {{nullptr, true},  {"True", true}, {"False", false}, {"false", false}, {" FALSE ", false},
                        {"fAlSe", false}, {"0", true},    {"no", true},     {"", true},       {"true", true}};
  // A fresh store for each row keeps a key written by one row from reaching the next.
  for (const Case& c : cases) {
    veld::PreferenceStore s;
    veld::installPrefs(&s);
    if (c.stored) {
      s.setString("SOUND", c.stored);
      s.setString("MUSIC", c.stored);
    }
    const std::string label = c.stored ? c.stored : "(absent)";
    EXPECT_EQ(DataManager::IsSound(), c.on) << label;
    EXPECT_EQ(DataManager::GetMusic(), c.on) << label;
    EXPECT_EQ(Model::DataManager::IsSound(), c.on) << label;
    EXPECT_EQ(Model::DataManager::IsMusic(), c.on) << label;
    // s dies at the end of this pass, so the global pointer has to be cleared first.
    veld::installPrefs(nullptr);
  }
}

TEST(SoundSwitches, SaversWriteCapitalisedText) {
  veld::PreferenceStore s;
  veld::installPrefs(&s);
  DataManager::SaveSound(false);
  Model::DataManager::SaveMusic(true);
  EXPECT_EQ(s.getString("SOUND"), "False");
  EXPECT_EQ(s.getString("MUSIC"), "True");
  veld::installPrefs(nullptr);
}

// hit2 replaces hit1 on the first bank's source, while the second bank keeps its own hit1.
TEST_F(SoundFixture, NewestSoundWinsPerBankButBanksAreSeparateChannels) {
  ListSound& a = bank("SoundManager");
  ListSound& b = bank("Sound_Enemy2");
  a.playSound(a.hit1);
  a.playSound(a.hit2);
  b.playSound(b.hit1);
  EXPECT_EQ(playing(*a.audio), "hit2");
  EXPECT_EQ(playing(*b.audio), "hit1");
}

TEST_F(SoundFixture, SwitchOffLeavesAPlayingSoundAlone) {
  ListSound& a = bank("SoundManager");
  a.playSound(a.hit1);
  store.setString("SOUND", "False");
  // The switch is read when a sound is requested: this call is refused, and hit1 is neither
  // stopped nor replaced.
  a.playSound(a.hit2);
  EXPECT_EQ(playing(*a.audio), "hit1");
  store.setString("SOUND", "True");
  EXPECT_EQ(playing(*a.audio), "hit1");  // nothing changes until the next call
}

TEST_F(SoundFixture, FlagPlayerDoesNotRestartButStorePlayerDoes) {
  auto& src = rt.createObject("click").addComponent<veld::SoundSource>();
  src.setClip("dash");
  src.setLoop(true);
  SoundManager::PlaySound(&src);
  backend->advance(1.0f);
  SoundManager::PlaySound(&src);
  EXPECT_GT(src.position(), 0.5f);  // still the first play
  // The store has no SOUND key here, which reads as on. This player starts the clip again from 0
  // and clears the loop flag set above.
  Model::SoundManager::PlaySound(&src);
  EXPECT_LT(src.position(), 0.01f);
  EXPECT_FALSE(src.loop());
  SoundManager::isSound = false;
  // Stopped first, so that silence after the next call can only mean the flag refused it.
  src.stop();
  SoundManager::PlaySound(&src);
  EXPECT_FALSE(src.isPlaying());
  SoundManager::PlaySound(nullptr);  // absent source: nothing
}

TEST_F(SoundFixture, SoundCallPlaysOnceEachTimeItIsSwitchedOn) {
  auto& o = rt.createObject("call");
  auto& src = o.addComponent<veld::SoundSource>();
  src.setClip("dash");
  auto& call = o.addComponent<SoundCall>();
  rt.frame(1.0f / 60);
  // No source was set before the first frame, so the first enable played nothing.
  EXPECT_FALSE(src.isPlaying());
  EXPECT_FALSE(call.isPlay);
  // Off and on again makes a second enable, and by now the component has its source, so this one
  // plays.
  o.setActive(false);
  o.setActive(true);
  EXPECT_TRUE(src.isPlaying());
  src.stop();
  call.playSound();
  EXPECT_FALSE(src.isPlaying());  // already played since this enable
}

TEST_F(SoundFixture, MusicChangeBeforeFirstFrameUsesOnlyASceneSetSource) {
  auto& o = rt.createObject("music");
  auto& src = o.addComponent<veld::SoundSource>();
  auto& m = o.addComponent<MusicChange>();
  // The object already owns a source, but the component has not taken it yet, so the request is
  // dropped without an error. The same call works after one frame.
  m.playMusic("music");
  EXPECT_FALSE(src.isPlaying());
  rt.frame(1.0f / 60);
  m.playMusic("music");
  EXPECT_EQ(playing(src), "music");
}

TEST_F(SoundFixture, SecondBackgroundMusicIsRemovedAtOnce) {
  rt.registerScene("S", [](veld::Runtime& r, veld::Scene&) {
    auto& o = r.createObject("bgm");
    o.addComponent<veld::SoundSource>().setClip("music");
    o.addComponent<BackgroundMusic>();
  });
  rt.loadScene("S");
  BackgroundMusic* first = BackgroundMusic::Instance.get();
  ASSERT_NE(first, nullptr);
  // Started by hand so that the last check can show the second load did not interrupt it.
  first->object().getComponent<veld::SoundSource>()->play();
  // No frame runs after this load, so the duplicate must be gone by the time loadScene returns.
  rt.loadScene("S");
  EXPECT_EQ(BackgroundMusic::Instance.get(), first);
  EXPECT_EQ(rt.findComponents<BackgroundMusic>().size(), 1u);
  EXPECT_TRUE(first->object().getComponent<veld::SoundSource>()->isPlaying());
}

TEST_F(SoundFixture, ShortVoiceListGivesAnEmptyClip) {
  auto& o = rt.createObject("voices");
  auto& v = o.addComponent<SoundMenuList>();
  // Two entries: SoundBrovak reads the second, and SoundThrenn, finding none for itself, must
  // return empty text.
  v.lstVoices = {"a", "b"};
  EXPECT_EQ(v.SoundBrovak(), "b");
  EXPECT_EQ(v.SoundThrenn(), "");
}

TEST(ListSoundFields, AllSixtyEightClipFieldsAreReachableByName) {
  ListSound bankFields;
  const auto& fields = ListSound::ClipFields();
  ASSERT_EQ(fields.size(), 68u);
  // Writes each field's own name through its member pointer; reading two back directly shows that
  // their table names lead to the right members.
  for (auto& [name, member] : fields) bankFields.*member = name;
  EXPECT_EQ(bankFields.soundHit_Female, "soundHit_Female");
  EXPECT_EQ(bankFields.tuVosh, "tuVosh");
}

}  // namespace
