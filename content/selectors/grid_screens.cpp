// The three grid tabs, each a grid selector over a UI grid layout with one
// of the sample event scripts: levels that show a star while selected and
// flash when clicked, inventory slots that turn green and name what they
// hold, and skill cells under a frame that follows with a click.
#include <array>
#include <string>

#include "content/selectors/demo_parts.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/widgets/selector/grid_selector.h"
#include "game/widgets/selector/inventory_events.h"
#include "game/widgets/selector/level_events.h"
#include "game/widgets/selector/skill_grid_events.h"

namespace content::selectors {

namespace {

using veld::Vec2;

// One shape feeds both the grid's box and the layout and selector settings in gridOn, so the cells
// fill the box exactly. columns must not be zero, because size() divides by it.
struct GridShape {
  int columns, cells;
  Vec2 cell;
  float gap;
  Vec2 centre;  // pixels
  Vec2 size() const {
    // Integer division rounded up, so a part-filled last row still counts: 10 cells in 5 columns
    // give 14 / 5 = 2 rows.
    const int rows = (cells + columns - 1) / columns;
    // Gaps lie only between cells, hence one fewer than the columns or rows. The level grid is 4 *
    // 130 + 3 * 28 = 604 wide and 2 * 130 + 28 = 288 high.
    return {cell.x * static_cast<float>(columns) + gap * static_cast<float>(columns - 1),
            cell.y * static_cast<float>(rows) + gap * static_cast<float>(rows - 1)};
  }
};

// A grid object with its layout and selector; cells are added by the caller.
Trelling::GridSelector& gridOn(Node grid, const GridShape& shape) {
  // The cell size goes to the layout, while the column count and the gap go to the selector.
  // Change them through the shape, or the box made from the same shape no longer fits.
  grid.component<veld::GridLayout>().cellSize = shape.cell;
  auto& g = grid.component<Trelling::GridSelector>();
  g.columns = shape.columns;
  g.spacing = shape.gap;
  g.maxScale = 1.12f;
  g.minScale = 0.9f;
  return g;
}

// Sets no position or size on the rectangle, since placing the cell is left to the grid's layout.
// The picture does not catch the pointer.
Node cellIn(Node grid, std::string name, std::string sprite, veld::Color color = {1, 1, 1, 1}) {
  Node cell = grid.child(std::move(name));
  cell.component<veld::UIRect>();
  auto& image = cell.component<veld::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.raycastTarget = false;
  return cell;
}

// Returns the screen's node, not the title's.
Node title(Node ui, const std::string& text) {
  uiText(ui, "Title", {640, 170}, {1000, 44}, text, 26);
  return ui;
}

}  // namespace

// The cells get their animators first, then the grid gets its selector, and last come the two
// listeners: one for the star, one for the caption.
DemoScreen buildLevelsScreen(DemoContext& c) {
  const GridShape shape{4, 8, {130, 130}, 28, {640, 400}};
  Node ui = c.screens.child("LevelsScreen").active(false);
  title(ui, "GRID SELECTOR + LevelEvents  -  moving the selection");
  Node grid = uiBox(ui, "LevelGrid", shape.centre, shape.size());
  for (int i = 0; i < shape.cells; ++i) {
    Node cell = cellIn(grid, "Level " + std::to_string(i + 1), "Sprites/Icons/emblem" + std::to_string(i + 1));
    // The pulse has to exist before the animator, as it is registered below as the hook of the
    // clicked state.
    auto& pulse = cell.component<LevelPulse>();
    auto& anim = cell.component<veld::Animator>();
    anim.addState({"Idle"});
    anim.addState({LevelPulse::kClicked, "", false, 0.5f});
    // The trigger's name comes from LevelEvents itself, so the script that fires it and the
    // animator that waits for it cannot drift apart.
    anim.addTransition({"Idle", LevelPulse::kClicked, {veld::AnimatorCondition::trigger(LevelEvents::kClick)}});
    // The way back carries no condition, so a cell leaves the clicked state without a second
    // trigger and can be clicked again.
    anim.addTransition({LevelPulse::kClicked, "Idle", {}, 1});
    anim.addStateHook(LevelPulse::kClicked, pulse);
    // Measured from the cell's top left corner: 65 is the middle of the 130 wide cell, and 150
    // lies 20 below its bottom edge, in the gap between the rows.
    uiText(cell, "Number", {65, 150}, {130, 30}, "Level " + std::to_string(i + 1), 20);
  }
  auto& selector = gridOn(grid, shape);
  selector.loopItems = true;
  selector.wrapRows = true;
  auto& events = grid.component<LevelEvents>();
  events.sprite = "Sprites/Icons/star";
  selector.onSelect.Bind(events, VELD_NAMED_FOR(events, SelectItem));
  selector.onDeselect.Bind(events, VELD_NAMED_FOR(events, DeselectItem));

  auto& caption = grid.component<SelectionCaption>();
  caption.selector = &selector;
  caption.prefix = "Selected: ";
  caption.text = &uiText(ui, "Selected", {640, 640}, {900, 50}, "", 32, {1, 0.9f, 0.5f, 1});
  // A second listener on the same event. It has no partner on onDeselect, since the next selection
  // overwrites the text: "Selected: Level 1" becomes "Selected: Level 2".
  selector.onSelect.Bind(caption, VELD_NAMED_FOR(caption, ShowSelected));
  // One object is enough here: the title, the grid and the caption are all children of ui and are
  // shown and hidden with it.
  return {"Levels",
          "Arrow keys or drag: rows wrap into each other. The selected level shows a star; Space clicks it.",
          {&ui.object()}};
}

DemoScreen buildInventoryScreen(DemoContext& c) {
  const GridShape shape{5, 10, {120, 120}, 20, {640, 390}};
  Node ui = c.screens.child("InventoryScreen").active(false);
  title(ui, "GRID SELECTOR + InventoryEvents  -  columns wrap");
  Node grid = uiBox(ui, "Inventory", shape.centre, shape.size());
  // held and icon are parallel tables: entry i of both describes slot i + 1. The loop tests only
  // held, so each name needs a picture at the same index; slot 4, for example, is "Shield" with
  // emblem2.
  const std::array<const char*, 10> held{"Gold",  nullptr, "Gem",    "Shield", nullptr,
                                         nullptr, "Star",  "Emblem", nullptr,  "Gem"};
  const std::array<const char*, 10> icon{"Sprites/Icons/gold",
                                         nullptr,
                                         "Sprites/Icons/gem",
                                         "Sprites/Icons/emblem2",
                                         nullptr,
                                         nullptr,
                                         "Sprites/Icons/star",
                                         "Sprites/Icons/emblem5",
                                         nullptr,
                                         "Sprites/Icons/gem"};
  for (std::size_t i = 0; i < held.size(); ++i) {
    Node slot = cellIn(grid, "Slot " + std::to_string(i + 1), "Sprites/UI/panel");
    // An empty slot gets no child but keeps its panel and its place, so the grid still has the ten
    // cells its shape was sized for.
    if (!held[i]) continue;
    Node thing = slot.child(held[i]);
    // 80 pixels inside a 120 pixel slot leave a rim of 20 on each side, where the slot's own
    // panel, and so its green, stays visible.
    centred(thing, {80, 80});
    auto& image = thing.component<veld::Image>();
    image.sprite = icon[i];
    image.raycastTarget = false;
  }
  auto& selector = gridOn(grid, shape);
  selector.loopItems = true;
  selector.wrapColumns = true;
  auto& events = grid.component<InventoryEvents>();  // its links are its own table's
  auto& label = uiBox(ui, "textBox", {640, 640}, {900, 50}).component<veld::Text>();
  label.setText("Press Space to see what the slot holds.");
  label.fontSize = 32;
  label.color = {0.6f, 1, 0.6f, 1};
  selector.onSelect.Bind(events, VELD_NAMED_FOR(events, SelectItem));
  // Selecting and deselecting are bound as a pair: without this one a slot would not be told that
  // the selection has left it.
  selector.onDeselect.Bind(events, VELD_NAMED_FOR(events, DeselectItem));
  return {"Inventory", "Arrow keys or drag: the selected slot turns green; Space names what it holds.", {&ui.object()}};
}

DemoScreen buildSkillsScreen(DemoContext& c) {
  const GridShape shape{3, 9, {110, 110}, 24, {640, 430}};
  Node ui = c.screens.child("SkillsScreen").active(false);
  title(ui, "GRID SELECTOR + SkillGridEvents  -  a frame follows the selection");
  // The frame lies in a layer of the grid's own rectangle, under the cells.
  Node layer = uiBox(ui, "FrameLayer", shape.centre, shape.size());
  Node target = layer.child("target");
  auto& frameRect = target.component<veld::UIRect>();
  // Both anchors sit at the layer's top left corner, so the frame keeps its own size. At 150
  // pixels around a 110 pixel cell it shows 20 on each side.
  frameRect.anchorMin = frameRect.anchorMax = {0, 1};
  frameRect.sizeDelta = {150, 150};
  target.component<veld::Image>().sprite = "Sprites/UI/panel";
  target.component<veld::Image>().color = {1, 0.8f, 0.25f, 1};
  target.component<veld::Image>().raycastTarget = false;

  // Has the same centre and size as the frame's layer, so a position in one rectangle is the same
  // place in the other. Change both together.
  Node grid = uiBox(ui, "SkillGrid", shape.centre, shape.size());
  // Cells without a picture name no skill.
  struct Cell {
    const char* name;
    int emblem;  // 0: none
  };
  // The length must match the nine cells of the shape. Pictureless cells are listed too, because
  // the order here is the order in the grid.
  const std::array<Cell, 9> cells{{{"Ember Ring", 1},
                                   {"Tide Shield", 2},
                                   {"Empty A", 0},
                                   {"Stone Fist", 3},
                                   {"Gale Step", 4},
                                   {"Night Veil", 5},
                                   {"Sun Lance", 6},
                                   {"Empty B", 0},
                                   {"Storm Call", 7}}};
  // Emblem 0 selects the dark tint, which keeps a pictureless cell apart from the others; the rest
  // are drawn in white, so their pictures keep their own colours.
  for (const Cell& cell : cells)
    cellIn(grid, cell.name, cell.emblem ? "Sprites/Icons/emblem" + std::to_string(cell.emblem) : "",
           cell.emblem ? veld::Color{1, 1, 1, 1} : veld::Color{0.25f, 0.25f, 0.32f, 1});
  // Looping and wrapping are not set here, unlike on the other two grids, so this selector keeps
  // its defaults.
  auto& selector = gridOn(grid, shape);
  auto& sound = grid.component<veld::SoundSource>();
  sound.setClip("click");
  auto& events = grid.component<SkillGridEvents>();  // its links are its own table's
  auto& label = uiBox(ui, "textBox", {640, 640}, {900, 50}).component<veld::Text>();
  label.setText("Press Space to name the skill.");
  label.fontSize = 32;
  label.color = {1, 0.85f, 0.4f, 1};
  // Only the selection is bound: one frame serves the whole grid and moves on, so no cell has a
  // mark of its own to take back.
  selector.onSelect.Bind(events, VELD_NAMED_FOR(events, SelectItem));
  return {"Skills",
          "Arrow keys or drag: the frame follows with a click; Space names the skill (or No Item).",
          {&ui.object()}};
}

}  // namespace content::selectors
