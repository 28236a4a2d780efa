// The linear selector: its row, both step modes frame by frame, the wrap at
// the ends, the scale factors as rounded, and what stays shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/widgets/selector/linear_selector.h"
#include "tests/common/named_cases.h"
#include "tests/game/selector_support.h"

namespace {

using Trelling::LinearSelector;
using Trelling::Selector;
using veld::Vec2;
using veld::Vec3;
using veld::test::PrintTo;

// Gives each item the renderer whose enabled flag the visibility test reads back; the index is
// ignored because the items are alike.
void sprite(veld::SceneObject& item, int) { item.addComponent<veld::SpriteRenderer>(); }

struct LinearStage : selector_test::SelectorStage {
  // Sets the shared defaults first and runs more last, so a test can override any of them. The
  // check on more is needed because calling an empty std::function throws. With storyPicker off,
  // the row does not depend on the menu objects the story tests have to build.
  LinearSelector& plainRow(int count, int start, const std::function<void(LinearSelector&)>& more = {}) {
    return row<LinearSelector>(
        count,
        [&](LinearSelector& s) {
          s.storyPicker = false;
          s.spacing = 2;
          // A frame covers a tenth of the speed, so 20 gives 2 units, exactly one spacing.
          // Changing the spacing alone changes how many frames a step takes.
          s.selectorSpeed = 20;  // a step starts on one frame and arrives on the next
          s.selectedItemIndex = start;
          s.controller = false;
          if (more) more(s);
        },
        sprite);
  }
  // Looks the item up by its place among the children, not in s.items. A looping slide reorders
  // the list but leaves the children alone, so index 0 means Item0 throughout a test.
  static float x(const Selector& s, int child) {
    return Selector::ItemPosition(*s.itemsTransform->child(static_cast<std::size_t>(child))).x;
  }
  // Names in list order, which makes a turned list visible where x() would not show it.
  static std::vector<std::string> order(const Selector& s) {
    std::vector<std::string> out;
    for (const auto& h : s.items) out.push_back(nameOf(h.get()));
    return out;
  }
  // Dragging to the left selects the next item. Forty frames are far more than a step needs at
  // these speeds, so the row is at rest when this returns.
  void stepForward() {
    drag({-40, 0});
    frames(40);
  }
  void stepBackward() {
    drag({40, 0});
    frames(40);
  }
};

// ---------------------------------------------------------------- the row

struct LayoutCase {
  const char* name;
  float rotateVertically;
  int start;
  std::vector<Vec3> positions;
};

// Item i belongs at (i - start) * spacing along the row. With start 2 and spacing 2, item 0 is at
// (0 - 2) * 2 = -4 and item 3 at 2. Turning the row by 90 degrees puts the same offsets on y.
TEST_F(LinearStage, TheRowRunsInStepsOfAngleWithTheStartItemOnTheCentre) {
  const LayoutCase cases[] = {
      {"flat, first item selected", 0, 0, {{0, 0}, {2, 0}, {4, 0}, {6, 0}}},
      {"flat, third item selected", 0, 2, {{-4, 0}, {-2, 0}, {0, 0}, {2, 0}}},
      {"upright", 90, 1, {{0, -2}, {0, 0}, {0, 2}, {0, 4}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    LinearSelector& s = plainRow(4, c.start, [&](LinearSelector& r) { r.rotateVertically = c.rotateVertically; });
    for (int i = 0; i < 4; ++i) {
      const Vec3 p = Selector::ItemPosition(*s.items[static_cast<std::size_t>(i)]);
      // The tolerance is for the upright case, where a float rotation by 90 degrees can leave a
      // tiny remainder on x.
      EXPECT_NEAR(p.x, c.positions[static_cast<std::size_t>(i)].x, 1e-5f) << i;
      EXPECT_NEAR(p.y, c.positions[static_cast<std::size_t>(i)].y, 1e-5f) << i;
      EXPECT_FLOAT_EQ(s.items[static_cast<std::size_t>(i)]->localScale().x, i == c.start ? s.maxScale : s.minScale);
    }
    EXPECT_EQ(s.TrackerPosition(), (Vec3{0, 0, 0}));
    // Each case builds its own row, so the old one has to go before the next case starts.
    rt.destroyNow(s.object());
  }
}

// ---------------------------------------------------------------- tracking

TEST_F(LinearStage, TrackingMovesTheTrackerATenthOfSpeedAFrame) {
  LinearSelector& s = plainRow(3, 0, [](LinearSelector& r) { r.selectorSpeed = 1; });
  frame();
  takeEvents();
  // Press and move are separate calls here because moveTo runs the frame on which the step starts,
  // and the first check looks at exactly that frame.
  press(selector_test::kMiddle);
  moveTo(selector_test::kMiddle + Vec2{-40, 0});
  // Started this frame: the first scaling, then one move of the tracker.
  EXPECT_NEAR(s.TrackerPosition().x, 0.1f, 1e-5f);
  frame();
  EXPECT_NEAR(s.TrackerPosition().x, 0.2f, 1e-5f);
  const veld::SceneObject* next = s.items[1].get();
  EXPECT_GT(next->localScale().x, s.minScale);  // the next item grows as the tracker nears it
  EXPECT_LT(s.items[0]->localScale().x, s.maxScale);
  EXPECT_EQ(x(s, 0), 0);  // the row stays
  // Two of the twenty frames are done, so eighteen remain; 25 leaves room and also shows that the
  // tracker stops at the item instead of running past it.
  frames(25);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deselect:Item0", "select:Item1"}));
  EXPECT_EQ(s.TrackerPosition(), (Vec3{2, 0, 0}));
}

// In this mode a step past the end still deselects the current item, but no select follows and the
// selection stays where it was.
TEST_F(LinearStage, TrackingAtTheEndRaisesDeselectOnlyAndLoopingWraps) {
  LinearSelector& s = plainRow(3, 2);
  frame();
  takeEvents();
  stepForward();
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deselect:Item2"}));
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item2");
  // The step must count as finished even though it led nowhere, since the steps below start from
  // this state.
  EXPECT_TRUE(s.itemIsReady);

  // Looping is switched on while the row is live, so the setting has to take effect at the next
  // step, not just at creation.
  s.loopItems = true;
  stepForward();
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deselect:Item2", "select:Item0"}));
  EXPECT_FLOAT_EQ(s.items[0]->localScale().x, s.maxScale);
  EXPECT_FLOAT_EQ(s.items[2]->localScale().x, s.minScale);
  stepBackward();
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deselect:Item0", "select:Item2"}));
}

// ---------------------------------------------------------------- sliding

TEST_F(LinearStage, SlidingMovesTheRowUnderTheCentre) {
  LinearSelector& s = plainRow(4, 1, [](LinearSelector& r) {
    r.slideItems = true;
    r.selectorSpeed = 10;  // one unit a frame: two frames of motion
  });
  frame();
  takeEvents();
  press(selector_test::kMiddle);
  moveTo(selector_test::kMiddle + Vec2{-40, 0});
  EXPECT_NEAR(x(s, 1), -1, 1e-5f);  // half way, every item moved against the row
  EXPECT_NEAR(x(s, 2), 1, 1e-5f);
  EXPECT_EQ(s.TrackerPosition(), (Vec3{0, 0, 0}));
  frames(5);
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deselect:Item1", "select:Item2"}));
  EXPECT_EQ(x(s, 2), 0);  // the new item sits exactly on the origin
  // The whole row has shifted by one spacing: item 0 from -2 to -4, item 3 from 4 to 2. Without
  // looping no item changes sides, so the list order is untouched.
  EXPECT_EQ(x(s, 0), -4);
  EXPECT_EQ(x(s, 3), 2);
  EXPECT_EQ(order(s), (std::vector<std::string>{"Item0", "Item1", "Item2", "Item3"}));
}

TEST_F(LinearStage, SlidingStopsAtTheEndsUnlessItLoops) {
  LinearSelector& s = plainRow(3, 2, [](LinearSelector& r) { r.slideItems = true; });
  frame();
  takeEvents();
  stepForward();
  // This differs from tracking, where the same drag at the end still raises a deselect.
  EXPECT_TRUE(events.empty());  // no step, no event at the end
  EXPECT_EQ(x(s, 2), 0);

  s.loopItems = true;
  stepForward();
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deselect:Item2", "select:Item0"}));
  // The first item came round from behind the last and now sits on the
  // centre; the list turned under the selection, which keeps its place.
  EXPECT_EQ(x(s, 0), 0);
  // Item 2 slid from 0 to -2 while Item0 took over the centre. The list turned by one to match, so
  // the selected item is still at index 2.
  EXPECT_EQ(x(s, 2), -2);
  EXPECT_EQ(order(s), (std::vector<std::string>{"Item1", "Item2", "Item0"}));
  EXPECT_EQ(s.items[2].get(), s.GetSelectedItem());

  // A step back undoes the turn: Item0 goes to the front of the list again and Item2 returns to
  // index 2.
  stepBackward();
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"deselect:Item0", "select:Item2"}));
  EXPECT_EQ(x(s, 2), 0);
  EXPECT_EQ(order(s), (std::vector<std::string>{"Item0", "Item1", "Item2"}));
}

// ---------------------------------------------------------------- rounding

struct FactorCase {
  const char* name;
  float gap;  // distance from the tracker to the next item
  float next, selected;
};

// The expected factors run from 1.5 at gap 0 down to 0.5 at gap 8 for the next item, and the other
// way for the selected one. Gap 1 gives 1.5 - 1/8 = 1.375, which goes to 1.38, and 0.5 + 1/8 =
// 0.625, which goes to 0.62; rounding halves up would give 0.63. Gap 1.000004 would give 1.37 and
// 0.63 if it were not rounded to five decimals beforehand.
TEST_F(LinearStage, ScaleFactorsAreRoundedToTwoDecimalsWithTiesToEven) {
  // spacing 8 and factors 0.5 .. 1.5: every odd gap lands exactly half way
  // between two hundredths.
  const FactorCase cases[] = {
      {"gap 1", 1, 1.38f, 0.62f},
      {"gap 3", 3, 1.12f, 0.88f},
      {"gap 5", 5, 0.88f, 1.12f},
      {"gap 7", 7, 0.62f, 1.38f},
      {"the gap is rounded to five decimals first", 1.000004f, 1.38f, 0.62f},
      {"a gap beyond the spacing counts as the spacing", 9, 0.5f, 1.5f},
  };
  LinearSelector& s = plainRow(3, 0, [](LinearSelector& r) {
    r.spacing = 8;
    r.minScale = 0.5f;
    r.maxScale = 1.5f;
  });
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.initialItemScale = {1.5f, 1.5f, 1.5f};  // unit scale 1
    s.initialItemPosition = {};
    // Item 1 sits at x = 8, one spacing from the start item, so this leaves exactly the wanted gap
    // between it and the tracker.
    s.trackerPosition = {8 - c.gap, 0, 0};
    // Called directly, without a frame, so that no movement alters the gap. The assert ends the
    // test on failure, because the scales read below would otherwise be those of the previous
    // case.
    ASSERT_TRUE(s.ScaleItems(true, false));
    EXPECT_FLOAT_EQ(s.items[1]->localScale().x, c.next);
    EXPECT_FLOAT_EQ(s.items[0]->localScale().x, c.selected);
  }
}

// ---------------------------------------------------------------- visibility

struct VisibilityCase {
  const char* name;
  LinearSelector::eVisibilityAnchor anchor;
  int visibility;
  const char* shown;  // per item, selected item 2 of 5
};

// Visibility counts neighbours on each side that is kept. With item 2 selected, the right anchor
// and a visibility of 2 leave items 2, 3 and 4.
TEST_F(LinearStage, VisibilityShowsTheNeighboursOnTheAnchoredSide) {
  const VisibilityCase cases[] = {
      {"both sides", LinearSelector::eVisibilityAnchor::None, 1, ".xxx."},
      {"left anchor keeps the side before", LinearSelector::eVisibilityAnchor::Left, 1, ".xx.."},
      {"right anchor keeps the side after", LinearSelector::eVisibilityAnchor::Right, 2, "..xxx"},
      {"none around", LinearSelector::eVisibilityAnchor::None, 0, "..x.."},
  };
  for (const VisibilityCase& c : cases) {
    SCOPED_TRACE(c.name);
    LinearSelector& s = plainRow(5, 2, [&](LinearSelector& r) {
      r.slideItems = true;
      r.visibility = c.visibility;
      r.visibilityAnchor = c.anchor;
    });
    // No frame is run first, so the renderers must already be switched when the row is handed
    // back.
    std::string shown;
    for (const auto& h : s.items) shown += h->getComponent<veld::SpriteRenderer>()->enabled() ? 'x' : '.';
    EXPECT_EQ(shown, c.shown);
    rt.destroyNow(s.object());
  }
}

TEST_F(LinearStage, VisibilitySwitchesEachKindOfRendererAndWarnsWithoutOne) {
  // Item k carries renderer kind k; the last carries none.
  using Dress = std::function<veld::Component*(veld::SceneObject&)>;
  const std::vector<Dress> kinds = {
      [](veld::SceneObject& o) -> veld::Component* { return &o.addComponent<veld::Skeleton>(); },
      [](veld::SceneObject& o) -> veld::Component* { return &o.addComponent<veld::SpriteRenderer>(); },
      [](veld::SceneObject& o) -> veld::Component* { return &o.addComponent<veld::ParticleSystem>(); },
      [](veld::SceneObject& o) -> veld::Component* { return &o.addComponent<veld::Image>(); },
  };
  // Filled in item order, so index k is the renderer of item k. The pointers are borrowed from the
  // items and hold while the row exists.
  std::vector<veld::Component*> renderers;
  LinearSelector& s = row<LinearSelector>(
      5,
      [](LinearSelector& r) {
        r.storyPicker = false;
        r.spacing = 2;
        r.slideItems = true;
        // Four neighbours reach from item 0 to the last item, so all renderers start enabled and
        // Item4 is looked at too, which brings the warning.
        r.visibility = 4;
      },
      [&](veld::SceneObject& item, int i) {
        if (i < 4) renderers.push_back(kinds[static_cast<std::size_t>(i)](item));
      });
  for (veld::Component* r : renderers) EXPECT_TRUE(r->enabled());
  EXPECT_TRUE(lines.contains(veld::log::Level::Warning, "Visibility setting failed to find Item4's renderer"));
  // Changing the field does nothing visible here by itself; UpdateVisibility is called to apply
  // it.
  s.visibility = 0;
  s.UpdateVisibility();
  EXPECT_TRUE(renderers[0]->enabled());  // the selected item
  for (std::size_t k = 1; k < renderers.size(); ++k) EXPECT_FALSE(renderers[k]->enabled()) << k;
  // Only the first kind an item carries is switched: a sprite before an image.
  auto& both = *s.items[1];
  both.addComponent<veld::Image>();
  // Showing the item and then hiding it sends its sprite through both states. The image, added
  // enabled, would end up disabled if the second call switched it as well.
  s.visibility = 1;
  s.UpdateVisibility();
  s.visibility = 0;
  s.UpdateVisibility();
  EXPECT_FALSE(both.getComponent<veld::SpriteRenderer>()->enabled());
  EXPECT_TRUE(both.getComponent<veld::Image>()->enabled());
}

}  // namespace
