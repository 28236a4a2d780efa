// The radial selector: items on a circle about its axis, turning steps frame
// by frame, selection steps within one frame, visibility round the ring, and
// spacings the angle at the centre can never reach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/widgets/selector/radial_selector.h"
#include "tests/common/named_cases.h"
#include "tests/game/selector_support.h"

namespace {

using Trelling::RadialSelector;
using Trelling::Selector;
using veld::Vec2;
using veld::Vec3;
using veld::test::PrintTo;

// CalculateAngle returns radians, while the selector's settings and these expectations are in
// degrees.
constexpr float kRadToDeg = 57.29578f;

// The child lets a test check that hiding an item reaches its children as well as its own
// renderer. It must be the first child, as it is read back by index 0.
void spriteWithChild(veld::SceneObject& item, int) {
  item.addComponent<veld::SpriteRenderer>();
  item.createChild("Label");
}

struct RadialStage : selector_test::SelectorStage {
  // A ring of radius 2 about +z (flat on the screen), `spacing` 30.
  RadialSelector& ring(int count, int start, const std::function<void(RadialSelector&)>& more = {}) {
    // As in the linear fixture, more runs last and can override any default. Spacing is an angle
    // in degrees here, not a distance, and selectorSpeed is compared with it as degrees a frame
    // when the ring turns.
    return row<RadialSelector>(
        count,
        [&](RadialSelector& s) {
          s.radius = 2;
          s.rotateHorizontally = 90;
          s.spacing = 30;
          s.selectorSpeed = 5;
          s.selectedItemIndex = start;
          s.controller = false;
          if (more) more(s);
        },
        spriteWithChild);
  }
  // Measures at the circle's centre, so the result can be compared directly with spacing.
  static float degreesBetween(const RadialSelector& s, const veld::SceneObject& a, const veld::SceneObject& b) {
    return RadialSelector::CalculateAngle(Selector::ItemPosition(a), Selector::ItemPosition(b), s.circleCenter) *
           kRadToDeg;
  }
  // Frame index (counted from the drag's moving frame, 0) at which the step arrived; -1 if not within 60.
  int framesToArrive(std::size_t before) {
    // The drag's moving frame has already run when this is called, so pass 0 looks at the events
    // before running another frame. Events below the index before are skipped, and none are
    // removed, so the caller can still compare the full list.
    for (int f = 0; f < 60; ++f) {
      if (f > 0) frame();
      // The match has to be at position 0: "deselect:Item0" also contains "select:", and a plain
      // search would report an arrival as soon as the old item is let go.
      for (std::size_t i = before; i < events.size(); ++i)
        if (events[i].rfind("select:", 0) == 0) return f;
    }
    return -1;
  }
};

// ---------------------------------------------------------------- the ring

struct AxisCase {
  const char* name;
  float horizontal, vertical;
  Vec3 centre;  // the start item moved onto the container's origin
};

// The start item is shifted to the origin, so the centre ends up one radius of 2 away from it, in
// a direction that depends on the axis. Five items at 30 degrees span 120 degrees, an open arc,
// which is why neighbours are compared without closing the circle.
TEST_F(RadialStage, ItemsSitOnTheCircleSpacingApartAboutTheAxis) {
  const AxisCase cases[] = {
      {"axis along z: the ring lies flat", 90, 0, {-2, 0, 0}},
      {"axis along x", 0, 0, {0, 0, 2}},
      {"axis straight up uses left for the perpendicular", 0, 90, {0, 0, 2}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    RadialSelector& s = ring(5, 0, [&](RadialSelector& r) {
      r.rotateHorizontally = c.horizontal;
      r.rotateVertically = c.vertical;
    });
    EXPECT_NEAR(s.circleCenter.x, c.centre.x, 1e-5f);
    EXPECT_NEAR(s.circleCenter.y, c.centre.y, 1e-5f);
    EXPECT_NEAR(s.circleCenter.z, c.centre.z, 1e-5f);
    EXPECT_EQ(Selector::ItemPosition(*s.items[0]), (Vec3{0, 0, 0}));
    for (std::size_t i = 0; i < s.items.size(); ++i) {
      EXPECT_NEAR(veld::distance(Selector::ItemPosition(*s.items[i]), s.circleCenter), 2, 1e-4f) << i;
      if (i > 0) {
        EXPECT_NEAR(degreesBetween(s, *s.items[i - 1], *s.items[i]), 30, 0.01f) << i;
      }
    }
    rt.destroyNow(s.object());
  }
  // The flat ring turns counter-clockwise from item to item.
  RadialSelector& flat = ring(3, 0);
  // Seen from the centre at (-2, 0), item 1 is 30 degrees on from item 0, so its y is 2 * sin 30 =
  // 1. A ring turning the other way would give -1.
  EXPECT_GT(Selector::ItemPosition(*flat.items[1]).y, 0);
  // This form takes the circle's radius instead of a centre point. The two points are a quarter
  // turn apart on a circle of radius 2.
  EXPECT_NEAR(RadialSelector::CalculateAngle({2, 0, 0}, {0, 2, 0}, 2.0f) * kRadToDeg, 90, 1e-3f);
  EXPECT_EQ(RadialSelector::CalculateAngle({1, 0, 0}, {0, 0, 0}, {0, 0, 0}), 0);  // a point on the vertex: no angle
}

// ---------------------------------------------------------------- turning

struct TurnCase {
  const char* name;
  float speed;
  int arrivesOnFrame;  // 0: the frame the step starts
};

// A step of 30 degrees at 5 a frame takes six turns. The first happens on the drag's moving frame,
// numbered 0, so the last falls on frame 5. At speed 50 a single turn is enough and must stop at
// 30, not overshoot.
TEST_F(RadialStage, ATurningStepTurnsSpeedDegreesAFrame) {
  const TurnCase cases[] = {
      {"six turns of 5 degrees", 5, 5},
      {"speed above the spacing turns it all at once", 50, 0},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    RadialSelector& s = ring(5, 0, [&](RadialSelector& r) {
      r.slideItems = true;
      r.loopItems = true;
      r.selectorSpeed = c.speed;
    });
    frame();
    takeEvents();
    press(selector_test::kMiddle);
    moveTo(selector_test::kMiddle + Vec2{-40, 0});
    EXPECT_EQ(framesToArrive(0), c.arrivesOnFrame) << ::testing::PrintToString(events);
    // Two further frames show that arriving raises the pair of events once and starts no second
    // step.
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"deselect:Item0", "select:Item1"}));
    // Item 1 has come round onto the centre point.
    const Vec3 p = Selector::ItemPosition(*s.GetSelectedItem());
    // Looser than the layout tolerance, since the position is the result of several successive
    // rotations.
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(s.GetSelectedItem()->localScale().x, s.maxScale);
    // The press is still held from the drag above; it has to end here so that the next case begins
    // with a fresh one.
    release();
    takeEvents();
    rt.destroyNow(s.object());
  }
}

// ---------------------------------------------------------------- moving the selection

TEST_F(RadialStage, MovingTheSelectionGoesTheOtherWayWithinTheFrame) {
  RadialSelector& s = ring(5, 2);
  const Vec3 before = Selector::ItemPosition(*s.items[1]);
  frame();
  takeEvents();
  press(selector_test::kMiddle);
  moveTo(selector_test::kMiddle + Vec2{-40, 0});  // forward
  // No frame runs between the move and this check, so both events must have been raised within the
  // moving frame.
  EXPECT_EQ(events, (std::vector<std::string>{"deselect:Item2", "select:Item1"}));
  EXPECT_TRUE(s.itemIsReady);
  EXPECT_EQ(Selector::ItemPosition(*s.items[1]), before);  // the ring stays
  release();

  // From the first item a forward step has nowhere to go.
  s.selectedItem = s.items[0];
  takeEvents();
  drag({-40, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"deselect:Item0"}));
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item0");
}

// ---------------------------------------------------------------- visibility

struct RingVisibilityCase {
  const char* name;
  RadialSelector::eVisibilityAnchor anchor;
  const char* shown;  // visibility 1, five items, item 0 selected
};

// With item 0 selected, the neighbour before it is item 4, so "x...x" is the side before and
// "xx..." the side after. An index that did not wrap would lose item 4.
TEST_F(RadialStage, VisibilityWrapsRoundTheRingChildrenIncluded) {
  const RingVisibilityCase cases[] = {
      {"both sides", RadialSelector::eVisibilityAnchor::None, "xx..x"},
      {"clockwise keeps the side before", RadialSelector::eVisibilityAnchor::Clockwise, "x...x"},
      {"counter-clockwise keeps the side after", RadialSelector::eVisibilityAnchor::CounterClockwise, "xx..."},
  };
  for (const RingVisibilityCase& c : cases) {
    SCOPED_TRACE(c.name);
    RadialSelector& s = ring(5, 0, [&](RadialSelector& r) {
      r.slideItems = true;
      r.visibility = 1;
      r.visibilityAnchor = c.anchor;
    });
    std::string shown, labels;
    for (const auto& h : s.items) {
      shown += h->getComponent<veld::SpriteRenderer>()->enabled() ? 'x' : '.';
      // The label is switched through its active state and the item through its renderer's enabled
      // flag, so the two strings are built separately and must agree.
      labels += h->child(0)->activeSelf() ? 'x' : '.';
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(labels, c.shown);
    rt.destroyNow(s.object());
  }
}

// ---------------------------------------------------------------- spacings beyond half a turn

TEST_F(RadialStage, ASpacingAboveHalfATurnEndsTheStepInsteadOfLoopingForEver) {
  struct Case {
    const char* name;
    bool turning;
    // Frames allowed after the moving one. A full turn at 50 degrees a frame takes 360 / 50 = 7.2,
    // so eight turns at most.
    int mostFrames;
  };
  const Case cases[] = {
      {"moving the selection ends within its frame", false, 0},
      {"turning ends after a full turn", true, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    RadialSelector& s = ring(3, 1, [&](RadialSelector& r) {
      r.spacing = 200;
      r.slideItems = c.turning;
      r.selectorSpeed = 50;
    });
    frame();
    takeEvents();
    press(selector_test::kMiddle);
    moveTo(selector_test::kMiddle + Vec2{-40, 0});
    // Counted against a cap of 100, so a step that never becomes ready fails the check below
    // instead of hanging the test.
    int frames = 0;
    while (!s.itemIsReady && frames < 100) frame(), ++frames;
    EXPECT_LE(frames, c.mostFrames);
    EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item1");
    EXPECT_TRUE(lines.contains(veld::log::Level::Warning, "cannot reach the next item"));
    release();
    rt.destroyNow(s.object());
  }
}

}  // namespace
