/*
 * Forwards number parsing and object helpers to Utils, but reads booleans its own way: after
 * trimming and lower-casing, the word "false" is the one text that gives false, so empty text
 * gives true.
 */
#include "game/core/util/util.h"

#include "game/core/util/utils.h"

bool Util::isBool(std::string_view bo) {
  // Only a text that parses as a boolean can say false.
  if (Utils::IsBool(bo)) return true;
  const auto first = bo.find_first_not_of(" \t\n\v\f\r");
  if (first == std::string_view::npos) return true;
  const auto last = bo.find_last_not_of(" \t\n\v\f\r");
  const auto word = bo.substr(first, last - first + 1);
  // This length check also keeps the loop's index inside both strings, since "false" has five
  // letters.
  if (word.size() != 5) return true;
  constexpr std::string_view kFalse = "false";
  for (std::size_t i = 0; i < 5; ++i) {
    char c = word[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kFalse[i]) return true;
  }
  return false;
}

std::int32_t Util::GetInt(std::string_view strInt) { return Utils::GetInt(strInt); }

veld::SceneObject* Util::CreateObjectFromPrefab(std::string_view objInPrefab, float posX, float posY) {
  return Utils::CreateObjectFromPrefab(objInPrefab, posX, posY);
}

void Util::SetParent(veld::SceneObject& objParent, veld::SceneObject& objChild) { Utils::Parent(objParent, objChild); }
