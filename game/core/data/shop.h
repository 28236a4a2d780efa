#pragma once
// The built-in price table of the in-game shop. Hero prices above 5000 are
// paid in gold, the others in gems; transformations are paid in gems. The
// menu applies those rules; the values are chosen for them.
#include <cstdint>
#include <vector>

namespace CoreV1::DataObject {

class Shop {
 public:
  // Hero prices, menu hero order 1..9 (hero 0 is free)
  std::int32_t pr_Brovak = 100000;
  std::int32_t pr_Ilvane = 180000;
  std::int32_t pr_Kestrin = 300000;
  std::int32_t pr_Raskel = 200;
  std::int32_t pr_Morcant = 200;
  std::int32_t pr_Aldrake = 300;
  std::int32_t pr_Pellow = 500;
  std::int32_t pr_Harvik = 1000;  // Gorrath
  std::int32_t pr_Threnn = 5000;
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
