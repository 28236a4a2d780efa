#pragma once
// The one way a stored counter counts up: through the saturating add, so a
// counter at the int maximum stays there instead of turning negative.
#include <cstdint>
#include <string>

#include "engine/store/preference_store.h"
#include "game/core/util/balance.h"

// Stored value + 1 (1 when the key is missing), written back and returned.
inline std::int32_t CountUp(const std::string& key) {
  veld::PreferenceStore& store = veld::prefs();
  const std::int32_t value = SaturatingAdd(store.getInt(key), 1);
  store.setInt(key, value);
  return value;
}
