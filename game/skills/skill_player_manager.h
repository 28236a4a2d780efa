#pragma once
// The player's hero skill player on "SkillPlayer_Manager". The fighter calls
// a hero's release step 0.25 s after a skill button is let go, the aiming
// gauge calls its wind-up every frame while the button is held, and every
// cast ends in the common end step, which hands the controls back.
//
// The per-hero routines are not written yet: each release only waits and
// runs the common end, so the fight's release path, gauge and hand-back work.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"
#include "game/fight/fight_fwd.h"

namespace veld {
class SceneObject;
}

namespace Veldrun::Manager {

class SkillPlayerManager : public veld::Component {
  VELD_TYPE("Veldrun.Manager.SkillPlayerManager")

 public:
  // The first skill player whose first frame ran; later ones are ignored while it lives.
  static veld::Handle<SkillPlayerManager> Instance;

  // ---- links ----
  veld::Handle<Veldrun::View::Game::PlayerView> player;
  veld::Handle<Veldrun::View::Game::GameView> game;
  veld::Handle<EnemyView> enemy;
  veld::Handle<veld::SceneObject> listEnemy;     // parent of the opponent objects
  veld::Handle<veld::SceneObject> soundManager;  // carries the fight's ListSound
  const veld::LinkTable* links() const override;

  // ---- per-cast memory ----
  int countTimePower = 0;                                 // lit gauge segments minus one, from the gauge
  float posColliderDefaultX = 0, posColliderDefaultY = 0;  // where "SetCollider" rests

  // ---- wind-up, every frame while a skill button is held (fighter order 0..9) ----
  void PowerKestrin(float skillStt);
  void PowerBrovak(float skillStt);
  void PowerPellow(float skillStt);
  void PowerHarvik(float skillStt);
  void PowerAldrake(float skillStt);
  void PowerMorcant(float skillStt);
  void PowerJinsai(float skillStt);
  void PowerIlvane(float skillStt);
  void PowerThrenn(float skillStt);
  void PowerRaskel(float skillStt);
  // Dispatch by the fighter order; outside 0..9 nothing.
  void Power(int character, float skillStt);

  // ---- release, 0.25 s after the button is let go; stt is "0.1".."0.4" ----
  void SkillKestrin(const std::string& stt);
  void SkillBrovak(const std::string& stt);
  void SkillPellow(const std::string& stt);
  void SkillHarvik(const std::string& stt);
  void SkillAldrake(const std::string& stt);
  void SkillMorcant(const std::string& stt);
  void SkillJinsai(const std::string& stt);
  void SkillIlvane(const std::string& stt);
  void SkillThrenn(const std::string& stt);
  void SkillRaskel(const std::string& stt);
  void Skill(int character, const std::string& stt);

  // Ends the cast under way at once (a hit interrupted its wind-up or a
  // release was refused): the ultimate state it raised is cleared, the
  // controls come back, and no end step of it runs later.
  void CancelCast();

  // Fills empty links from the current instances.
  void CheckPlayerIsNull();

  // The common end after t seconds of game time.
  veld::Sequence IEEndSkill(float t);

 protected:
  void onFirstFrame() override;

 private:
  // The hand-back every end step shares.
  void CommonEnd();
};

}  // namespace Veldrun::Manager
