/*
 * Flips a stored flag on a click, matches the checkmark object to it and then tells the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/listeners.h"

namespace veld {

// Gates clicks only; setIsOn from code works on a disabled toggle too.
bool Toggle::interactable() const { return interactable_ && isActiveAndEnabled() && groupsInteractable(object()); }

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  showCheckmark();
  detail::callListeners<bool>("Toggle '" + object().name() + "' change", listeners_, on);
}

// Also run from onEnable, which brings the mark in line with the flag.
void Toggle::showCheckmark() {
  if (SceneObject* mark = checkmark.get(); mark && mark->activeSelf() != isOn_) mark->setActive(isOn_);
}

void Toggle::click() {
  if (interactable()) setIsOn(!isOn_);
}

}  // namespace veld
