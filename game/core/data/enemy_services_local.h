#pragma once
// Declared for symmetry with the other services; EnemyServices does not
// derive from it and callers use EnemyServices directly.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/data/enemy.h"

class EnemyServicesLocal {
 public:
  virtual ~EnemyServicesLocal() = default;

  virtual Enemy GetEnemyByID(std::int64_t id) = 0;
  virtual std::vector<std::string> getIDEnemyByUnlock() = 0;
};
