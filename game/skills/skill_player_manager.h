#pragma once
// The player's hero skill player on "SkillPlayer_Manager". The aiming gauge
// calls a hero's wind-up every frame while a skill button is held, the
// fighter calls its release step 0.25 s after the button is let go, and
// every cast ends in the common end step, which hands the controls back.
//
// Each hero's routines are in their own file (skill_player_<hero>.cpp).
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/sequence.h"
#include "game/fight/fight_fwd.h"
#include "game/skills/skill_steps.h"

namespace veld {
class SceneObject;
}
class ListSound;

namespace Veldrun::Manager {

class SkillPlayerManager : public veld::Component {
  VELD_TYPE("Veldrun.Manager.SkillPlayerManager")

 public:
  SkillPlayerManager();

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
  int countTimePower = 0;                                         // lit gauge segments minus one, from the gauge
  float posColliderDefaultX = 0, posColliderDefaultY = 0;         // where "SetCollider" rests
  veld::Handle<veld::SceneObject> skill_harvik, skill1_jin, eff;  // holders single heroes use during a cast
  bool playSound = false;                                         // Jinsai's skill-3 charge clip has played this charge

  // A release as the later steps of its cast see it: the skill number is
  // taken at the release, and what the release chose (Jinsai's orb) goes
  // with the cast, so no step of it reads a flag that changed meanwhile.
  struct Cast {
    float number = 0;
    std::uint64_t id = 0;
    veld::Handle<veld::SceneObject> orb;  // Jinsai's skill 1: the orb that flew
  };
  Cast CurrentCast() const { return current_; }

  // ---- templates (set in the scene) ----
  std::string objSkill1, objSkill2, objSkill3, eff_HandSkill;  // Kestrin
  std::string Brovak_Skill1, Brovak_Skill2, Brovak_Skill3,
      ultimate_SkillBrovak;  // Brovak (+ Kestrin's transformed volley)
  std::string PELLOW_Skill2, PELLOW_Ultimate;
  std::string HARVIK_Skill1, HARVIK_Skill2, HARVIK_Skill3;
  std::string ALDRAKE_Skill1, ALDRAKE_Skill2, ALDRAKE_Skill3;
  std::string MORCANT_Skill2, MORCANT_Skill3, MORCANT_Ultimate;
  std::string JINSAI_Skill2, eff_SkillUltimate;
  std::string ILVANE_Skill1, ILVANE_Skill2, ILVANE_Skill3;
  std::string THRENN_SKill2, THRENN_Skill3;
  std::string RASKEL_Skill2, RASKEL_Ultimate, RASKEL_Skill3, eff_Boom, powerUp_skill2;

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
  // release was refused): its timed steps stop, the glows of its wind-up go
  // off, the ultimate state it raised is cleared (the time scale is left
  // alone) and the controls come back.
  void CancelCast();

  // Fills empty links from the current instances.
  void CheckPlayerIsNull();

  // ---- timed sequences ----
  veld::Sequence IEStartSkill_Kestrin(float t);
  veld::Sequence IEEndSkill(float t);  // Kestrin's end
  veld::Sequence IEStartSkill_Brovak(Cast cast);
  veld::Sequence IEEndSkill_Brovak(Cast cast, float t);
  veld::Sequence IEStartSkill_Pellow(Cast cast, float t);
  veld::Sequence IEEndSkill_Pellow(Cast cast, float t);
  veld::Sequence IEStartSkill_Harvik(Cast cast, float t);
  veld::Sequence IEEndSkill_Harvik(Cast cast, float t);
  veld::Sequence IEStartSkill_ALDRAKE(Cast cast, float t);
  veld::Sequence IEEndSkill_ALDRAKE(Cast cast, float t);
  veld::Sequence IEStartSkill_Morcant(Cast cast);
  veld::Sequence IEEndSkill_Morcant(Cast cast, float t);
  veld::Sequence IEStartSkilll_Jinsai(Cast cast, float t);
  veld::Sequence IEEndSkill_Jinsai(Cast cast, float t);
  veld::Sequence IEStartSkill_Ilvane(Cast cast, float t);
  veld::Sequence IEEndSkill_Ilvane(Cast cast, float t);
  veld::Sequence IEStartSkill_Threnn(Cast cast, float t);
  veld::Sequence IEEndSkill_Threnn(Cast cast, float t);
  veld::Sequence IEStartSkill_RASKEL(Cast cast, float t);
  veld::Sequence IEEndSkill_RASKEL(Cast cast, float t);

  // Jinsai's skill-1 end in the first-start tutorial: the next step, or the
  // tutorial's completion with its store writes.
  void TutorialSkill1End();

  // The fight's sound bank (GameView.soundManager) and this skill player's own.
  ListSound* GameBank();
  ListSound* OwnBank();

 protected:
  void onFirstFrame() override;

 private:
  using CleanUp = void (SkillPlayerManager::*)(float);
  // The hand-back every end step shares, around the hero's clean-up for the
  // skill number found in PlayerView.skillStt...
  void CommonEnd(CleanUp cleanUp);
  // ...or for the cast's own number; `controls` false leaves the controls as they are.
  void CommonEnd(CleanUp cleanUp, float stt, bool controls = true);
  Cast BeginCast(const std::string& stt);
  // Ultimate state: raised by a wind-up, cleared by the end (with the time
  // scale) or by a cancel (without).
  void UltimateStart(bool ownCollidersOff);
  void UltimateEnd(bool resetTimeScale);
  // Clean-up of one hero for the skill number found in PlayerView.skillStt.
  void CleanUpKestrin(float stt);  // glows and proxy; no ultimate
  void EndKestrin(float stt);      // the end step's clean-up: the above, and the ultimate end for skill 3
  void CleanUpNone(float) {}
  veld::Sequence KestrinVolley();
  // The other heroes' clean-ups, run by their end steps and by a cancel.
  void CleanUpBrovak(float stt);
  void CleanUpPellow(float stt);
  void CleanUpHarvik(float stt);
  void CleanUpAldrake(float stt);
  void CleanUpMorcant(float stt);
  void CleanUpJinsai(float stt);  // without the ultimate end and the tutorial hook
  void CleanUpIlvane(float stt);
  void CleanUpThrenn(float stt);
  void CleanUpRaskel(float stt);
  // Jinsai's ultimate start and its orb flight.
  void JinsaiUltimateStart(Veldrun::View::Game::PlayerView* p);
  veld::Sequence BrovakVolley(Cast cast);
  veld::Sequence HarvikVolley(Cast cast);
  veld::Sequence HarvikTransformedVolley(Cast cast);
  veld::Sequence AldrakeFan(Cast cast);
  veld::Sequence IlvaneVolley(Cast cast);
  veld::Sequence ThrennVolley(Cast cast);
  veld::Sequence ThrennTransformedVolley(Cast cast);
  // The opponent's target point of a moving-aim volley: child 9 on Jinsai's
  // and Raskel's objects, child 8 on the others.
  veld::SceneObject* EnemyTargetPoint() const;
  // Where a scene object stands, or the fighter when it is missing.
  veld::Vec2 At(veld::SceneObject* o) const;
  static void RestPose(Veldrun::View::Game::PlayerView* p);
  // The fighter, found by the hero's object name or, failing that, as the
  // shown hero of that fighter order under "ListPlayer".
  void FindPlayer(const char* objectName, int fighterOrder);
  veld::SceneObject* EnemyAnchor() const;  // the opponent's child 6
  float EnemyX() const;
  void StartCast(veld::Sequence seq);
  void StartEnd(veld::Sequence seq);
  void HandBack();

  Veldrun::Skills::SkillSteps steps_;
  bool proxySaved_ = false;  // "SetCollider" was moved by a beam and has a place to go back to
  bool holding_ = false;     // a wind-up has run since the last release or cancel
  Cast current_;
  std::uint64_t nextCast_ = 1;
};

}  // namespace Veldrun::Manager
