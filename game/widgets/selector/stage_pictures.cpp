/*
 * Finds the opponent picture for a stage and reads a stage number out of an object name.
 */
#include "game/widgets/selector/stage_pictures.h"

#include "game/core/util/utils.h"
#include "game/menu/hud_menu.h"

namespace Trelling {

const std::string* StagePicture(const HUDMenu& menu, int stage) {
  // Stage 3 reads table entry 2, hero 9, so the menu needs at least ten pictures.
  if (stage < 1 || stage > static_cast<int>(kStagePicture.size())) return nullptr;
  const auto hero = static_cast<std::size_t>(kStagePicture[static_cast<std::size_t>(stage - 1)]);
  return hero < menu.lstSpriHeros.size() ? &menu.lstSpriHeros[hero] : nullptr;
}

int StageOfName(std::string_view name) { return name.size() < 4 ? 0 : Utils::GetInt(name.substr(2, 2)); }

}  // namespace Trelling
