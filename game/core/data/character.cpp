/*
 * Fills a list with a hero's six upgradable stats, letting the preference store win over the
 * record's own fields and writing nothing back.
 */
#include "game/core/data/character.h"

#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "game/core/data/datagame_table.h"
#include "game/core/tables/keys.h"

void Character::AddInforCharacter(std::vector<float>& lst_infor) const {
  using Keys = PlayerConstant::VariablesCharacter;
  auto& store = veld::prefs();
  struct Stat {
    const char* prefix;
    float field;
    bool logged;  // the upgrade screen's log shows health, mana and armor
  };
  // The row order is the result's index order, 0 for health up to 5 for spell, so callers that
  // read by index depend on it.
  const Stat stats[] = {
      {Keys::charHealth, Health, true},  {Keys::charMana, Mana, true},    {Keys::charArmor, Armor, true},
      {Keys::charResist, Resist, false}, {Keys::charMelee, Melee, false}, {Keys::charSpell, Spell, false},
  };
  lst_infor.clear();
  for (const auto& stat : stats) {
    const std::string key = DatagameTable::Key(stat.prefix, id);
    if (store.hasKey(key)) {
      // With 120 stored and 100 in the record, 120 goes out.
      const float stored = store.getFloat(key);
      if (stat.logged) veld::log::info(veld::text::formatFloat(stored));
      lst_infor.push_back(stored);
    } else {
      lst_infor.push_back(stat.field);
    }
  }
}
