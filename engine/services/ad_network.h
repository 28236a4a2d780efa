#pragma once
// A local stand-in for an outside ad network: interstitials and rewarded
// videos, each shown as a labelled full-window overlay with a countdown on
// unscaled time (the game may stand at time scale 0 underneath).
//
// Nothing is delivered inside a call: requests and viewer actions are queued
// and the events reach the registered handlers in the network's own frame
// step (the systems phase of the main thread), in the order they happened.
//   rewarded video:  opened, started, granted, ended, closed
//                    (skipped: opened, started, closed; not shown: show failed;
//                    reward after close: opened, started, ended, closed, and
//                    granted in the next frame step)
//   interstitial:    opened, show succeeded, closed (not shown: opened, show failed, closed)
// Headless tests script what the viewer does and run frames.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"

namespace veld {

class SceneObject;
class Text;

enum class AdEvent : std::uint8_t {
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialShowSucceeded,
  InterstitialShowFailed,
  InterstitialClicked,
  InterstitialOpened,
  InterstitialClosed,
  RewardedOpened,
  RewardedClosed,
  RewardedAvailabilityChanged,
  RewardedStarted,
  RewardedEnded,
  RewardedGranted,  // the viewer earned the reward
  RewardedShowFailed,
  RewardedClicked,
  Count
};
std::string_view adEventName(AdEvent e);

struct AdError {
  int code = 0;
  std::string description;
};
// Error codes of the stand-in.
namespace ad_error {
inline constexpr int NotStarted = 1;    // asked before init
inline constexpr int NotAvailable = 2;  // no ad ready or available
inline constexpr int Busy = 3;          // another ad is on screen
inline constexpr int NoFill = 4;        // a load found nothing
inline constexpr int ShowFailed = 5;    // the ad could not be shown
}  // namespace ad_error

struct AdPlacement {
  std::string name;        // the default placement of each kind
  std::string rewardName;  // rewarded videos only
  int rewardAmount = 0;
};

struct AdEventInfo {
  AdEvent event = AdEvent::Count;
  AdError error;           // load and show failures
  AdPlacement placement;   // granted and clicked of a rewarded video
  bool available = false;  // availability changed
};
using AdHandler = std::function<void(const AdEventInfo&)>;

// What the viewer does with an ad that is shown.
enum class AdOutcome : std::uint8_t {
  Watch,       // waits for the countdown (the overlay's button still skips or closes)
  Skip,        // closes it on the frame after it opened (a rewarded video pays nothing)
  FailToShow,  // the ad cannot be shown
  // Rewarded videos: watched to the end, but the reward event comes in the
  // frame step after the close (as slow networks deliver it).
  RewardAfterClose,
};

// What the network offers and what its viewer does, set up before a run
// (the program's command line) and applied with AdNetwork::apply.
struct AdScript {
  bool rewardedAvailable = true;        // false: no rewarded video is ever available
  bool interstitialFill = true;         // false: every interstitial load fails
  std::vector<AdOutcome> rewarded;      // outcomes of the rewarded videos shown, in order; then Watch
  std::vector<AdOutcome> interstitial;  // the same for interstitials
};

struct AdNetworkSettings {
  float rewardedSeconds = 5;      // countdown of a rewarded video, unscaled seconds
  float interstitialSeconds = 3;  // countdown of an interstitial, unscaled seconds
};

// The advertising id the stand-in reports: a device without one.
inline constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

class AdNetwork : public System {
 public:
  AdNetworkSettings settings;

  // ---- the app's side: what an ad network client offers ----
  std::string deviceDiagnostics() const;
  void selfCheck();
  std::string version() const;
  // Off: the granted event is not delivered.
  void setAppCallbacks(bool on) { appCallbacks_ = on; }
  void setUserId(std::string id) { userId_ = std::move(id); }
  const std::string& userId() const { return userId_; }
  // Starts the network once; a later call is ignored with a log line. The key
  // is neither kept nor logged: only whether one was given.
  void init(const std::string& appKey);
  bool started() const { return started_; }
  bool hasAppKey() const { return hasAppKey_; }
  // Handlers of one event run in the order added. `owner` names who added
  // it, so that it can take its handlers away again when it goes.
  void addHandler(AdEvent event, AdHandler handler, const void* owner = nullptr);
  // Removes every handler `owner` added; how many there were.
  std::size_t removeHandlers(const void* owner);
  // Handlers of every event.
  std::size_t handlerCount() const;

  void loadInterstitial();
  bool isInterstitialReady() const { return started_ && interstitialReady_; }
  void showInterstitial();
  bool isRewardedVideoAvailable() const { return started_ && rewardedAvailable_ && !show_; }
  void showRewardedVideo();
  void applicationPause(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // ---- the viewer's side: the overlay's buttons (tests call them too) ----
  // Skip a rewarded video or close an interstitial.
  void skip();
  // A tap on the ad itself.
  void clickAd();
  bool showing() const { return show_.has_value(); }
  float secondsLeft() const { return show_ ? show_->left : 0; }

  // ---- the network's side: what it has to offer, and scripted viewers ----
  void setRewardedAvailable(bool on);
  // Whether interstitial loads find one.
  void setInterstitialFill(bool on) { interstitialFill_ = on; }
  // Outcomes for the next ads shown, in order; once used up the viewer watches.
  void scriptRewarded(AdOutcome outcome) { rewardedScript_.push_back(outcome); }
  void scriptInterstitial(AdOutcome outcome) { interstitialScript_.push_back(outcome); }
  // All of the above at once.
  void apply(const AdScript& script);

  void frame(float dt) override;

 private:
  enum class Kind : std::uint8_t { Interstitial, Rewarded };
  struct Show {
    Kind kind = Kind::Rewarded;
    AdOutcome outcome = AdOutcome::Watch;
    bool begun = false;
    bool skipRequested = false;
    float left = 0;
    Handle<SceneObject> overlay;
    Handle<Text> countdown;
  };

  void queue(AdEvent e, AdError error = {});
  void queue(AdEventInfo info) { pending_.push_back(std::move(info)); }
  void begin(Show& s);
  void advance(Show& s, float unscaledDelta);
  void finish(bool completed);
  void deliver();
  void buildOverlay(Show& s);
  void updateCountdown(const Show& s) const;
  AdOutcome takeOutcome(Kind kind);
  AdPlacement rewardedPlacement() const;

  struct OwnedHandler {
    AdHandler fn;
    const void* owner = nullptr;
  };
  std::vector<std::vector<OwnedHandler>> handlers_ =
      std::vector<std::vector<OwnedHandler>>(static_cast<std::size_t>(AdEvent::Count));
  std::vector<AdEventInfo> pending_;
  std::optional<Show> show_;
  std::deque<AdOutcome> rewardedScript_;
  std::deque<AdOutcome> interstitialScript_;
  std::string userId_;
  int loadsRequested_ = 0;
  int lateGrants_ = 0;  // rewards owed to videos closed in an earlier frame step
  bool started_ = false;
  bool hasAppKey_ = false;
  bool appCallbacks_ = false;
  bool paused_ = false;
  bool interstitialReady_ = false;
  bool interstitialFill_ = true;
  bool rewardedAvailable_ = true;
};

// The live runtime's ad network (made on first use, outside the systems phase).
AdNetwork& adNetwork();

// The application key: the value the program set from its settings, else
// empty. Never logged or stored.
void setAdAppKeySetting(std::optional<std::string> key);
std::string adAppKeySetting();

}  // namespace veld
