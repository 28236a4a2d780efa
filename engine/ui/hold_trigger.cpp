#include "engine/ui/hold_trigger.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/listeners.h"

namespace veld {

void HoldTrigger::clearListeners() {
  press_.clear();
  release_.clear();
}

bool HoldTrigger::usable() const { return isActiveAndEnabled() && groupsInteractable(object()); }

void HoldTrigger::press() {
  if (!usable()) return;
  held_ = true;
  detail::callListeners<>("HoldTrigger '" + object().name() + "' press", press_);
}

void HoldTrigger::release() {
  if (!held_) return;
  held_ = false;
  // Switched off while held (the owner dropped the hold): no release.
  if (isActiveAndEnabled()) detail::callListeners<>("HoldTrigger '" + object().name() + "' release", release_);
}

}  // namespace veld
