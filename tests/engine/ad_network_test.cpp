/*
 * Drives the ad network through a runtime stepped by hand and checks which events come out, in
 * what order and in which frame step. A request such as a show or a load only queues its answer;
 * the handlers hear it when a later frame runs, so the tests step a frame between asking and
 * checking. The fixture records events, their details and their frame numbers side by side, while
 * the two table tests build a fresh runtime per case. Reward tests turn the app callbacks on
 * first, because the grant is withheld while they are off. The last test covers the app key
 * setting alone and needs no runtime.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace veld {
namespace {

// At this step a one-second video lasts about 60 frames, and the 600-frame limit in the wait loops
// below is ten seconds.
constexpr float kStep = 1.0f / 60.0f;
using Events = std::vector<std::string>;

std::string name(AdEvent e) { return std::string(adEventName(e)); }

// One runtime with the network and an observer on every event.
class AdNetworkTest : public ::testing::Test {
 protected:
  // Handlers go on before init, so tests that skip start() can observe the start-up events as
  // well. The short durations keep the frame counts in the tests small.
  AdNetworkTest() {
    log::setStderr(false);
    net = &adNetwork();
    net->settings.rewardedSeconds = 1;
    net->settings.interstitialSeconds = 0.5f;
    // Relies on the event values running from 0 without gaps up to Count; an event added before
    // Count is then observed with no change here.
    for (int i = 0; i < static_cast<int>(AdEvent::Count); ++i) {
      const auto e = static_cast<AdEvent>(i);
      net->addHandler(e, [this](const AdEventInfo& info) {
        // The three vectors grow together, so one index names the same event in all of them.
        events.push_back(name(info.event));
        infos.push_back(info);
        eventFrames.push_back(rt.clock().frameCount());
      });
    }
  }

  // Input has to be fed after beginFrame and before the runtime's step, so that this step sees it.
  // Without a feed the empty function is skipped; calling it would throw.
  void frame(const std::function<void(Input&)>& feed = {}) {
    Input& in = input();
    in.beginFrame();
    if (feed) feed(in);
    rt.frame(kStep);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Press and release go into separate frames, so a tap also moves a running countdown on by two
  // steps.
  void tap(Vec2 p) {
    frame([p](Input& in) { in.pointerDown(p); });
    frame([p](Input& in) { in.pointerUp(p); });
  }
  // Started, with the start-up events delivered and forgotten.
  void start() {
    // Starting queues an availability event. The frame delivers it and the clear drops it, so a
    // test's own events begin at index 0.
    net->init("");
    frame();
    clear();
  }
  // All three are emptied together, or the indices would no longer match.
  void clear() {
    events.clear();
    infos.clear();
    eventFrames.clear();
  }
  // Frames until no ad is on screen, then one more for the last events.
  void runToIdle() {
    // The limit turns an ad that does not end into a failed expectation instead of a hang. With
    // nothing on screen the loop does not run, and the single frame after it still delivers what
    // is queued, such as a failed show.
    for (int i = 0; i < 600 && net->showing(); ++i) frame();
    frame();
  }
  std::vector<std::string> drawnTexts() {
    DrawList list;
    collectDrawList(list);
    std::vector<std::string> out;
    for (const DrawItem& item : list.items())
      if (item.kind == DrawKind::Text) out.push_back(item.text);
    return out;
  }
  // The object must exist: the result of find is dereferenced unchecked, so call this only while
  // the overlay is up.
  Vec2 centreOf(const char* path) { return screenRectOf(*rt.find(path)).center(); }

  // Declared before the runtime, so it is constructed first and destroyed last, and captures lines
  // logged while the runtime starts and ends.
  log::Capture logLines;
  Runtime rt;
  AdNetwork* net = nullptr;
  Events events;
  std::vector<AdEventInfo> infos;
  std::vector<std::uint64_t> eventFrames;
};

bool contains(const std::vector<std::string>& v, const std::string& s) {
  for (const std::string& x : v)
    if (x == s) return true;
  return false;
}

// Runs each viewer outcome in its own runtime and compares the whole event list, so an extra or
// misplaced event fails as surely as a missing one. A skip gives neither the grant nor the end
// event; a late reward puts the grant after the close.
TEST(AdNetworkEvents, RewardedVideoFollowsWhatTheViewerDoes) {
  log::setStderr(false);
  struct Case {
    const char* label;
    bool started;
    bool available;
    std::optional<AdOutcome> outcome;  // none: not scripted, the viewer watches
    Events expected;
    int errorCode;  // of the show-failed event, 0 when none
  };
  using E = AdEvent;
  const Case cases[] = {
      {"watched",
       true,
       true,
       std::nullopt,
       {name(E::RewardedOpened), name(E::RewardedStarted), name(E::RewardedGranted), name(E::RewardedEnded),
        name(E::RewardedClosed)},
       0},
      {"scripted watch",
       true,
       true,
       AdOutcome::Watch,
       {name(E::RewardedOpened), name(E::RewardedStarted), name(E::RewardedGranted), name(E::RewardedEnded),
        name(E::RewardedClosed)},
       0},
      {"skipped",
       true,
       true,
       AdOutcome::Skip,
       {name(E::RewardedOpened), name(E::RewardedStarted), name(E::RewardedClosed)},
       0},
      {"fails to show", true, true, AdOutcome::FailToShow, {name(E::RewardedShowFailed)}, ad_error::ShowFailed},
      {"reward after the close",
       true,
       true,
       AdOutcome::RewardAfterClose,
       {name(E::RewardedOpened), name(E::RewardedStarted), name(E::RewardedEnded), name(E::RewardedClosed),
        name(E::RewardedGranted)},
       0},
      {"not available", true, false, std::nullopt, {name(E::RewardedShowFailed)}, ad_error::NotAvailable},
      {"not started", false, true, std::nullopt, {name(E::RewardedShowFailed)}, ad_error::NotStarted},
  };
  for (const Case& c : cases) {
    Runtime inner;
    AdNetwork& n = adNetwork();
    n.settings.rewardedSeconds = 0.5f;
    Events seen;
    int code = 0;
    for (int i = 0; i < static_cast<int>(AdEvent::Count); ++i)
      n.addHandler(static_cast<AdEvent>(i), [&](const AdEventInfo& info) {
        seen.push_back(name(info.event));
        // Taken only from the show-failed event, so the code stays 0 in the cases where the video
        // opens.
        if (info.event == AdEvent::RewardedShowFailed) code = info.error.code;
      });
    n.setAppCallbacks(true);
    n.setRewardedAvailable(c.available);
    // Left out for "not started", which must fail with that code even though a video is marked
    // available.
    if (c.started) n.init("");
    inner.frame(kStep);
    // Drops the start-up events, leaving only what the show causes.
    seen.clear();
    if (c.outcome) n.scriptRewarded(*c.outcome);
    n.showRewardedVideo();
    for (int i = 0; i < 600 && n.showing(); ++i) inner.frame(kStep);
    inner.frame(kStep);
    EXPECT_EQ(seen, c.expected) << c.label;
    EXPECT_EQ(code, c.errorCode) << c.label;
    EXPECT_FALSE(n.showing()) << c.label;
  }
}

// Watching and closing at once give the same three events, and a failed show is still framed by
// opened and closed. Only a show with nothing loaded gives the failure alone.
TEST(AdNetworkEvents, InterstitialFollowsWhatTheViewerDoes) {
  log::setStderr(false);
  struct Case {
    const char* label;
    bool loaded;
    std::optional<AdOutcome> outcome;
    Events expected;
  };
  using E = AdEvent;
  const Case cases[] = {
      {"watched",
       true,
       std::nullopt,
       {name(E::InterstitialOpened), name(E::InterstitialShowSucceeded), name(E::InterstitialClosed)}},
      {"closed at once",
       true,
       AdOutcome::Skip,
       {name(E::InterstitialOpened), name(E::InterstitialShowSucceeded), name(E::InterstitialClosed)}},
      {"fails to show",
       true,
       AdOutcome::FailToShow,
       {name(E::InterstitialOpened), name(E::InterstitialShowFailed), name(E::InterstitialClosed)}},
      {"none loaded", false, std::nullopt, {name(E::InterstitialShowFailed)}},
  };
  for (const Case& c : cases) {
    Runtime inner;
    AdNetwork& n = adNetwork();
    Events seen;
    for (int i = 0; i < static_cast<int>(AdEvent::Count); ++i)
      n.addHandler(static_cast<AdEvent>(i), [&](const AdEventInfo& info) { seen.push_back(name(info.event)); });
    n.setRewardedAvailable(false);
    n.init("");
    if (c.loaded) n.loadInterstitial();
    // The load is answered in this step; a show requested before it would find nothing ready.
    inner.frame(kStep);
    EXPECT_EQ(n.isInterstitialReady(), c.loaded) << c.label;
    seen.clear();
    if (c.outcome) n.scriptInterstitial(*c.outcome);
    n.showInterstitial();
    EXPECT_FALSE(n.isInterstitialReady()) << c.label;  // taken by the show
    for (int i = 0; i < 600 && n.showing(); ++i) inner.frame(kStep);
    inner.frame(kStep);
    EXPECT_EQ(seen, c.expected) << c.label;
  }
}

TEST_F(AdNetworkTest, EventsAreDeliveredInTheFrameStepNeverInsideACall) {
  start();
  net->loadInterstitial();
  net->showRewardedVideo();
  // Asked for before the video has even opened. The next step still delivers opened and started,
  // and the close follows one step later, far short of the one-second length.
  net->skip();
  EXPECT_TRUE(events.empty());
  frame();
  EXPECT_EQ(events,
            (Events{name(AdEvent::InterstitialReady), name(AdEvent::RewardedOpened), name(AdEvent::RewardedStarted)}));

  // A request made by a handler is answered in a later frame step.
  clear();
  // Added after the first delivery, so the only close it hears is the one in the next step.
  net->addHandler(AdEvent::RewardedClosed, [this](const AdEventInfo&) { net->loadInterstitial(); });
  frame();
  ASSERT_EQ(events, (Events{name(AdEvent::RewardedClosed)}));
  frame();
  ASSERT_EQ(events, (Events{name(AdEvent::RewardedClosed), name(AdEvent::InterstitialReady)}));
  EXPECT_LT(eventFrames[0], eventFrames[1]);
}

TEST_F(AdNetworkTest, CountdownRunsOnUnscaledTimeWhileTheGameStandsStill) {
  start();
  net->setAppCallbacks(true);
  // Stops scaled time, so a countdown that used it would stay at 1 for ever.
  rt.clock().setTimeScale(0);
  net->showRewardedVideo();
  frame();  // opened
  ASSERT_TRUE(net->showing());
  // The step that opens the video takes nothing off the countdown.
  EXPECT_FLOAT_EQ(net->secondsLeft(), 1.0f);
  frames(55);
  EXPECT_TRUE(net->showing());
  // 55 steps of 1/60 s leave about 0.083 s, so the video is still on and the grant not yet due.
  EXPECT_NEAR(net->secondsLeft(), 1.0f - 55 * kStep, 1e-4f);
  EXPECT_FALSE(contains(events, name(AdEvent::RewardedGranted)));
  // Makes 62 steps, about 1.033 s: past the end, with a little room for rounding and for
  // delivering the last events.
  frames(7);
  EXPECT_FALSE(net->showing());
  EXPECT_TRUE(contains(events, name(AdEvent::RewardedGranted)));
}

TEST_F(AdNetworkTest, OverlayShowsLabelCountdownAndButtonOnlyWhileTheAdIsOn) {
  start();
  net->showRewardedVideo();
  frame();
  SceneObject* overlay = rt.find("AdOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->keptAcrossLoads());
  std::vector<std::string> texts = drawnTexts();
  EXPECT_TRUE(contains(texts, "REWARDED VIDEO"));
  EXPECT_TRUE(contains(texts, "Reward in 1"));
  EXPECT_TRUE(contains(texts, "SKIP"));
  frames(35);
  EXPECT_TRUE(contains(drawnTexts(), "Reward in 1"));  // 0.42 s left rounds up
  runToIdle();
  EXPECT_EQ(rt.find("AdOverlay"), nullptr);
  EXPECT_TRUE(drawnTexts().empty());

  net->loadInterstitial();
  // The interstitial becomes ready in this step, and only then can it be shown.
  frame();
  net->showInterstitial();
  frame();
  texts = drawnTexts();
  EXPECT_TRUE(contains(texts, "ADVERTISEMENT"));
  // The 0.5 s length rounds up to 1, as the video's countdown does.
  EXPECT_TRUE(contains(texts, "Closes in 1"));
  EXPECT_TRUE(contains(texts, "CLOSE"));
}

TEST_F(AdNetworkTest, TappingSkipClosesTheVideoWithoutTheReward) {
  start();
  // Needed for the check to mean anything: with the callbacks off the grant would be missing
  // whether or not the skip worked.
  net->setAppCallbacks(true);
  net->showRewardedVideo();
  frame();
  tap(centreOf("AdOverlay/Backdrop/SkipButton"));
  runToIdle();
  EXPECT_EQ(events,
            (Events{name(AdEvent::RewardedOpened), name(AdEvent::RewardedStarted), name(AdEvent::RewardedClosed)}));
}

TEST_F(AdNetworkTest, OverlayCoversTheGameAndATapOnItIsAClick) {
  // A game button filling the screen, below the overlay.
  SceneObject& canvas = rt.createObject("GameCanvas");
  canvas.addComponent<Canvas>();
  SceneObject& b = canvas.createChild("Play");
  UIRect& r = b.addComponent<UIRect>();
  // Anchors at opposite corners with no extra size stretch the button over its whole parent, so
  // the tap point is certain to lie on it.
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  b.addComponent<Image>();
  int gameClicks = 0;
  b.addComponent<Button>().onClick([&] { ++gameClicks; });

  start();
  net->showRewardedVideo();
  frame();
  // A point off the skip button, so the tap lands on the backdrop and counts as a click on the ad.
  tap({640, 600});
  frame();
  EXPECT_EQ(gameClicks, 0);
  // Also makes sure the loop below finds at least one click to look at.
  ASSERT_TRUE(contains(events, name(AdEvent::RewardedClicked)));
  for (const AdEventInfo& info : infos) {
    if (info.event == AdEvent::RewardedClicked) {
      EXPECT_FALSE(info.placement.rewardName.empty());
    }
  }
  EXPECT_TRUE(net->showing());  // a click does not end the video

  runToIdle();
  // The same point reaches the game once the overlay is gone, which shows that the overlay, and
  // not a bad position, blocked the first tap.
  tap({640, 600});
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdNetworkTest, OverlaySurvivesASceneLoadAndStillPays) {
  rt.registerScene("Other", [](Runtime&, Scene&) {});
  start();
  net->setAppCallbacks(true);
  net->showRewardedVideo();
  frame();
  rt.loadScene("Other");
  EXPECT_NE(rt.find("AdOverlay"), nullptr);
  runToIdle();
  EXPECT_TRUE(contains(events, name(AdEvent::RewardedGranted)));
}

TEST_F(AdNetworkTest, AnOverlayDestroyedByOthersClosesTheVideoWithoutReward) {
  start();
  net->setAppCallbacks(true);
  net->showRewardedVideo();
  frame();
  // Removing the overlay from outside ends the video like a skip: a close, with no end event and
  // no grant.
  rt.destroyNow(*rt.find("AdOverlay"));
  runToIdle();
  EXPECT_EQ(events,
            (Events{name(AdEvent::RewardedOpened), name(AdEvent::RewardedStarted), name(AdEvent::RewardedClosed)}));
}

TEST_F(AdNetworkTest, ASecondShowWhileOneIsOnFailsAsBusy) {
  start();
  net->showRewardedVideo();
  // The video counts as taken from the moment of the request, before any frame has run.
  EXPECT_FALSE(net->isRewardedVideoAvailable());
  net->showRewardedVideo();
  frame();
  // The second request's failure comes out ahead of the first one's opening, which is why infos[0]
  // below is the failure.
  ASSERT_EQ(events,
            (Events{name(AdEvent::RewardedShowFailed), name(AdEvent::RewardedOpened), name(AdEvent::RewardedStarted)}));
  EXPECT_EQ(infos[0].error.code, ad_error::Busy);
}

TEST_F(AdNetworkTest, LoadsAnswerWithReadyOrFailure) {
  net->loadInterstitial();  // before init
  frame();
  ASSERT_EQ(events, (Events{name(AdEvent::InterstitialLoadFailed)}));
  EXPECT_EQ(infos[0].error.code, ad_error::NotStarted);

  // Also clears the earlier failure, so infos[0] below belongs to the load without fill.
  start();
  net->setInterstitialFill(false);
  net->loadInterstitial();
  frame();
  ASSERT_EQ(events, (Events{name(AdEvent::InterstitialLoadFailed)}));
  EXPECT_EQ(infos[0].error.code, ad_error::NoFill);
  EXPECT_FALSE(infos[0].error.description.empty());
  EXPECT_FALSE(net->isInterstitialReady());

  clear();
  net->setInterstitialFill(true);
  net->loadInterstitial();
  EXPECT_FALSE(net->isInterstitialReady());  // ready only once the event is out
  frame();
  EXPECT_EQ(events, (Events{name(AdEvent::InterstitialReady)}));
  EXPECT_TRUE(net->isInterstitialReady());
}

TEST_F(AdNetworkTest, AvailabilityChangesAreReported) {
  // Called directly, since start() would throw away the very event under test.
  net->init("");
  EXPECT_TRUE(events.empty());
  frame();
  ASSERT_EQ(events, (Events{name(AdEvent::RewardedAvailabilityChanged)}));
  EXPECT_TRUE(infos[0].available);
  EXPECT_TRUE(net->isRewardedVideoAvailable());

  clear();
  net->setRewardedAvailable(false);
  // Repeating the same value must add no second event; only a change is reported.
  net->setRewardedAvailable(false);
  frame();
  ASSERT_EQ(events, (Events{name(AdEvent::RewardedAvailabilityChanged)}));
  EXPECT_FALSE(infos[0].available);
  EXPECT_FALSE(net->isRewardedVideoAvailable());
}

TEST_F(AdNetworkTest, ALateRewardComesInTheFrameStepAfterTheClose) {
  start();
  net->setAppCallbacks(true);
  net->scriptRewarded(AdOutcome::RewardAfterClose);
  net->showRewardedVideo();
  runToIdle();
  frame();
  // Asserted before indexing: opened, started, ended, closed and then the late grant make five.
  ASSERT_EQ(events.size(), 5u);
  ASSERT_EQ(events[3], name(AdEvent::RewardedClosed));
  ASSERT_EQ(events[4], name(AdEvent::RewardedGranted));
  EXPECT_EQ(eventFrames[4], eventFrames[3] + 1);
  EXPECT_EQ(infos[4].placement.rewardName, "Reward");
}

// The program's ad settings: availability, fill and the viewer's outcomes in order.
TEST_F(AdNetworkTest, AScriptSetsWhatIsOfferedAndWhatTheViewerDoesInOrder) {
  AdScript script;
  script.interstitialFill = false;
  script.rewarded = {AdOutcome::Skip, AdOutcome::FailToShow};
  // Applied before the start, so this also checks that init keeps the scripted settings.
  net->apply(script);
  start();
  net->setAppCallbacks(true);
  net->loadInterstitial();
  frame();
  EXPECT_EQ(events, (Events{name(AdEvent::InterstitialLoadFailed)}));

  // Returns a copy of the events, so the clear in the next call does not touch a result already
  // handed back. A show uses up one scripted outcome: the skip, then the failure, then none left.
  const auto showOne = [&] {
    clear();
    net->showRewardedVideo();
    runToIdle();
    return events;
  };
  EXPECT_EQ(showOne(),
            (Events{name(AdEvent::RewardedOpened), name(AdEvent::RewardedStarted), name(AdEvent::RewardedClosed)}));
  EXPECT_EQ(showOne(), (Events{name(AdEvent::RewardedShowFailed)}));
  // The list used up, the viewer watches.
  EXPECT_EQ(showOne(),
            (Events{name(AdEvent::RewardedOpened), name(AdEvent::RewardedStarted), name(AdEvent::RewardedGranted),
                    name(AdEvent::RewardedEnded), name(AdEvent::RewardedClosed)}));

  AdScript none;
  none.rewardedAvailable = false;
  net->apply(none);
  // Availability follows the script at once, without a frame.
  EXPECT_FALSE(net->isRewardedVideoAvailable());
}

TEST_F(AdNetworkTest, WithAppCallbacksOffTheGrantIsNotDelivered) {
  start();
  // Only the grant is missing here; the other events of a watched video still arrive, the end
  // event included.
  net->showRewardedVideo();
  runToIdle();
  EXPECT_EQ(events, (Events{name(AdEvent::RewardedOpened), name(AdEvent::RewardedStarted), name(AdEvent::RewardedEnded),
                            name(AdEvent::RewardedClosed)}));
}

TEST_F(AdNetworkTest, StartsOnceAndLogsOnlyWhetherAKeyWasGiven) {
  const std::string key = "k3y-Zq81-secret";
  net->init(key);
  // The second init is ignored: it neither drops the key nor queues another availability event.
  net->init("");
  frame();
  EXPECT_TRUE(net->started());
  EXPECT_TRUE(net->hasAppKey());
  EXPECT_EQ(events, (Events{name(AdEvent::RewardedAvailabilityChanged)}));  // not twice
  EXPECT_TRUE(logLines.contains("app key set: yes"));
  EXPECT_TRUE(logLines.contains("already started"));
  // Run before the loop so that the lines it logs are searched for the key too.
  net->selfCheck();
  for (const log::Line& line : logLines.lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  EXPECT_EQ(net->deviceDiagnostics().find(key), std::string::npos);

  // While a newer runtime exists, adNetwork() gives that runtime's network, which has no key
  // although the fixture's has one.
  Runtime inner;
  log::Capture lines;
  adNetwork().init("");
  EXPECT_FALSE(adNetwork().hasAppKey());
  EXPECT_TRUE(lines.contains("app key set: no"));
}

TEST_F(AdNetworkTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  int after = 0;
  // Added ahead of the counting handler, so the count shows that delivery went on after the throw.
  net->addHandler(AdEvent::InterstitialReady, [](const AdEventInfo&) { throw std::runtime_error("boom"); });
  net->addHandler(AdEvent::InterstitialReady, [&](const AdEventInfo&) { ++after; });
  start();
  net->loadInterstitial();
  frame();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(logLines.contains(log::Level::Error, "boom"));
}

// The key reaches the network only as the program's setting (read from
// VELDRUN_AD_APP_KEY by the settings, tests/engine/settings_test.cpp); the
// network never looks at the environment itself.
TEST(AdAppKeySetting, OnlyTheProgramsSettingCountsAndTheDefaultIsEmpty) {
  struct Case {
    const char* label;
    const char* env;                     // nullptr: unset
    std::optional<std::string> setting;  // none: not set by the program
    std::string expected;
  };
  const Case cases[] = {
      {"nothing", nullptr, std::nullopt, ""},
      {"environment alone", "from-env", std::nullopt, ""},
      {"setting", nullptr, std::string("from-settings"), "from-settings"},
      {"both", "from-env", std::string("from-settings"), "from-settings"},
      {"empty setting", "from-env", std::string(""), ""},
  };
  const char* before = std::getenv("VELDRUN_AD_APP_KEY");
  // Copied into a string because the pointer from getenv may become invalid once the variable is
  // changed.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  for (const Case& c : cases) {
    // The environment belongs to the whole process, so a case without a value must unset it or it
    // would inherit the one from the case before.
    if (c.env)
      setenv("VELDRUN_AD_APP_KEY", c.env, 1);
    else
      unsetenv("VELDRUN_AD_APP_KEY");
    setAdAppKeySetting(c.setting);
    // An EXPECT carries on after a mismatch, so the restoring code below still runs; an ASSERT
    // would return and leave the changed environment to later tests.
    EXPECT_EQ(adAppKeySetting(), c.expected) << c.label;
  }
  setAdAppKeySetting(std::nullopt);
  if (saved)
    setenv("VELDRUN_AD_APP_KEY", saved->c_str(), 1);
  else
    unsetenv("VELDRUN_AD_APP_KEY");
}

}  // namespace
}  // namespace veld
