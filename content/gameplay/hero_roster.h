#pragma once
// Who is who in the fight scene: the menu's hero ids (the data table's order)
// against the two fighter orders of the fight, and which hero each opponent
// object is.
#include <array>
#include <string_view>

#include "game/fight/enemy_view.h"
#include "game/fight/player_view.h"

namespace content::gameplay {

struct HeroInfo {
  std::string_view name;                                // object names contain it; the fight tests for it
  Veldrun::View::Game::PlayerView::Character asPlayer;  // the hero skill set when the player fights with it
  EnemyView::Character asEnemy;                         // the opponent skill set when the computer does
};

using PC = Veldrun::View::Game::PlayerView::Character;
using EC = EnemyView::Character;

// Indexed by hero id; the names are the data table's.
inline constexpr std::array<HeroInfo, 10> kHeroes{{
    {"Jinsai", PC::Jinsai, EC::Jinsai},
    {"Brovak", PC::Brovak, EC::Brovak},
    {"Ilvane", PC::Ilvane, EC::Ilvane},
    {"Kestrin", PC::Kestrin, EC::Kestrin},
    {"Raskel", PC::Raskel, EC::Raskel},
    {"Morcant", PC::Morcant, EC::Morcant},
    {"Aldrake", PC::Aldrake, EC::Aldrake},
    {"Pellow", PC::Pellow, EC::Pellow},
    {"Gorrath", PC::Gorrath, EC::Gorrath},
    {"Threnn", PC::Threnn, EC::Threnn},
}};

// Hero id of each child of "ListEnemy": the avatar the set-up shows for it.
inline constexpr std::array<int, 10> kOpponentHero{1, 3, 6, 0, 4, 8, 5, 2, 7, 9};

}  // namespace content::gameplay
