/*
 * Turns the stored ids into one FightSetup, with a check that replaces an id outside its range.
 * The mode text decides which key holds the opponent, and the trial flag which key holds the hero.
 * The raw value stays beside the replacement, so the warning line can name both.
 */
#include "game/fight/fight_ids.h"

#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "game/core/tables/keys.h"

namespace Veldrun::Fight {

namespace {

using Game = PlayerConstant::KEYGAME;
using Keys = GlobalData::KEYDATA;

// The hero count is an exclusive bound, so ids run from 0 to 9, while the last opponent, 20, is
// itself valid.
constexpr std::int32_t kHeroCount = 10;
constexpr std::int32_t kFirstOpponent = 1;
constexpr std::int32_t kLastOpponent = 20;

StoredId StoredHeroId() {
  const veld::PreferenceStore& store = veld::prefs();
  StoredId r;
  r.stored = store.getInt(Keys::isTestedHeroes) == 1 ? store.getInt(Keys::idHeroesGift) : store.getInt(Game::idHero);
  r.fellBack = r.stored < 0 || r.stored >= kHeroCount;
  r.id = r.fellBack ? 0 : r.stored;
  return r;
}

StoredId StoredOpponentId() {
  const veld::PreferenceStore& store = veld::prefs();
  const std::string mode = store.getString(Game::modeGame);
  StoredId r;
  // A story without a stored opponent gives 1 and does not count as a fallback. A mode matching
  // none of the three leaves stored at 0, which the range check turns into opponent 1 with
  // fellBack set.
  if (mode == Game::modeStoryPlay)
    r.stored = store.hasKey(Game::idEnemy) ? store.getInt(Game::idEnemy) : kFirstOpponent;
  else if (mode == Game::modeFightPlay)
    r.stored = store.getInt(Game::idBossFightPlay);
  else if (mode == Game::modeMultiPlay)
    r.stored = store.getInt(Game::idBossMultiPlayer);
  r.fellBack = r.stored < kFirstOpponent || r.stored > kLastOpponent;
  r.id = r.fellBack ? kFirstOpponent : r.stored;
  return r;
}

}  // namespace

// Reads the mode from the store again, so it names the mode at the time of the call.
std::string OpponentFallbackLine(const StoredId& opponent) {
  return "no opponent for mode \"" + veld::prefs().getString(Game::modeGame) + "\" and id " +
         veld::text::formatInt(opponent.stored) + "; the fight plays opponent " + veld::text::formatInt(opponent.id);
}

bool FightSetup::story() const { return mode == Game::modeStoryPlay; }
bool FightSetup::fightMode() const { return mode == Game::modeFightPlay; }
bool FightSetup::multiplayer() const { return mode == Game::modeMultiPlay; }

FightSetup ReadFightSetup(bool tutorial) {
  const veld::PreferenceStore& store = veld::prefs();
  FightSetup s;
  s.tutorial = tutorial;
  s.heroTrial = store.getInt(Keys::isTestedHeroes) == 1;
  s.mode = store.getString(Game::modeGame);
  // Kept as stored, without a range check, and read in the tutorial too.
  s.chosenHero = store.getInt(Game::idHero);
  if (!tutorial) {
    s.storedHero = StoredHeroId();
    s.storedOpponent = StoredOpponentId();
    s.hero = s.storedHero.id;
    s.opponent = s.storedOpponent.id;
  }
  return s;
}

}  // namespace Veldrun::Fight
