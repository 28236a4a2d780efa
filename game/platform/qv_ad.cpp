/*
 * Passes requests to the ad network and its events back to the live wrapper. The first frame
 * configures the network, registers the handlers and then asks for the first interstitial; each
 * close asks for the next. For rewarded videos the opened, granted and closed events only move
 * flags, and onFrame later turns isWatchVideo into the facade's payment. That keeps the payment
 * out of the network's event call and lets the grant arrive before or after the close.
 */
#include "game/platform/qv_ad.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/services/ad_network.h"
#include "engine/text/number_text.h"
#include "game/platform/qv_interface.h"

veld::Handle<QV_Ad> QV_Ad::Current;

namespace {

void say(const std::string& what) { veld::log::info("QV_Ad: " + what); }

// Renders an error for the log, for example "code 509, no fill".
std::string describe(const veld::AdError& e) { return "code " + veld::text::formatInt(e.code) + ", " + e.description; }

// Handlers hold a handle, so a destroyed wrapper is never called.
// Owned by the wrapper, which takes them away when it is destroyed: every
// scene has a wrapper of its own and the network lives on.
template <class Fn>
void on(veld::AdNetwork& net, veld::AdEvent e, QV_Ad& self, Fn fn) {
  net.addHandler(
      e,
      [h = veld::Handle<QV_Ad>(&self), fn](const veld::AdEventInfo& info) {
        if (QV_Ad* ad = h.get()) fn(*ad, info);
      },
      &self);
}

}  // namespace

std::string QV_Ad::ads_appKey_primary() { return veld::adAppKeySetting(); }

std::string QV_Ad::ads_uniqueUserId() { return veld::settings().adUserId; }

void QV_Ad::onCreate() {
  // A later copy goes before its first frame, so it never configures the network and Current keeps
  // naming the first wrapper.
  if (Current) {
    veld::runtime().destroyNow(object());
    return;
  }
  Current = this;
}

void QV_Ad::onDestroy() {
  // A wrapper that was never configured registered nothing, so there is nothing to take away.
  if (!configured_) return;
  // Looked up as a system that may be absent, so tearing down does not depend on the network still
  // existing.
  if (auto* net = veld::runtime().system<veld::AdNetwork>()) net->removeHandlers(this);
}

void QV_Ad::onFirstFrame() {
  InitAndConfigAds();
  LoadInterstitial();
}

void QV_Ad::InitAndConfigAds() {
  // The method is public, so a second call must not initialise the network again or register every
  // handler twice.
  if (configured_) return;
  configured_ = true;
  veld::AdNetwork& net = veld::adNetwork();
  say("device " + net.deviceDiagnostics());
  say("self-check");
  net.selfCheck();
  say("SDK version " + net.version());
  net.setAppCallbacks(true);
  const std::string key = ads_appKey_primary();
  // Only whether a key is set is logged, never the key itself.
  say(std::string("set user id and init (app key set: ") + (key.empty() ? "no" : "yes") + ")");
  net.setUserId(ads_uniqueUserId());
  net.init(key);

  using E = veld::AdEvent;
  using I = veld::AdEventInfo;
  // The lambdas capture nothing and reach the wrapper through the argument that on() resolves from
  // its handle at each event.
  on(net, E::InterstitialReady, *this, [](QV_Ad& a, const I&) { a.OnInterstitialReady(); });
  on(net, E::InterstitialLoadFailed, *this, [](QV_Ad& a, const I& i) { a.OnInterstitialLoadFailed(i.error); });
  on(net, E::InterstitialShowSucceeded, *this, [](QV_Ad& a, const I&) { a.OnInterstitialShowSucceeded(); });
  on(net, E::InterstitialShowFailed, *this, [](QV_Ad& a, const I& i) { a.OnInterstitialShowFailed(i.error); });
  on(net, E::InterstitialClicked, *this, [](QV_Ad& a, const I&) { a.OnInterstitialClicked(); });
  on(net, E::InterstitialOpened, *this, [](QV_Ad& a, const I&) { a.OnInterstitialOpened(); });
  on(net, E::InterstitialClosed, *this, [](QV_Ad& a, const I&) { a.OnInterstitialClosed(); });
  on(net, E::RewardedOpened, *this, [](QV_Ad& a, const I&) { a.OnRewardedOpened(); });
  on(net, E::RewardedClosed, *this, [](QV_Ad& a, const I&) { a.OnRewardedClosed(); });
  on(net, E::RewardedAvailabilityChanged, *this,
     [](QV_Ad& a, const I& i) { a.OnRewardedAvailabilityChanged(i.available); });
  on(net, E::RewardedStarted, *this, [](QV_Ad& a, const I&) { a.OnRewardedStarted(); });
  on(net, E::RewardedEnded, *this, [](QV_Ad& a, const I&) { a.OnRewardedEnded(); });
  on(net, E::RewardedGranted, *this, [](QV_Ad& a, const I& i) { a.OnRewardGranted(i.placement); });
  on(net, E::RewardedShowFailed, *this, [](QV_Ad& a, const I& i) { a.OnRewardedShowFailed(i.error); });
  on(net, E::RewardedClicked, *this, [](QV_Ad& a, const I& i) { a.OnRewardedClicked(i.placement); });
}

bool QV_Ad::IsVideoAvailable() const { return veld::adNetwork().isRewardedVideoAvailable(); }

// Shows a video or logs that there is none; nothing is queued for later. Payment does not follow
// from this call but from the events of the video.
void QV_Ad::ShowVideo() {
  veld::AdNetwork& net = veld::adNetwork();
  if (net.isRewardedVideoAvailable())
    net.showRewardedVideo();
  else
    say("no rewarded video available");
}

void QV_Ad::ShowInterstitial() {
  veld::AdNetwork& net = veld::adNetwork();
  if (net.isInterstitialReady()) {
    net.showInterstitial();
  } else {
    // This request shows nothing, even if the load finishes soon after; the load serves the next
    // request.
    LoadInterstitial();
    say("no interstitial ready");
  }
}

void QV_Ad::LoadInterstitial() {
  say("load interstitial");
  veld::adNetwork().loadInterstitial();
}

void QV_Ad::onFrame() {
  if (!isWatchVideo) return;
  // Cleared before the dispatcher runs, so one flag pays once even if the grant leads back into
  // this component. Without a facade the reward is dropped, not kept for a later frame.
  isWatchVideo = false;
  if (QV_Interface* facade = QV_Interface::Current.get())
    facade->OnRewardAdcallback();
  else
    say("no platform facade; the reward is not granted");
}

void QV_Ad::onAppPause(bool paused) {
  say(std::string("application pause ") + (paused ? "True" : "False"));
  veld::adNetwork().applicationPause(paused);
}

// ---------------- event handlers ----------------

void QV_Ad::OnInterstitialReady() { say("interstitial ready"); }
// A failed load is only logged, with no retry here; the next attempt comes with the next
// ShowInterstitial call.
void QV_Ad::OnInterstitialLoadFailed(const veld::AdError& error) {
  say("interstitial load failed, " + describe(error));
}
void QV_Ad::OnInterstitialShowSucceeded() { say("interstitial show succeeded"); }
void QV_Ad::OnInterstitialShowFailed(const veld::AdError& error) {
  say("interstitial show failed, " + describe(error));
}
void QV_Ad::OnInterstitialClicked() { say("interstitial clicked"); }
void QV_Ad::OnInterstitialOpened() { say("interstitial opened"); }

void QV_Ad::OnInterstitialClosed() {
  say("interstitial closed");
  // An interstitial is used up by being shown, so the next one is requested as soon as this one
  // closes.
  LoadInterstitial();
}

void QV_Ad::OnRewardedOpened() {
  // A reward left over from an earlier video must not pay this one.
  videoOpen_ = true;
  // Also ends the wait for a late grant of the previous video: once a new one opens, a grant
  // counts for the new one.
  closedUnpaid_ = false;
  doneVideo = false;
  say("rewarded video opened");
}

void QV_Ad::OnRewardedClosed() {
  videoOpen_ = false;
  // Must be taken before doneVideo is cleared below. Opened, granted, closed gives closedUnpaid_
  // false and isWatchVideo true; opened, closed leaves closedUnpaid_ true, and a grant after that
  // sets isWatchVideo itself.
  closedUnpaid_ = !doneVideo;
  if (doneVideo) {
    isWatchVideo = true;
    doneVideo = false;
  }
  say("rewarded video closed");
}

// No state is kept, because IsVideoAvailable and ShowVideo ask the network at the moment of use.
void QV_Ad::OnRewardedAvailabilityChanged(bool) {}

void QV_Ad::OnRewardedStarted() { say("rewarded video started"); }
void QV_Ad::OnRewardedEnded() { say("rewarded video ended"); }

// The placement is ignored: what is paid depends on the facade's RewardId, not on the network's
// reward.
void QV_Ad::OnRewardGranted(const veld::AdPlacement&) {
  // A reward that comes after its video closed is paid then, not held for the
  // next video; one with no video to belong to pays nothing.
  if (videoOpen_) {
    doneVideo = true;
  } else if (closedUnpaid_) {
    // Used up by the first late grant, so a second one for the same closed video pays nothing.
    closedUnpaid_ = false;
    isWatchVideo = true;
  }
}

void QV_Ad::OnRewardedShowFailed(const veld::AdError& error) { say("rewarded video show failed, " + describe(error)); }

void QV_Ad::OnRewardedClicked(const veld::AdPlacement& placement) {
  say("rewarded video clicked, " + placement.rewardName);
}
