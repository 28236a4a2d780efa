#pragma once
// The reward pop-up: the coin or gem picture with "+" and the amount; it
// hides itself 2 s after it is shown.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {
class Text;
}

class FormGift : public veld::Component {
  VELD_TYPE("FormGift")

 public:
  const veld::LinkTable* links() const override;

  int IdGift = 0;  // 0 gold, 1 gems
  veld::Handle<veld::SceneObject> objGiftCoin, objGiftGem, objPopup;
  veld::Handle<veld::Text> txtGift;

  void ShowGift(int id, std::int32_t value);
  void TurnOff();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
};
