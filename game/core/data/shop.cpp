#include "game/core/data/shop.h"

namespace CoreV1::DataObject {

void Shop::SetPrHeroes() {
  pr_Brovak = 100000;
  pr_Ilvane = 180000;
  pr_Kestrin = 300000;
  pr_Raskel = 200;
  pr_Morcant = 200;
  pr_Aldrake = 300;
  pr_Pellow = 500;
  pr_Harvik = 1000;
  pr_Threnn = 5000;
}

void Shop::SetprTransforms() {
  prTransform_Jinsai = 0;
  prTransform_Brovak = 400;
  prTransform_Ilvane = 450;
  prTransform_Kestrin = 500;
  prTransform_Raskel = 550;
  prTransform_Morcant = 600;
  prTransform_Aldrake = 650;
  prTransform_Pellow = 700;
  prTransform_Harvik = 750;
  prTransform_Threnn = 800;
}

void Shop::AddPrHeroes(std::vector<std::int32_t>& arr_prHeroes) const {
  arr_prHeroes.insert(arr_prHeroes.end(), {pr_Brovak, pr_Ilvane, pr_Kestrin, pr_Raskel, pr_Morcant, pr_Aldrake,
                                           pr_Pellow, pr_Harvik, pr_Threnn});
}

void Shop::AddPrTransform(std::vector<std::int32_t>& arr_transforms) const {
  arr_transforms.insert(arr_transforms.end(),
                        {prTransform_Jinsai, prTransform_Brovak, prTransform_Ilvane, prTransform_Kestrin,
                         prTransform_Raskel, prTransform_Morcant, prTransform_Aldrake, prTransform_Pellow,
                         prTransform_Harvik, prTransform_Threnn});
}

}  // namespace CoreV1::DataObject
