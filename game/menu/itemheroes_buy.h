#pragma once
// The centre detector of the shop's hero page: the hero item that enters
// its trigger grows and its pictures fade in; one that leaves shrinks back
// and fades out.
#include "engine/core/component.h"

namespace veld {
class Collider;
}

class ItemheroesBuy : public veld::Component {
  VELD_TYPE("ItemheroesBuy")

 public:
  static constexpr const char* kItemTag = "ItemHeroBuy";
  static constexpr float kGrownScale = 1.4f, kPageScale = 1.5f;
  static constexpr float kGrowSeconds = 0.3f, kFadeInSeconds = 0.3f, kFadeOutSeconds = 0.4f;

  void onTriggerEnter(veld::Collider& other) override;
  void onTriggerExit(veld::Collider& other) override;
  void OnNextPage();
};
