#pragma once
// What the platform facade needs of the menu scene, kept narrow like the
// fight's (fight_rewards.h): the menu controller on "HUD" implements it; the
// facade finds it by object name at each use, so a missing object or
// component skips the step.
#include <cstdint>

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
};

// On "HUD" in the menu (the gift box, ItemRewards): starts its cooldown.
class IMenuGiftBox {
 public:
  virtual ~IMenuGiftBox() = default;
  virtual void SaveTimeGift() = 0;
};
