#pragma once
// What the two story stage pickers show for a stage: the hero who fights as
// that stage's opponent, as a picture of the menu, and the stage read from
// a stage object's name.
#include <array>
#include <string>
#include <string_view>

class HUDMenu;

namespace Trelling {

// Stage 1..20 → index into HUDMenu::lstSpriHeros (the hero id).
inline constexpr std::array<int, 20> kStagePicture{3, 1, 9, 0, 5, 7, 2, 4, 8, 6, 0, 5, 1, 3, 4, 7, 6, 9, 8, 2};

// The menu's picture for the stage, or null for a stage outside 1..20 or a
// picture list too short to hold it.
const std::string* StagePicture(const HUDMenu& menu, int stage);

// The stage number carried by the third and fourth characters of a stage
// object's name; 0 when the name is shorter or they are not a number.
int StageOfName(std::string_view name);

}  // namespace Trelling
