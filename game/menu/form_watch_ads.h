#pragma once
// The watch-ad screen: random gold for each rewarded video watched from it,
// twenty a day and then a countdown to local midnight, and an all-time count
// that opens four milestone gifts at 10, 20, 50 and 100 videos.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/platform/menu_rewards.h"

namespace veld {
class Button;
class Image;
class Text;
}  // namespace veld

class ItemGiftWatchAds : public veld::Component {
  VELD_TYPE("ItemGiftWatchAds")

 public:
  const veld::LinkTable* links() const override;

  std::int32_t Id = 0;                // its index 0..3; gift 3 pays gems, the others gold
  std::int32_t coinAdd = 0;           // what it pays
  std::int32_t maxAds = 0;            // the milestone printed on it
  std::int32_t countWatchAdsAll = 0;  // the all-time count as last read
  veld::Handle<veld::Image> imgGift;
  veld::Handle<veld::SceneObject> light;
  veld::Handle<veld::Text> txtCoinAdd;  // its parent object is the amount badge
  veld::Handle<veld::SceneObject> objNotify, objGifted;
  veld::Handle<veld::Text> txtProcess;
  veld::Handle<veld::Button> btnClick;
  std::vector<std::string> arrSprStt;  // 1 the collectable look

  void _Init();
  void Open();
  void Opened();
  void Lock() {}  // a locked gift keeps the look the scene gives it
  void _GetGift();
  // The key that marks gift `id` collected.
  static std::string GiftedKey(int id);
};

class FormWatchAds : public veld::Component, public IMenuWatchAds {
  VELD_TYPE("FormWatchAds")

 public:
  const veld::LinkTable* links() const override;

  static constexpr std::int32_t kDailyCap = 20;
  static constexpr std::int32_t kAllTimeMax = 100;
  static constexpr std::int32_t kGoldMin = 2000, kGoldMax = 3499;  // the gold of one video, both included
  // Off by default: a desktop player must not lift the daily cap with a key.
  // The developer mode switches on the R key that resets the day.
  static bool DeveloperKeys;

  std::vector<veld::Handle<ItemGiftWatchAds>> arrGift;
  std::vector<std::int32_t> lstCountMaxGift{10, 20, 50, 100};
  veld::Handle<veld::Text> txtProcessAll;
  veld::Handle<veld::Image> imgProcess;
  veld::Handle<veld::SceneObject> objTime;
  veld::Handle<veld::Text> txtTime;
  bool isCountdown = false;
  float countdowntimer = 0;
  std::int32_t hour = 0, minute = 0, second = 0;

  // The bar's fill for an all-time count (0..100).
  static float ProgressFill(std::int32_t all);
  // The countdown's label for `seconds` left.
  static std::string TimeText(float seconds);

  void _Init();
  void InitTime();
  void _OnClickWatchAds();
  void OnCallbackWatchAds() override;
  void ResetDay();
  void SetTextCoin() {}

 protected:
  void onEnable() override;
  void onFrame() override;
  void onAppPause(bool paused) override;
};
