#pragma once
// A hero record: a snapshot of the game data row merged with the hero's
// stored progress. Changing a record changes nothing in the store; only the
// service's savers write.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Character {
 public:
  // Identity and ownership
  std::string Name;             // display name
  std::int64_t id = 0;          // hero id 0..9
  bool unlock = false;          // owned
  bool unlockTranform = false;  // transformation owned
  // Upgradable stats
  float Health = 0.0f;
  float Mana = 0.0f;
  float Armor = 0.0f;   // percent off melee damage taken; whole when built by the service
  float Resist = 0.0f;  // percent off skill damage taken
  float Melee = 0.0f;
  float Spell = 0.0f;
  // Base damages
  std::int64_t dameSkill1 = 0;
  std::int64_t dameSkill2 = 0;
  std::int64_t dameSkill3 = 0;
  std::int64_t dameMelee = 0;
  // Base health and mana: the table's values at the hero's first read
  float heathdefault = 0.0f;
  float manadefault = 0.0f;
  std::string nameSkill1;
  std::string nameSkill2;
  std::string nameSkill3;
  std::int32_t level = 0;
  std::int32_t pointDefault = 0;  // baseline of the sum of the six stats

  const std::string& getName() const { return Name; }
  void setName(std::string value) { Name = std::move(value); }
  void setNameSkill1(std::string value) { nameSkill1 = std::move(value); }
  void setNameSkill2(std::string value) { nameSkill2 = std::move(value); }
  void setNameSkill3(std::string value) { nameSkill3 = std::move(value); }
  std::int64_t getId() const { return id; }
  void setId(std::int64_t value) { id = value; }
  bool getUnlock() const { return unlock; }
  void setUnlock(bool value) { unlock = value; }
  bool getUnlockTranform() const { return unlockTranform; }
  void setUnlockTranform(bool value) { unlockTranform = value; }
  float getHealth() const { return Health; }
  void setHealth(float value) { Health = value; }
  float getMana() const { return Mana; }
  void setMana(float value) { Mana = value; }
  float getArmor() const { return Armor; }
  void setArmor(float value) { Armor = value; }
  float getResist() const { return Resist; }
  void setResist(float value) { Resist = value; }
  float getMelee() const { return Melee; }
  void setMelee(float value) { Melee = value; }
  float getSpell() const { return Spell; }
  void setSpell(float value) { Spell = value; }
  std::int64_t getDameSkill1() const { return dameSkill1; }
  void setDameSkill1(std::int64_t value) { dameSkill1 = value; }
  std::int64_t getDameSkill2() const { return dameSkill2; }
  void setDameSkill2(std::int64_t value) { dameSkill2 = value; }
  std::int64_t getDameSkill3() const { return dameSkill3; }
  void setDameSkill3(std::int64_t value) { dameSkill3 = value; }
  std::int64_t getDameMelee() const { return dameMelee; }
  void setDameMelee(std::int64_t value) { dameMelee = value; }
  float getHealthdefault() const { return heathdefault; }
  void setHealthdefault(float value) { heathdefault = value; }
  float getManadefault() const { return manadefault; }
  void setManadefault(float value) { manadefault = value; }
  std::int32_t getLevel() const { return level; }
  void setLevel(std::int32_t value) { level = value; }
  std::int32_t getPointDefault() const { return pointDefault; }
  void setPointDefault(std::int32_t value) { pointDefault = value; }

  // Replaces the list's contents with health, mana, armor, resist, melee and
  // spell: the stored value of each when the store has it, else this record's.
  void AddInforCharacter(std::vector<float>& lst_infor) const;
};
