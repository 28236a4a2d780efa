#pragma once
// The opponent's hero skill player on "SkillEnemy_Manager". The opponent's
// skill sequence calls a hero's charge, then its release after the release
// delay, then its end after the slot's hold; none of them waits. Later parts
// of a skill run as timed sequences of this component, so they live as long
// as the skill player, not as the cast.
//
// One file per hero holds its three skills (skill_enemy_<hero>.cpp; Gorrath
// plays the skill set named Harvik). Every later step of a cast works on
// the cast taken at its release, and stops once its opponent is knocked
// out or gone.
#include <array>
#include <cstddef>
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

// How long the opponent holds a released skill before its end call, by
// opponent order and slot, and whether that slot gets an end call at all
// (four slots are ended by their own sequences).
struct EnemyHold {
  std::array<float, 3> seconds;
  std::array<bool, 3> endCall;
};
inline constexpr std::array<EnemyHold, 10> kEnemyHold{{
    {{0.5f, 0.5f, 1.0f}, {true, true, true}},   // Brovak
    {{1.0f, 0.3f, 0.6f}, {true, true, true}},   // Kestrin
    {{0.5f, 0.5f, 1.0f}, {true, true, false}},  // Gorrath: its volley ends skill 3
    {{1.0f, 0.5f, 1.0f}, {true, true, true}},   // Pellow
    {{1.0f, 0.3f, 0.3f}, {false, true, true}},  // Jinsai: the orb's arrival ends skill 1
    {{1.0f, 0.3f, 0.6f}, {true, false, true}},  // Aldrake: the fan ends skill 2
    {{0.75f, 0.5f, 1.2f}, {true, true, true}},  // Threnn
    {{1.0f, 0.7f, 0.6f}, {true, false, true}},  // Raskel: skill 2 has nothing to end
    {{0.5f, 0.5f, 1.0f}, {true, true, true}},   // Ilvane
    {{1.0f, 0.5f, 1.0f}, {true, true, true}},   // Morcant
}};
// The release delay is drawn from this range, except Jinsai's skill 2.
inline constexpr float kEnemyReleaseMin = 0.5f, kEnemyReleaseMax = 1.0f, kJinsaiSkill2Release = 0.5f;
// A volley's shot count is drawn from [2, 4): two or three shots.
inline constexpr int kVolleyMinShots = 2, kVolleyMaxShotsExcluded = 4;

class SkillEnemyManager : public veld::Component {
  VELD_TYPE("Veldrun.Manager.SkillEnemyManager")

 public:
  SkillEnemyManager();

  // ---- links ----
  veld::Handle<EnemyView> enemy;                         // looked up by name at the first charge when empty
  veld::Handle<Veldrun::View::Game::PlayerView> player;  // the shown hero, found on the first frame
  veld::Handle<veld::SceneObject> soundmanager;  // the opponent's bank: every clip here and the opponent's cries
  veld::Handle<veld::SceneObject> listPlayer;    // parent of the hero objects
  veld::Handle<veld::SceneObject> listEnemy;     // parent of the opponent objects (the name fallback)
  const veld::LinkTable* links() const override;

  static constexpr const char* tagSkill1 = "skillBoss1";
  static constexpr const char* tagSkill2 = "skillBoss2";
  static constexpr const char* tagSkill3 = "skillBoss3";
  static constexpr const char* tagMelee = "boxEnemyMelee";

  // ---- templates (set in the scene) ----
  std::string KESTRIN_Skill1, KESTRIN_Skill2, KESTRIN_Skill3, eff_HandKestrin;
  std::string ALDRAKE_Skill1, ALDRAKE_Skill2, ALDRAKE_Skill3;
  std::string JINSAI_Skill2;
  std::string RASKEL_Skill2, RASKEL_Skill3, PowerUp, eff_Boom;
  std::string HARVIK_Skill1, HARVIK_Skill2, HARVIK_Skill3;
  std::string MORCANT_Skill2, MORCANT_Skill3;
  std::string ILVANE_Skill1, ILVANE_Skill2, ILVANE_Skill3;
  std::string PELLOW_Skill2;
  std::string THRENN_Skill2, THRENN_Skill3;
  std::string BROVAK_Skill1, BROVAK_Skill2, BROVAK_Skill3;

  // ---- run-time holders ----
  veld::Handle<veld::SceneObject> eff;           // Raskel's live charge effect
  veld::Handle<veld::SceneObject> skill_harvik;  // Gorrath's skill-2 target
  veld::Vec2 posColliderDefault;                 // where "SetColliderEnemy" was before its last placement

  // A release, as the later steps of its cast see it: the skill number and
  // the cast's id are taken at the release, so a sequence never reads a
  // later cast's number, and a cast only clears what is still its own.
  struct Cast {
    float number = 0;
    std::uint64_t id = 0;
    int hero = -1;  // the opponent order whose skill set released it
  };
  // The cast of the last release (id 0 before any).
  Cast CurrentCast() const { return current_; }
  bool IsCurrent(const Cast& c) const { return c.id != 0 && c.id == current_.id; }

  // ---- dispatch by the opponent order (outside 0..9 nothing) ----
  void Power(int character, const std::string& stt);
  void Skill(int character, const std::string& stt);
  void EndSkill(int character, const std::string& stt);
  // The hold of a slot 1..3 (0 for another slot) and whether it gets an end call.
  static float HoldTime(int character, int slot);
  static bool HasEndCall(int character, int slot);

  // ---- charge of skill "0.1".."0.3"; any other text does nothing ----
  void Power_Brovak(const std::string& stt);
  void PowerSkill_Kestrin(const std::string& stt);
  void Power_Harvik(const std::string& stt);
  void Power_Pellow(const std::string& stt);
  void Power_Jinsai(const std::string& stt);
  void Power_Aldrake(const std::string& stt);
  void Power_Threnn(const std::string& stt);
  void Power_Raskel(const std::string& stt);
  void Power_Ilvane(const std::string& stt);
  void Power_Morcant(const std::string& stt);

  // ---- release ----
  void Skill_Brovak(const std::string& stt);
  void Skill_Kestrin(const std::string& stt);
  void Skill_Harvik(const std::string& stt);
  void Skill_Pellow(const std::string& stt);
  void Skill_Jinsai(const std::string& stt);
  void Skill_Aldrake(const std::string& stt);
  void Skill_Threnn(const std::string& stt);
  void Skill_Raskel(const std::string& stt);
  void Skill_Ilvane(const std::string& stt);
  void Skill_Morcant(const std::string& stt);

  // ---- end ----
  void EndSkill_Brovak(const std::string& stt);
  void EndSkill_Kestrin(const std::string& stt);
  void EndSkill_Harvik(const std::string& stt);
  void EndSkill_Pellow(const std::string& stt);
  void EndSkill_Jinsai(const std::string& stt);
  void EndSkill_Aldrake(const std::string& stt);
  void EndSkill_Threnn(const std::string& stt);
  void EndSkill_Raskel(const std::string& stt);
  void EndSkill_Ilvane(const std::string& stt);
  void EndSkill_Morcant(const std::string& stt);

  // ---- timed sequences (each takes the cast of its release) ----
  // The flying volley of Brovak's skill 3 (and Kestrin's, with its own template).
  veld::Sequence IEStartSkill_Brovak(Cast cast, std::string templ);
  // Kestrin: the flying volley, and the beam's proxy after t.
  veld::Sequence IEStartSkill_Kestrin(Cast cast);
  veld::Sequence IEStartSkill_Kestrin(Cast cast, float t);
  // Gorrath (the Harvik set): after t, the strike, the falling strike or the volley, by the cast's number.
  veld::Sequence IEStartSkill_Harvik(Cast cast, float t);
  // Pellow: the volley from the right hand after t.
  veld::Sequence IEStartSkill_Pellow(Cast cast, float t);
  // Jinsai: the beam's proxy after t, and the end after t by the cast's number.
  veld::Sequence IEStartSkill_Jinsai(Cast cast, float t);
  veld::Sequence IEEndSkill_Jinsai(Cast cast, float t);
  // Aldrake: the beam's proxy after t, or the fan (skill 2); both by the cast's own number.
  veld::Sequence IEStartSkill_ALDRAKE(Cast cast, float t);
  // Aldrake's end after t: the releasing mark off while the cast is still the current one.
  veld::Sequence IEEndSkill_ALDRAKE(Cast cast, float t);
  // Threnn: the volley from the left hand after t.
  veld::Sequence IEStartSkill_Threnn(Cast cast, float t);
  // Raskel: the blast and its homing effect after t.
  veld::Sequence IEStartSkill_RASKEL(Cast cast, float t);
  // Ilvane: the beam's proxy after t, or the volley (skill 3), by the cast's number.
  veld::Sequence IEStartSkill_Ilvane(Cast cast, float t);
  // Morcant: the falling volley, which ends the skill itself.
  veld::Sequence IEStartSkill_Morcant(Cast cast);

  ListSound* Bank();

 protected:
  void onFirstFrame() override;

 private:
  // `enemy` when set; else the shown object named `objectName`, or the
  // shown opponent of that order under "ListEnemy".
  EnemyView* FindEnemy(const char* objectName, int opponentOrder);
  // A new release of opponent order `hero`: its number and a fresh id.
  Cast BeginCast(const std::string& stt, int hero);
  veld::SceneObject* PlayerAnchor() const;  // the hero's child 1
  veld::Vec2 HandLeft() const;
  veld::Vec2 HandRight() const;
  // Where an object of the opponent is now (the opponent's own place when it is missing).
  veld::Vec2 PointOf(veld::SceneObject* obj) const;
  veld::Vec2 ChildPoint(std::size_t index) const;  // of the opponent's child
  veld::Vec2 HeroPoint() const;                    // the hero object's own place
  // The opponent when a cast's later step may still act: it exists and is
  // not knocked out. Otherwise the cast's clean-up runs (once the opponent
  // is knocked out; nothing when it is gone) and the caller stops.
  EnemyView* Live(const Cast& cast);
  bool Stopped() const;  // the same test, nothing run
  // What the cast's wind-up and release left on is switched off.
  void Finish(const Cast& cast);
  // "SetColliderEnemy" onto the hero's anchor with `tag`, and back to the place saved.
  void PlaceProxy(const char* tag);
  void ReturnProxy();
  void RestPose(EnemyView* e);
  // Draws the size of a volley: 2 or 3.
  static int VolleyShots();
  // A volley of homing copies from `origin`, one every `gap` with its clip.
  veld::Sequence HomingVolley(Cast cast, std::string templ, veld::Vec2 origin, std::string ListSound::*clip, float gap);
  veld::Sequence AldrakeFan(Cast cast);
  // Jinsai's clean-up of the cast's skill; the time scale is set for skill 3 only when asked.
  void JinsaiCleanUp(float number, bool setTimeScale);

  Veldrun::Skills::SkillSteps steps_;
  Cast current_;
  std::uint64_t nextId_ = 1;
  bool proxySaved_ = false;  // "SetColliderEnemy" was placed and has a place to go back to
};

}  // namespace Veldrun::Manager
