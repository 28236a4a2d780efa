#pragma once
// A hook on states of the hero's animator graph: while such a state runs,
// the glows on both of the hero's hands show.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/fight/fight_fwd.h"

class FighterStateBehavior : public veld::Component, public veld::AnimatorStateHook {
  VELD_TYPE("FighterStateBehavior")

 public:
  veld::Handle<Veldrun::View::Game::PlayerView> thePlayer;  // found on first use

  void onStateEnter(veld::Animator& animator, std::string_view state) override;
  void onStateExit(veld::Animator& animator, std::string_view state) override;
};
