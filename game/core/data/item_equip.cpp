/*
 * Appends an emblem's eight prices to a list, keeping earlier entries.
 */
#include "game/core/data/item_equip.h"

void ItemEquip::AddPrItem(std::vector<std::int32_t>& lst_pritems) const {
  lst_pritems.insert(lst_pritems.end(), {prItem0, prItem1, prItem2, prItem3, prItem4, prItem5, prItem6, prItem7});
}
