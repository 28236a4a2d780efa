#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies the colour alpha
// of everything drawn at and below it, and while it is not interactable no
// control at or below it reacts to the pointer (it still catches it).
#include "engine/core/component.h"

namespace veld {

class SceneObject;

class CanvasGroup : public Component {
  VELD_TYPE("veld.CanvasGroup")

 public:
  float alpha = 1;           // 0..1, multiplied into descendants
  bool interactable = true;  // false: controls below ignore the pointer
};

// Product of the alphas of the enabled groups from `obj` up to its canvas.
float groupAlpha(const SceneObject& obj);
// False when an enabled group from `obj` up to its canvas is not interactable.
bool groupsInteractable(const SceneObject& obj);

}  // namespace veld
