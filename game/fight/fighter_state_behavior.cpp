/*
 * Switches on the first child of each of the player's hands when an animation state starts and off
 * when it ends. The player view is looked up on the animator's object and kept in the hook; a
 * missing view, hand or child is skipped.
 */
#include "game/fight/fighter_state_behavior.h"

#include "engine/core/object.h"
#include "game/fight/player_view.h"

namespace {

void showHandGlows(FighterStateBehavior& hook, veld::Animator& animator, bool on) {
  if (!hook.thePlayer) hook.thePlayer = animator.object().getComponent<Veldrun::View::Game::PlayerView>();
  Veldrun::View::Game::PlayerView* p = hook.thePlayer.get();
  if (!p) return;
  for (const veld::Handle<veld::SceneObject>* hand : {&p->objHandLeft, &p->objHandRight})
    if (veld::SceneObject* h = hand->get())
      if (veld::SceneObject* glow = h->child(0)) glow->setActive(on);
}

}  // namespace

void FighterStateBehavior::onStateEnter(veld::Animator& animator, std::string_view) {
  showHandGlows(*this, animator, true);
}

void FighterStateBehavior::onStateExit(veld::Animator& animator, std::string_view) {
  showHandGlows(*this, animator, false);
}
