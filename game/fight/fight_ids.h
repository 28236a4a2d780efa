#pragma once
// Who fights, from the store, read once: the fight controller's set-up reads
// the ids by one rule with its fallbacks and hands the result to every fight
// class, so the shown objects, the stats and the records agree.
#include <cstdint>
#include <string>

namespace Veldrun::Fight {

struct StoredId {
  std::int32_t id = 0;
  bool fellBack = false;  // the stored value named nobody; `id` stands in
  std::int32_t stored = 0;
};

// The warning line for an opponent that fell back.
std::string OpponentFallbackLine(const StoredId& opponent);

// One fight's set-up.
struct FightSetup {
  bool tutorial = false;                // the guided first fight: hero 0 against opponent 1
  bool heroTrial = false;               // "isTestedHeroes" is 1: the hero of "idheroGift" fights with fixed damages
  std::string mode;                     // the stored mode text ("storyPlay", "fightPlay", "multiplay" or other)
  std::int32_t hero = 0;                // the hero who fights (its object, record and the opponent's target)
  std::int32_t chosenHero = 0;          // "idHero" as stored: the menu's hero, also while a trial runs
  std::int32_t opponent = 1;            // the opponent id, 1 to 20
  StoredId storedHero, storedOpponent;  // as read, for the fallback warnings (not read in the tutorial)

  bool story() const;
  bool fightMode() const;
  bool multiplayer() const;
};

// The set-up of the stored fight; `tutorial` as the fight controller decided it.
// The hero: "idheroGift" in a hero trial, else "idHero"; outside 0..9, hero 0.
// The opponent of the stored mode: "idEnemy" (1 when absent), "idBossFP" or
// "idBossMultiPlayer"; no opponent for the mode and id gives opponent 1.
// The tutorial plays hero 0 against opponent 1 whatever is stored.
FightSetup ReadFightSetup(bool tutorial);

}  // namespace Veldrun::Fight
