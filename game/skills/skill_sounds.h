#pragma once
// Animator state hooks that play a skill sound when a fighter's animator
// enters their state, choosing among three clips by the player's skill
// number. SoundTuSkill plays on the fight's bank ("SoundManager");
// SoundStat on the second bank ("Sound_Enemy2"), and only for animators
// that are not a player's fighter's.
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/fight/fight_fwd.h"

class ListSound;

namespace Veldrun::Skills {

// What both hooks share: the clips and the fighter link.
struct SkillClips {
  std::string audioEffect;  // skill number 0.1
  std::string audioSkill2;  // 0.2
  std::string audioSkill3;  // 0.3
  // The clip for a skill number ("" for any other number).
  const std::string& ClipFor(float skillStt) const;
};

// The PlayerView of the first child of "ListPlayer" shown in the hierarchy.
Veldrun::View::Game::PlayerView* FindShownFighter();

class SoundTuSkill : public veld::Component, public veld::AnimatorStateHook, public SkillClips {
  VELD_TYPE("Veldrun.Skills.SoundTuSkill")

 public:
  static constexpr const char* kBank = "SoundManager";
  veld::Handle<Veldrun::View::Game::PlayerView> player;
  veld::Handle<ListSound> listSound;

  void onStateEnter(veld::Animator& animator, std::string_view state) override;
};

class SoundStat : public veld::Component, public veld::AnimatorStateHook, public SkillClips {
  VELD_TYPE("Veldrun.Skills.SoundStat")

 public:
  static constexpr const char* kBank = "Sound_Enemy2";
  static constexpr const char* kPlayerList = "ListPlayer";
  veld::Handle<Veldrun::View::Game::PlayerView> player;
  veld::Handle<ListSound> listSound2;

  void onStateEnter(veld::Animator& animator, std::string_view state) override;
};

}  // namespace Veldrun::Skills
