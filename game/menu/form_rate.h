#pragma once
// The five-star rating prompt, and the menu's small scripts: a tap counter
// behind a debug lock, and two components whose steps are empty.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class Image;
}

class FormRate : public veld::Component {
  VELD_TYPE("FormRate")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<veld::SceneObject> objbtnRate, objbtnClose, pnThankRate;
  std::int32_t idStar = 0;  // the last star pressed; kept between openings
  std::vector<veld::Handle<veld::Image>> arrImgStars;
  std::vector<std::string> arrSttSpr;  // 0 an empty star, 1 a filled one

  void _OnClickStar(int star);
  void _OnClickRateApps();

 protected:
  void onEnable() override;
};

class cheat : public veld::Component {
  VELD_TYPE("cheat")

 public:
  static veld::Handle<cheat> current;
  static constexpr int kTaps = 10;  // taps that open the lock
  int count = 0;
  bool ischeat = false;  // nothing reads it

  void Cheat1();
  void AcceptCheat();

 protected:
  void onFirstFrame() override { current = this; }
};

class MenuVisibilityCtrl : public veld::Component {
  VELD_TYPE("MenuVisibilityCtrl")
};

class Resolutions : public veld::Component {
  VELD_TYPE("Resolutions")
};
