#pragma once
// A story opponent record: a snapshot of its "levelEnemy" row merged with the
// two stored flags. The tuning texts are parsed by the fight.
#include <cstdint>
#include <string>
#include <utility>

class Enemy {
 public:
  std::int64_t id = 0;  // ladder position 1..20
  bool unlock = false;  // open for a story fight
  // Tuning texts, numbers joined by '-'
  std::string rate;    // far wait, near wait, cool-down, hit stun, melee (seconds)
  std::string aigent;  // unused, then the percent chance to move rather than attack when near
  std::string move;    // eight cumulative cut points: far table, then near table
  std::string attack;  // three cumulative cut points and one unused field
  std::string dame;    // damage of skills 1..3 and melee
  std::string health;  // start health, a whole number
  // Rewards
  std::int32_t goldFirst = 0;    // gold for the first win
  std::int32_t goldDefault = 0;  // gold for every later win
  bool isFighted = false;        // beaten at least once

  std::int64_t getId() const { return id; }
  void setId(std::int64_t value) { id = value; }
  bool getUnlock() const { return unlock; }
  void setUnlock(bool value) { unlock = value; }
  const std::string& getRate() const { return rate; }
  void setRate(std::string value) { rate = std::move(value); }
  const std::string& getAigent() const { return aigent; }
  void setAigent(std::string value) { aigent = std::move(value); }
  const std::string& getMove() const { return move; }
  void setMove(std::string value) { move = std::move(value); }
  const std::string& getAttack() const { return attack; }
  void setAttack(std::string value) { attack = std::move(value); }
  const std::string& getDame() const { return dame; }
  void setDame(std::string value) { dame = std::move(value); }
  const std::string& getHealth() const { return health; }
  void setHealth(std::string value) { health = std::move(value); }
  std::int32_t getgoldFirst() const { return goldFirst; }
  void setgoldFirst(std::int32_t value) { goldFirst = value; }
  std::int32_t getgoldDefault() const { return goldDefault; }
  void setgoldDefault(std::int32_t value) { goldDefault = value; }
  bool getIsFighted() const { return isFighted; }
  void setIsFighted(bool value) { isFighted = value; }
};
