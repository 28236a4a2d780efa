#pragma once
// Classifies the screen's aspect ratio, from the camera on its own object,
// into one of four codes; the menu lays some panels out by the code.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class SetAspectRatio : public veld::Component {
  VELD_TYPE("SetAspectRatio")

 public:
  static veld::Handle<SetAspectRatio> current;  // the latest instance

  int indexScreen = 0;      // the last code found
  std::string screenRatio;  // the last ratio text

  // 1 "1.33" (4:3), 2 "1.50" (3:2), 3 "1.60" (16:10), 4 "1.78" (16:9);
  // another ratio keeps the last code.
  int setWindowAspectRatio();
  // Width over height with two decimals and a point, cut to four characters.
  static std::string RatioText(float ratio);

 protected:
  void onCreate() override { current = this; }
};
