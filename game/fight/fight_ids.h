#pragma once
// Who fights, from the store: the fight controller and the opponent read
// the same ids, so the shown objects, the stats and the records agree.
#include <cstdint>
#include <string>

namespace Veldrun::Fight {

struct StoredId {
  std::int32_t id = 0;
  bool fellBack = false;  // the stored value named nobody; `id` stands in
  std::int32_t stored = 0;
};

// The hero: "idheroGift" in a hero trial, else "idHero"; outside 0..9, hero 0.
StoredId StoredHeroId();
// The opponent of the stored mode: "idEnemy" (1 when absent), "idBossFP" or
// "idBossMultiPlayer"; no opponent for the mode and id gives opponent 1.
StoredId StoredOpponentId();
// The warning line for an opponent that fell back.
std::string OpponentFallbackLine(const StoredId& opponent);

}  // namespace Veldrun::Fight
