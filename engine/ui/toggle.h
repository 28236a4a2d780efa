#pragma once
// An on/off control: a click flips it. The optional checkmark object is
// shown while it is on.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {

class SceneObject;

class Toggle : public Component {
  VELD_TYPE("veld.Toggle")

 public:
  Handle<SceneObject> checkmark;  // shown while on (may be empty)

  bool isOn() const { return isOn_; }
  // Listeners hear only real changes.
  void setIsOn(bool on);
  void onValueChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
  void clearListeners() { listeners_.clear(); }

  bool interactable() const;
  void setInteractable(bool on) { interactable_ = on; }

 protected:
  void onEnable() override { showCheckmark(); }

 private:
  friend class UiSystem;
  void click();
  void showCheckmark();

  bool isOn_ = false;
  bool interactable_ = true;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace veld
