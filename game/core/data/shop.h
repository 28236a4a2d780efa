#pragma once
// The built-in price table of the in-game shop. Hero prices above 5000 are
// paid in gold, the others in gems; transformations are paid in gems. The
// menu applies those rules; the values are chosen for them. The numbers are
// the game's price table (GlobalData::Price); the shop only serves them.
#include <cstdint>
#include <vector>

#include "game/core/tables/texts.h"

namespace CoreV1::DataObject {

class Shop {
 public:
  // Hero prices, menu hero order 1..9 (hero 0 is free)
  std::int32_t pr_Brovak = GlobalData::Price::prHero_brovak;
  std::int32_t pr_Ilvane = GlobalData::Price::prHero_ilvane;
  std::int32_t pr_Kestrin = GlobalData::Price::prHero_kestrin;
  std::int32_t pr_Raskel = GlobalData::Price::prHero_raskel;
  std::int32_t pr_Morcant = GlobalData::Price::prHero_morcant;
  std::int32_t pr_Aldrake = GlobalData::Price::prHero_aldrake;
  std::int32_t pr_Pellow = GlobalData::Price::prHero_pellow;
  std::int32_t pr_Harvik = GlobalData::Price::prHero_harvik;  // Gorrath
  std::int32_t pr_Threnn = GlobalData::Price::prHero_threnn;
  // Transformation prices, hero order 0..9; 0 until SetprTransforms
  std::int32_t prTransform_Jinsai = 0;
  std::int32_t prTransform_Brovak = 0;
  std::int32_t prTransform_Ilvane = 0;
  std::int32_t prTransform_Kestrin = 0;
  std::int32_t prTransform_Raskel = 0;
  std::int32_t prTransform_Morcant = 0;
  std::int32_t prTransform_Aldrake = 0;
  std::int32_t prTransform_Pellow = 0;
  std::int32_t prTransform_Harvik = 0;  // Gorrath
  std::int32_t prTransform_Threnn = 0;

  // Sets the nine hero prices (the constructor's values).
  void SetPrHeroes();
  // Sets the ten transformation prices.
  void SetprTransforms();
  // Appends the hero prices: element k is the price of hero k + 1.
  void AddPrHeroes(std::vector<std::int32_t>& arr_prHeroes) const;
  // Appends the transformation prices: element k is hero k's.
  void AddPrTransform(std::vector<std::int32_t>& arr_transforms) const;
};

}  // namespace CoreV1::DataObject
