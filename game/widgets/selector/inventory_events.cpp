/*
 * Colours the selected slot's image on select and deselect, and writes the name of the slot's
 * first child to a text box when Space is pressed.
 */
#include "game/widgets/selector/inventory_events.h"

#include "engine/core/links.h"

#include <string>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/widgets/selector/grid_selector.h"

namespace {
// Does nothing without a grid, a selected item or an image on it. The whole colour is replaced,
// alpha included.
void Tint(const Trelling::GridSelector* grid, veld::Color c) {
  veld::SceneObject* item = grid ? grid->GetSelectedItem() : nullptr;
  if (auto* image = item ? item->getComponent<veld::Image>() : nullptr) image->color = c;
}
}  // namespace

void InventoryEvents::onFirstFrame() { selector = object().getComponent<Trelling::GridSelector>(); }

void InventoryEvents::onFrame() {
  if (veld::input().keyPressed(veld::Key::Space)) ItemAction();
}

void InventoryEvents::ItemAction() {
  veld::SceneObject* item = selector ? selector->GetSelectedItem() : nullptr;
  veld::SceneObject* box = textBox.get();
  auto* text = box ? box->getComponent<veld::Text>() : nullptr;
  if (!item || !text) return;
  const veld::SceneObject* held = item->child(0);
  text->setText((held ? held->name() : std::string("No Item")) + " selected.");
}

// Looks the grid up afresh, because `selector` is empty until the first frame and a selection
// event may come earlier.
void InventoryEvents::SelectItem() { Tint(object().getComponent<Trelling::GridSelector>(), {0, 1, 0, 1}); }

void InventoryEvents::DeselectItem() { Tint(object().getComponent<Trelling::GridSelector>(), {1, 1, 1, 1}); }

const veld::LinkTable* InventoryEvents::links() const {
  // Built on the first call and shared by all instances.
  static const veld::Links<InventoryEvents> table{VELD_LINK(textBox, "InventoryScreen/textBox")};
  return &table;
}
