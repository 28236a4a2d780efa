#include "game/skills/skill_enemy_manager.h"

#include "engine/core/links.h"

namespace Veldrun::Manager {

const veld::LinkTable* SkillEnemyManager::links() const {
  static const veld::Links<SkillEnemyManager> table{
      VELD_LINK(soundmanager, "Sound_Enemy2"),
  };
  return &table;
}

void SkillEnemyManager::Power_Brovak(const std::string&) {}
void SkillEnemyManager::PowerSkill_Kestrin(const std::string&) {}
void SkillEnemyManager::Power_Harvik(const std::string&) {}
void SkillEnemyManager::Power_Pellow(const std::string&) {}
void SkillEnemyManager::Power_Jinsai(const std::string&) {}
void SkillEnemyManager::Power_Aldrake(const std::string&) {}
void SkillEnemyManager::Power_Threnn(const std::string&) {}
void SkillEnemyManager::Power_Raskel(const std::string&) {}
void SkillEnemyManager::Power_Ilvane(const std::string&) {}
void SkillEnemyManager::Power_Morcant(const std::string&) {}
void SkillEnemyManager::Skill_Brovak(const std::string&) {}
void SkillEnemyManager::Skill_Kestrin(const std::string&) {}
void SkillEnemyManager::Skill_Harvik(const std::string&) {}
void SkillEnemyManager::Skill_Pellow(const std::string&) {}
void SkillEnemyManager::Skill_Jinsai(const std::string&) {}
void SkillEnemyManager::Skill_Aldrake(const std::string&) {}
void SkillEnemyManager::Skill_Threnn(const std::string&) {}
void SkillEnemyManager::Skill_Raskel(const std::string&) {}
void SkillEnemyManager::Skill_Ilvane(const std::string&) {}
void SkillEnemyManager::Skill_Morcant(const std::string&) {}
void SkillEnemyManager::EndSkill_Brovak(const std::string&) {}
void SkillEnemyManager::EndSkill_Kestrin(const std::string&) {}
void SkillEnemyManager::EndSkill_Harvik(const std::string&) {}
void SkillEnemyManager::EndSkill_Pellow(const std::string&) {}
void SkillEnemyManager::EndSkill_Jinsai(const std::string&) {}
void SkillEnemyManager::EndSkill_Aldrake(const std::string&) {}
void SkillEnemyManager::EndSkill_Threnn(const std::string&) {}
void SkillEnemyManager::EndSkill_Raskel(const std::string&) {}
void SkillEnemyManager::EndSkill_Ilvane(const std::string&) {}
void SkillEnemyManager::EndSkill_Morcant(const std::string&) {}

}  // namespace Veldrun::Manager
