/*
 * Drives the fight banner through a real runtime and checks what it holds and releases: the battle
 * flag, the joystick, the animator parameters, its own visibility and the voices. A Start call
 * takes effect at once, while the timed end is a sequence the banner hands out and some component,
 * mostly the game view, must run; a test that starts only the first half never sees the banner
 * end. Time moves through rt.frame, so waits are counted in frames. Preferences and sound output
 * are installed globally in SetUp and removed in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/core/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/platform/systems.h"
#include "engine/store/preference_store.h"
#include "game/core/audio/list_sound.h"
#include "game/fight/banner_controller.h"
#include "game/fight/game_view.h"
#include "game/fight/player_view.h"

namespace {

using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

constexpr float kFrame = 1.0f / 60;

// A fight scene cut down to what the banner touches: the fight controller
// with its joystick, the banner with its animator and art, and the sound
// object whose bank speaks the voices.
struct BannerScene : ::testing::Test {
  veld::PreferenceStore store;
  veld::log::Capture lines;
  // Not owned: SetUp hands the backend over and keeps this pointer to read the recording, so it is
  // not for use after TearDown.
  veld::RecordingAudioBackend* backend = nullptr;
  veld::Runtime rt;
  GameView* view = nullptr;
  veld::Joystick* stick = nullptr;
  BannerController* banner = nullptr;
  veld::Animator* anim = nullptr;
  ListSound* voices = nullptr;

  void SetUp() override {
    veld::installPrefs(&store);
    veld::log::setStderr(false);
    auto b = std::make_unique<veld::RecordingAudioBackend>();
    // Taken before the move below, which leaves b empty.
    backend = b.get();
    veld::setAudioBackend(std::move(b));
    for (const char* clip : {"banner_fight", "banner_win", "banner_lose", "hit1"})
      veld::audioClips().add({clip, 1.5f, ""});
    veld::installRuntimeSystems(rt);
    store.setString("isTut", "false");  // a fight after the tutorial

    view = &rt.createObject("GameManager").addComponent<GameView>();
    stick = &rt.createObject("Joystick").addComponent<veld::Joystick>();
    view->joysticks = stick;

    auto& sound = rt.createObject("SoundManager2");
    sound.addComponent<veld::SoundSource>();
    voices = &sound.addComponent<ListSound>();
    voices->voice_Fight = "banner_fight";
    voices->voice_Win = "banner_win";
    voices->voice_Lose = "banner_lose";
    voices->hit1 = "hit1";

    auto& bannerObj = rt.createObject("Banner");
    bannerObj.createChild("Art0");
    bannerObj.createChild("Art1");
    anim = &bannerObj.addComponent<veld::Animator>();
    banner = &bannerObj.addComponent<BannerController>();
    banner->anim = anim;
    banner->gameview = view;
    banner->soundManager2 = &sound;
    bannerObj.setActive(false);  // hidden until a caller shows it

    rt.frame(kFrame);  // first frames: the bank takes its source
  }
  // The installed preferences point at this fixture's store, which dies with the fixture, so the
  // global link has to go first.
  void TearDown() override {
    veld::log::setStderr(true);
    veld::installPrefs(nullptr);
    veld::setAudioBackend(nullptr);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kFrame);
  }
  bool shown() const { return banner->object().activeSelf(); }
  bool param(const char* name) const { return anim->getBool(name); }
  // Reads the voice of the bank's own source, so it relies on the frame run at the end of SetUp,
  // where the bank picks that source up.
  std::string speaking() const { return backend->playingClip(voices->audio->voice()); }

  // What the fight set-up does when its fade-in ends.
  void beginPlay() {
    view->battleStarted = true;  // to see the banner hold it
    stick->setActivated(false);  // the set-up switched it off for the fade
    banner->object().setActive(true);
    banner->StartFight();
    // StartFight only raises the banner; this sequence is what later hides it and releases the
    // battle. It runs on the game view, not on the banner.
    view->startSequence(banner->DisableObj(), "DisableObj");
  }
};

// 2.6 s at 1/60 s frames is 156 frames; the float sum may land on either
// side of the boundary, so the checks stand one frame clear of it.
constexpr int kFightBannerFrames = 156;

TEST_F(BannerScene, NothingHappensAtCreationOrFirstFrame) {
  // Set beforehand so that a banner clearing the flag merely by being shown would be caught.
  view->battleStarted = true;
  banner->object().setActive(true);
  frames(3);
  EXPECT_TRUE(view->battleStarted);
  EXPECT_FALSE(param(BannerController::kShowFight));
  EXPECT_FALSE(param(BannerController::kWin));
  EXPECT_FALSE(param(BannerController::kLose));
  EXPECT_TRUE(backend->events().empty());
}

TEST_F(BannerScene, FightBannerHoldsTheBattleForTwoPointSixSeconds) {
  beginPlay();
  EXPECT_TRUE(shown());
  EXPECT_TRUE(param(BannerController::kShowFight));
  EXPECT_FALSE(view->battleStarted);

  // 155 frames are 2.583 s, just short of 2.6; the two further frames below make 157, or 2.617 s,
  // just past it.
  frames(kFightBannerFrames - 1);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(param(BannerController::kShowFight));
  EXPECT_FALSE(view->battleStarted);
  EXPECT_FALSE(stick->activated());

  frames(2);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(param(BannerController::kShowFight));
  EXPECT_TRUE(view->battleStarted);
  EXPECT_TRUE(stick->activated());
}

TEST_F(BannerScene, FightBannerEndSwitchesTheJoystickOnUnlessATutorialStepDrivesIt) {
  // Outside the tutorial the joystick comes on whatever the key holds. In the tutorial it comes on
  // only for a nonzero firstLose: an absent key counts as 0, and -2 works like 1.
  struct Case {
    std::optional<int> firstLose;  // nullopt: key absent
    bool tutorial;
    bool joystickOn;
  };
  const Case cases[] = {
      {std::nullopt, false, true},
      {std::nullopt, true, false},  // the first fight: the tutorial drives it
      {0, false, true},
      {0, true, false},
      {1, false, true},
      {1, true, true},  // lost before: on even in a tutorial step
      {-2, true, true},
  };
  for (const Case& c : cases) {
    // Wipes the whole store so that "absent" really means no key and no row inherits the last
    // one's value. The isTut entry from SetUp goes with it.
    store.deleteAll();
    if (c.firstLose) store.setInt("firstLose", *c.firstLose);
    view->isTutorial = c.tutorial;
    // Also resets what the previous row left behind: the banner is shown again and the joystick is
    // off before the wait starts.
    beginPlay();
    frames(kFightBannerFrames + 1);
    const std::string label = (c.firstLose ? std::to_string(*c.firstLose) : std::string("absent")) +
                              (c.tutorial ? ", tutorial" : ", no tutorial");
    EXPECT_TRUE(view->battleStarted) << label;
    EXPECT_FALSE(shown()) << label;
    EXPECT_EQ(stick->activated(), c.joystickOn) << label;
  }
}

TEST_F(BannerScene, BannerWaitsFollowTheGameClock) {
  rt.clock().setTimeScale(0.5f);
  beginPlay();
  frames(kFightBannerFrames + 1);  // 2.6 s of real time is 1.3 s of game time
  EXPECT_TRUE(shown());
  EXPECT_FALSE(view->battleStarted);

  rt.clock().setTimeScale(0);
  // Ten seconds of frames, far beyond the whole wait, so a timer running on real time would end
  // the banner here.
  frames(600);
  EXPECT_TRUE(shown()) << "a paused clock holds the banner";

  rt.clock().setTimeScale(0.5f);
  // Twice 157 frames at half speed is about 2.617 s of game time, just past 2.6; the paused frames
  // add nothing.
  frames(kFightBannerFrames + 1);  // the other 1.3 s of game time
  EXPECT_FALSE(shown());
  EXPECT_TRUE(view->battleStarted);
}

TEST_F(BannerScene, WinBannerTurnsBackIntoTheFightBanner) {
  banner->object().setActive(true);
  view->battleStarted = true;
  banner->StartWin();
  EXPECT_TRUE(param(BannerController::kWin));
  EXPECT_FALSE(view->battleStarted);
  // One sequence covers both waits: after the win part it goes on into the fight banner and its
  // end, with no second start.
  view->startSequence(banner->DisableWin(), "DisableWin");

  frames(149);  // 2.5 s is 150 frames
  EXPECT_TRUE(param(BannerController::kWin));
  EXPECT_FALSE(param(BannerController::kShowFight));
  frames(2);
  EXPECT_FALSE(param(BannerController::kWin));
  EXPECT_TRUE(param(BannerController::kShowFight));
  EXPECT_TRUE(shown());
  EXPECT_FALSE(view->battleStarted);

  // The fight wait begins near frame 150 and ends near 306. This stops at 151 + 153 = 304, and the
  // four frames below reach 308, leaving room for rounding in both waits.
  frames(kFightBannerFrames - 3);
  EXPECT_TRUE(shown());
  EXPECT_FALSE(view->battleStarted);
  frames(4);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(param(BannerController::kShowFight));
  EXPECT_TRUE(view->battleStarted);
  EXPECT_TRUE(stick->activated());
}

TEST_F(BannerScene, LoseBannerBackToFightClearsOnlyTheNamedParameter) {
  struct Case {
    const char* name;
    bool loseAfter;  // "isLose" once the wait is over
  };
  // Only the row naming kLose lowers it; the other two clear their own parameter and leave the
  // lose one up.
  const Case cases[] = {{BannerController::kLose, false}, {BannerController::kWin, true}, {"isOther", true}};
  for (const Case& c : cases) {
    // Raised by hand so that the kWin row has something to clear.
    anim->setBool(BannerController::kWin, true);
    anim->setBool(BannerController::kShowFight, false);
    banner->object().setActive(true);
    banner->StartLose();
    view->startSequence(banner->DisableLose(1.0f, c.name), "DisableLose");
    frames(59);
    EXPECT_TRUE(param(BannerController::kLose)) << c.name;
    frames(2);
    EXPECT_EQ(param(BannerController::kLose), c.loseAfter) << c.name;
    EXPECT_FALSE(param(c.name)) << c.name;
    EXPECT_TRUE(param(BannerController::kShowFight)) << c.name;
    EXPECT_FALSE(view->battleStarted) << c.name;
    // The fight wait starts near frame 60 and ends near 216; 61 + 157 = 218 is past it.
    frames(kFightBannerFrames + 1);
    EXPECT_FALSE(shown()) << c.name;
    EXPECT_TRUE(view->battleStarted) << c.name;
    // Rows naming another parameter leave this up; lowered here, it shows that the next StartLose
    // raises it.
    anim->setBool(BannerController::kLose, false);
  }
}

TEST_F(BannerScene, LoseBannerEndsOnTheSwitchedOffHeroWithoutReleasingTheBattle) {
  auto& heroObj = rt.createObject("New Kestrin");
  PlayerView& hero = heroObj.addComponent<PlayerView>();
  frames(1);
  // The knockout switches the hero and the joystick off, shows the banner and
  // starts the end on the hero.
  hero.setEnabled(false);
  stick->setActivated(false);
  banner->object().setActive(true);
  view->battleStarted = true;
  banner->StartLose();
  // The hero is already disabled, yet a sequence started on it must still run to its end.
  hero.startSequence(banner->EnableLose(), "EnableLose");

  frames(119);  // 2 s is 120 frames
  EXPECT_TRUE(shown());
  EXPECT_TRUE(param(BannerController::kLose));
  frames(2);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(param(BannerController::kLose));
  // True before StartLose cleared it; unlike DisableLose, this ending does not set it back.
  EXPECT_FALSE(view->battleStarted);
  EXPECT_FALSE(stick->activated()) << "the lose banner's end leaves the joystick off";
}

TEST_F(BannerScene, WinBannerEndHidesItsArtAndTheBannerAndLogsOke) {
  banner->object().setActive(true);
  banner->StartWin();
  view->startSequence(banner->EnableWin(), "EnableWin");
  frames(119);
  EXPECT_TRUE(shown());
  EXPECT_FALSE(lines.contains("oke"));
  frames(2);
  EXPECT_TRUE(lines.contains(veld::log::Level::Log, "oke"));
  EXPECT_FALSE(param(BannerController::kWin));
  // Child 1 is Art1, by the order of creation in SetUp. activeSelf is the object's own flag, so
  // Art0 still reads true under a hidden banner.
  EXPECT_FALSE(banner->object().child(1)->activeSelf());
  EXPECT_TRUE(banner->object().child(0)->activeSelf());
  EXPECT_FALSE(shown());
  EXPECT_FALSE(view->battleStarted);
}

TEST_F(BannerScene, AnimationEventsSpeakTheVoicesOnTheSoundObjectsBank) {
  struct Case {
    const char* action;
    const char* clip;
  };
  const Case cases[] = {
      {"ShowVoiceFight", "banner_fight"}, {"ShowVoideWin", "banner_win"}, {"ShowVoiceLose", "banner_lose"}};
  for (const Case& c : cases) {
    // Gives each row a known clip to interrupt, so a voice left from the row before cannot pass
    // for a new one.
    voices->playSound(voices->hit1);
    ASSERT_EQ(speaking(), "hit1");
    // The banner is still hidden from SetUp here, and its actions answer all the same.
    EXPECT_TRUE(banner->callAction(c.action)) << c.action;
    EXPECT_EQ(speaking(), c.clip) << c.action << ": the voice cuts off what the bank played";
  }
}

TEST_F(BannerScene, FightBannerAnimationSpeaksAndEndsItself) {
  // A graph as the content would author it: the voice and the end are events of the clip.
  anim->addState({"Hidden", "", true, 1.0f});
  anim->addState({"Fight", "", false, 2.0f});
  anim->addTransition({"Hidden", "Fight", {veld::AnimatorCondition::isTrue(BannerController::kShowFight)}});
  // Event times are in seconds: 0.3 s falls within the first 30 frames (0.5 s), and 1.8 s within
  // 120 frames (2 s), still before the sequence ends at 2.6 s.
  anim->addEvent("Fight", 0.3f, "ShowVoiceFight");
  anim->addEvent("Fight", 1.8f, "EndFightingBanner");
  beginPlay();
  frames(30);
  EXPECT_EQ(anim->currentState(), "Fight");
  EXPECT_EQ(speaking(), "banner_fight");
  frames(90);
  EXPECT_FALSE(param(BannerController::kShowFight)) << "the clip's end event cleared it";
  EXPECT_FALSE(view->battleStarted) << "the battle still waits for the banner's sequence";
  frames(kFightBannerFrames);
  EXPECT_TRUE(view->battleStarted);
}

TEST_F(BannerScene, VoicesAreSilentWhileTheStoredSoundSwitchIsOff) {
  store.setString("SOUND", "False");
  banner->ShowVoiceFight();
  banner->ShowVoideWin();
  banner->ShowVoiceLose();
  // Looks for Play events alone, so other kinds of recorded event would not fail the test.
  for (const auto& e : backend->events()) EXPECT_NE(e.kind, veld::AudioEvent::Kind::Play) << e.clip;
}

TEST_F(BannerScene, BannerGoneWhileItsSequenceWaitsOnAnotherComponent) {
  beginPlay();
  frames(10);
  // The sequence belongs to the view, so it outlives the banner and has to cope with its absence
  // when the wait is over.
  rt.destroy(banner->object());
  frames(kFightBannerFrames + 1);
  EXPECT_FALSE(view->battleStarted) << "nothing left to end the banner";
}

TEST(BannerControllerAlone, MissingLinksMakeTheOperationsDoNothing) {
  veld::PreferenceStore store;
  veld::installPrefs(&store);
  {
    // The inner scope destroys the runtime while the preferences are still installed.
    veld::Runtime rt;
    auto& obj = rt.createObject("Banner");
    auto& banner = obj.addComponent<BannerController>();
    banner.StartFight();
    banner.StartWin();
    banner.StartLose();
    banner.EndFightingBanner();
    banner.ShowVoiceFight();
    banner.ShowVoideWin();
    banner.ShowVoiceLose();
    // With no game view linked, the banner runs its own sequence; 170 frames are about 2.83 s,
    // past the 2.6 s wait.
    banner.startSequence(banner.DisableObj(), "DisableObj");
    for (int i = 0; i < 170; ++i) rt.frame(kFrame);
    EXPECT_FALSE(obj.activeSelf()) << "the banner still hides itself";
  }
  veld::installPrefs(nullptr);
}

}  // namespace
