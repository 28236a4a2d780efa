/*
 * Moves a selection through a grid of child objects, one cell at a time, and scales the old and
 * new items as it goes. A pointer or controller step first sets `direction`; NextItem then reads
 * it through EdgesOf, NextFor and Spacing, so it must not change until the step ends. With
 * slideItems the items travel under a fixed tracker over many waits, while otherwise the tracker
 * travels over fixed items within one call. ScaleItems judges arrival in both cases. ScrollTo and
 * ScrollOnHold start NextItem again and again, and looping grids are kept going by rotating
 * `items` by a row or column place.
 */
#include "game/widgets/selector/grid_selector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "game/widgets/selector/selector_math.h"

namespace Trelling {

using veld::SceneObject;
using veld::Vec3;
using Column = std::vector<veld::Handle<SceneObject>>;

namespace {

constexpr const char* kCellStep = "the cell step (spacing plus cell size)";

// A one-frame selection step moves its tracker one unit a pass, so it needs
// about as many passes as the cell step is long; past that it cannot arrive.
int PassesFor(float cellStep) {
  // The cap is applied while the value is still a float, so a huge cell step cannot overflow the
  // cast to int. A step of 104.5 gives 105 + 2 = 107 passes.
  constexpr float kMostPasses = 1 << 20;
  return static_cast<int>(std::min(std::ceil(cellStep) + 2, kMostPasses));
}

// Restores the scene's wrapRows when a run ends, however it ends.
class WrapRowsKept {
 public:
  explicit WrapRowsKept(GridSelector& g) : grid_(&g), saved_(g.wrapRows) {}
  ~WrapRowsKept() {
    // The run's coroutine can outlive the selector, so the handle is tested before the write.
    if (GridSelector* g = grid_.get()) g->wrapRows = saved_;
  }
  // A copy would write the saved value back a second time, perhaps in the middle of a later run.
  WrapRowsKept(const WrapRowsKept&) = delete;
  WrapRowsKept& operator=(const WrapRowsKept&) = delete;

 private:
  veld::Handle<GridSelector> grid_;
  bool saved_;
};

}  // namespace

// ---------------------------------------------------------------- creation

void GridSelector::onCreate() {
  veld::GridLayout* layout = object().getComponent<veld::GridLayout>();
  grid = layout;
  // Without a layout creation still goes on, but Spacing() then gives 0 and ScaleItems ends every
  // step at once.
  if (layout) {
    layout->columns = columns;
    layout->spacing = {spacing, spacing};
    layout->rebuild();  // the changed layout places its cells before anything reads them
  } else {
    veld::log::error("GridSelector on \"" + object().name() + "\" needs a grid layout on its object");
  }
  CreateItems(false);
}

int GridSelector::GetItemCount() { return static_cast<int>(object().childCount()); }

void GridSelector::InitItems() {
  items.clear();
  itemsTransform = &object();
  // The children are gathered before the first Add, so the walk does not depend on what Add does
  // to them.
  std::vector<SceneObject*> children;
  for (std::size_t i = 0; i < object().childCount(); ++i) children.push_back(object().child(i));
  for (SceneObject* child : children) Add(*child);
}

void GridSelector::Add(SceneObject& item) {
  // The item's index is the list size before it is appended, so InitItems has to clear the list
  // and add in child order for the starting item to get maxScale. The factor multiplies the scale
  // the item already has.
  const bool start = static_cast<int>(items.size()) == selectedItemIndex;
  item.setLocalScale(MultiplyVector(item.localScale(), Vec3{1, 1, 1} * (start ? maxScale : minScale)));
  items.emplace_back(&item);
}

// ---------------------------------------------------------------- directions and input

Vec3 GridSelector::GetControllerDirection(bool flipped) const {
  // The axes come from the container, so a rotated grid steps along its own right and up.
  // Normalising makes the result one unit long whatever the container's scale; if that yields
  // zero, the plain local axis stands in.
  const SceneObject* c = itemsTransform ? itemsTransform.get() : &object();
  const auto axis = [&](Vec3 local) {
    const Vec3 v = Normalized(c->worldMatrix().applyLinear(local));
    return v == Vec3{} ? local : v;
  };
  const float sign = flipped ? -1.0f : 1.0f;
  switch (direction) {
    case eDirection::Forward: return axis({1, 0, 0}) * sign;
    case eDirection::Backward: return axis({1, 0, 0}) * -sign;
    case eDirection::Up: return axis({0, 1, 0}) * sign;
    case eDirection::Down: return axis({0, 1, 0}) * -sign;
    case eDirection::None: break;
  }
  return {1, 1, 1};
}

// Any direction other than Forward or Backward, None included, is measured by height. 0 means
// there is no layout, and callers must not divide by it.
float GridSelector::Spacing() const {
  const veld::GridLayout* layout = grid.get();
  if (!layout) return 0;
  const bool across = direction == eDirection::Forward || direction == eDirection::Backward;
  return across ? layout->spacing.x + layout->cellSize.x : layout->spacing.y + layout->cellSize.y;
}

// The stronger axis wins and a tie goes to the vertical one, so an idle stick (0, 0) reads as Up.
// Ask ControllerIsSelecting first to tell the two apart.
GridSelector::eDirection GridSelector::GetControllerDirection() {
  const float h = veld::input().axis("Horizontal");
  const float v = veld::input().axis("Vertical");
  if (std::fabs(h) > std::fabs(v)) return h < 0 ? eDirection::Backward : eDirection::Forward;
  return v < 0 ? eDirection::Down : eDirection::Up;
}

// Only the sign of the dot product counts, so the container's scale does not matter here. A drag
// exactly across the chosen axis counts as Forward or Up.
GridSelector::eDirection GridSelector::GetDragDirection(Vec3 dragVector) {
  const SceneObject& c = itemsTransform ? *itemsTransform : object();
  if (GetDragAxis(dragVector) == eSelectionAxis::Horizontal)
    return Dot(dragVector, c.worldMatrix().applyLinear({1, 0, 0})) < 0 ? eDirection::Backward : eDirection::Forward;
  return Dot(dragVector, c.worldMatrix().applyLinear({0, 1, 0})) < 0 ? eDirection::Down : eDirection::Up;
}

float GridSelector::ControllerAxis() {
  const eDirection d = GetControllerDirection();
  const bool across = d == eDirection::Forward || d == eDirection::Backward;
  return veld::input().axis(across ? "Horizontal" : "Vertical");
}

bool GridSelector::ControllerIsSelecting() {
  return veld::input().axis("Horizontal") != 0 || veld::input().axis("Vertical") != 0;
}

// Holding means full deflection, exactly 1 or -1, on at least one axis. A stick at 0.9 already
// counts as let go, which ends a controller run in ScrollOnHold.
bool GridSelector::ControllerIsNotHolding() {
  return std::fabs(veld::input().axis("Horizontal")) != 1 && std::fabs(veld::input().axis("Vertical")) != 1;
}

// Storing `direction` is what steers the step. The result only says whether it is Forward,
// inverted by flippedControls, and NextItem's own choices do not depend on it.
int GridSelector::PointerStep(Vec3 drag) {
  direction = GetDragDirection(drag);
  return (direction == eDirection::Forward) != flippedControls ? 1 : 0;
}

bool GridSelector::ControllerStep() {
  direction = GetControllerDirection();
  return (direction == eDirection::Forward) != flippedControls;
}

// ---------------------------------------------------------------- the grid's shape

int GridSelector::RowStart(int a) const { return Columns() * (std::max(a, 0) / Columns()); }

// The last row may be short: with 8 items in 3 columns, the row of index 7 starts at 6 and ends at
// 8, not 9.
int GridSelector::RowEnd(int a) const { return std::min(RowStart(a) + Columns(), static_cast<int>(items.size())); }

// An edge counts only when the current direction leads off it, so `beginning` and `end` are never
// both true. With 8 items in 3 columns, index 5 is an end for Down because 5 >= 8 - 3, though a
// row follows it.
GridSelector::Edges GridSelector::EdgesOf(int a) const {
  const int n = static_cast<int>(items.size());
  Edges e;
  e.end =
      (a + 1 == RowEnd(a) && direction == eDirection::Forward) || (a >= n - Columns() && direction == eDirection::Down);
  e.beginning =
      (a == RowStart(a) && direction == eDirection::Backward) || (a < Columns() && direction == eDirection::Up);
  return e;
}

// Used by the one-frame step, to avoid reporting a deselection when the selection stays put. Off
// an edge that takes loopItems; with wrapRows, Backward from index 0 has nowhere to go and gives
// false.
bool GridSelector::DeselectShouldBeInvoked(bool beginning, bool end) const {
  if (!beginning && !end) return true;
  const int a = IndexOf(selectedItem.get());
  const int last = static_cast<int>(items.size()) - 1;
  if (beginning)
    return loopItems && ((direction == eDirection::Backward && !(wrapRows && a == 0)) ||
                         (direction == eDirection::Up && !(wrapColumns && a == 0)));
  return loopItems && ((direction == eDirection::Forward && !(wrapRows && a == last)) ||
                       (direction == eDirection::Down && !(wrapColumns && a == last)));
}

// Take 8 items in 3 columns with loopItems on. Forward from 2 leads to 0, or to 3 with wrapRows;
// Forward from 7 leads to 6, or nowhere with wrapRows. Up from 1 leads to 7, or to 6 with
// wrapColumns. `wrapped` is set only when such a rule, not a plain neighbour, gave the item.
SceneObject* GridSelector::NextFor(int a, bool& wrapped) const {
  wrapped = false;
  const int n = static_cast<int>(items.size());
  const int c = Columns();
  if (a < 0 || a >= n) return nullptr;
  const int s = RowStart(a), e = RowEnd(a), col = a % c;
  // The lowest item of a column (the last row may be short).
  const auto lowest = [&](int column) { return column < n ? column + c * ((n - 1 - column) / c) : -1; };
  int next = -1;
  bool byLoop = false;
  switch (direction) {
    case eDirection::Forward:
      if (a + 1 < e)
        next = a + 1;
      else if (loopItems)
        byLoop = true, next = !wrapRows ? s : (e < n ? e : -1);
      break;
    case eDirection::Backward:
      if (a > s)
        next = a - 1;
      else if (loopItems)
        byLoop = true, next = !wrapRows ? e - 1 : (s > 0 ? s - 1 : -1);
      break;
    case eDirection::Up:
      if (a - c >= 0)
        next = a - c;
      else if (loopItems)
        byLoop = true, next = !wrapColumns ? lowest(col) : (col > 0 ? lowest(col - 1) : -1);
      break;
    case eDirection::Down:
      if (a + c < n)
        next = a + c;
      else if (loopItems)
        byLoop = true, next = !wrapColumns ? col : (col + 1 < c && col + 1 < n ? col + 1 : -1);
      break;
    case eDirection::None: break;
  }
  SceneObject* found = ItemAt(next);
  wrapped = found && byLoop;
  return found;
}

// SetFromColumns undoes this split. Rotating inside a column keeps its length, so the round trip
// keeps the grid's shape, short last row included.
std::vector<Column> GridSelector::ColumnsOfItems() const {
  std::vector<Column> cols(static_cast<std::size_t>(Columns()));
  for (std::size_t i = 0; i < items.size(); ++i) cols[i % cols.size()].push_back(items[i]);
  return cols;
}

void GridSelector::SetFromColumns(const std::vector<Column>& cols) {
  items.clear();
  // Reads across the columns row by row, skipping those that have run out, and stops at the first
  // row that none of them reaches.
  for (std::size_t row = 0;; ++row) {
    bool any = false;
    for (const Column& col : cols)
      if (row < col.size()) items.push_back(col[row]), any = true;
    if (!any) break;
  }
}

// ---------------------------------------------------------------- layout operations

void GridSelector::MoveTracker(bool /*forward*/) { trackerPosition = trackerPosition + GetControllerDirection(false); }

// Carries the leading item of each row (Forward) or column (Down) one cell past its far end, so a
// looping grid always has something ahead. Only positions and the order of `items` change, not the
// order of the children. Other directions do nothing.
void GridSelector::FirstToLast() {
  const Vec3 step = GetControllerDirection(false) * Spacing();
  const auto moveTo = [](const veld::Handle<SceneObject>& h, const veld::Handle<SceneObject>& beside, Vec3 by) {
    if (h && beside) SetItemPosition(*h, ItemPosition(*beside) + by);
  };
  if (direction == eDirection::Forward) {
    for (int s = 0; s < static_cast<int>(items.size()); s += Columns()) {
      const int e = RowEnd(s);
      // The move comes before the rotation, while both indices still name the row's first and last
      // items.
      moveTo(items[static_cast<std::size_t>(s)], items[static_cast<std::size_t>(e - 1)], step);
      std::rotate(items.begin() + s, items.begin() + s + 1, items.begin() + e);
    }
  } else if (direction == eDirection::Down) {
    std::vector<Column> cols = ColumnsOfItems();
    for (Column& col : cols) {
      if (col.empty()) continue;
      moveTo(col.front(), col.back(), step);
      std::rotate(col.begin(), col.begin() + 1, col.end());
    }
    SetFromColumns(cols);
  }
}

void GridSelector::LastToFirst() {
  // The unflipped direction already points left or up here, so adding the step puts the last item
  // just before the first.
  const Vec3 step = GetControllerDirection(false) * Spacing();
  const auto moveTo = [](const veld::Handle<SceneObject>& h, const veld::Handle<SceneObject>& beside, Vec3 by) {
    if (h && beside) SetItemPosition(*h, ItemPosition(*beside) + by);
  };
  if (direction == eDirection::Backward) {
    for (int s = 0; s < static_cast<int>(items.size()); s += Columns()) {
      const int e = RowEnd(s);
      moveTo(items[static_cast<std::size_t>(e - 1)], items[static_cast<std::size_t>(s)], step);
      std::rotate(items.begin() + s, items.begin() + e - 1, items.begin() + e);
    }
  } else if (direction == eDirection::Up) {
    std::vector<Column> cols = ColumnsOfItems();
    for (Column& col : cols) {
      if (col.empty()) continue;
      moveTo(col.back(), col.front(), step);
      std::rotate(col.begin(), col.end() - 1, col.end());
    }
    SetFromColumns(cols);
  }
}

void GridSelector::UpdateVisibility() {
  const int c = Columns();
  // If the selected item is not in the list, the window is centred on index 0.
  const int s = std::max(IndexOf(selectedItem.get()), 0);
  const int sx = s % c, sy = s / c;
  for (std::size_t n = 0; n < items.size(); ++n) {
    SceneObject* item = items[n].get();
    if (!item) continue;
    const int x = static_cast<int>(n) % c, y = static_cast<int>(n) / c;
    // With the selection in column 1 and visibilityX 1, None shows columns 0 to 2, Left shows 0
    // and 1, and Right shows 1 and 2. The rows work the same way with Up and Down.
    const bool column = (x >= sx && x <= sx + visibilityX && visibilityAnchorX != eVisibilityAnchorX::Left) ||
                        (x <= sx && x >= sx - visibilityX && visibilityAnchorX != eVisibilityAnchorX::Right);
    const bool row = (y >= sy && y <= sy + visibilityY && visibilityAnchorY != eVisibilityAnchorY::Up) ||
                     (y <= sy && y >= sy - visibilityY && visibilityAnchorY != eVisibilityAnchorY::Down);
    const bool shown = column && row;
    // An item is hidden through its renderer or its image's alpha and stays active itself; only
    // its children are deactivated. Showing an image sets its alpha to 1, whatever it was before.
    if (veld::Component* renderer = RendererOf(*item))
      renderer->setEnabled(shown);
    else if (auto* image = item->getComponent<veld::Image>())
      image->color.a = shown ? 1.0f : 0.0f;
    else
      veld::log::warning(VisibilityWarning(*item));
    for (std::size_t k = 0; k < item->childCount(); ++k) item->child(k)->setActive(shown);
  }
}

// ---------------------------------------------------------------- steps

veld::Sequence GridSelector::NextItem(bool forward) {
  if (!selectedItem || !itemIsReady || RefuseSteps(Spacing(), slideItems ? selectorSpeed : 1, kCellStep)) co_return;
  // Lives in the coroutine's frame, so it lasts across the waits and is released on every way out.
  const StepGuard guard(*this);
  trackerPosition = ItemPosition(*selectedItem);
  // Taken before any rotation, since FirstToLast and LastToFirst change the selected item's index
  // and the code after the slide must know where the step began.
  const Edges edges = EdgesOf(IndexOf(selectedItem.get()));

  if (!slideItems) {
    if (DeselectShouldBeInvoked(edges.beginning, edges.end)) onDeselect.Invoke();
    RecordStepStart();
    const int most = PassesFor(Spacing());
    // The first call tests whether there is a step to make at all; with no next item it returns
    // false and the tracker never moves.
    if (ScaleItems(forward, false)) {
      for (int passes = 1;; ++passes) {
        if (passes > most) {
          WarnStepGaveUp("the tracker cannot cover the cell");
          break;
        }
        MoveTracker(forward);
        if (!ScaleItems(forward, false)) break;
      }
    }
    co_return;
  }

  if ((edges.beginning || edges.end) && !loopItems) co_return;
  // At an edge the rotation comes first, so that the item to slide in already lies next to the
  // selected one.
  if (loopItems) {
    if (edges.beginning) LastToFirst();
    if (edges.end) FirstToLast();
  }
  onDeselect.Invoke();
  RecordStepStart();
  while (SlideItems(forward, true)) co_await veld::wait(0.01f);
  // A step that began away from an edge rotates afterwards instead. Either way the selection keeps
  // its place in the row or column: from a in [a, b, c], Forward selects b and leaves [b, c, a].
  if (loopItems) {
    const bool onward = direction == eDirection::Forward || direction == eDirection::Down;
    const bool back = direction == eDirection::Backward || direction == eDirection::Up;
    if (onward && !edges.end) FirstToLast();
    if (back && !edges.beginning) LastToFirst();
  }
  UpdateVisibility();
}

bool GridSelector::SlideItems(bool forward, bool slideToNext) {
  // Items move against the direction, which brings the next one to where the selected one stood.
  // The clamp keeps one pass from covering more than a cell.
  const Vec3 move = GetControllerDirection(true) * Clamp(selectorSpeed, 0, Spacing());
  for (const auto& h : items)
    if (SceneObject* item = h.get()) SetItemPosition(*item, ItemPosition(*item) + move);
  // True asks for another pass. With slideToNext false the result is true even after arrival.
  return ScaleItems(forward, true) || !slideToNext;
}

bool GridSelector::ScaleItems(bool /*forward*/, bool slide) {
  SceneObject* selected = selectedItem.get();
  const float cell = Spacing();
  // Written as a negated comparison so that NaN is refused along with 0; `cell` is a divisor
  // below.
  if (!selected || !(cell > 0)) return false;
  bool wrapped = false;
  SceneObject* next = NextFor(IndexOf(selected), wrapped);
  if (!next) return false;

  float nextFactor = maxScale, selectedFactor = minScale;
  // A plain neighbour is blended by its distance from the tracker: with minScale 1, maxScale 1.5,
  // cell 100 and distance 20, it gets 1.4 and the selected item 1.1. A wrapped target may lie
  // across the grid, where distance shows no progress, so it takes the final factors at once.
  if (!wrapped) {
    const float c = Clamp(RoundTo(veld::distance(trackerPosition, ItemPosition(*next)), 5), 0, cell);
    nextFactor = RoundTo(minScale + (maxScale - minScale) * (cell - c) / cell, 2);
    selectedFactor = RoundTo(minScale + (maxScale - minScale) * c / cell, 2);
  }
  const Vec3 unit = UnitScale();
  next->setLocalScale(unit * nextFactor);
  selected->setLocalScale(unit * selectedFactor);

  const Vec3 target = initialItemPosition + GetControllerDirection(true) * cell;
  const Vec3 selectedAt = ItemPosition(*selected);
  const float moved = veld::distance(initialItemPosition, slide ? selectedAt : trackerPosition);
  const float gap = slide ? veld::distance(target, selectedAt) : veld::distance(trackerPosition, ItemPosition(*next));
  // Covering a full cell counts as arriving too, because a wrapped target can be far from the
  // tracker and the gap would never close.
  if (moved >= cell || gap <= 0.01f) {
    Arrive(*next, unit);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- runs

veld::Sequence GridSelector::ScrollTo(int index) {
  if (slideItems) co_return;
  const WrapRowsKept kept(*this);
  // Lets a run pass from one row to the next. NextFor consults it only when loopItems is on, so
  // without that a run stays within its row.
  wrapRows = true;
  if (index < 0 || index >= static_cast<int>(items.size())) co_return;
  const bool forward = selectedItemIndex < index;
  direction = forward ? eDirection::Forward : eDirection::Backward;
  const veld::Handle<SceneObject> target = items[static_cast<std::size_t>(index)];
  RunWatch watch;
  for (;;) {
    // The target is compared by handle rather than by index. `direction` is cleared only once
    // itemIsReady is true, because a step still under way would read it.
    if (selectedItem == target) {
      while (!itemIsReady) co_await veld::nextFrame();
      direction = eDirection::None;
      co_return;
    }
    if (itemIsReady) {
      // Asked before each step, so a run that cannot get there ends with a warning instead of
      // polling for ever.
      if (watch.CannotReach(*this, target)) {
        WarnRunEnds(index);
        co_return;
      }
      watch.Stepping(*this);
      startSequence(NextItem(forward), "NextItem");
    }
    co_await veld::wait(0.1f);
  }
}

veld::Sequence GridSelector::ScrollOnHold(bool forward) {
  // A press has to last a second before it repeats; after that a step is tried every 0.1 seconds
  // and skipped while the last one is unfinished.
  co_await veld::wait(1.0f);
  const Edges edges = EdgesOf(IndexOf(selectedItem.get()));
  // Fixed for the whole run, so a run begun by mouse or touch ends when the pointer is released.
  const bool pointer = mouse || touch;
  for (;;) {
    if (((edges.beginning || edges.end) && !loopItems) || (pointer && !veld::input().pointerHeld()) ||
        (controller && ControllerIsNotHolding()))
      co_return;
    if (itemIsReady) startSequence(NextItem(forward), "NextItem");
    co_await veld::wait(0.1f);
  }
}

}  // namespace Trelling
