#pragma once
// Story opponent records from the "levelEnemy" rows of the game data table
// merged with the per-opponent flags. Nothing here saves the store.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/data/enemy.h"

class EnemyServices {
 public:
  // A new record; an id without a row (21 after the last win) gives the
  // empty record and writes nothing.
  Enemy GetEnemyByID(std::int64_t id);
  // Ids (as written in the table) of the open opponents, in table order.
  // Unlike the hero and emblem lists it writes a row's missing flag.
  std::vector<std::string> getIDEnemyByUnlock();

  // Savers write only for an id that has a row, after making sure the
  // opponent's first-read keys exist.
  void SaveUnlockEnemy(std::int64_t id, bool unlock);
  void SaveIsFighted(std::int64_t id, bool isFighted);

  // A record from the arguments alone; reads neither the table nor the store.
  Enemy setPropertyCharacter(bool unlock, std::string rate, std::string aigent, std::string move, std::string attack);
};
