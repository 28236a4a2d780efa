/*
 * Switches a roulette cell between its lit and unlit children as the marker's collider enters and
 * leaves, with a click sound on entry.
 */
#include "game/menu/fight_item_select.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"

namespace {
using Cell = Veldrun::Menu::FightCellChild;
constexpr const char* kMarkerTag = "coll_random";
}  // namespace

const veld::LinkTable* FightItemSelect::links() const {
  static const veld::Links<FightItemSelect> table{VELD_LINK(hudMenu, "HUD")};
  return &table;
}

void FightItemSelect::show(std::size_t child, bool on) {
  if (veld::SceneObject* c = object().child(child)) c->setActive(on);
}

// Only kLitC is put out here; the other children keep the state they were set up with until the
// marker comes.
void FightItemSelect::onFirstFrame() { show(Cell::kLitC, false); }

void FightItemSelect::onTriggerEnter(veld::Collider& other) {
  if (!other.compareTag(kMarkerTag)) return;
  show(Cell::kLitA, true);
  show(Cell::kLitC, true);
  if (HUDMenu* menu = hudMenu.get()) menu->PlaySoundClick();
  show(Cell::kLitB, true);
  show(Cell::kUnlitB, false);
  show(Cell::kUnlitA, false);
}

// Reverses each child switched by onTriggerEnter; a child lit there but not put out here would
// stay lit behind the marker.
void FightItemSelect::onTriggerExit(veld::Collider& other) {
  if (!other.compareTag(kMarkerTag)) return;
  show(Cell::kLitA, false);
  show(Cell::kLitB, false);
  show(Cell::kUnlitB, true);
  show(Cell::kUnlitA, true);
  show(Cell::kLitC, false);
}
