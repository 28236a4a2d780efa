#pragma once
// The emblem service as callers see it: they hold an ItemServices and call
// through these slots.
#include <cstdint>
#include <vector>

#include "game/core/data/item_equip.h"

class ItemEquipServicesLocal {
 public:
  virtual ~ItemEquipServicesLocal() = default;

  virtual std::vector<std::int64_t> getIDItemByUnlock() = 0;
  virtual ItemEquip getItemEquipById(std::int64_t id) = 0;
  virtual std::vector<std::int32_t> SetPriceItems() = 0;
};
