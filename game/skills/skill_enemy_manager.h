#pragma once
// The opponent's hero skill player on "SkillEnemy_Manager". The opponent's
// skill sequence calls a hero's charge, then its release after the release
// delay, then its end after the slot's hold; none of them waits.
//
// The per-hero routines are not written yet: the thirty operations are
// there and do nothing, so the opponent's charge wait, release and hold run.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/fight/fight_fwd.h"

namespace veld {
class SceneObject;
}

namespace Veldrun::Manager {

class SkillEnemyManager : public veld::Component {
  VELD_TYPE("Veldrun.Manager.SkillEnemyManager")

 public:
  veld::Handle<veld::SceneObject> soundmanager;  // its ListSound plays the opponent's cries
  veld::Handle<EnemyView> enemy;                 // looked up by name when empty
  const veld::LinkTable* links() const override;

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
};

}  // namespace Veldrun::Manager
