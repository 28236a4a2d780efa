/*
 * Gates presses and clicks on one interactable check and derives the tint from the same state;
 * both listener forms end up in one argument-free list.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/listeners.h"

namespace veld {

bool Button::interactable() const { return interactable_ && isActiveAndEnabled() && groupsInteractable(object()); }

void Button::onClick(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void Button::onClick(std::function<void(int)> listener, int argument) {
  listeners_.push_back([fn = std::move(listener), argument] {
    if (fn) fn(argument);
  });
}

Color Button::tint() const {
  // A switched-off button is not interactable either, so this test must come first to give
  // normalTint.
  if (!isActiveAndEnabled()) return normalTint;
  if (!interactable()) return disabledTint;
  return pressed_ ? pressedTint : normalTint;
}

void Button::press() {
  if (interactable()) pressed_ = true;
}

void Button::click() {
  if (interactable()) detail::callListeners<>("Button '" + object().name() + "' click", listeners_);
}

}  // namespace veld
