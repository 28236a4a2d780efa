#pragma once
// Press-and-release callbacks for held controls (a skill button charges while
// held and casts on release). The release reaches it wherever the pointer
// comes up, as long as the trigger is still on; switching the component off
// is its enabled flag.
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace veld {

class HoldTrigger : public Component {
  VELD_TYPE("veld.HoldTrigger")

 public:
  void onPress(std::function<void()> listener) { press_.push_back(std::move(listener)); }
  void onRelease(std::function<void()> listener) { release_.push_back(std::move(listener)); }
  void clearListeners();
  // Pressed and not yet released.
  bool held() const { return held_; }
  // On, and every canvas group above allowing it.
  bool usable() const;

 protected:
  void onDisable() override { held_ = false; }

 private:
  friend class UiSystem;
  void press();
  void release();

  bool held_ = false;
  std::vector<std::function<void()>> press_;
  std::vector<std::function<void()>> release_;
};

}  // namespace veld
