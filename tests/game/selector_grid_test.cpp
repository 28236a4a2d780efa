// The grid selector on the UI grid layout: four directions from keys and
// drags, the row and column wrap rules, sliding with turning rows and
// columns, visibility, and its own runs and holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/widgets/selector/grid_selector.h"
#include "tests/common/named_cases.h"
#include "tests/game/selector_support.h"

namespace {

using Trelling::GridSelector;
using Trelling::Selector;
using veld::Key;
using veld::Vec2;
using veld::Vec3;
using veld::test::PrintTo;
using Dir = GridSelector::eDirection;

// Builds a fresh grid on a canvas of its own at each call and records the events it raises in the
// stage's shared list. Tests that run a table of cases destroy the canvas, the grid's parent,
// after each case; the returned reference must not be used after that.
struct GridStage : selector_test::SelectorStage {
  // Cells of 100 x 100 with a gap of 10 (a cell step of 110), `columns` 3.
  GridSelector& grid(int count, int start, const std::function<void(GridSelector&)>& more = {}) {
    veld::SceneObject& canvas = rt.createObject("Canvas");
    canvas.addComponent<veld::Canvas>();
    veld::SceneObject& obj = canvas.createChild("Grid");
    obj.setActive(false);
    auto& rect = obj.addComponent<veld::UIRect>();
    rect.sizeDelta = {330, 330};
    obj.addComponent<veld::GridLayout>().cellSize = {100, 100};
    for (int i = 0; i < count; ++i) {
      veld::SceneObject& cell = obj.createChild("Item" + std::to_string(i));
      cell.addComponent<veld::UIRect>();
      cell.addComponent<veld::Image>();
      cell.createChild("Icon");
    }
    auto& g = obj.addComponent<GridSelector>();
    g.columns = 3;
    g.spacing = 10;
    g.selectedItemIndex = start;
    // Runs after the defaults, so a test can override them, as the cell step test does with the
    // spacing, and before activation, so the selector starts with the final values.
    if (more) more(g);
    listen(g);
    obj.setActive(true);
    frame();  // first frame
    // Starting up selects an item and raises events too. Dropping them here lets a test see just
    // those of its own steps.
    takeEvents();
    return g;
  }
  // Reads the selector's list, which sliding with looping reorders. The object's children keep
  // their places, so at() and childIndexOf still number the items as built.
  static std::vector<std::string> order(const Selector& s) {
    std::vector<std::string> out;
    for (const auto& h : s.items) out.push_back(nameOf(h.get()));
    return out;
  }
  static Vec3 at(const GridSelector& g, int child) {
    return Selector::ItemPosition(*g.object().child(static_cast<std::size_t>(child)));
  }
  bool deselected() const {
    for (const std::string& e : events)
      if (e.rfind("deselect:", 0) == 0) return true;
    return false;
  }
};

// The default branch answers Down for any other value, Dir::None included, so this is meant for
// the four real directions.
Key keyFor(Dir d) {
  switch (d) {
    case Dir::Forward: return Key::Right;
    case Dir::Backward: return Key::Left;
    case Dir::Up: return Key::Up;
    default: return Key::Down;
  }
}

// ---------------------------------------------------------------- the wrap table

struct WrapCase {
  const char* name;
  int count;
  bool loop, wrapRows, wrapColumns;
  int from;
  Dir direction;
  int selected;   // child index after the step
  bool deselect;  // onDeselect raised
};

TEST_F(GridStage, StepsFollowTheWrapRulesOfRowsAndColumns) {
  // Eight items in three columns lie as 0 1 2, 3 4 5 and 6 7, with no cell below 5. Going right
  // off 7 thus loops to 6, the start of the short row, and going up from 1 loops to 7. With column
  // wrap, up from 1 moves to the column before, whose lowest item is 6.
  const WrapCase cases[] = {
      {"inside the grid", 8, false, false, false, 4, Dir::Forward, 5, true},
      {"down from 5 without looping: none", 8, false, false, false, 5, Dir::Down, 5, false},
      {"down from 5 looping: top of its column", 8, true, false, false, 5, Dir::Down, 2, true},
      {"down from 5 with column wrap: last column, none", 8, true, false, true, 5, Dir::Down, 5, true},
      {"down from 7 with column wrap: top of the next column", 8, true, false, true, 7, Dir::Down, 2, false},
      {"right off a row looping: its first item", 8, true, false, false, 2, Dir::Forward, 0, true},
      {"right off a row without looping", 8, false, false, false, 2, Dir::Forward, 2, false},
      {"right off the short row looping", 8, true, false, false, 7, Dir::Forward, 6, true},
      {"right off the last item with row wrap: none", 8, true, true, false, 7, Dir::Forward, 7, false},
      {"left off a row with row wrap: the row above's last", 8, true, true, false, 3, Dir::Backward, 2, true},
      {"left off the first item with row wrap: none", 8, true, true, false, 0, Dir::Backward, 0, false},
      {"up off the top looping: lowest of its column", 8, true, false, false, 1, Dir::Up, 7, true},
      {"up off the top with column wrap: lowest of the column before", 8, true, false, true, 1, Dir::Up, 6, true},
      {"up from the top-left with column wrap: none", 8, true, false, true, 0, Dir::Up, 0, false},
      {"seven items, right from 5 with row wrap: the single last-row item", 7, true, true, false, 5, Dir::Forward, 6,
       true},
      {"seven items, down from 4 without looping", 7, false, false, false, 4, Dir::Down, 4, false},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    GridSelector& g = grid(c.count, c.from, [&](GridSelector& s) {
      s.loopItems = c.loop;
      s.wrapRows = c.wrapRows;
      s.wrapColumns = c.wrapColumns;
      s.mouse = s.touch = false;
    });
    keyDown(keyFor(c.direction));  // a selection step completes within its frame
    EXPECT_EQ(childIndexOf(g.GetSelectedItem()), c.selected);
    EXPECT_EQ(deselected(), c.deselect);
    EXPECT_TRUE(g.itemIsReady);
    // Released before the next case, which may need a fresh press of the same key.
    keyUp(keyFor(c.direction));
    takeEvents();
    rt.destroyNow(*g.object().parent());
  }
}

TEST_F(GridStage, DragsAndKeysPickTheDirectionAndFlippedControlsChangeNothing) {
  struct Case {
    const char* name;
    Vec2 drag;  // screen pixels, y down
    int selected;
  };
  const Case cases[] = {
      {"a drag to the right steps right", {40, 0}, 5},
      {"to the left steps left", {-40, 0}, 3},
      {"up steps up", {0, -40}, 1},
      {"down steps down", {0, 40}, 7},
  };
  for (bool flipped : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (flipped ? ", flipped" : ""));
      GridSelector& g = grid(9, 4, [&](GridSelector& s) {
        s.flippedControls = flipped;
        s.controller = false;
      });
      drag(c.drag);
      EXPECT_EQ(childIndexOf(g.GetSelectedItem()), c.selected);
      rt.destroyNow(*g.object().parent());
    }
  }
  // The stronger axis wins, the vertical one on a tie.
  GridSelector& g = grid(9, 4, [](GridSelector& s) { s.mouse = s.touch = false; });
  // Both axes are pushed by 0.6, which is a tie. Going right would give item 5; the vertical axis
  // at -0.6 means down and gives 4 + 3 = 7.
  frame([](veld::Input& in) {
    in.setAxis("Horizontal", 0.6f);
    in.setAxis("Vertical", -0.6f);
  });
  EXPECT_EQ(g.direction, Dir::Down);
  EXPECT_EQ(childIndexOf(g.GetSelectedItem()), 7);
}

// ---------------------------------------------------------------- the cells

TEST_F(GridStage, TheLayoutTakesTheSelectorsColumnsAndGapAtCreation) {
  GridSelector& g = grid(5, 1);
  // grid() sets the columns and the gap on the selector alone, so the layout must have got these
  // values from it.
  EXPECT_EQ(g.grid->columns, 3);
  EXPECT_EQ(g.grid->spacing, (Vec2{10, 10}));
  EXPECT_EQ(at(g, 1).x - at(g, 0).x, 110);
  // y grows upwards here, so the lower row has the smaller y and the difference is positive: 100 +
  // 10.
  EXPECT_EQ(at(g, 0).y - at(g, 3).y, 110);
  EXPECT_EQ(g.TrackerPosition(), at(g, 1));
  EXPECT_FLOAT_EQ(g.items[1]->localScale().x, g.maxScale);
  EXPECT_FLOAT_EQ(g.items[0]->localScale().x, g.minScale);
  // No step has been taken, so the direction is set by hand before Spacing() is asked for the
  // length of a step to the right.
  g.direction = Dir::Forward;
  EXPECT_EQ(g.Spacing(), 110);
}

TEST_F(GridStage, AGridWithoutACellStepIsRefused) {
  GridSelector& g = grid(4, 0, [](GridSelector& s) {
    s.spacing = 0;
    // Cells of no size and no gap make a step of length 0. The selector must report that, raise no
    // event and stay ready.
    s.object().getComponent<veld::GridLayout>()->cellSize = {0, 0};
  });
  keyDown(Key::Right);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(lines.contains(veld::log::Level::Error, "cell step"));
  EXPECT_TRUE(g.itemIsReady);
}

// ---------------------------------------------------------------- sliding

struct SlideCase {
  const char* name;
  int count, from;
  Dir direction;
  std::vector<std::string> order;
  int selectedIndex;  // in the list, kept by the step
};

// The selection keeps its place in the list while the items move through it. Stepping right from
// 4, the middle row 3 4 5 becomes 4 5 3, so place 4 now holds item 5. Stepping down with eight
// items, the first column turns from 0 3 6 to 3 6 0, while the short third one turns from 2 5 to 5
// 2.
TEST_F(GridStage, SlidingWithLoopingTurnsEveryRowOrColumnUnderTheSelection) {
  const SlideCase cases[] = {
      {"right: every row turns by one",
       9,
       4,
       Dir::Forward,
       {"Item1", "Item2", "Item0", "Item4", "Item5", "Item3", "Item7", "Item8", "Item6"},
       4},
      {"left: every row turns back",
       9,
       4,
       Dir::Backward,
       {"Item2", "Item0", "Item1", "Item5", "Item3", "Item4", "Item8", "Item6", "Item7"},
       4},
      {"down: the top row goes below",
       9,
       4,
       Dir::Down,
       {"Item3", "Item4", "Item5", "Item6", "Item7", "Item8", "Item0", "Item1", "Item2"},
       4},
      {"down with a short last row: its free place is filled",
       8,
       1,
       Dir::Down,
       {"Item3", "Item4", "Item5", "Item6", "Item7", "Item2", "Item0", "Item1"},
       1},
      {"up: the lowest row goes on top",
       9,
       4,
       Dir::Up,
       {"Item6", "Item7", "Item8", "Item0", "Item1", "Item2", "Item3", "Item4", "Item5"},
       4},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    GridSelector& g = grid(c.count, c.from, [](GridSelector& s) {
      s.slideItems = true;
      s.loopItems = true;
      s.selectorSpeed = 55;  // two frames a cell
      s.visibilityX = s.visibilityY = 3;
      s.mouse = s.touch = false;
    });
    // Taken before the step, because the item it belongs to moves away and the newly selected one
    // must end exactly there.
    const Vec3 start = at(g, c.from);
    keyDown(keyFor(c.direction));
    frames(4);
    EXPECT_EQ(order(g), c.order);
    EXPECT_EQ(g.items[static_cast<std::size_t>(c.selectedIndex)].get(), g.GetSelectedItem());
    EXPECT_EQ(Selector::ItemPosition(*g.GetSelectedItem()), start);  // slid onto the old cell
    keyUp(keyFor(c.direction));
    rt.destroyNow(*g.object().parent());
  }
}

TEST_F(GridStage, TheTurnedItemTakesTheFreeCellAtTheFarEnd) {
  GridSelector& g = grid(8, 1, [](GridSelector& s) {
    s.slideItems = true;
    s.loopItems = true;
    s.selectorSpeed = 110;
    s.visibilityX = s.visibilityY = 3;
  });
  // Saved as values, because at() follows an item: after the step it tells where items 5 and 7
  // have gone, not where these cells were.
  const Vec3 cell5 = at(g, 5), cell7 = at(g, 7);
  keyDown(Key::Down);
  frames(2);
  // Every item moved up a cell and the old top row went under its columns:
  // item 2 fills the short last row's free place below item 5, item 1 goes
  // below item 7.
  EXPECT_EQ(at(g, 5), cell5 + Vec3(0, 110, 0));
  EXPECT_EQ(at(g, 2), cell5);
  EXPECT_EQ(at(g, 1), cell7);
}

TEST_F(GridStage, SlidingToAnEdgeWithoutLoopingTakesNoStep) {
  GridSelector& g = grid(6, 2, [](GridSelector& s) {
    s.slideItems = true;
    s.visibilityX = s.visibilityY = 3;
  });
  const Vec3 before = at(g, 2);
  keyDown(Key::Right);
  frames(4);
  // Item 2 ends the top row, so there is nowhere to go on the right; not even a deselect event may
  // be raised.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(at(g, 2), before);
}

// ---------------------------------------------------------------- visibility

TEST_F(GridStage, VisibilityShowsTheCellsAroundTheSelectionOnly) {
  struct Case {
    const char* name;
    int x, y;
    GridSelector::eVisibilityAnchorX anchorX;
    // Three characters a row, read from the top: ".xx.xx.xx" shows the second and third columns in
    // every row.
    const char* shown;  // 3 x 3, item 4 selected
  };
  const Case cases[] = {
      {"nothing around", 0, 0, GridSelector::eVisibilityAnchorX::None, "....x...."},
      {"one column each side", 1, 0, GridSelector::eVisibilityAnchorX::None, "...xxx..."},
      {"one around, right side only", 1, 1, GridSelector::eVisibilityAnchorX::Right, ".xx.xx.xx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridSelector& g = grid(9, 4, [&](GridSelector& s) {
      s.slideItems = true;
      s.visibilityX = c.x;
      s.visibilityY = c.y;
      s.visibilityAnchorX = c.anchorX;
    });
    std::string shown, icons;
    for (const auto& h : g.items) {
      // Visibility is read twice, from the alpha of the cell's image and from the active state of
      // its child. No step has been made, so the list is still in child order and the fifth
      // character stands for item 4.
      shown += h->getComponent<veld::Image>()->color.a == 1 ? 'x' : '.';
      icons += h->child(0)->activeSelf() ? 'x' : '.';
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(icons, c.shown);
    rt.destroyNow(*g.object().parent());
  }
}

// ---------------------------------------------------------------- runs and holds

TEST_F(GridStage, ARunGoesThroughTheRowsAndLeavesTheRowWrapAsItWas) {
  GridSelector& g = grid(8, 0, [](GridSelector& s) { s.loopItems = true; });
  // The run goes right item by item, and from 2 it has to reach 3, where plain looping would
  // return to 0. It therefore turns wrapRows on for itself and has to restore it at the end.
  g.MoveTo(7);
  frames(80);
  EXPECT_EQ(nameOf(g.GetSelectedItem()), "Item7");
  EXPECT_FALSE(g.wrapRows);
  EXPECT_EQ(g.direction, Dir::None);
  EXPECT_EQ(rt.sequences().runningOf(g), 0u);

  g.MoveTo(8);  // beyond the last index
  EXPECT_FALSE(g.wrapRows);

  g.loopItems = false;  // the run heads right and can no longer leave the row: it ends
  g.MoveTo(1);
  frames(80);
  EXPECT_EQ(nameOf(g.GetSelectedItem()), "Item7");
  EXPECT_FALSE(g.wrapRows);
  EXPECT_EQ(rt.sequences().runningOf(g), 0u);
  EXPECT_TRUE(lines.contains(veld::log::Level::Warning, "cannot reach item 1"));
}

TEST_F(GridStage, ARunDroppedHalfWayStillGivesBackTheRowWrap) {
  GridSelector& g = grid(9, 0, [](GridSelector& s) { s.loopItems = true; });
  g.MoveTo(8);
  frames(8);
  // Confirms that the run is still under way after eight frames; otherwise the check after the
  // deactivation would prove nothing.
  ASSERT_TRUE(g.wrapRows);  // set for the run
  g.object().setActive(false);
  // Checked with no frame in between, so the deactivation itself must restore the flag.
  EXPECT_FALSE(g.wrapRows);
}

TEST_F(GridStage, HoldingWhileASlidingStepRunsWaitsForIt) {
  grid(9, 0, [](GridSelector& s) {
    s.slideItems = true;
    s.loopItems = true;
    s.scrollOnHold = true;
    s.selectorSpeed = 10;  // eleven frames a cell: longer than the 0.1 s between repeats
    s.visibilityX = s.visibilityY = 3;
    s.mouse = s.touch = false;
  });
  keyDown(Key::Right);
  // Two seconds at 60 frames a second. One step comes from the press, and in the last second about
  // 60 / 11, or five, more fit in. Repeats every 0.1 s that did not wait would add some ten and
  // break the upper limit.
  frames(120);
  int steps = 0;
  // The match must be at position 0, so "deselect:" events are not counted; each true adds 1.
  for (const std::string& e : events) steps += e.rfind("select:", 0) == 0;
  EXPECT_GE(steps, 4);  // one from the key, then one as each ends after the first second
  EXPECT_LE(steps, 8);
  keyUp(Key::Right);
}

TEST_F(GridStage, ARunWhileSlidingEndsAtOnce) {
  GridSelector& g = grid(6, 0, [](GridSelector& s) {
    s.slideItems = true;
    s.wrapRows = false;
    s.visibilityX = s.visibilityY = 3;
  });
  // Item 2 is two steps along the same row, yet with sliding on the run must end without taking
  // one.
  g.MoveTo(2);
  frames(30);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(rt.sequences().runningOf(g), 0u);
}

TEST_F(GridStage, HoldingKeepsTheFirstStepsDirection) {
  GridSelector& g = grid(9, 0, [](GridSelector& s) {
    s.scrollOnHold = true;
    s.mouse = s.touch = false;
  });
  keyDown(Key::Right);
  EXPECT_EQ(childIndexOf(g.GetSelectedItem()), 1);
  frames(59);
  EXPECT_EQ(childIndexOf(g.GetSelectedItem()), 1);  // the hold delay
  frames(15);
  EXPECT_EQ(childIndexOf(g.GetSelectedItem()), 2);  // on along the row, never down it
  // Item 2 ends the top row, so without looping or row wrap the hold stays there instead of going
  // on to item 3.
  frames(30);
  EXPECT_EQ(childIndexOf(g.GetSelectedItem()), 2);
  keyUp(Key::Right);
  // Letting go must end the hold's sequence as well, and these frames give it time to do so.
  frames(10);
  EXPECT_EQ(rt.sequences().runningOf(g), 0u);
}

}  // namespace
