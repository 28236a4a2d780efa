#pragma once
// Emblem records from the "equip" rows of the game data table merged with
// the per-emblem keys. Nothing here saves the store.
#include <cstdint>
#include <vector>

#include "game/core/data/item_equip_services_local.h"

class ItemServices : public ItemEquipServicesLocal {
 public:
  // Ids of the owned emblems, in table order; writes nothing.
  std::vector<std::int64_t> getIDItemByUnlock() override;
  // A new record; an id without a row gives the empty record (prices set)
  // and writes nothing.
  ItemEquip getItemEquipById(std::int64_t id) override;
  // The eight purchase prices, emblem 1 first.
  std::vector<std::int32_t> SetPriceItems() override;

  // Savers write only for an id that has a row, after making sure the
  // emblem's first-read keys exist.
  void SaveUnlockItem(std::int64_t id, bool unlock);
  void SaveVariablesIem(std::int64_t id, float value1, float value2, float value3, float level);

  // A record from the arguments alone; reads neither the table nor the store.
  ItemEquip setPropretyItem(bool unlock, std::int64_t value1, std::int64_t value2, std::int64_t value3);
};
