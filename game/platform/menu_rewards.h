#pragma once
// What the platform facade needs of the menu scene, kept narrow like the
// fight's (fight_rewards.h): the menu controller on "HUD" implements it; the
// facade finds it by object name at each use, so a missing object or
// component skips the step.
#include <cstdint>

class IMenuWatchAds;

class IMenuRewards {
 public:
  virtual ~IMenuRewards() = default;
  // Adds to the live wallet, shows it, writes the store and saves; the new balance.
  virtual std::int32_t AddGold(std::int32_t amount) = 0;
  virtual std::int32_t AddKC(std::int32_t amount) = 0;
  // The reward sound (the source on the pop-up container).
  virtual void PlayRewardSound() = 0;
  // The reward pop-up: kind 0 gold, 1 gems; "+" and the amount.
  virtual void ShowRewardPopup(int kind, std::int32_t amount) = 0;
  // The gift box's grant message: the message pop-up with its OK button only.
  virtual void ShowGiftReceived() = 0;
  // The watch-ad screen (reward 9); null when the scene has none.
  virtual IMenuWatchAds* WatchAds() = 0;
};

// On "HUD" in the menu (the gift box, ItemRewards): starts its cooldown.
class IMenuGiftBox {
 public:
  virtual ~IMenuGiftBox() = default;
  virtual void SaveTimeGift() = 0;
};

// On "HUD" in the menu (the shop, ShopManager): reward 5 grants hero 1.
class IMenuShop {
 public:
  virtual ~IMenuShop() = default;
  virtual void BuyHeroes(int stt) = 0;
};

// On "HUD" in the menu (the prize wheel's side of MenuController): reward 7,
// one spin paid by the video.
class IMenuWheel {
 public:
  virtual ~IMenuWheel() = default;
  virtual void SpinByVideo() = 0;
};

// The watch-ad screen (FormWatchAds): reward 9 pays its random gold.
class IMenuWatchAds {
 public:
  virtual ~IMenuWatchAds() = default;
  virtual void OnCallbackWatchAds() = 0;
};
