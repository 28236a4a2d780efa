/*
 * Runs the ad and cross-promotion facade inside a real runtime against a scripted ad network, and
 * checks what reaches the fight, the preference store and the log. A scene places QV_Interface and
 * QV_Ad beside fakes that append to one shared call list, so the order of calls across different
 * fakes can be compared too. Ad network events go into a second list. A test loads a scene, asks
 * through the facade or calls a handler directly, steps frames and compares the lists. Store, link
 * hook and runtime belong to the fixture, which must outlive the components it feeds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/services/ad_network.h"
#include "engine/store/preference_store.h"
#include "game/core/audio/sound_manager.h"
#include "game/platform/fight_rewards.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_interface.h"

namespace {

using Calls = std::vector<std::string>;
// One fixed step turns ad lengths into frame counts: a 0.5 s video lasts about 30 frames.
constexpr float kStep = 1.0f / 60.0f;

// Goes through the global accessor because the fakes hold no reference to the fixture's runtime.
std::uint64_t frameNow() { return veld::runtime().clock().frameCount(); }

// The fight's side of the reward dispatch, recording each call with its frame.
class FakeFightRewards : public veld::Component, public IFightRewards {
  VELD_TYPE("Test.FakeFightRewards")

 public:
  // Keeps a pointer to a list it does not own. The fixture declares that list before its runtime,
  // so the component is gone before the list is.
  explicit FakeFightRewards(Calls& calls) : calls_(&calls) {}
  void ShowGold(std::int32_t gold) override { note("ShowGold " + std::to_string(gold)); }
  void StartTransformTrial(std::int32_t idHero) override { note("StartTransformTrial " + std::to_string(idHero)); }
  void RestartTestHeroes() override { note("RestartTestHeroes"); }
  void UnlockBrovak(int id) override { note("UnlockBrovak " + std::to_string(id)); }
  // Also stamps the frame, so a test can compare the payout with the frame in which the video
  // closed.
  void AddCoinDoubleResult() override {
    note("AddCoinDoubleResult");
    frames.push_back(frameNow());
  }
  void OnCallbackGiftBox() override { note("OnCallbackGiftBox"); }
  void ShowPushPopup(const std::string& info) override { note("ShowPushPopup " + info); }
  void HidePushPanel() override { note("HidePushPanel"); }

  std::vector<std::uint64_t> frames;  // of AddCoinDoubleResult

 private:
  void note(std::string s) { calls_->push_back(std::move(s)); }
  Calls* calls_;
};

// Sits on "GameManager" rather than "HUD" but writes to the same list, which is how a test sees
// that the gold is shown after the push panel is hidden.
class FakeGoldView : public veld::Component, public IFightGoldView {
  VELD_TYPE("Test.FakeGoldView")

 public:
  explicit FakeGoldView(Calls& calls) : calls_(&calls) {}
  void ShowAddedGold(std::int32_t gold) override { calls_->push_back("ShowAddedGold " + std::to_string(gold)); }

 private:
  Calls* calls_;
};

struct PlatformFixture : ::testing::Test {
  PlatformFixture() {
    veld::log::setStderr(false);
    // Must come before a scene is loaded, because the components under test read and write their
    // values through the installed store.
    veld::installPrefs(&store);
    // The builder runs again at each load of the scene, so each load makes new fakes. They all
    // append to the same list, and entries stay until a test clears them.
    rt.registerScene("GamePlay", [this](veld::Runtime& r, veld::Scene&) {
      veld::SceneObject& hud = r.createObject("HUD");
      hud.addComponent<veld::SoundSource>().setClip("reward");
      hud.addComponent<FakeFightRewards>(calls);
      r.createObject("GameManager").addComponent<FakeGoldView>(calls);
      platform(r);
    });
    rt.registerScene("GamePlayBare", [](veld::Runtime& r, veld::Scene&) { platform(r); });
    rt.registerScene("Menu", [](veld::Runtime& r, veld::Scene&) {
      r.createObject("HUD");
      platform(r);
    });
    veld::AdNetwork& net = veld::adNetwork();
    // Short ads keep the frame loops small: 0.5 s is about 30 frames and 0.25 s about 15, far
    // below the 600-frame limit used while waiting.
    net.settings.rewardedSeconds = 0.5f;
    net.settings.interstitialSeconds = 0.25f;
    // Walks the enum from 0 up to Count, so a new event placed before Count is recorded without a
    // change here, and would then show up in the exact lists the tests expect.
    for (int i = 0; i < static_cast<int>(veld::AdEvent::Count); ++i)
      net.addHandler(static_cast<veld::AdEvent>(i), [this](const veld::AdEventInfo& info) {
        events.emplace_back(veld::adEventName(info.event));
        // Stays 0 until a rewarded video closes, so the waiting loops can use 0 as "not closed
        // yet".
        if (info.event == veld::AdEvent::RewardedClosed) closedFrame = frameNow();
      });
  }
  // The link hook and the installed store are global and would outlast the fixture: the hook may
  // refer to a local of the finished test, and the store is a member about to be destroyed. The
  // body runs before the members go, so both are detached in time.
  ~PlatformFixture() override {
    QV_Interface::OpenLink = nullptr;
    veld::installPrefs(nullptr);
  }

  // Static, so that the scene builders without a capture can call it. Both components share one
  // object, and destroying "Platform" therefore removes both.
  static void platform(veld::Runtime& r) {
    veld::SceneObject& o = r.createObject("Platform");
    o.addComponent<QV_Interface>();
    o.addComponent<QV_Ad>();
  }
  // Loads a scene and runs its first frame: the network starts and the first
  // interstitial is loaded.
  void load(const std::string& scene) {
    // Only the event list is cleared afterwards. The start-up log lines stay for the tests that
    // read them, and so do recorded calls.
    rt.loadScene(scene);
    frames(1);
    events.clear();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
  // Waits at most 600 frames, which is 10 s of game time, so an ad that hangs cannot hang the
  // test. The two extra frames matter: a reward is paid on the frame after the close, and stopping
  // at the close would miss it. With no ad on screen only those two frames run.
  void runToIdle() {
    for (int i = 0; i < 600 && veld::adNetwork().showing(); ++i) rt.frame(kStep);
    frames(2);
  }
  // Needs a loaded scene, since the current instance is dereferenced without a check.
  QV_Interface& facade() { return *QV_Interface::Current; }
  QV_Ad& ad() { return *QV_Ad::Current; }
  FakeFightRewards& fight() { return *rt.find("HUD")->getComponent<FakeFightRewards>(); }
  // Counts lines rather than matches: a line holding the fragment twice counts once.
  std::size_t linesWith(const std::string& fragment) const {
    std::size_t n = 0;
    for (const veld::log::Line& l : logLines.lines())
      if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // Compares the whole line and returns the first match. With -1 for a missing line, a chain such
  // as a < b < c proves that all three lines exist once a is known to be 0 or more.
  long lineIndex(const std::string& text) const {
    const auto& lines = logLines.lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text == text) return static_cast<long>(i);
    return -1;
  }

  veld::PreferenceStore store;
  veld::log::Capture logLines;
  Calls calls;
  Calls events;
  std::uint64_t closedFrame = 0;
  // Declared last and so destroyed first, while the store, the log capture and the lists its
  // components and handlers point to are still alive.
  veld::Runtime rt;
};

// ---------------------------------------------------------------- rewarded videos

TEST_F(PlatformFixture, CompletedVideoPaysOnceOnTheFrameAfterItsClose) {
  load("GamePlay");
  facade().ShowVideoAd(8);
  // Stops on the very frame of the close. runToIdle would run two frames more and hide the delay
  // this test measures.
  for (int i = 0; i < 600 && closedFrame == 0; ++i) frames(1);
  ASSERT_NE(closedFrame, 0u);
  // The grant is reported before the close, yet the payout has to wait until the frame after the
  // close.
  EXPECT_EQ(events,
            (Calls{"rewarded opened", "rewarded started", "rewarded granted", "rewarded ended", "rewarded closed"}));
  EXPECT_TRUE(calls.empty());  // not inside the close
  frames(1);
  EXPECT_EQ(calls, (Calls{"AddCoinDoubleResult"}));
  ASSERT_EQ(fight().frames.size(), 1u);
  EXPECT_EQ(fight().frames[0], closedFrame + 1);
  // Half a second more, in which a second payout would show.
  frames(30);
  EXPECT_EQ(calls, (Calls{"AddCoinDoubleResult"}));
  EXPECT_EQ(facade().RewardId, 8);  // kept after the grant
}

TEST_F(PlatformFixture, SkippedVideoGrantsNothing) {
  load("GamePlay");
  // Id 0 would add 3000 gold, so a wrong grant would turn 100 into 3100.
  store.setInt("keygold", 100);
  veld::adNetwork().scriptRewarded(veld::AdOutcome::Skip);
  facade().ShowVideoAd(0);
  runToIdle();
  frames(10);
  // A skipped video raises neither "granted" nor "ended"; the close alone must not pay.
  EXPECT_EQ(events, (Calls{"rewarded opened", "rewarded started", "rewarded closed"}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(store.getInt("keygold"), 100);
}

TEST_F(PlatformFixture, UnavailableVideoShowsNothingGrantsNothingAndKeepsThePendingId) {
  load("GamePlay");
  veld::adNetwork().setRewardedAvailable(false);
  // Lets the change of availability be reported first. Its events are then dropped, so that the
  // empty list below speaks for the ask alone.
  frames(1);
  events.clear();
  // A refused ask must not write its own id: with 4 pending and 5 asked for, 4 has to remain.
  facade().RewardId = 4;
  facade().ShowVideoAd(5);
  runToIdle();
  EXPECT_TRUE(logLines.contains("QV_Ad: no rewarded video available"));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(facade().RewardId, 4);
}

TEST_F(PlatformFixture, VideoThatFailsToShowGrantsNothing) {
  load("GamePlay");
  veld::adNetwork().scriptRewarded(veld::AdOutcome::FailToShow);
  facade().ShowVideoAd(10);
  runToIdle();
  // A failed show raises neither an opened nor a closed event, so nothing may wait for a close
  // here.
  EXPECT_EQ(events, (Calls{"rewarded show failed"}));
  EXPECT_TRUE(logLines.contains("QV_Ad: rewarded video show failed, code"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(PlatformFixture, AskRefusedWhileAVideoIsOnDoesNotChangeItsReward) {
  load("GamePlay");
  facade().ShowVideoAd(8);
  // Three frames into a video of about 30, so it is still on when the second ask arrives.
  frames(3);
  ASSERT_TRUE(veld::adNetwork().showing());
  facade().ShowVideoAd(3);
  runToIdle();
  // If the refused ask had replaced the id, this list would hold the call for id 3,
  // StartTransformTrial, instead.
  EXPECT_EQ(calls, (Calls{"AddCoinDoubleResult"}));
}

TEST_F(PlatformFixture, RewardThatComesAfterItsCloseIsPaidOnceAndNotByTheNextVideo) {
  load("GamePlay");
  // The handlers are called by hand to get an order the scripted videos above do not give, the
  // grant after the close. ShowVideoAd is not involved, so the id has to be set here.
  facade().RewardId = 8;
  ad().OnRewardedOpened();
  ad().OnRewardedClosed();
  ad().OnRewardGranted({});
  // Even a late grant is not paid inside its handler; it waits for the next frame.
  EXPECT_TRUE(calls.empty());
  frames(1);
  EXPECT_EQ(calls, (Calls{"AddCoinDoubleResult"}));

  // The skipped second video asks for the same id, so a grant left over from the first one would
  // appear as a second entry.
  veld::adNetwork().scriptRewarded(veld::AdOutcome::Skip);
  facade().ShowVideoAd(8);
  runToIdle();
  EXPECT_EQ(calls, (Calls{"AddCoinDoubleResult"}));
}

TEST_F(PlatformFixture, RewardWithoutAVideoOrTwiceForOneVideoPaysAtMostOnce) {
  load("GamePlay");
  facade().RewardId = 8;
  // No opened event came before, so this grant belongs to no video and is dropped.
  ad().OnRewardGranted({});  // no video shown
  frames(2);
  EXPECT_TRUE(calls.empty());

  ad().OnRewardedOpened();
  // Both the grant and the close arrive twice for one opening, and together they make one payout.
  ad().OnRewardGranted({});
  ad().OnRewardGranted({});
  ad().OnRewardedClosed();
  ad().OnRewardedClosed();
  frames(3);
  EXPECT_EQ(calls, (Calls{"AddCoinDoubleResult"}));
}

TEST_F(PlatformFixture, RewardPendingWhenTheFacadeIsGoneIsNotGranted) {
  // The facade and the ads sit on separate objects here, unlike in the other scenes, so one can be
  // destroyed while the other lives on.
  rt.registerScene("Split", [this](veld::Runtime& r, veld::Scene&) {
    r.createObject("HUD").addComponent<FakeFightRewards>(calls);
    r.createObject("Facade").addComponent<QV_Interface>();
    r.createObject("Ads").addComponent<QV_Ad>();
  });
  load("Split");
  store.setInt("keygold", 100);
  facade().ShowVideoAd(0);
  for (int i = 0; i < 600 && closedFrame == 0; ++i) frames(1);
  // The loop stopped on the frame of the close, so the reward is earned but not yet paid.
  // Destroying the facade now lands exactly between the two.
  rt.destroyNow(*rt.find("Facade"));
  frames(2);
  EXPECT_EQ(store.getInt("keygold"), 100);
  EXPECT_TRUE(logLines.contains("QV_Ad: no platform facade; the reward is not granted"));
}

// ---------------------------------------------------------------- the dispatch table

TEST_F(PlatformFixture, FightRowsOfTheRewardTable) {
  // Each row gives the full result of one reward id, including what must stay unchanged. From 1000
  // gold and 7 gems, id 0 adds 3000 gold (4000), id 1 adds 4 gems (11) and id 2 adds 2000 gold
  // (3000). Ids 11 and -1 lie outside the table and must do nothing.
  struct Case {
    int id;
    Calls calls;
    std::int32_t gold;  // from 1000
    std::int32_t gems;  // from 7
    bool tryHero;       // "isTryHero3" written
    const char* line;   // exact log line, or nullptr
  };
  const Case cases[] = {
      {0, {"ShowGold 4000"}, 4000, 7, false, "cong thuong xem video ID_0 "},
      {1, {}, 1000, 11, false, "cong thuong xem video ID_1 "},
      {2, {"ShowGold 3000"}, 3000, 7, false, "cong thuong xem video ID_2 "},
      {3, {"StartTransformTrial 3"}, 1000, 7, true, nullptr},
      {4, {"RestartTestHeroes"}, 1000, 7, false, nullptr},
      {5, {"UnlockBrovak 1"}, 1000, 7, false, nullptr},
      {6, {}, 1000, 7, false, nullptr},
      {7, {}, 1000, 7, false, nullptr},
      {8, {"AddCoinDoubleResult"}, 1000, 7, false, nullptr},
      {9, {}, 1000, 7, false, nullptr},
      {10, {"OnCallbackGiftBox"}, 1000, 7, false, nullptr},
      {11, {}, 1000, 7, false, nullptr},
      {-1, {}, 1000, 7, false, nullptr},
  };
  load("GamePlay");
  for (const Case& c : cases) {
    // Without a fresh store the "isTryHero3" key written for id 3 would still be there for id 4
    // and fail its check.
    store.deleteAll();
    store.setInt("keygold", 1000);
    store.setInt("keyKC", 7);
    // The trial reward takes its hero from this value, which is why the expected call is
    // "StartTransformTrial 3" and the key ends in 3.
    store.setInt("idHero", 3);
    calls.clear();
    logLines.clear();
    facade().RewardId = c.id;
    // Called directly, with no ad and no frame between: the dispatch finishes before it returns.
    facade().OnRewardAdcallback();
    EXPECT_EQ(calls, c.calls) << "id " << c.id;
    EXPECT_EQ(store.getInt("keygold"), c.gold) << "id " << c.id;
    EXPECT_EQ(store.getInt("keyKC"), c.gems) << "id " << c.id;
    // Asks for the key and not its value, so a row that wrote a 0 there would be caught as well.
    EXPECT_EQ(store.hasKey("isTryHero3"), c.tryHero) << "id " << c.id;
    if (c.tryHero) {
      EXPECT_EQ(store.getInt("isTryHero3"), 1);
    }
    if (c.line) {
      EXPECT_GE(lineIndex(c.line), 0) << "id " << c.id;
    }
  }
}

TEST_F(PlatformFixture, MissingFightComponentsSkipTheirStepsButTheStoreWritesStay) {
  // Takes the place of the fixture's scene of the same name. The scene name still says fight, but
  // there is no "HUD" and no "GameManager" to find.
  rt.registerScene("GamePlay", [](veld::Runtime& r, veld::Scene&) { platform(r); });
  load("GamePlay");
  store.setInt("keygold", 50);
  store.setInt("idHero", 0);
  // Of these ids only 0 changes the gold, 50 + 3000 = 3050, and id 3 writes the key for hero 0.
  // The loop also shows that a missing component does not stop the call.
  for (int id : {0, 3, 4, 5, 8, 10}) {
    facade().RewardId = id;
    facade().OnRewardAdcallback();
  }
  EXPECT_EQ(store.getInt("keygold"), 3050);
  EXPECT_EQ(store.getInt("isTryHero0"), 1);
}

TEST_F(PlatformFixture, TheGoldRewardPlaysTheHudSoundWhenSoundIsOn) {
  auto backend = std::make_unique<veld::RecordingAudioBackend>();
  // The backend's ownership moves away on the next line; this pointer is good until the backend is
  // replaced at the end of the test.
  veld::RecordingAudioBackend* rec = backend.get();
  veld::setAudioBackend(std::move(backend));
  veld::audioClips().add({"reward", 1.0f, ""});
  // The sound switch is static and would leak into later tests, so its value is put back below.
  const bool soundBefore = SoundManager::isSound;
  SoundManager::isSound = true;
  load("GamePlay");
  facade().RewardId = 0;
  facade().OnRewardAdcallback();
  veld::SoundSource* src = rt.find("HUD")->getComponent<veld::SoundSource>();
  EXPECT_EQ(rec->playingClip(src->voice()), "reward");
  SoundManager::isSound = soundBefore;
  veld::setAudioBackend(nullptr);
}

TEST_F(PlatformFixture, GrantsStopAtTheTopOfTheIntRange) {
  load("GamePlay");
  store.setInt("keygold", 2147483000);
  facade().RewardId = 0;
  facade().OnRewardAdcallback();
  // 2147483000 + 3000 would pass the largest 32-bit value by 2353. The sum has to stop at that
  // value instead of wrapping to a negative balance.
  EXPECT_EQ(store.getInt("keygold"), 2147483647);
}

// Without the menu controller on "HUD" the menu's currency rows still reach
// the stored balance (and are saved); the rows of the other screens and of
// the fight grant nothing there.
TEST_F(PlatformFixture, MenuRowsWithoutTheMenuControllerReachTheStoreOnly) {
  load("Menu");
  struct Row {
    int id;
    std::int32_t gold, gems;
  };
  // Ids 0 to 2 pay as in the fight. Id 6, which grants nothing there, pays 3000 gold and 5 gems
  // here: 1000 becomes 4000 and 7 becomes 12.
  const std::vector<Row> rows = {{0, 4000, 7},  {1, 1000, 11}, {2, 3000, 7}, {3, 1000, 7}, {4, 1000, 7}, {5, 1000, 7},
                                 {6, 4000, 12}, {7, 1000, 7},  {8, 1000, 7}, {9, 1000, 7}, {10, 1000, 7}};
  for (const Row& row : rows) {
    store.deleteAll();
    store.setInt("keygold", 1000);
    store.setInt("keyKC", 7);
    facade().RewardId = row.id;
    facade().OnRewardAdcallback();
    // Two keys were written above, so a size of 2 proves that no row added another one, such as a
    // hero trial for id 3.
    EXPECT_EQ(store.size(), 2u) << "id " << row.id;
    EXPECT_EQ(store.getInt("keygold"), row.gold) << "id " << row.id;
    EXPECT_EQ(store.getInt("keyKC"), row.gems) << "id " << row.id;
  }
}

// ---------------------------------------------------------------- single instances

TEST_F(PlatformFixture, LaterCopiesDestroyThemselvesAndADestroyedInstanceCountsAsEmpty) {
  load("GamePlay");
  QV_Interface* first = QV_Interface::Current.get();
  QV_Ad* firstAd = QV_Ad::Current.get();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(firstAd, nullptr);
  veld::SceneObject* kept = rt.find("Platform");
  // Without this the load below would destroy the first pair, and the copies would rightly take
  // over.
  rt.keepAcrossLoads(*kept);

  // The next scene brings its own copies; they remove their object at once.
  rt.loadScene("GamePlay");
  // No frame runs between the load and these checks, so the copies must be gone by the time
  // loadScene returns.
  EXPECT_EQ(QV_Interface::Current.get(), first);
  EXPECT_EQ(QV_Ad::Current.get(), firstAd);
  EXPECT_EQ(rt.findComponents<QV_Interface>().size(), 1u);
  EXPECT_EQ(rt.findComponents<QV_Ad>().size(), 1u);
  EXPECT_EQ(rt.find("Platform"), kept);

  rt.destroyNow(*kept);
  // Nobody resets the handle here: it tests false as soon as its object is destroyed, which leaves
  // the place open for the next instance.
  EXPECT_FALSE(QV_Interface::Current);
  EXPECT_FALSE(QV_Ad::Current);
  rt.loadScene("GamePlay");
  ASSERT_NE(rt.find("Platform"), nullptr);
  EXPECT_EQ(QV_Interface::Current.get(), rt.find("Platform")->getComponent<QV_Interface>());
  EXPECT_EQ(QV_Ad::Current.get(), rt.find("Platform")->getComponent<QV_Ad>());
}

// ---------------------------------------------------------------- interstitials

TEST_F(PlatformFixture, InterstitialShownWhenReadyAndTheNextOneLoadedAfterItsClose) {
  load("GamePlay");
  ASSERT_TRUE(veld::adNetwork().isInterstitialReady());
  // Start-up has already logged a "load interstitial" line, and lineIndex returns the first match.
  // Without the clear, the order check below would compare the close with that older line.
  logLines.clear();
  facade().ShowInterstitialAd();
  EXPECT_GE(lineIndex("show"), 0);
  runToIdle();
  // The last "ready" belongs to the following ad, loaded because this one closed.
  EXPECT_EQ(events,
            (Calls{"interstitial opened", "interstitial show succeeded", "interstitial closed", "interstitial ready"}));
  EXPECT_GE(lineIndex("QV_Ad: interstitial closed"), 0);
  EXPECT_LT(lineIndex("QV_Ad: interstitial closed"), lineIndex("QV_Ad: load interstitial"));
  EXPECT_TRUE(veld::adNetwork().isInterstitialReady());
}

TEST_F(PlatformFixture, InterstitialNotReadyIsRequestedAndLoggedAndNotShownLater) {
  // Set before the load, so that the request made at start-up brings nothing.
  veld::adNetwork().setInterstitialFill(false);
  load("GamePlay");
  ASSERT_FALSE(veld::adNetwork().isInterstitialReady());
  // Ads can be had again, so the request made by the refused ask below does succeed.
  veld::adNetwork().setInterstitialFill(true);
  logLines.clear();
  facade().ShowInterstitialAd();
  // The refused ask first requests an ad, then logs that none is ready. The local name hides the
  // fixture's load() from here on.
  const long load = lineIndex("QV_Ad: load interstitial");
  const long notReady = lineIndex("QV_Ad: no interstitial ready");
  const long show = lineIndex("show");
  ASSERT_GE(load, 0);
  EXPECT_LT(load, notReady);
  EXPECT_LT(notReady, show);
  frames(30);
  // An ad that arrives late waits for the next ask and does not pop up by itself.
  EXPECT_EQ(events, (Calls{"interstitial ready"}));  // loaded, not shown
  EXPECT_FALSE(veld::adNetwork().showing());
  facade().ShowInterstitialAd();
  // One frame of about 15, so the ad is still open and no close is in the list yet.
  frames(1);
  EXPECT_EQ(events, (Calls{"interstitial ready", "interstitial opened", "interstitial show succeeded"}));
}

// ---------------------------------------------------------------- the app key

TEST_F(PlatformFixture, TheAppKeyNeverReachesTheLog) {
  const std::string key = "aK-77x-Qm2-private";
  // Set before the load, because the first frame starts the network and logs whether a key is set.
  veld::setAdAppKeySetting(key);
  load("GamePlay");
  facade().ShowVideoAd(0);
  // The ads and the pause below make the component log from as many paths as the test can reach
  // before the lines are searched.
  runToIdle();
  facade().ShowInterstitialAd();
  runToIdle();
  rt.applicationPause(true);
  rt.applicationPause(false);
  veld::setAdAppKeySetting(std::nullopt);

  EXPECT_TRUE(veld::adNetwork().hasAppKey());
  EXPECT_TRUE(logLines.contains("QV_Ad: set user id and init (app key set: yes)"));
  EXPECT_TRUE(logLines.contains("QV_Ad: application pause True"));
  // Guards the search below, which would pass without proving anything on an empty log.
  ASSERT_GT(logLines.lines().size(), 10u);
  for (const veld::log::Line& line : logLines.lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

TEST_F(PlatformFixture, StartUpRunsItsStepsInOrder) {
  load("GamePlay");
  const long device = lineIndex("QV_Ad: device " + veld::adNetwork().deviceDiagnostics());
  const long check = lineIndex("QV_Ad: self-check");
  const long version = lineIndex("QV_Ad: SDK version " + veld::adNetwork().version());
  const long init = lineIndex("QV_Ad: set user id and init (app key set: no)");
  const long loadLine = lineIndex("QV_Ad: load interstitial");
  // This check anchors the chain: each later line must have a larger index, so none of them can be
  // missing.
  ASSERT_GE(device, 0);
  EXPECT_LT(device, check);
  EXPECT_LT(check, version);
  EXPECT_LT(version, init);
  EXPECT_LT(init, loadLine);
  EXPECT_EQ(veld::adNetwork().userId(), QV_Ad::ads_uniqueUserId());
  EXPECT_TRUE(veld::adNetwork().started());
}

// ---------------------------------------------------------------- cross-promotion

TEST_F(PlatformFixture, DownloadRewardIsPaidOnce) {
  struct Case {
    const char* label;
    // Empty means that the "push" key does not exist, as in a new store. It must be treated like a
    // stored 0: not paid yet.
    std::optional<int> pushBefore;
    std::int32_t goldAfter;  // from 100
    Calls calls;
  };
  const Case cases[] = {
      {"first time", std::nullopt, 5100, {"HidePushPanel", "ShowAddedGold 5100"}},
      {"push 0", 0, 5100, {"HidePushPanel", "ShowAddedGold 5100"}},
      {"already paid", 1, 100, {"HidePushPanel"}},
  };
  load("GamePlay");
  Calls opened;
  // Captures a local by reference; the fixture's destructor drops the hook after the test body
  // ends.
  QV_Interface::OpenLink = [&](const std::string& url) { opened.push_back(url); };
  facade().linkAppPush = "https://example.invalid/store/other-game";
  for (const Case& c : cases) {
    store.deleteAll();
    store.setInt("keygold", 100);
    if (c.pushBefore) store.setInt("push", *c.pushBefore);
    calls.clear();
    opened.clear();
    facade().ClickDownloadGame();
    EXPECT_EQ(store.getInt("keygold"), c.goldAfter) << c.label;
    // A 1 in "push" is the mark that the reward was paid, and it is what blocks the next payout.
    EXPECT_EQ(store.getInt("push"), 1) << c.label;
    // The panel is hidden on each click, but the gold view is told only when gold was added.
    EXPECT_EQ(calls, c.calls) << c.label;
    // The link opens even when the reward has already been paid.
    EXPECT_EQ(opened, (Calls{"https://example.invalid/store/other-game"})) << c.label;
  }
  // A second click after a first payout pays nothing more.
  store.deleteAll();
  store.setInt("keygold", 100);
  logLines.clear();
  facade().ClickDownloadGame();
  facade().ClickDownloadGame();
  EXPECT_EQ(store.getInt("keygold"), 5100);
  // The log was cleared before the two clicks, so one line means one payout.
  EXPECT_EQ(linesWith("Add5000"), 1u);
}

TEST_F(PlatformFixture, DownloadRewardInTheMenuIsPaidOnce) {
  load("Menu");
  store.setInt("keygold", 100);
  facade().linkAppPush = "https://example.invalid/store/other-game";
  facade().ClickDownloadGame();
  // The payout is 100 + 5000 although no gold view exists in this scene; the store does not depend
  // on one.
  EXPECT_EQ(store.getInt("keygold"), 5100);
  EXPECT_EQ(store.getInt("push"), 1);
  facade().ClickDownloadGame();
  EXPECT_EQ(store.getInt("keygold"), 5100);
  EXPECT_EQ(linesWith("Add5000"), 1u);
}

TEST_F(PlatformFixture, PushPopupShowsTheOfferInTheFightOnly) {
  load("GamePlay");
  facade().nameAppPush = "Sky Raid";
  facade().EnablePushPopup();
  EXPECT_EQ(
      calls,
      (Calls{"ShowPushPopup <size=40><color=red>Sky Raid</color></size>\nDOWNLOAD NEW GAME AND CLAIM 5000 GOLD"}));

  // The list outlives the scene, so the entry from the fight has to go before the menu is checked.
  calls.clear();
  load("Menu");
  facade().EnablePushPopup();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
