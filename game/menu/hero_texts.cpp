/*
 * Looks up a hero's name and quote in two arrays indexed by hero id.
 */
#include "game/menu/hero_texts.h"

#include <array>

#include "game/core/tables/texts.h"

namespace HeroTexts {

namespace {

using N = InforCharacter::NameHeros;
using Q = InforCharacter::InforHeros;

// Entry k belongs to hero k in both arrays, so a new hero takes the same place in each.
constexpr std::array<const char*, 10> kNames{N::Jinsai,  N::Brovak,  N::Ilvane, N::Kestrin, N::Raskel,
                                             N::Morcant, N::Aldrake, N::Pellow, N::Gorrath, N::Threnn};
constexpr std::array<const char*, 10> kQuotes{Q::Jinsai,  Q::Brovak,  Q::Ilvane, Q::Kestrin, Q::Raskel,
                                              Q::Morcant, Q::Aldrake, Q::Pellow, Q::Gorrath, Q::Threnn};

}  // namespace

const char* DisplayName(int heroId) {
  // The range is tested before the cast, as -1 would become a huge index.
  return heroId >= 0 && heroId < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(heroId)] : nullptr;
}

const char* Quote(int heroId) {
  return heroId >= 0 && heroId < static_cast<int>(kQuotes.size()) ? kQuotes[static_cast<std::size_t>(heroId)] : nullptr;
}

}  // namespace HeroTexts
