#pragma once
// The player's aiming gauge and wind-up: while a skill button is held the
// fight controller feeds it the tick count, and it lights the gauge's twelve
// segments and runs the hero's wind-up step.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/fight/fight_fwd.h"

namespace veld {
class Animator;
class SceneObject;
}  // namespace veld

namespace Veldrun::Controller::Game {

class PlayerHandler : public veld::Component {
  VELD_TYPE("Veldrun.Controller.Game.PlayerHandler")

 public:
  // The first handler whose first frame ran; empty before that.
  static veld::Handle<PlayerHandler> Instance;

  veld::Handle<Veldrun::View::Game::PlayerView> playView;  // the fighter this handler sits on
  veld::Handle<Veldrun::Manager::SkillPlayerManager> skillManager;
  veld::Handle<veld::Animator> anim;  // the fighter's animator
  float sttSkillPlayer = 0.1f;        // skill number of the last call
  const veld::LinkTable* links() const override;

  // count 1..12 lights segment count - 1 and stores count - 1 as the skill
  // player's countTimePower; 0 or above 12 lights nothing.
  void UpdatePosSKill1(int count, float sttSkill, veld::SceneObject* toadoSkill1, bool isPower,
                       veld::SceneObject* effpowerUp, veld::SceneObject* pos, const std::string& sprOn,
                       const std::string& sprOff);
  // Sets the named parameter of `animator` (nothing without one).
  void ChangeAnim(veld::Animator* animator, const std::string& nameAnimation, bool value);
  void ChangeAnim(veld::Animator* animator, const std::string& nameAnimation, float value);
  void ChangeAnim(veld::Animator* animator, const std::string& nameAnimation, int value);

 protected:
  void onFirstFrame() override;

 private:
  // Kestrin's skill-1 hand glow off t seconds after the release.
  veld::Sequence IEUnActivePower(float t);
};

}  // namespace Veldrun::Controller::Game
