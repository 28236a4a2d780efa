#pragma once
// The second, smaller utility set. Its boolean parser falls back to true:
// the hero's owned flag is read with it, so a missing or damaged stored flag
// counts as owned.
#include <cstdint>
#include <string_view>

namespace veld {
class SceneObject;
}

class Util {
 public:
  // "true"/"false" in any letter case, blanks around allowed; anything else true.
  static bool isBool(std::string_view bo);
  // Same rules as Utils::GetInt: 0 when the text does not parse.
  static std::int32_t GetInt(std::string_view strInt);
  static veld::SceneObject* CreateObjectFromPrefab(std::string_view objInPrefab, float posX, float posY);
  static void SetParent(veld::SceneObject& objParent, veld::SceneObject& objChild);
};
