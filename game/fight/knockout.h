#pragma once
// What both fighters' knockouts and result pop-ups share.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"

namespace Veldrun::Fight {

inline constexpr float kKnockoutTimeScale = 0.5f;
inline constexpr float kPopupDelay = 2.0f;  // game seconds from the deciding knockout to the result pop-up
inline constexpr const char* kRated = "rated";
inline constexpr const char* kPush = "push";

inline void Show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

inline void ShowChild(veld::SceneObject* o, std::size_t index, bool on) {
  if (o) Show(o->child(index), on);
}

inline void SetLabel(const veld::Handle<veld::Text>& label, int value) {
  if (veld::Text* t = label.get()) t->setText(std::to_string(value));
}

// The knocked-out fighter drops to the floor instead of hovering.
inline void Fall(veld::SceneObject& fighter) {
  if (auto* body = fighter.getComponent<veld::Body>()) body->setGravityScale(0.5f);
  for (veld::CircleCollider* c : fighter.getComponents<veld::CircleCollider>())
    if (c->enabled()) c->setTrigger(false);
}

// Stored value + 1, or 1 when the key is missing.
inline std::int32_t CountUp(const char* key) {
  auto& store = veld::prefs();
  const std::int32_t value = store.hasKey(key) ? store.getInt(key) + 1 : 1;
  store.setInt(key, value);
  return value;
}

}  // namespace Veldrun::Fight
