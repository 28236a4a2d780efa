/*
 * Copies the game's price constants into a Shop and appends them to callers' lists in menu order.
 * Hero prices are in place from construction, but SetprTransforms has to run before AddPrTransform
 * or the list holds only zeros.
 */
#include "game/core/data/shop.h"

namespace CoreV1::DataObject {

namespace {
using Price = GlobalData::Price;
}  // namespace

// Assigns the same constants as the member initialisers, so on an untouched Shop it changes
// nothing.
void Shop::SetPrHeroes() {
  pr_Brovak = Price::prHero_brovak;
  pr_Ilvane = Price::prHero_ilvane;
  pr_Kestrin = Price::prHero_kestrin;
  pr_Raskel = Price::prHero_raskel;
  pr_Morcant = Price::prHero_morcant;
  pr_Aldrake = Price::prHero_aldrake;
  pr_Pellow = Price::prHero_pellow;
  pr_Harvik = Price::prHero_harvik;
  pr_Threnn = Price::prHero_threnn;
}

void Shop::SetprTransforms() {
  // The first hero's transformation is free in the shop; the table's
  // figure for it is served to no one.
  prTransform_Jinsai = 0;
  prTransform_Brovak = Price::prTranforms_brovak;
  prTransform_Ilvane = Price::prTranforms_ilvane;
  prTransform_Kestrin = Price::prTranforms_kestrin;
  prTransform_Raskel = Price::prtranforms_raskel;
  prTransform_Morcant = Price::prtranforms_morcant;
  prTransform_Aldrake = Price::prtranforms_aldrake;
  prTransform_Pellow = Price::prTranforms_pellow;
  prTransform_Harvik = Price::prTranforms_harvik;
  prTransform_Threnn = Price::prTranforms_threnn;
}

void Shop::AddPrHeroes(std::vector<std::int32_t>& arr_prHeroes) const {
  // The free hero is left out, so Brovak is element 0 here but element 1 in the transformation
  // list.
  arr_prHeroes.insert(arr_prHeroes.end(), {pr_Brovak, pr_Ilvane, pr_Kestrin, pr_Raskel, pr_Morcant, pr_Aldrake,
                                           pr_Pellow, pr_Harvik, pr_Threnn});
}

void Shop::AddPrTransform(std::vector<std::int32_t>& arr_transforms) const {
  // Entries are added behind what the list already holds: passing the same empty list twice gives
  // twenty entries.
  arr_transforms.insert(
      arr_transforms.end(),
      {prTransform_Jinsai, prTransform_Brovak, prTransform_Ilvane, prTransform_Kestrin, prTransform_Raskel,
       prTransform_Morcant, prTransform_Aldrake, prTransform_Pellow, prTransform_Harvik, prTransform_Threnn});
}

}  // namespace CoreV1::DataObject
