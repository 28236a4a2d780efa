#pragma once
// Texts of the menu that the scene gives: the story board's display title of
// each hero (by hero id), and the captions of the placeholder screens.
#include <array>

namespace content::menu {

inline constexpr std::array<const char*, 10> kHeroTitles{
    "The Iron Wanderer",  // 0 Jinsai
    "Mountain Breaker",   // 1 Brovak
    "Frost Dancer",       // 2 Ilvane
    "Storm Caller",       // 3 Kestrin
    "Shadow Blade",       // 4 Raskel
    "Ember Warlock",      // 5 Morcant
    "Dragon Knight",      // 6 Aldrake
    "Wild Trickster",     // 7 Pellow
    "Stone Giant",        // 8 Gorrath
    "Night Hunter",       // 9 Threnn
};

inline constexpr std::array<const char*, 10> kHeroNames{"Jinsai",  "Brovak",  "Ilvane", "Kestrin", "Raskel",
                                                        "Morcant", "Aldrake", "Pellow", "Gorrath", "Threnn"};

}  // namespace content::menu
