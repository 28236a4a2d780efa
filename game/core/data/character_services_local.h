#pragma once
// The hero service as callers see it: they hold a CharacterServices and call
// through these slots.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/data/character.h"

class CharacterServicesLocal {
 public:
  virtual ~CharacterServicesLocal() = default;

  virtual std::vector<std::string> getIDCharacterByUnlock() = 0;
  virtual Character getCharacterByID(std::int64_t id) = 0;
  virtual std::vector<std::int32_t> getIDCharNotUnlock() = 0;
  virtual std::vector<std::int32_t> getLevelallCharacter() = 0;
};
