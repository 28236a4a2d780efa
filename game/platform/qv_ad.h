#pragma once
// The only component that talks to the ad network. It starts the network on
// its first frame, keeps an interstitial preloaded, shows ads on request and
// turns a rewarded video's granted and closed events into one call of the
// facade's reward dispatcher on its next frame step.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
struct AdError;
struct AdPlacement;
}  // namespace veld

class QV_Ad : public veld::Component {
  VELD_TYPE("QV_Ad")

 public:
  // The first live instance; later copies remove their own object at once.
  static veld::Handle<QV_Ad> Current;
  // Handed to the network at start: a setting, the same for every install;
  // never logged.
  static std::string ads_uniqueUserId();
  // The application key comes from a setting, never from the source.
  static std::string ads_appKey_primary();

  // Reward flow: granted sets doneVideo; the close turns it into isWatchVideo;
  // the next frame step calls the dispatcher and clears it.
  bool isWatchVideo = false;
  bool doneVideo = false;

  void ShowVideo();
  void ShowInterstitial();
  void LoadInterstitial();
  void InitAndConfigAds();
  // Whether ShowVideo would show one now.
  bool IsVideoAvailable() const;

  // Event handlers, registered with the network in this order.
  void OnInterstitialReady();
  void OnInterstitialLoadFailed(const veld::AdError& error);
  void OnInterstitialShowSucceeded();
  void OnInterstitialShowFailed(const veld::AdError& error);
  void OnInterstitialClicked();
  void OnInterstitialOpened();
  void OnInterstitialClosed();
  void OnRewardedOpened();
  void OnRewardedClosed();
  void OnRewardedAvailabilityChanged(bool available);
  void OnRewardedStarted();
  void OnRewardedEnded();
  void OnRewardGranted(const veld::AdPlacement& placement);
  void OnRewardedShowFailed(const veld::AdError& error);
  void OnRewardedClicked(const veld::AdPlacement& placement);

 protected:
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onAppPause(bool paused) override;
  void onDestroy() override;

 private:
  bool configured_ = false;
  bool videoOpen_ = false;     // between a rewarded video's opened and closed events
  bool closedUnpaid_ = false;  // the last rewarded video closed before its reward came
};
