#pragma once
// The main screen's gift box: the video button and the box picture, free
// while the stamp "start_time" is absent, with a countdown while it waits.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/platform/menu_rewards.h"

namespace veld {
class Button;
class Image;
class Text;
}  // namespace veld

class HUDMain;

class ItemRewards : public veld::Component, public IMenuGiftBox {
  VELD_TYPE("ItemRewards")

 public:
  const veld::LinkTable* links() const override;

  std::int32_t timeRemaining = 0;  // seconds left; 0 while the box is free
  std::string strhour, strminute, strsecond;
  veld::Handle<veld::Text> txt_Time;
  veld::Handle<veld::Button> btn_WatchVideo;  // child 1 marks the box free
  veld::Handle<veld::Image> btn_BoxGift;
  veld::Handle<HUDMain> hudmain;  // the two looks: `img_btns`, `img_boxgifts` (0 free, 1 waiting)

  void LoadGift();
  void SaveTimeGift() override;

 protected:
  void onFirstFrame() override;

 private:
  void looks(bool available);
  veld::Sequence CountDownTimer();
};
