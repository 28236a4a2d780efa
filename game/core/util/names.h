#pragma once
// Made-up opponent names for the multiplayer search: a given name and a
// surname drawn from two built-in lists.
#include <string>
#include <string_view>

struct UtilsNames {
  // 1000 common English given names, separated by single blanks.
  static const std::string_view GivenNames;
  // 991 common English surnames, separated by single blanks.
  static const std::string_view Surnames;

  // "Given Surname" from the built-in lists.
  static std::string RandomName();
  // The same draw over any two blank-separated lists. The last entry of
  // each list is never drawn: the draw's upper bound is count - 1, exclusive.
  static std::string RandomName(std::string_view givenNames, std::string_view surnames);
};
