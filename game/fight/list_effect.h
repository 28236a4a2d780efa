#pragma once
// Holder of the hit-effect templates that both fighters copy when struck.
// Template names for veld::runtime().instantiate; all set in the scene.
#include <string>

#include "engine/core/component.h"

class ListEffect : public veld::Component {
  VELD_TYPE("ListEffect")

 public:
  std::string player_vacham1;                  // the hero's skill hits: impact at its hit anchor, 0.3 s
  std::string player_vacham2, player_vacham3;  // no reader
  std::string enemy_vacham1;                   // the opponent's skill-hit reaction, transformed skin off, 0.4 s
  std::string enemy_vacham2, enemy_vacham3;    // no reader
  std::string eff_vachamMelee;                 // the opponent's melee hits, 1.5 above it, 0.2 s
  std::string eff_HitUltimate;                 // the opponent's skill-hit reaction, transformed skin on, 0.4 s
  std::string miss;                            // no reader
  std::string crit;                            // mark of a critical melee hit
};
