// What every selector shares, driven through a linear row: pointer and axis
// input frame by frame, the step contract, the runs to an item, the hold
// delay and the refusals that keep a badly set selector from hanging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/widgets/selector/linear_selector.h"
#include "game/widgets/selector/radial_selector.h"
#include "tests/common/named_cases.h"
#include "tests/game/selector_support.h"

namespace {

using selector_test::kMiddle;
using Trelling::LinearSelector;
using Trelling::RadialSelector;
using Trelling::Selector;
using veld::Vec2;
using veld::Vec3;
using veld::test::PrintTo;

// The index belongs to the signature the row builder calls; here the items all get the same plain
// renderer.
void sprite(veld::SceneObject& item, int) { item.addComponent<veld::SpriteRenderer>(); }

// A plain tracking row along +x, `spacing` 2; `speed` 20 makes a step two
// frames long (it starts on one frame and arrives on the next).
struct BaseStage : selector_test::SelectorStage {
  // `more` runs after the defaults, so a test can override them, as the refusal cases do with
  // `spacing`. Speed 1 moves 0.1 a frame, so 20 covers the spacing of 2 in one frame.
  LinearSelector& plainRow(int count, int start, const std::function<void(LinearSelector&)>& more = {},
                           float speed = 20) {
    return row<LinearSelector>(
        count,
        [&](LinearSelector& s) {
          s.storyPicker = false;
          s.spacing = 2;
          s.selectorSpeed = speed;
          s.selectedItemIndex = start;
          if (more) more(s);
        },
        sprite);
  }
  int selectedIndex(const Selector& s) const { return childIndexOf(s.GetSelectedItem()); }
  // Frames until the running step has ended.
  int framesUntilReady(const Selector& s, int limit = 300) {
    // Gives 0 when the selector is already ready. The limit ends the loop on a step that does not
    // finish, so the test fails and does not hang.
    int n = 0;
    for (; !s.itemIsReady && n < limit; ++n) frame();
    return n;
  }
};

// ---------------------------------------------------------------- small operations

TEST(SelectorOperations, MapValuesSelectorAngleAndDragAxis) {
  // A linear map from one range to another: 5 lies halfway in 0..10 and lands halfway between 0.7
  // and 1.4, at 1.05.
  EXPECT_FLOAT_EQ(Selector::MapValues(5, 0, 10, 0.7f, 1.4f), 1.05f);
  EXPECT_FLOAT_EQ(Selector::MapValues(0, -1, 1, 10, 20), 15);
  EXPECT_EQ(Selector::MultiplyVector({1, 2, 3}, {2, -1, 0.5f}), (Vec3{2, -2, 1.5f}));

  struct Case {
    const char* name;
    float vertical, horizontal, spacing;
    Vec3 angle;
  };
  // Each result has the length of `spacing`, turned by the two rotations. At 45 degrees a spacing
  // of 1 splits into cos 45 and sin 45, 0.7071 each.
  const Case cases[] = {
      {"flat row runs along +x", 0, 0, 2, {2, 0, 0}},
      {"rotateVertically 90 turns it to +y", 90, 0, 3, {0, 3, 0}},
      {"rotateHorizontally 90 turns it into depth", 0, 90, 1, {0, 0, 1}},
      {"45 degrees up", 45, 0, 1, {0.70710677f, 0.70710677f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    veld::Runtime rt;
    auto& s = rt.createObject("Row").addComponent<LinearSelector>();
    s.rotateVertically = c.vertical;
    s.rotateHorizontally = c.horizontal;
    s.spacing = c.spacing;
    const Vec3 a = s.GetSelectorAngle();
    // Sines and cosines of 90 degree turns leave tiny remainders where the table says 0, hence the
    // tolerance.
    EXPECT_NEAR(a.x, c.angle.x, 1e-5f);
    EXPECT_NEAR(a.y, c.angle.y, 1e-5f);
    EXPECT_NEAR(a.z, c.angle.z, 1e-5f);
  }
}

TEST_F(BaseStage, DragAxisAndDirectionFollowTheContainer) {
  LinearSelector& s = plainRow(3, 1);
  struct Case {
    const char* name;
    Vec3 drag;  // y up
    Selector::eSelectionAxis axis;
    Selector::eDirection direction;
  };
  // The cut lies 60 degrees off the row. A drag of (1, 2) stands at about 63.4 degrees and counts
  // as vertical, while (1, 1.5) at about 56.3 stays horizontal. The direction is read along the
  // chosen axis, so the first is Forward for going up and the second Backward for going right.
  const Case cases[] = {
      {"left is forward", {-5, 0, 0}, Selector::eSelectionAxis::Horizontal, Selector::eDirection::Forward},
      {"right is backward", {5, 0, 0}, Selector::eSelectionAxis::Horizontal, Selector::eDirection::Backward},
      {"up is forward", {0, 5, 0}, Selector::eSelectionAxis::Vertical, Selector::eDirection::Forward},
      {"down is backward", {0, -5, 0}, Selector::eSelectionAxis::Vertical, Selector::eDirection::Backward},
      {"more than 60 degrees off the row is vertical",
       {1, 2, 0},
       Selector::eSelectionAxis::Vertical,
       Selector::eDirection::Forward},
      {"nearer the row is horizontal",
       {1, 1.5f, 0},
       Selector::eSelectionAxis::Horizontal,
       Selector::eDirection::Backward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.GetDragAxis(c.drag), c.axis);
    EXPECT_EQ(s.GetDragDirection(c.drag), c.direction);
  }
  // A container turned a quarter: a vertical drag now runs along its row.
  s.itemsTransform->setLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(s.GetDragAxis({0, 5, 0}), Selector::eSelectionAxis::Horizontal);
}

// ---------------------------------------------------------------- pointer input

struct DragCase {
  const char* name;
  Selector::eSelectionAxis axis;
  bool flipped;
  Vec2 drag;  // screen pixels, y down
  // Rows start at item 1 of 3, so 2 means one step forward, 0 one step backward and 1 no step.
  int selectedAfter;
};

TEST_F(BaseStage, OneDragStepsOnceTheWayItPoints) {
  const DragCase cases[] = {
      {"left on a row steps forward", Selector::eSelectionAxis::Horizontal, false, {-40, 0}, 2},
      {"right on a row steps backward", Selector::eSelectionAxis::Horizontal, false, {40, 0}, 0},
      {"flipped: left steps backward", Selector::eSelectionAxis::Horizontal, true, {-40, 0}, 0},
      {"mostly vertical on a row steps nowhere", Selector::eSelectionAxis::Horizontal, false, {10, -40}, 1},
      {"up on a column steps forward", Selector::eSelectionAxis::Vertical, false, {0, -40}, 2},
      {"down on a column steps backward", Selector::eSelectionAxis::Vertical, false, {0, 40}, 0},
      {"along the row on a column steps nowhere", Selector::eSelectionAxis::Vertical, false, {-40, 0}, 1},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The controller is switched off so that the pointer is the single source of steps.
    LinearSelector& s = plainRow(3, 1, [&](LinearSelector& r) {
      r.selectionAxis = c.axis;
      r.flippedControls = c.flipped;
      r.controller = false;
    });
    frame();  // first frame
    // The first frame raises a select for the start item. It is dropped here so that the count
    // below covers the drag alone.
    takeEvents();
    press(kMiddle);
    moveTo(kMiddle + c.drag);
    for (int i = 0; i < 5; ++i) moveTo(kMiddle + c.drag * static_cast<float>(2 + i));  // keeps dragging: no second step
    release();
    frames(3);
    EXPECT_EQ(selectedIndex(s), c.selectedAfter);
    // A completed step raises two events, deselect and select, and an unmoved selection must raise
    // none.
    EXPECT_EQ(events.size(), c.selectedAfter == 1 ? 0u : 2u);
    // Rows share the input and the event list, so the old one has to go before the next case
    // builds its own.
    rt.destroyNow(s.object());
  }
}

TEST_F(BaseStage, APressUsedUpAcrossTheAxisCannotStepLater) {
  LinearSelector& s = plainRow(3, 1, [](LinearSelector& r) { r.controller = false; });
  frame();
  takeEvents();
  // The first movement decides what a press is for. Going up 30 pixels spends it across the row,
  // so the 200 pixels along the row start nothing until the button is released and pressed again.
  press(kMiddle);
  moveTo(kMiddle + Vec2{0, -30});     // first movement across the row
  moveTo(kMiddle + Vec2{-200, -30});  // then far along it
  frames(3);
  EXPECT_TRUE(events.empty());
  release();
  drag({-40, 0});  // a new press steps again
  frames(3);
  EXPECT_EQ(selectedIndex(s), 2);
}

TEST_F(BaseStage, StillPressAndPointerOffStepNothing) {
  LinearSelector& s = plainRow(3, 1, [](LinearSelector& r) { r.controller = false; });
  frame();
  takeEvents();
  press(kMiddle);
  frames(10);  // held without moving
  release();
  // The controller is already off, so with mouse and touch off too, a drag that would otherwise
  // step forward must go unread.
  s.mouse = s.touch = false;
  drag({-40, 0});
  frames(3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(selectedIndex(s), 1);
}

// ---------------------------------------------------------------- controller input

struct AxisCase {
  const char* name;
  std::vector<float> axis;  // per frame
  const char* steps;        // per frame: 'S' a step began, '.' none
  int moved;                // items moved in all (backward negative)
};

TEST_F(BaseStage, OnePushStepsOnceAndTheStickReArmsOnAFallingDeflection) {
  // A falling value re-arms the stick and the next deflected frame steps. In 0.8, 0.8, 0.8, 0.75,
  // 0.75 the drop on frame four re-arms and frame five steps. A drop from 0.6 to 0.5 does not
  // count, being under 0.7 and still above the press value of 0.3. In 1, 0, 1 the zero falls on
  // the frame in which the first step is arriving, so it is missed.
  const AxisCase cases[] = {
      {"a key held steps once", {1, 1, 1, 1, 1}, "S....", 1},
      {"released and pushed again", {1, 1, 1, 0, 1, 1}, "S...S.", 2},
      {"left steps backward", {-1, -1, 0, -1}, "S..S", -2},
      {"inside the dead zone", {0.05f, 0.09f, 0.05f}, "...", 0},
      {"held at 0.8 does not step again", {0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, "S....", 1},
      {"easing to 0.75 re-arms, the next frame steps", {0.8f, 0.8f, 0.8f, 0.75f, 0.75f}, "S...S", 2},
      {"falling back from full deflection re-arms", {1, 1, 1, 0.9f, 0.9f}, "S...S", 2},
      {"falling back from 0.7 or more re-arms above the press", {0.8f, 0.8f, 1, 1, 0.85f, 0.85f}, "S....S", 2},
      {"falling back below 0.7 but above the press does not", {0.3f, 0.3f, 0.6f, 0.5f, 0.5f}, "S....", 1},
      {"a release while the step runs goes unseen", {1, 0, 1, 1, 1}, "S....", 1},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Nine items entered at the middle leave four on either side, so two steps cannot run into an
    // end.
    LinearSelector& s = plainRow(9, 4, [](LinearSelector& r) { r.mouse = r.touch = false; });
    frame();
    takeEvents();
    std::string seen;
    for (float v : c.axis) {
      const std::size_t before = events.size();
      stick("Horizontal", v);
      bool began = false;
      // rfind at position 0 tests for a prefix. Deselect marks the frame in which a step begins,
      // while select comes with its arrival.
      for (std::size_t i = before; i < events.size(); ++i) began = began || events[i].rfind("deselect:", 0) == 0;
      seen += began ? 'S' : '.';
    }
    frames(3);
    EXPECT_EQ(seen, c.steps);
    EXPECT_EQ(selectedIndex(s), 4 + c.moved);
    // The stick returns to rest while the old row is still there, so the next case does not begin
    // with a deflection.
    stick("Horizontal", 0);
    rt.destroyNow(s.object());
  }
}

// ---------------------------------------------------------------- the step contract

TEST_F(BaseStage, AStepRaisesDeselectThenSelectAndSerialisesSteps) {
  LinearSelector& s = plainRow(4, 1, {}, 1);  // 0.1 a frame over a spacing of 2
  frame();
  EXPECT_EQ(takeEvents(), (std::vector<std::string>{"select:Item1"}));  // the first frame
  // The selected item is already enlarged by maxScale. Dividing that out gives the plain scale to
  // compare both items with after the step.
  const Vec3 unit = s.GetSelectedItem()->localScale() * (1 / s.maxScale);

  press(kMiddle);
  moveTo(kMiddle + Vec2{-40, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"deselect:Item1"}));
  EXPECT_FALSE(s.itemIsReady);
  release();
  drag({-40, 0});  // a second drag while the step runs changes nothing
  // framesUntilReady counts from here on, so 4 is added for the pointer frames the step has
  // already run through. The total of 20 is the spacing of 2 at 0.1 a frame.
  const int frames = 4 + framesUntilReady(s);
  EXPECT_NEAR(frames, 20, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"deselect:Item1", "select:Item2"}));
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item2");
  EXPECT_EQ(nameOf(s.GetPriorSelectedItem()), "Item1");
  // Size follows selection: the item arrived at ends at maxScale and the one just left at
  // minScale.
  EXPECT_FLOAT_EQ(s.GetSelectedItem()->localScale().x, unit.x * s.maxScale);
  EXPECT_FLOAT_EQ(s.GetPriorSelectedItem()->localScale().x, unit.x * s.minScale);
  EXPECT_EQ(s.TrackerPosition(), Selector::ItemPosition(*s.GetSelectedItem()));
  EXPECT_EQ(s.selectedItemIndex, 1);  // steps never move the start-up index
}

TEST_F(BaseStage, AStepDroppedWhenItsObjectHidesLeavesTheSelectorReady) {
  LinearSelector& s = plainRow(4, 1, {}, 1);
  frame();
  drag({-40, 0});
  // Without a step under way, hiding the object would prove nothing, so the test stops here in
  // that case.
  ASSERT_FALSE(s.itemIsReady);
  s.object().setActive(false);
  // Hiding drops the step that would have set the flag at its end. If the flag stayed false, later
  // input would be ignored as though a step were still running.
  EXPECT_TRUE(s.itemIsReady);
  s.object().setActive(true);
  frame();
  takeEvents();
  drag({-40, 0});
  framesUntilReady(s);
  // Item2 is one past the start item, so the dropped step did not advance the selection.
  EXPECT_EQ(events.back(), "select:Item2");
}

TEST_F(BaseStage, NoItemsContainerIsReportedAndNothingSteps) {
  veld::SceneObject& obj = rt.createObject("Bare");
  // Settings and listener are put in place while the object is inactive. Activating it is what
  // makes the selector look for its items and report the missing container, before a frame has
  // run.
  obj.setActive(false);
  obj.createChild("Things").createChild("A");
  auto& s = obj.addComponent<LinearSelector>();
  s.storyPicker = false;
  s.spacing = 1;
  listen(s);
  obj.setActive(true);
  EXPECT_TRUE(lines.contains(veld::log::Level::Error, Selector::kNoItemsLine));
  EXPECT_EQ(s.GetItemCount(), 0);
  EXPECT_TRUE(s.items.empty());
  frame();
  drag({-40, 0});
  s.MoveTo(0);
  frames(10);
  EXPECT_EQ(s.GetSelectedItem(), nullptr);
  // The first frame still raises its select, with no item to name, and neither the drag nor MoveTo
  // adds to it.
  EXPECT_EQ(events, (std::vector<std::string>{"select:none"}));
}

TEST_F(BaseStage, AStartIndexPastTheItemsSelectsTheNearestItem) {
  LinearSelector& s = plainRow(3, 7);
  // Index 7 in a row of 3 is brought back to 2, the last item, and the row remains usable.
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item2");
  EXPECT_TRUE(lines.contains(veld::log::Level::Warning, "start item 7"));
  EXPECT_FLOAT_EQ(s.GetSelectedItem()->localScale().x, s.maxScale);
}

// ---------------------------------------------------------------- settings that cannot step

struct RefusalCase {
  const char* name;
  bool radial;
  float spacing;
  float speed;
  const char* line;
};

TEST_F(BaseStage, ASpacingOrSpeedThatCannotStepIsRefusedWithALine) {
  const RefusalCase cases[] = {
      {"linear spacing 0", false, 0, 1, "spacing must be above 0"},
      {"linear spacing below 0", false, -2, 1, "spacing must be above 0"},
      {"linear speed 0", false, 2, 0, "selectorSpeed must be above 0"},
      {"radial spacing 0", true, 0, 5, "spacing must be above 0"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    // A base pointer lets one set of checks serve both the linear and the radial selector.
    Selector* s = nullptr;
    if (c.radial)
      s = &row<RadialSelector>(
          4,
          [&](RadialSelector& r) {
            r.radius = 2;
            r.rotateHorizontally = 90;
            r.spacing = c.spacing;
            r.selectorSpeed = c.speed;
          },
          sprite);
    else
      s = &plainRow(
          4, 1, [&](LinearSelector& r) { r.spacing = c.spacing; }, c.speed);
    // The refusal is logged while the row is being built, before its first frame.
    EXPECT_TRUE(lines.contains(veld::log::Level::Error, c.line));
    frame();
    takeEvents();
    // Pointer, stick and MoveTo are separate ways to ask for a step, and each of them has to be
    // refused.
    drag({-40, 0});
    stick("Horizontal", 1);
    stick("Horizontal", 0);
    s->MoveTo(3);
    frames(30);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(s->itemIsReady);
    // A run still waiting for a step that cannot finish would be counted here, even though no
    // event had been raised.
    EXPECT_EQ(rt.sequences().runningOf(*s), 0u);
    rt.destroyNow(s->object());
  }
}

// ---------------------------------------------------------------- runs to an item

TEST_F(BaseStage, ScrollToStepsEveryTenthOfASecondUntilItArrives) {
  LinearSelector& s = plainRow(5, 0);
  frame();
  takeEvents();
  s.MoveTo(3);
  std::vector<int> selectFrames;
  // Three steps at about six frames each fit well within 40 frames and leave time to see that no
  // fourth follows.
  for (int f = 1; f <= 40; ++f) {
    const std::size_t before = events.size();
    frame();
    for (std::size_t i = before; i < events.size(); ++i)
      if (events[i].rfind("select:", 0) == 0) selectFrames.push_back(f);
  }
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item3");
  ASSERT_EQ(selectFrames.size(), 3u);
  // A tenth of a second is 6 frames at 60 a second, and one frame of slack absorbs rounding in the
  // summed frame times.
  EXPECT_NEAR(selectFrames[1] - selectFrames[0], 6, 1);
  EXPECT_NEAR(selectFrames[2] - selectFrames[1], 6, 1);
  EXPECT_EQ(rt.sequences().runningOf(s), 0u);
}

TEST_F(BaseStage, ScrollToItsOwnItemOrOutsideTheItemsDoesNothing) {
  LinearSelector& s = plainRow(4, 2);
  frame();
  takeEvents();
  veld::SceneObject stranger("Stranger");
  // Four items give the valid indices 0 to 3. The item already selected, the indices just outside
  // either end and an object from outside the row must all leave the event list empty.
  s.MoveTo(2);
  s.MoveTo(-1);
  s.MoveTo(4);
  s.MoveTo(stranger);
  frames(20);
  EXPECT_TRUE(events.empty());
  s.MoveToBeginning();
  frames(30);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item0");
  s.MoveToEnd();
  frames(40);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item3");
  s.MoveTo(*s.items[1]);
  frames(30);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item1");
}

TEST_F(BaseStage, ARunThatCannotReachItsTargetEnds) {
  // The run takes its direction from the start-up index (0), so once the
  // player has stepped past the target the run heads the other way.
  LinearSelector& s = plainRow(4, 0);
  frame();
  drag({-40, 0});
  frames(3);
  drag({-40, 0});
  frames(3);
  ASSERT_EQ(nameOf(s.GetSelectedItem()), "Item2");
  takeEvents();
  // Target 1 lies above the start-up index 0, so the run heads forward from item 2, reaches item 3
  // and can go no further.
  s.MoveTo(1);
  frames(60);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item3");  // ran to the end, away from the target
  EXPECT_EQ(rt.sequences().runningOf(s), 0u);
  EXPECT_TRUE(lines.contains(veld::log::Level::Warning, "cannot reach item 1"));

  // With looping the same run goes round and arrives.
  s.loopItems = true;
  // Heading forward from item 3, the run now wraps to item 0 and then reaches item 1.
  s.MoveTo(1);
  frames(60);
  EXPECT_EQ(nameOf(s.GetSelectedItem()), "Item1");
  EXPECT_EQ(rt.sequences().runningOf(s), 0u);
}

// ---------------------------------------------------------------- holding

TEST_F(BaseStage, HoldingRepeatsAStepEveryTenthAfterOneSecond) {
  // Thirty items outlast the 90 frames below: one step at once, the next after about 60 frames and
  // then one every 6 make about six steps.
  LinearSelector& s = plainRow(30, 0, [](LinearSelector& r) {
    r.mouse = r.touch = false;
    r.scrollOnHold = true;
  });
  frame();
  takeEvents();
  std::vector<int> stepFrames;
  for (int f = 1; f <= 90; ++f) {
    const std::size_t before = events.size();
    stick("Horizontal", 1);
    for (std::size_t i = before; i < events.size(); ++i)
      if (events[i].rfind("deselect:", 0) == 0) stepFrames.push_back(f);
  }
  // Entries 0 to 3 are read below, so too few steps must end the test before the indexing.
  ASSERT_GE(stepFrames.size(), 4u);
  EXPECT_EQ(stepFrames[0], 1);
  EXPECT_NEAR(stepFrames[1] - stepFrames[0], 60, 2);  // the hold delay
  EXPECT_NEAR(stepFrames[2] - stepFrames[1], 6, 1);
  EXPECT_NEAR(stepFrames[3] - stepFrames[2], 6, 1);

  // Letting go ends the repeats (a step under way still arrives).
  stick("Horizontal", 0);
  frames(3);
  const std::size_t settled = events.size();
  frames(60);
  EXPECT_EQ(events.size(), settled);
  EXPECT_EQ(rt.sequences().runningOf(s), 0u);
}

TEST_F(BaseStage, HoldingWithPointerAndStickNeedsTheStickAtFullDeflection) {
  struct Case {
    const char* name;
    float stick;
    bool repeats;
  };
  // The drag supplies one step in both cases. Whether more follow depends on the stick being fully
  // over while the button is held.
  const Case cases[] = {{"stick at rest", 0, false}, {"stick at full deflection", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinearSelector& s = plainRow(30, 0, [](LinearSelector& r) { r.scrollOnHold = true; });
    frame();
    takeEvents();
    press(kMiddle);
    // The pointer move and the deflection are fed into the same frame, so neither input gets a
    // frame to itself before the hold begins.
    frame([&](veld::Input& in) {
      in.pointerMove(kMiddle + Vec2{-40, 0});
      in.setAxis("Horizontal", c.stick);
    });
    // Two seconds: the first passes as the hold delay and the second has room for about ten
    // repeats, of which the check asks for a little over half.
    frames(120);  // button and stick held
    int steps = 0;
    for (const std::string& e : events) steps += e.rfind("select:", 0) == 0;
    if (c.repeats)
      EXPECT_GT(steps, 5);
    else
      EXPECT_EQ(steps, 1);
    // Button and stick go back to rest before the row is destroyed, so the next case starts from
    // neutral input.
    release();
    stick("Horizontal", 0);
    frames(10);
    rt.destroyNow(s.object());
  }
}

}  // namespace
