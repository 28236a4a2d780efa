/*
 * Follows input from raw key and pointer events to named axes, and from there to the callbacks of
 * an on-screen joystick. The axis and pointer tests feed an Input of their own, while the joystick
 * tests go through the shared one returned by input() and run whole runtime frames. In both,
 * beginFrame has to come before the events of a frame, since it ends the flags and events of the
 * frame before. A target component records what the joystick reports, and most joystick checks
 * read that record.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_rect.h"

namespace veld {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// ---------------------------------------------------------------- keys, axes, pointer

TEST(InputAxes, ArrowsAndLettersMakeTheNamedAxes) {
  struct Case {
    std::vector<Key> held;
    float horizontal;
    float vertical;
  };
  // Keys for the same direction do not add up, so Right with D gives 1, and opposite ones cancel
  // to 0. A diagonal stays at full value on both axes here; it is the joystick that shortens it.
  const Case cases[] = {
      {{}, 0, 0},
      {{Key::Right}, 1, 0},
      {{Key::D}, 1, 0},
      {{Key::Left}, -1, 0},
      {{Key::A}, -1, 0},
      {{Key::Left, Key::Right}, 0, 0},
      {{Key::D, Key::Left}, 0, 0},
      {{Key::Right, Key::D}, 1, 0},
      {{Key::Up}, 0, 1},
      {{Key::W}, 0, 1},
      {{Key::Down}, 0, -1},
      {{Key::S}, 0, -1},
      {{Key::W, Key::Down}, 0, 0},
      {{Key::A, Key::W}, -1, 1},
      {{Key::Space, Key::Enter, Key::Escape}, 0, 0},
  };
  for (const Case& c : cases) {
    Input in;
    for (Key k : c.held) in.keyDown(k);
    EXPECT_EQ(in.axis("Horizontal"), c.horizontal);
    EXPECT_EQ(in.axis("Vertical"), c.vertical);
    // An unknown axis name reads as 0 and is not an error.
    EXPECT_EQ(in.axis("Sideways"), 0);
  }
}

TEST(InputAxes, StickDeflectionJoinsTheKeysAndAResetLastsTheFrame) {
  Input in;
  in.setAxis("Horizontal", 0.8f);
  in.setAxis("Vertical", -2.0f);  // past full deflection
  in.setAxis("Sideways", 1.0f);   // not an axis
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.8f);
  EXPECT_FLOAT_EQ(in.axis("Vertical"), -1.0f);
  EXPECT_EQ(in.axis("Sideways"), 0);

  in.keyDown(Key::Left);  // the key pushes further than the stick
  // The stick's 0.8 and the key's -1 are not added, which would give -0.2. The larger deflection
  // wins.
  EXPECT_EQ(in.axis("Horizontal"), -1);
  in.keyUp(Key::Left);
  in.setAxis("Horizontal", std::nanf(""));  // a broken reading is no deflection
  EXPECT_EQ(in.axis("Horizontal"), 0);

  in.setAxis("Horizontal", 0.5f);
  in.keyDown(Key::Up);
  // The reset hides the readings only until the next beginFrame. The stick's 0.5 and the held key
  // stay stored underneath, so both come back without being fed again.
  in.resetAxes();
  EXPECT_EQ(in.axis("Horizontal"), 0);
  EXPECT_EQ(in.axis("Vertical"), 0);
  EXPECT_TRUE(in.keyHeld(Key::Up));  // keys themselves are not reset
  in.beginFrame();                   // the next frame reads them again
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.5f);
  EXPECT_EQ(in.axis("Vertical"), 1);
}

TEST(InputAxes, KeyFlagsLastOneFrame) {
  Input in;
  in.keyDown(Key::Space);
  EXPECT_TRUE(in.keyPressed(Key::Space));
  EXPECT_TRUE(in.keyHeld(Key::Space));
  in.beginFrame();
  // Systems repeat the down event while a key is held. Only the change from up to down may raise
  // keyPressed, or a held key would trigger its action again and again.
  in.keyDown(Key::Space);  // a repeat of a held key
  EXPECT_FALSE(in.keyPressed(Key::Space));
  EXPECT_TRUE(in.keyHeld(Key::Space));
  in.beginFrame();
  in.keyUp(Key::Space);
  EXPECT_TRUE(in.keyReleased(Key::Space));
  EXPECT_FALSE(in.keyHeld(Key::Space));
  in.beginFrame();
  EXPECT_FALSE(in.keyReleased(Key::Space));
  in.keyUp(Key::Escape);  // never went down
  EXPECT_FALSE(in.keyReleased(Key::Escape));
  in.keyDown(Key::Count);  // not a key: ignored, never out of range
  EXPECT_FALSE(in.keyHeld(Key::Count));
}

TEST(InputAxes, PointerKeepsItsPressesInOrder) {
  using Kind = PointerEvent::Kind;
  Input in;
  in.pointerDown({10, 20});
  in.pointerMove({30, 40});
  // A move in the same frame does not take away the press, though the position is already the
  // newer one.
  EXPECT_TRUE(in.pointerPressed());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{30, 40}));
  in.beginFrame();
  EXPECT_FALSE(in.pointerPressed());
  EXPECT_TRUE(in.pointerHeld());

  // A second press without a release in between means the release was lost. An Up is added at the
  // last known position, {30, 40}, so that presses and releases stay paired.
  in.pointerDown({50, 60});  // the lost release comes first
  in.pointerUp({70, 80});
  in.pointerUp({90, 90});  // not held: ignored
  // Only this frame's events are in the list: the added Up, the new Down and the real Up. The
  // first press went with beginFrame, and the release of a pointer no longer held adds nothing.
  ASSERT_EQ(in.pointerEvents().size(), 3u);
  EXPECT_EQ(in.pointerEvents()[0].kind, Kind::Up);
  EXPECT_EQ(in.pointerEvents()[0].position, (Vec2{30, 40}));
  EXPECT_EQ(in.pointerEvents()[1].kind, Kind::Down);
  EXPECT_EQ(in.pointerEvents()[2].kind, Kind::Up);
  EXPECT_EQ(in.pointerEvents()[2].position, (Vec2{70, 80}));
  EXPECT_TRUE(in.pointerReleased());
  EXPECT_FALSE(in.pointerHeld());
}

// ---------------------------------------------------------------- the joystick

class StickTarget : public Component {
  VELD_TYPE("veld.test.StickTarget")

 public:
  // Every report is kept in order, so the tests can check how many came as well as the last value.
  std::vector<Vec2> moves;
  int ends = 0;
  void OnJoystickMove(Vec2 axes) { moves.push_back(axes); }
  void OnJoystickMoveEnd(Vec2) { ++ends; }
  // The joystick is given the target together with the method names, and it can report those names
  // back later.
  void listenTo(Joystick& j) {
    j.onMove(*this, VELD_NAMED(OnJoystickMove));
    j.onMoveEnd(*this, VELD_NAMED(OnJoystickMoveEnd));
  }
};

// A 200x200 joystick centred at screen (200, 520): radius 100.
class JoystickFixture : public ::testing::Test {
 protected:
  JoystickFixture() {
    log::setStderr(false);
    SceneObject& canvasObj = rt.createObject("Canvas");
    canvasObj.addComponent<Canvas>();
    SceneObject& stickObj = canvasObj.createChild("Joystick");
    UIRect& r = stickObj.addComponent<UIRect>();
    // Both anchors at zero pin the stick to the lower left corner of the canvas, where y counts
    // upwards. 200 units up from the bottom is screen y 520, measured from the top of a view 720
    // high.
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = {200, 200};
    // No radius is set, so it follows from the size: half of 200 makes 100, the number by which
    // the tests divide their drags.
    r.sizeDelta = {200, 200};
    stick = &stickObj.addComponent<Joystick>();
    target = &rt.createObject("Controller").addComponent<StickTarget>();
    target->listenTo(*stick);
  }

  void frame(const std::function<void(Input&)>& feed = {}) {
    Input& in = input();
    // The order matters: beginFrame clears the old one-frame flags, then the new events are fed,
    // then the components read them. Fed any earlier, a press would be wiped before the joystick
    // saw it.
    in.beginFrame();
    if (feed) feed(in);
    rt.frame(kStep);
  }
  void down(Vec2 p) {
    frame([p](Input& in) { in.pointerDown(p); });
  }
  void move(Vec2 p) {
    frame([p](Input& in) { in.pointerMove(p); });
  }
  void up(Vec2 p) {
    frame([p](Input& in) { in.pointerUp(p); });
  }
  void keys(std::initializer_list<Key> down, std::initializer_list<Key> up = {}) {
    frame([&](Input& in) {
      for (Key k : down) in.keyDown(k);
      for (Key k : up) in.keyUp(k);
    });
  }

  static constexpr Vec2 kCentre{200, 520};
  // Declared ahead of the runtime, so it is built first and destroyed last, and also captures
  // lines written while the runtime shuts down.
  log::Capture logLines;
  Runtime rt;
  // Both pointers refer to components that live in the runtime's objects. They must not be used
  // after such an object is destroyed.
  Joystick* stick = nullptr;
  StickTarget* target = nullptr;
};

// The suite carries the component's name; inside this file it means the fixture.
using Joystick = JoystickFixture;

TEST_F(Joystick, ReportsEveryHeldFrameThenOneMoveEnd) {
  down(kCentre + Vec2{50, 0});
  move(kCentre + Vec2{50, 0});  // not moved: still a report
  move(kCentre + Vec2{0, -100});
  EXPECT_TRUE(stick->touched());
  // One report for each of the three frames, even the one in which the pointer did not move.
  ASSERT_EQ(target->moves.size(), 3u);
  EXPECT_EQ(target->moves[0], (Vec2{0.5f, 0}));
  EXPECT_EQ(target->moves[1], (Vec2{0.5f, 0}));
  EXPECT_EQ(target->moves[2], (Vec2{0, 1}));  // up the screen is +y
  EXPECT_EQ(target->ends, 0);

  up(kCentre + Vec2{0, -100});
  // Idle frames after the release show that the end is reported once and not repeated.
  frame();
  frame();
  EXPECT_EQ(target->moves.size(), 3u);
  EXPECT_EQ(target->ends, 1);
  EXPECT_EQ(stick->axes(), (Vec2{0, 0}));
}

TEST_F(Joystick, AxesAreTheDragOverTheRadiusClampedToTheUnitCircle) {
  struct Case {
    Vec2 drag;  // screen pixels from the centre
    Vec2 axes;
  };
  // A drag of {300, 300} is about 424 long and well past the radius of 100. It is scaled to length
  // 1, which leaves 0.707 on each axis, with y turned over because screen y points down. {30, -40}
  // is only 50 long and is simply divided.
  const float diag = std::sqrt(0.5f);
  const Case cases[] = {
      {{0, 0}, {0, 0}},          {{-100, 0}, {-1, 0}},        {{0, 60}, {0, -0.6f}},
      {{30, -40}, {0.3f, 0.4f}}, {{300, 300}, {diag, -diag}}, {{0, -250}, {0, 1}},
  };
  // The press has to land on the stick. Later moves count even when they leave its area, since the
  // touch is already held.
  down(kCentre);
  for (const Case& c : cases) {
    move(kCentre + c.drag);
    ASSERT_FALSE(target->moves.empty());
    EXPECT_NEAR(target->moves.back().x, c.axes.x, 1e-5f);
    EXPECT_NEAR(target->moves.back().y, c.axes.y, 1e-5f);
    EXPECT_LE(target->moves.back().length(), 1.0f + 1e-6f);
  }
}

TEST_F(Joystick, RadiusSetInCanvasUnits) {
  stick->radius = 50;
  down(kCentre + Vec2{25, 0});
  ASSERT_EQ(target->moves.size(), 1u);
  // 25 over the set radius of 50 gives 0.5. The radius taken from the size would have given 0.25.
  EXPECT_EQ(target->moves[0], (Vec2{0.5f, 0}));
}

TEST_F(Joystick, NothingWhileNotActivated) {
  stick->setActivated(false);
  down(kCentre);
  move(kCentre + Vec2{50, 0});
  up(kCentre);
  // The keyboard is shut out along with touches while the stick is not activated.
  keys({Key::Right});
  EXPECT_TRUE(target->moves.empty());
  EXPECT_EQ(target->ends, 0);
}

TEST_F(Joystick, SwitchedOffMidMoveEndsOnceAtTheNextFrame) {
  down(kCentre + Vec2{50, 0});
  stick->setActivated(false);
  // The switch only marks the move as over, and the callback comes with the next frame. Code that
  // turns the stick off is thus never re-entered by its own callback.
  EXPECT_EQ(target->ends, 0);  // never from inside the switch
  move(kCentre + Vec2{80, 0});
  move(kCentre + Vec2{90, 0});
  EXPECT_EQ(target->moves.size(), 1u);
  EXPECT_EQ(target->ends, 1);

  // The pointer is still down at this point, but only a fresh press may take hold of the stick
  // again. Otherwise the movement would resume by itself on activation.
  stick->setActivated(true);  // the old touch stays dropped until a new one
  move(kCentre + Vec2{90, 0});
  EXPECT_EQ(target->moves.size(), 1u);
  up(kCentre);
  down(kCentre);
  EXPECT_EQ(target->moves.size(), 2u);

  stick->object().setActive(false);  // hiding it ends the move the same way
  frame();
  frame();
  EXPECT_EQ(target->ends, 2);
}

TEST_F(Joystick, TouchesOutsideItOrBehindALockedGroupDoNotHoldIt) {
  // The stick covers x from 100 to 300 and y from 420 to 620, so this point misses it.
  down({600, 300});
  EXPECT_FALSE(stick->touched());
  up({600, 300});
  stick->object().addComponent<CanvasGroup>().interactable = false;
  down(kCentre);
  EXPECT_FALSE(stick->touched());
  EXPECT_TRUE(target->moves.empty());
}

TEST_F(Joystick, CallbacksReachTheTargetByName) {
  EXPECT_EQ(stick->moveName(), "OnJoystickMove");
  EXPECT_EQ(stick->moveEndName(), "OnJoystickMoveEnd");
  down(kCentre);
  EXPECT_EQ(target->moves.size(), 1u);

  // From here target points to a destroyed component and is not used again. The joystick still
  // holds the name and tries it in the two frames below, but the error is written once, not once a
  // frame.
  rt.destroyNow(target->object());  // the target goes: nothing is called, one error line
  move(kCentre);
  move(kCentre);
  std::size_t errors = 0;
  for (const log::Line& l : logLines.lines())
    if (l.level == log::Level::Error && l.text.find("OnJoystickMove") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1u);
}

TEST_F(Joystick, KeyboardSteersItWhenNoTouchHoldsIt) {
  keys({Key::Right});
  // Right is still held from the frame before, so both axes are at 1 now. The pair is shortened to
  // length 1, or 0.707 each.
  keys({Key::Up});
  ASSERT_EQ(target->moves.size(), 2u);
  EXPECT_EQ(target->moves[0], (Vec2{1, 0}));
  EXPECT_NEAR(target->moves[1].x, std::sqrt(0.5f), 1e-6f);  // diagonals are not faster
  EXPECT_NEAR(target->moves[1].y, std::sqrt(0.5f), 1e-6f);

  down(kCentre + Vec2{-50, 0});  // a touch takes over without a move end
  EXPECT_EQ(target->moves.back(), (Vec2{-0.5f, 0}));
  // In the frame of the release the keys are still held, so the stick goes straight on with their
  // direction and reports no end.
  up(kCentre);
  EXPECT_NEAR(target->moves.back().x, std::sqrt(0.5f), 1e-6f);  // back to the held keys
  EXPECT_NEAR(target->moves.back().y, std::sqrt(0.5f), 1e-6f);
  EXPECT_EQ(target->ends, 0);

  keys({}, {Key::Right, Key::Up});
  frame();
  EXPECT_EQ(target->ends, 1);

  stick->keyboard = false;
  keys({Key::Left});
  EXPECT_EQ(target->ends, 1);
  // Four reports in all: two from the keys, one from the touch and one on return to the keys. With
  // the keyboard off, Left adds neither a move nor an end.
  EXPECT_EQ(target->moves.size(), 4u);
}

TEST_F(Joystick, MovingFlagShowsTheZoneHighlight) {
  stick->zoneSprite = "Sprites/ui/stick";
  stick->zoneHighlightSprite = "Sprites/ui/stick_on";
  // Collects a new draw list on every call, so each check sees the current state. The zone is the
  // first item, and at() throws if nothing was drawn.
  auto zone = [] {
    DrawList list;
    collectDrawList(list);
    return list.items().at(0);
  };
  EXPECT_EQ(zone().sprite, "Sprites/ui/stick");
  EXPECT_EQ(zone().size, (Vec2{200, 200}));
  // The flag is set by hand, with no touch on the stick, which shows that the highlight depends on
  // the flag alone.
  stick->moving = true;
  EXPECT_EQ(zone().sprite, "Sprites/ui/stick_on");

  down(kCentre + Vec2{100, 0});  // the knob follows the drag
  DrawList list;
  collectDrawList(list);
  // The knob comes after the zone in the list. A drag of 100 is just the full radius, so its
  // centre lands at {300, 520}.
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(list.items()[1].center, (kCentre + Vec2{100, 0}));
}

}  // namespace
}  // namespace veld
