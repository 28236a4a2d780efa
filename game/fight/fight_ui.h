#pragma once
// Small scene helpers the fight's components share: switching objects and
// labels, and the control buttons with their lock image and their
// press-and-hold trigger.
#include <cstddef>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fight/fight_children.h"

namespace Veldrun::Fight {

inline void Show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// The object of a scene component (a label, an image) on or off.
template <class T>
void Show(const veld::Handle<T>& c, bool on) {
  if (T* t = c.get()) t->object().setActive(on);
}

inline void ShowChild(veld::SceneObject* o, std::size_t index, bool on) {
  if (o) Show(o->child(index), on);
}

inline void SetLabel(const veld::Handle<veld::Text>& label, int value) {
  if (veld::Text* t = label.get()) t->setText(std::to_string(value));
}

// The first child, in child order, that is active in the scene; null when none.
inline veld::SceneObject* FirstActiveChild(const veld::SceneObject* list) {
  for (std::size_t i = 0; list && i < list->childCount(); ++i)
    if (veld::SceneObject* c = list->child(i); c->activeInHierarchy()) return c;
  return nullptr;
}

// ---- control buttons ----

inline veld::SceneObject* LockOf(const veld::Button* b) { return b ? b->object().child(ButtonChild::kLock) : nullptr; }

inline bool LockShowing(const veld::Button* b) {
  const veld::SceneObject* lock = LockOf(b);
  return lock && lock->activeSelf();
}

inline veld::Image* LockImage(const veld::Button* b) {
  veld::SceneObject* lock = LockOf(b);
  return lock ? lock->getComponent<veld::Image>() : nullptr;
}

inline void SetTrigger(veld::Button& b, bool on) {
  if (auto* trigger = b.object().getComponent<veld::HoldTrigger>()) trigger->setEnabled(on);
}

// Interactable with its trigger, or neither.
inline void SetUsable(veld::Button& b, bool on) {
  b.setInteractable(on);
  SetTrigger(b, on);
}

}  // namespace Veldrun::Fight
