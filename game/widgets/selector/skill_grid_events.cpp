/*
 * Moves a frame onto the grid's selected cell with a sound, and writes that cell's name into a
 * text box when Space is pressed. Both paths ask the GridSelector on this object for its selected
 * item and pass over a missing frame, item or text.
 */
#include "game/widgets/selector/skill_grid_events.h"

#include "engine/core/links.h"

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/widgets/selector/grid_selector.h"

void SkillGridEvents::onFirstFrame() {
  selector = object().getComponent<Trelling::GridSelector>();
  // The layout must run before SelectItem, which copies the cell's position once and would
  // otherwise take the one from before the layout.
  if (auto* layout = object().getComponent<veld::GridLayout>()) layout->rebuild();
  SelectItem();
}

void SkillGridEvents::onFrame() {
  if (veld::input().keyPressed(veld::Key::Space)) ItemAction();
}

void SkillGridEvents::ItemAction() {
  veld::SceneObject* item = selector ? selector->GetSelectedItem() : nullptr;
  veld::SceneObject* box = textBox.get();
  auto* text = box ? box->getComponent<veld::Text>() : nullptr;
  if (!item || !text) return;
  const auto* image = item->getComponent<veld::Image>();
  // A cell whose image has an empty sprite counts as having no item, even though it can be
  // selected.
  const bool pictured = image && !image->sprite.empty();
  text->setText((pictured ? item->name() : std::string("No Item")) + " selected.");
}

void SkillGridEvents::SelectItem() {
  // Not read from `selector`, which is still empty if onSelect is raised before this component's
  // first frame.
  const auto* grid = object().getComponent<Trelling::GridSelector>();
  veld::SceneObject* item = grid ? grid->GetSelectedItem() : nullptr;
  if (veld::SceneObject* frame = target.get(); frame && item)
    Trelling::Selector::SetItemPosition(*frame, Trelling::Selector::ItemPosition(*item));
  if (auto* sound = object().getComponent<veld::SoundSource>()) sound->play();
}

const veld::LinkTable* SkillGridEvents::links() const {
  static const veld::Links<SkillGridEvents> table{
      VELD_LINK(target, "SkillsScreen/FrameLayer/target"),
      VELD_LINK(textBox, "SkillsScreen/textBox"),
  };
  return &table;
}
