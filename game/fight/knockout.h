#pragma once
// What both fighters' knockouts and result pop-ups share.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/store/preference_store.h"
#include "game/core/util/balance.h"
#include "game/core/util/stored_count.h"
#include "game/fight/fight_ui.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"

namespace Veldrun::Fight {

inline constexpr float kKnockoutTimeScale = 0.5f;
inline constexpr float kPopupDelay = 2.0f;  // game seconds from the deciding knockout to the result pop-up
inline constexpr const char* kRated = "rated";
inline constexpr const char* kPush = "push";

// The pop-up layer the results fill: the fighter's own link, else the fight
// controller's, else the layer of the scene object "HUD".
inline HUDController* ResultsLayer(View::Game::GameView* view, HUDController* own = nullptr) {
  if (own) return own;
  if (view) {
    if (HUDController* h = view->hudController.get()) return h;
    if (HUDController* h = view->hudcontroller.get()) return h;
  }
  if (HUDController* h = HUDController::Instance()) return h;
  veld::SceneObject* holder = veld::runtime().find("HUD");
  return holder ? holder->getComponent<HUDController>() : nullptr;
}

// The knocked-out fighter drops to the floor instead of hovering.
inline void Fall(veld::SceneObject& fighter) {
  if (auto* body = fighter.getComponent<veld::Body>()) body->setGravityScale(0.5f);
  for (veld::CircleCollider* c : fighter.getComponents<veld::CircleCollider>())
    if (c->enabled()) c->setTrigger(false);
}

}  // namespace Veldrun::Fight
