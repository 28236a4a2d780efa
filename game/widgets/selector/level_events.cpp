/*
 * Swaps the selected item's sprite while it is selected and fires its animator's trigger when
 * Space is pressed.
 */
#include "game/widgets/selector/level_events.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/widgets/selector/grid_selector.h"

namespace {
// Null when the grid, the selection or the image is missing; both callers then change nothing.
veld::Image* SelectedImage(const Trelling::GridSelector* grid) {
  veld::SceneObject* item = grid ? grid->GetSelectedItem() : nullptr;
  return item ? item->getComponent<veld::Image>() : nullptr;
}
}  // namespace

void LevelEvents::onFirstFrame() { selector = object().getComponent<Trelling::GridSelector>(); }

void LevelEvents::onFrame() {
  if (veld::input().keyPressed(veld::Key::Space)) ItemAction();
}

void LevelEvents::ItemAction() {
  veld::SceneObject* item = selector ? selector->GetSelectedItem() : nullptr;
  if (auto* anim = item ? item->getComponent<veld::Animator>() : nullptr) anim->setTrigger(kClick);
}

void LevelEvents::SelectItem() {
  if (veld::Image* image = SelectedImage(object().getComponent<Trelling::GridSelector>())) {
    // Saved before the swap, as there is room for one sprite only.
    defaultSprite = image->sprite;
    image->sprite = sprite;
  }
}

// Must run while the old item is still selected, since the image is found through the current
// selection.
void LevelEvents::DeselectItem() {
  if (veld::Image* image = SelectedImage(object().getComponent<Trelling::GridSelector>()))
    image->sprite = defaultSprite;
}
