#pragma once
// Serves the shop's built-in prices. Every call builds a fresh Shop and a
// fresh list that the caller owns; nothing is stored.
#include <cstdint>
#include <span>
#include <vector>

#include "game/core/data/shop_services_local.h"

class ShopServices : public CoreV1::ServicesLocal::ShopServicesLocal {
 public:
  // Writes the hero prices (heroes 1..9) as plain decimal texts into labels
  // 0..8. Labels beyond the ninth are left alone; a shorter row, or a label
  // that is gone, is skipped instead of failing.
  void SetPriceHeroes(std::span<const veld::Handle<veld::Text>> lst_txtHeroes) override;
  // Ten transformation prices in gems: element k is hero k's.
  std::vector<std::int32_t> SetPrTransforms() override;
  // Nine hero prices: element k is hero k + 1's.
  std::vector<std::int32_t> SetprHeroes() override;
};
