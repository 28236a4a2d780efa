#pragma once
// Hero records from the "character" rows of the game data table merged with
// the per-hero keys. The first read of a hero writes the table's values under
// its keys; from then on the stored value wins. Nothing here saves the store.
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/data/character_services_local.h"

class CharacterServices : public CharacterServicesLocal {
 public:
  // Ids (as written in the table) of the owned heroes, in table order.
  std::vector<std::string> getIDCharacterByUnlock() override;
  // A new record; an id without a row gives the empty record and writes nothing.
  Character getCharacterByID(std::int64_t id) override;
  // Ids of the heroes not owned, in table order.
  std::vector<std::int32_t> getIDCharNotUnlock() override;
  // One level per row, in table order.
  std::vector<std::int32_t> getLevelallCharacter() override;

  // Savers write only for an id that has a row. Before writing they make
  // sure the hero's first-read keys exist, so an early save cannot leave the
  // base health and mana missing.
  void SaveUnlockChar(std::int64_t id, bool unlock);
  void SaveUnlockTranform(std::int64_t id, bool unlocktranform);
  void SaveVariablesChar(std::int64_t id, std::int64_t heath, std::int64_t mana, float armor, float resist, float melee,
                         float spell, std::int32_t level);

  // A record from the arguments alone; reads neither the table nor the store.
  Character setPropertyCharacter(bool unlock, std::int64_t Heath, std::int64_t mana, float armor, float resist,
                                 float melee, float spell, std::int64_t dameSkill1, std::int64_t dameSkill2,
                                 std::int64_t dameSkill3, std::int64_t dameMelee);
};
