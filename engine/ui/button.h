#pragma once
// A clickable control: a click is the pointer going down and up over the
// same button while it is interactable. Its state tints the Image on its
// own object (the image's own colour is left alone).
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace veld {

class Button : public Component {
  VELD_TYPE("veld.Button")

 public:
  Color normalTint{1, 1, 1, 1};
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  // Own flag, the component on, and every canvas group above allowing it.
  bool interactable() const;
  bool interactableSelf() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }

  void onClick(std::function<void()> listener);
  // The argument is bound now and passed at every click (a list entry's index).
  void onClick(std::function<void(int)> listener, int argument);
  void clearClickListeners() { listeners_.clear(); }

  // The pointer went down on it and has not come up or left for a drag.
  bool pressed() const { return pressed_; }
  Color tint() const;

 private:
  friend class UiSystem;
  void press();
  void cancel() { pressed_ = false; }
  void click();

  bool interactable_ = true;
  bool pressed_ = false;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace veld
