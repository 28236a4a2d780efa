/*
 * Plays ads locally as a small state machine driven by frame(). Requests from the app mostly set
 * flags, counters or the single current show, and frame() then answers loads, begins or advances
 * that show and delivers the events. Events pass through one pending queue, so handlers run from
 * the frame step and not from inside the call that caused them. The viewer acts through buttons on
 * an overlay built for the show, which lead back to skip() and clickAd().
 */
#include "engine/services/ad_network.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace veld {

namespace {

constexpr const char* kLogPrefix = "ad network: ";
constexpr const char* kVersion = "local stand-in 1.0";

// Kept outside the network, so the key can be set before adNetwork() has created the system.
std::optional<std::string>& keySetting() {
  static std::optional<std::string> value;
  return value;
}

SceneObject& rectChild(SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                       Vec2 sizeDelta) {
  SceneObject& o = parent.createChild(name);
  UIRect& r = o.addComponent<UIRect>();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.anchoredPosition = position;
  r.sizeDelta = sizeDelta;
  return o;
}

Text& label(SceneObject& o, std::string text, float size) {
  Text& t = o.addComponent<Text>();
  t.setRichText(false);
  t.fontSize = size;
  t.setText(std::move(text));
  return t;
}

}  // namespace

// Count and values outside the enum fall through to the last return.
std::string_view adEventName(AdEvent e) {
  switch (e) {
    case AdEvent::InterstitialReady: return "interstitial ready";
    case AdEvent::InterstitialLoadFailed: return "interstitial load failed";
    case AdEvent::InterstitialShowSucceeded: return "interstitial show succeeded";
    case AdEvent::InterstitialShowFailed: return "interstitial show failed";
    case AdEvent::InterstitialClicked: return "interstitial clicked";
    case AdEvent::InterstitialOpened: return "interstitial opened";
    case AdEvent::InterstitialClosed: return "interstitial closed";
    case AdEvent::RewardedOpened: return "rewarded opened";
    case AdEvent::RewardedClosed: return "rewarded closed";
    case AdEvent::RewardedAvailabilityChanged: return "rewarded availability changed";
    case AdEvent::RewardedStarted: return "rewarded started";
    case AdEvent::RewardedEnded: return "rewarded ended";
    case AdEvent::RewardedGranted: return "rewarded granted";
    case AdEvent::RewardedShowFailed: return "rewarded show failed";
    case AdEvent::RewardedClicked: return "rewarded clicked";
    case AdEvent::Count: break;
  }
  return "unknown";
}

// ---------------- the app's side ----------------

// The stand-in has no advertising id of a device: it reports the all-zero id,
// the only one that may reach a log.
std::string AdNetwork::deviceDiagnostics() const {
  return std::string("local ad network, no device services, all ads drawn by the runtime; advertising id ") +
         kZeroAdvertisingId;
}

void AdNetwork::selfCheck() {
  log::info(std::string(kLogPrefix) + "self-check: " + (started_ ? "started" : "not started"));
}

std::string AdNetwork::version() const { return kVersion; }

void AdNetwork::init(const std::string& appKey) {
  if (started_) {
    log::info(std::string(kLogPrefix) + "already started; init ignored");
    return;
  }
  started_ = true;
  // Only whether a key was given is kept and logged, never its text.
  hasAppKey_ = !appKey.empty();
  log::info(std::string(kLogPrefix) + "started (app key set: " + (hasAppKey_ ? "yes" : "no") + ")");
  // Availability set before the start was stored without an event, so it is announced here.
  if (rewardedAvailable_) {
    AdEventInfo info;
    info.event = AdEvent::RewardedAvailabilityChanged;
    info.available = true;
    queue(std::move(info));
  }
}

void AdNetwork::addHandler(AdEvent event, AdHandler handler, const void* owner) {
  // Count marks the end of the enum and must not be used as a list index.
  if (event >= AdEvent::Count || !handler) return;
  handlers_[static_cast<std::size_t>(event)].push_back({std::move(handler), owner});
}

std::size_t AdNetwork::removeHandlers(const void* owner) {
  // A null owner marks handlers added without one; they cannot be removed as a group.
  if (!owner) return 0;
  std::size_t removed = 0;
  for (auto& list : handlers_)
    removed += std::erase_if(list, [owner](const OwnedHandler& h) { return h.owner == owner; });
  return removed;
}

std::size_t AdNetwork::handlerCount() const {
  std::size_t n = 0;
  for (const auto& list : handlers_) n += list.size();
  return n;
}

void AdNetwork::loadInterstitial() {
  if (!started_) {
    queue(AdEvent::InterstitialLoadFailed, {ad_error::NotStarted, "the ad network is not started"});
    return;
  }
  // Requests are counted, and frame() answers each with its own event: three loads give three
  // ready events but still only one interstitial to show.
  ++loadsRequested_;
}

// Refusals are tested in a fixed order: not started, busy, then not ready. A load requested in the
// same frame does not help, as the ready flag is set only in frame().
void AdNetwork::showInterstitial() {
  if (!started_) {
    queue(AdEvent::InterstitialShowFailed, {ad_error::NotStarted, "the ad network is not started"});
  } else if (show_) {
    queue(AdEvent::InterstitialShowFailed, {ad_error::Busy, "another ad is on screen"});
  } else if (!interstitialReady_) {
    queue(AdEvent::InterstitialShowFailed, {ad_error::NotAvailable, "no interstitial is ready"});
  } else {
    interstitialReady_ = false;  // taken now, so a second request cannot show it again
    // Filling show_ at once makes further show requests before the next frame() fail as busy.
    // Nothing is on screen until begin() runs.
    show_.emplace(Show{});
    show_->kind = Kind::Interstitial;
    show_->outcome = takeOutcome(Kind::Interstitial);
  }
}

void AdNetwork::showRewardedVideo() {
  if (!started_) {
    queue(AdEvent::RewardedShowFailed, {ad_error::NotStarted, "the ad network is not started"});
  } else if (show_) {
    queue(AdEvent::RewardedShowFailed, {ad_error::Busy, "another ad is on screen"});
  } else if (!rewardedAvailable_) {
    queue(AdEvent::RewardedShowFailed, {ad_error::NotAvailable, "no rewarded video is available"});
  } else {
    // Unlike an interstitial, a rewarded video is not used up: availability stays as it was set,
    // so another can follow this one.
    show_.emplace(Show{});
    show_->kind = Kind::Rewarded;
    show_->outcome = takeOutcome(Kind::Rewarded);
  }
}

// ---------------- the viewer's side ----------------

void AdNetwork::skip() {
  // Only leaves a request for advance(), so the overlay is not destroyed from inside its own
  // button's click. A skip made before the show has begun is kept and ends it on its first
  // advance.
  if (show_) show_->skipRequested = true;
}

void AdNetwork::clickAd() {
  if (!show_ || !show_->begun) return;
  if (show_->kind == Kind::Rewarded) {
    AdEventInfo info;
    info.event = AdEvent::RewardedClicked;
    info.placement = rewardedPlacement();
    queue(std::move(info));
  } else {
    queue(AdEvent::InterstitialClicked);
  }
}

// ---------------- the network's side ----------------

void AdNetwork::setRewardedAvailable(bool on) {
  // Setting the same value again raises no event.
  if (on == rewardedAvailable_) return;
  rewardedAvailable_ = on;
  if (!started_) return;
  AdEventInfo info;
  info.event = AdEvent::RewardedAvailabilityChanged;
  info.available = on;
  queue(std::move(info));
}

void AdNetwork::apply(const AdScript& script) {
  setRewardedAvailable(script.rewardedAvailable);
  setInterstitialFill(script.interstitialFill);
  for (AdOutcome o : script.rewarded) scriptRewarded(o);
  for (AdOutcome o : script.interstitial) scriptInterstitial(o);
}

// Each show uses up one scripted outcome, taken when it is requested. With Skip and FailToShow
// scripted, the first show is skipped, the second fails and the third is watched to the end.
AdOutcome AdNetwork::takeOutcome(Kind kind) {
  std::deque<AdOutcome>& script = kind == Kind::Rewarded ? rewardedScript_ : interstitialScript_;
  if (script.empty()) return AdOutcome::Watch;
  const AdOutcome o = script.front();
  script.pop_front();
  return o;
}

AdPlacement AdNetwork::rewardedPlacement() const { return {"DefaultRewardedVideo", "Reward", 1}; }

// ---------------- the frame step ----------------

void AdNetwork::queue(AdEvent e, AdError error) {
  AdEventInfo info;
  info.event = e;
  info.error = std::move(error);
  pending_.push_back(std::move(info));
}

void AdNetwork::frame(float) {
  const Runtime* rt = Runtime::currentOrNull();
  // Unscaled time keeps the countdown running while the game's own time is slowed or stopped.
  const float unscaled = rt ? rt->clock().unscaledDeltaTime() : 0;
  // Runs before the show is advanced, so a late grant counted by finish() in this frame goes out
  // in the next one, after the closed event.
  for (; lateGrants_ > 0; --lateGrants_) {
    AdEventInfo info;
    info.event = AdEvent::RewardedGranted;
    info.placement = rewardedPlacement();
    queue(std::move(info));
  }
  for (; loadsRequested_ > 0; --loadsRequested_) {
    if (interstitialFill_) {
      interstitialReady_ = true;
      queue(AdEvent::InterstitialReady);
    } else {
      queue(AdEvent::InterstitialLoadFailed, {ad_error::NoFill, "no interstitial to load"});
    }
  }
  // A show begins in one frame and first loses time in the next, so the delta of its opening frame
  // is not taken off.
  if (show_) {
    if (!show_->begun)
      begin(*show_);
    else
      advance(*show_, unscaled);
  }
  // Last, so that events queued by the steps above reach the handlers in the same frame.
  deliver();
}

void AdNetwork::begin(Show& s) {
  const bool rewarded = s.kind == Kind::Rewarded;
  // A failed interstitial reports opened, failed and closed, while a failed rewarded video reports
  // only the failure. Neither gets an overlay.
  if (s.outcome == AdOutcome::FailToShow) {
    const AdError error{ad_error::ShowFailed, "the ad could not be shown"};
    if (rewarded) {
      queue(AdEvent::RewardedShowFailed, error);
    } else {
      queue(AdEvent::InterstitialOpened);
      queue(AdEvent::InterstitialShowFailed, error);
      queue(AdEvent::InterstitialClosed);
    }
    // s refers to the object inside show_, so it must not be used after this.
    show_.reset();
    return;
  }
  s.begun = true;
  s.left = rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
  buildOverlay(s);
  queue(rewarded ? AdEvent::RewardedOpened : AdEvent::InterstitialOpened);
  queue(rewarded ? AdEvent::RewardedStarted : AdEvent::InterstitialShowSucceeded);
}

void AdNetwork::advance(Show& s, float unscaledDelta) {
  // An overlay someone else destroyed counts as closed by the viewer.
  if (s.outcome == AdOutcome::Skip || !s.overlay) s.skipRequested = true;
  // Tested before the time is taken off, so a skip made in the final frame still counts as not
  // completed.
  if (s.skipRequested) {
    finish(false);
    return;
  }
  s.left -= unscaledDelta;
  // With 0.03 seconds left and a delta of 0.05 the rest is -0.02, which completes the show.
  // finish() resets show_, so s is dead once it returns.
  if (s.left <= 0) {
    finish(true);
    return;
  }
  updateCountdown(s);
}

void AdNetwork::finish(bool completed) {
  // Both values are copied out because show_ is reset before the events are chosen.
  const Kind kind = show_->kind;
  const bool late = show_->outcome == AdOutcome::RewardAfterClose;
  if (SceneObject* o = show_->overlay.get()) {
    if (Runtime* rt = Runtime::currentOrNull()) rt->destroyNow(*o);
  }
  show_.reset();
  if (kind == Kind::Interstitial) {
    queue(AdEvent::InterstitialClosed);
    return;
  }
  // A watched video queues granted, ended and closed, in that order; with a late reward it is
  // ended and closed, then granted a frame later. A skipped one queues only closed. With
  // appCallbacks_ off no grant is raised at all.
  if (completed) {
    if (appCallbacks_ && late) {
      ++lateGrants_;
    } else if (appCallbacks_) {
      AdEventInfo info;
      info.event = AdEvent::RewardedGranted;
      info.placement = rewardedPlacement();
      queue(std::move(info));
    }
    queue(AdEvent::RewardedEnded);
  }
  queue(AdEvent::RewardedClosed);
}

void AdNetwork::deliver() {
  // Events raised by the handlers wait for the next frame step.
  std::vector<AdEventInfo> batch = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is emptied before handlers can queue new
  // events into it.
  pending_.clear();
  for (const AdEventInfo& info : batch) {
    // A copy: a handler may add or remove handlers.
    const std::vector<OwnedHandler> list = handlers_[static_cast<std::size_t>(info.event)];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const AdHandler& h = list[i].fn;
      // A throwing handler is logged, and the remaining handlers and events still get their turn.
      try {
        h(info);
      } catch (const std::exception& e) {
        log::error(std::string(kLogPrefix) + "handler of " + std::string(adEventName(info.event)) +
                   " failed: " + e.what());
      } catch (...) {
        log::error(std::string(kLogPrefix) + "handler of " + std::string(adEventName(info.event)) + " failed");
      }
    }
  }
}

// ---------------- the overlay ----------------

void AdNetwork::buildOverlay(Show& s) {
  Runtime* rt = Runtime::currentOrNull();
  // Without a runtime no overlay is built, and the next advance() takes its absence as the viewer
  // closing the ad.
  if (!rt) return;
  const bool rewarded = s.kind == Kind::Rewarded;
  auto root = std::make_unique<SceneObject>("AdOverlay");
  root->addComponent<Canvas>();

  // The backdrop covers the window and is opaque: nothing of the game below
  // takes the pointer or shows through.
  SceneObject& backdrop = rectChild(*root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  backdrop.addComponent<Image>().color = rewarded ? Color{0.08f, 0.1f, 0.22f, 1} : Color{0.2f, 0.08f, 0.12f, 1};
  // The click callbacks capture this, so the network has to live as long as the overlay's buttons
  // can be pressed.
  backdrop.addComponent<Button>().onClick([this] { clickAd(); });

  label(rectChild(backdrop, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 140}, {1000, 90}),
        rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT", 64);
  label(rectChild(backdrop, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {1000, 50}),
        rewarded ? "Watch to the end to earn the reward" : "Tap the ad to visit the advertiser", 28);
  s.countdown = &label(rectChild(backdrop, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {600, 70}), "", 44);

  SceneObject& button = rectChild(backdrop, "SkipButton", {1, 1}, {1, 1}, {-130, -60}, {200, 70});
  button.addComponent<Image>().color = Color{0.9f, 0.9f, 0.9f, 1};
  button.addComponent<Button>().onClick([this] { skip(); });
  label(rectChild(button, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), rewarded ? "SKIP" : "CLOSE", 30).color =
      Color{0.1f, 0.1f, 0.1f, 1};

  // Ownership passes to the runtime here; the show keeps only a handle, which finish() and
  // advance() check before relying on the overlay.
  SceneObject& placed = rt->addRoot(std::move(root));
  // On top of every scene, and alive across scene loads while it shows.
  rt->keepAcrossLoads(placed);
  s.overlay = &placed;
  updateCountdown(s);
}

void AdNetwork::updateCountdown(const Show& s) const {
  Text* t = s.countdown.get();
  if (!t) return;
  // Rounded up, so 2.1 seconds left reads 3 and the text stays at 1 until the time is over. The
  // clamp keeps a negative rest from showing.
  const auto whole = static_cast<std::int64_t>(std::ceil(std::max(0.0f, s.left)));
  t->setText(std::string(s.kind == Kind::Rewarded ? "Reward in " : "Closes in ") + text::formatInt(whole));
}

// ---------------- lookups and settings ----------------

AdNetwork& adNetwork() {
  // The first call creates the system and later calls return the same one.
  Runtime& rt = Runtime::current();
  if (AdNetwork* n = rt.system<AdNetwork>()) return *n;
  // The overlay's canvas needs the UI system; made first so it is never added mid-frame.
  ui();
  return rt.addSystem<AdNetwork>();
}

// Passing no value clears the setting again.
void setAdAppKeySetting(std::optional<std::string> key) { keySetting() = std::move(key); }

std::string adAppKeySetting() { return keySetting().value_or(""); }

}  // namespace veld
