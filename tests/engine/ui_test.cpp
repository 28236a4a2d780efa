/*
 * Drives the UI layer the way a running game would and compares what comes out with hand-computed
 * values. Input reaches the controls when a test feeds pointer, key or text events and steps the
 * runtime one frame; listeners then append names to a local vector, and the test compares the
 * order of those names. Layout and drawing tests skip the input and read screen rectangles or a
 * freshly collected draw list. The fixture suites are aliases of one fixture class, so each test
 * starts with a new runtime and one overlay canvas. Expected numbers assume a 1280x720 screen with
 * y pointing down, while anchored positions have y pointing up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tweens.h"

namespace veld {
namespace {

// Every frame advances by this fixed step, so durations convert to frame counts: a 0.5 second
// tween takes 30 frames.
constexpr float kStep = 1.0f / 60.0f;
// Middle of the 1280x720 screen. A rectangle with default anchors, pivot and position covers this
// point, which is why most taps aim here.
constexpr Vec2 kCentre{640, 360};

// Failures inside a helper are reported at the helper's own lines, so the text in what is the link
// back to the table row that failed. The tolerance absorbs float rounding from anchor and scale
// arithmetic.
void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Many tables fill this struct positionally as anchorMin, anchorMax, pivot, position, sizeDelta.
// All five fields have the same type, so reordering them would still compile there and silently
// change what the cases mean. The designated initialisers also depend on this order.
struct RectSpec {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 sizeDelta{100, 100};
};

// Anchors on opposite corners with a zero sizeDelta give exactly the parent's rectangle. Tests use
// it for group objects that hold controls without moving them.
constexpr RectSpec kFull{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};
constexpr RectSpec kCentred200x100{.sizeDelta = {200, 100}};

// A runtime with one overlay canvas; frames are fed like the platform does.
class UiFixture : public ::testing::Test {
 public:
  // The body runs after rt has been constructed, so the canvas can be created here. Tests hang
  // their objects under canvasObj.
  UiFixture() {
    log::setStderr(false);
    canvasObj = &rt.createObject("Canvas");
    canvas = &canvasObj->addComponent<Canvas>();
  }

  SceneObject& rect(SceneObject& parent, const std::string& name, const RectSpec& s) {
    SceneObject& o = parent.createChild(name);
    UIRect& r = o.addComponent<UIRect>();
    r.anchorMin = s.anchorMin;
    r.anchorMax = s.anchorMax;
    r.pivot = s.pivot;
    r.anchoredPosition = s.position;
    r.sizeDelta = s.sizeDelta;
    return o;
  }
  // A centred 200x100 image (screen x 540..740, y 310..410) unless told otherwise.
  SceneObject& image(SceneObject& parent, const std::string& name, RectSpec s = kCentred200x100) {
    SceneObject& o = rect(parent, name, s);
    o.addComponent<Image>();
    return o;
  }
  // The listener keeps a reference to clicks but its own copy of name. The vector therefore has to
  // outlive any tap that can reach this button, while a temporary string is fine as the name.
  Button& button(SceneObject& parent, const std::string& name, std::vector<std::string>& clicks,
                 RectSpec s = kCentred200x100) {
    Button& b = image(parent, name, s).addComponent<Button>();
    b.onClick([&clicks, name] { clicks.push_back(name); });
    return b;
  }

  // One frame, with this frame's input fed first.
  void frame(const std::function<void(Input&)>& feed = {}) {
    Input& in = input();
    // The order matters: beginFrame opens a new input frame, the feed fills it, and rt.frame lets
    // the systems react to it.
    in.beginFrame();
    // The default argument is an empty std::function, and calling that would throw, so a frame
    // without input skips the call.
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
  // Takes two frames, press in the first and release in the second. A frame step that should act
  // on the press sees it in the first of them.
  void tap(Vec2 p) {
    down(p);
    up(p);
  }

  // Collects into a new list on each call, so a test can change a component and call again without
  // leftovers from the earlier result.
  std::vector<DrawItem> drawn() {
    DrawList list;
    collectDrawList(list);
    return list.items();
  }

  // Declared before rt, so it is constructed first and destroyed last, and it exists for the
  // runtime's whole lifetime.
  log::Capture logLines;
  Runtime rt;
  SceneObject* canvasObj = nullptr;
  Canvas* canvas = nullptr;
};

// ---------------------------------------------------------------- layout

using UiLayout = UiFixture;

// The anchors pick a box in the parent, sizeDelta is added to that box's size, and the pivot is
// the point of the rectangle that the position moves. In the moved bottom-left pivot row the pivot
// lands at x 640 + 10 = 650 and y 360 - 20 = 340 on screen; the rectangle rises 100 from there, so
// its top is 240.
TEST_F(UiLayout, AnchorsPivotAndSizePlaceTheScreenRect) {
  struct Case {
    const char* name;
    RectSpec spec;
    Vec2 min;  // expected, screen pixels (y down)
    Vec2 size;
  };
  // The shifted margins row shows negative sizeDelta: 1280 - 40 = 1240 wide and 720 - 20 = 700
  // high, centred on x 650, so the left edge is 650 - 620 = 30 and the top is 10.
  const Case cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {540, 310}, {200, 100}},
      {"pivot bottom-left, moved up-right",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {200, 100}},
       {650, 240},
       {200, 100}},
      {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100}}, {0, 620}, {200, 100}},
      {"top-right corner, inset", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}}, {1070, 10}, {200, 100}},
      {"stretched over the screen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {1280, 720}},
      {"stretched with margins, shifted", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-40, -20}}, {30, 10}, {1240, 700}},
      {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, {0, 0}, {1280, 80}},
      {"left half", {{0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {640, 720}},
  };
  // Rectangles of earlier rows stay in the scene as siblings. That does no harm because a
  // rectangle depends on its parents, not on its siblings.
  for (const Case& c : cases) {
    SceneObject& o = rect(*canvasObj, c.name, c.spec);
    const ScreenRect r = o.getComponent<UIRect>()->screenRect();
    expectNear(r.min, c.min, c.name);
    expectNear(r.size, c.size, c.name);
  }
}

// A scale acts about the object's own pivot and carries on to its children. With the parent
// doubled about (640, 360), its bottom-left corner moves from (440, 460) to (240, 560), and the
// 100x50 child there becomes 200x100 with its top at 460.
TEST_F(UiLayout, ScaleActsAboutThePivotDownTheChain) {
  struct Case {
    const char* name;
    Vec3 parentScale;
    Vec3 childScale;
    RectSpec child;
    Vec2 min;
    Vec2 size;
  };
  // Parent: centred 400x200 (screen 440..840, 260..460 unscaled).
  const RectSpec corner{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}};
  // In the mirrored row the child's left edge moves from 440 to 840 and it extends leftwards to
  // 740. The expected size stays positive, so min has to be the smaller screen x even under a
  // negative scale.
  const Case cases[] = {
      {"unscaled parent", {1, 1, 1}, {1, 1, 1}, corner, {440, 410}, {100, 50}},
      {"parent doubled", {2, 2, 1}, {1, 1, 1}, corner, {240, 460}, {200, 100}},
      {"child halved about its own pivot", {1, 1, 1}, {0.5f, 0.5f, 1}, corner, {440, 435}, {50, 25}},
      {"parent mirrored on x", {-1, 1, 1}, {1, 1, 1}, corner, {740, 410}, {100, 50}},
      {"child centred in a stretched parent",
       {2, 1, 1},
       {1, 1, 1},
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
       {260, 270},
       {760, 180}},
  };
  for (const Case& c : cases) {
    SceneObject& parent = rect(*canvasObj, std::string(c.name) + "/parent", {.sizeDelta = {400, 200}});
    parent.setLocalScale(c.parentScale);
    SceneObject& child = rect(parent, "child", c.child);
    child.setLocalScale(c.childScale);
    const ScreenRect r = screenRectOf(child);
    expectNear(r.min, c.min, c.name);
    expectNear(r.size, c.size, c.name);
  }
}

TEST_F(UiLayout, SetSizeKeepsStretchedAnchors) {
  // The anchors span a quarter to three quarters of 1280, so the width is 640 with a zero
  // sizeDelta. Both y anchors are equal, so the height comes from sizeDelta alone.
  SceneObject& o = rect(*canvasObj, "bar", {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}});
  UIRect& r = *o.getComponent<UIRect>();
  EXPECT_EQ(r.size(), (Vec2{640, 0}));
  // setSize has to solve for sizeDelta and leave the anchors alone: 400 - 640 = -240 across, and
  // 100 - 0 = 100 down.
  r.setSize({400, 100});
  expectNear(r.sizeDelta, {-240, 100}, "sizeDelta");
  expectNear(r.size(), {400, 100}, "size");
  EXPECT_EQ(r.anchorMin, (Vec2{0.25f, 0.5f}));
}

TEST_F(UiLayout, ObjectWithoutRectTakesItsParentsRect) {
  SceneObject& panel = rect(*canvasObj, "panel", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 200}});
  // This object has no UIRect, so it must pass the panel's rectangle on. The inner object
  // stretches over its parent and would differ from the panel if the chain broke here.
  SceneObject& plain = panel.createChild("plain");
  SceneObject& inner = rect(plain, "inner", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
  const ScreenRect a = screenRectOf(panel), b = screenRectOf(inner);
  expectNear(b.min, a.min, "min");
  expectNear(b.size, a.size, "size");
}

TEST_F(UiLayout, WorldCanvasGoesThroughTheCamera) {
  // 400x200 canvas units at 0.01 world units each: a 4x2 rectangle centred on (3, 1).
  SceneObject& worldObj = rt.createObject("WorldCanvas");
  Canvas& world = worldObj.addComponent<Canvas>();
  world.mode = CanvasMode::World;
  world.worldSize = {400, 200};
  worldObj.setPosition({3, 1, 0});
  worldObj.setLocalScale({0.01f, 0.01f, 1});
  SceneObject& fill = image(worldObj, "fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});

  // Default view: origin at the centre, 72 pixels per world unit.
  const ScreenRect r = screenRectOf(fill);
  // World y points up and screen y down, so one unit up is subtracted: (3, 1) lands at (856, 288).
  expectNear(r.center(), {640 + 3 * 72, 360 - 72}, "centre");
  expectNear(r.size, {4 * 72, 2 * 72}, "size");
  EXPECT_FALSE(containsScreenPoint(fill, kCentre));  // world (0, 0) is left of the rectangle
  EXPECT_TRUE(containsScreenPoint(fill, r.center()));

  // The view is supplied by a callback. With the camera centred on (3, 1), the middle of the
  // rectangle falls on the screen centre, so the pixel that missed before now hits although the
  // object has not moved.
  ui().setCamera([] {
    CameraView v;
    v.position = {3, 1};
    return v;
  });
  EXPECT_TRUE(containsScreenPoint(fill, kCentre));

  const std::vector<DrawItem> items = drawn();
  ASSERT_EQ(items.size(), 1u);
  // Items of a world canvas carry world units, not pixels: 400 x 0.01 = 4 wide and 200 x 0.01 = 2
  // high.
  EXPECT_EQ(items[0].space, DrawSpace::World);
  expectNear(items[0].center, {3, 1}, "world centre");
  expectNear(items[0].size, {4, 2}, "world size");
}

// The view is passed in by hand, so this needs neither a runtime nor a canvas. Each row is checked
// in both directions, which catches a sign or scale error made in only one of the two functions.
TEST(UiScreenSpace, WorldAndScreenConvertThroughTheView) {
  struct Case {
    const char* name;
    Vec2 cameraAt;
    float halfHeight;
    Vec3 world;
    Vec2 screen;
  };
  // The scale is 720 pixels over twice the half height. With half height 2.5 that is 144 pixels
  // per unit; the point lies one unit right of and one below the camera, giving 640 + 144 = 784
  // and 360 + 144 = 504.
  const Case cases[] = {
      {"view centre", {0, 0}, 5, {0, 0, 0}, {640, 360}},
      {"up-right is right and higher on screen", {0, 0}, 5, {1, 1, 0}, {712, 288}},
      {"top-left corner", {0, 0}, 5, {-80.0f / 9.0f, 5, 0}, {0, 0}},
      {"moved, zoomed camera", {10, -2}, 2.5f, {11, -3, 0}, {784, 504}},
  };
  for (const Case& c : cases) {
    CameraView v;
    v.position = c.cameraAt;
    v.orthographicSize = c.halfHeight;
    expectNear(worldToScreen(v, c.world), c.screen, c.name);
    expectNear(screenToWorld(v, c.screen).xy(), c.world.xy(), c.name);
  }
}

// ---------------------------------------------------------------- hit testing

using UiHitTest = UiFixture;

TEST_F(UiHitTest, TopmostTargetInDrawOrder) {
  SceneObject& below = image(*canvasObj, "below");
  SceneObject& above = image(*canvasObj, "above");
  // The child is centred on x 640 + 300 = 940, well outside its parent's 540..740, so hitting it
  // shows that a parent's bounds do not limit where its children can be hit.
  SceneObject& child = image(below, "child", {.position = {300, 0}, .sizeDelta = {50, 50}});
  EXPECT_EQ(ui().pick(kCentre), &above);     // later sibling on top
  EXPECT_EQ(ui().pick({940, 360}), &child);  // child above its parent, outside the parent
  EXPECT_EQ(ui().pick({10, 10}), nullptr);

  // The target flag, the component switch and the object switch are tried one at a time, with the
  // first two restored before the next. Each alone has to be enough to expose the image
  // underneath.
  above.getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(ui().pick(kCentre), &below);
  above.getComponent<Image>()->raycastTarget = true;
  above.getComponent<Image>()->setEnabled(false);
  EXPECT_EQ(ui().pick(kCentre), &below);
  above.getComponent<Image>()->setEnabled(true);
  above.setActive(false);
  EXPECT_EQ(ui().pick(kCentre), &below);

  canvas->setEnabled(false);
  EXPECT_EQ(ui().pick(kCentre), nullptr);
}

TEST_F(UiHitTest, ScreenOverlayIsAboveWorldCanvases) {
  SceneObject& overlay = image(*canvasObj, "overlay");
  // A world canvas made later (so later in draw order) right under the same pixel.
  SceneObject& worldObj = rt.createObject("WorldCanvas");
  worldObj.addComponent<Canvas>().mode = CanvasMode::World;
  // At this scale the 200x100 image is 2x1 world units, or 144x72 pixels around the screen centre,
  // so it really does lie under the overlay image.
  worldObj.setLocalScale({0.01f, 0.01f, 1});
  SceneObject& inWorld = image(worldObj, "inWorld");
  EXPECT_TRUE(containsScreenPoint(inWorld, kCentre));
  EXPECT_EQ(ui().pick(kCentre), &overlay);
  overlay.setActive(false);
  EXPECT_EQ(ui().pick(kCentre), &inWorld);
}

// Separates being missed by the pointer from being hit but locked. A control that is not a raycast
// target, or is inactive, leaves the press to the one below; a locked one is still hit and
// swallows it, so an empty click list means that neither button reacted.
TEST_F(UiHitTest, WhatTheTopControlLetsThrough) {
  struct Case {
    const char* name;
    std::function<void(UiFixture&, SceneObject& group, Button& top)> setup;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"the top button takes it", [](UiFixture&, SceneObject&, Button&) {}, {"top"}},
      {"a top image that is not a raycast target lets it through",
       [](UiFixture&, SceneObject&, Button& top) { top.object().getComponent<Image>()->raycastTarget = false; },
       {"bottom"}},
      {"a hidden top button lets it through",
       [](UiFixture&, SceneObject&, Button& top) { top.object().setActive(false); },
       {"bottom"}},
      {"a non-interactable top button blocks",
       [](UiFixture&, SceneObject&, Button& top) { top.setInteractable(false); },
       {}},
      {"a locked group on the top button blocks",
       [](UiFixture&, SceneObject&, Button& top) { top.object().addComponent<CanvasGroup>().interactable = false; },
       {}},
      {"a locked group above both blocks",
       [](UiFixture&, SceneObject& group, Button&) { group.addComponent<CanvasGroup>().interactable = false; },
       {}},
      {"a switched-off group does not lock",
       [](UiFixture&, SceneObject& group, Button&) {
         // Disabling the group component cancels its lock even though interactable is still false.
         CanvasGroup& g = group.addComponent<CanvasGroup>();
         g.interactable = false;
         g.setEnabled(false);
       },
       {"top"}},
      {"a plain panel on top blocks", [](UiFixture& f, SceneObject& group, Button&) { f.image(group, "panel"); }, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> clicks;
    SceneObject& group = rect(*canvasObj, c.name, kFull);
    button(group, "bottom", clicks);
    Button& top = button(group, "top", clicks);
    c.setup(*this, group, top);
    tap(kCentre);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    // The buttons' listeners refer to this iteration's clicks vector, which is about to go out of
    // scope. Deactivating the group keeps later taps away from them and uncovers the centre for
    // the next row.
    group.setActive(false);
  }
}

// ---------------------------------------------------------------- buttons and other controls

using UiButtons = UiFixture;

TEST_F(UiButtons, ClickNeedsDownAndUpOverTheSameButton) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;  // down at the first point, moves, up at the last
    std::vector<std::string> clicks;
  };
  // A covers x 450..630 and B covers 650..830, so the two points lie squarely on their own buttons
  // and the rectangles do not overlap.
  const Vec2 onA{540, 360}, onB{740, 360}, outside{100, 100};
  const Case cases[] = {
      {"down and up on A", {onA, onA}, {"A"}},
      {"down on A, up outside", {onA, outside}, {}},
      {"down outside, up on A", {outside, onA}, {}},
      {"down on A, up on B", {onA, onB}, {}},
      {"down on A, out and back, up on A", {onA, outside, onA}, {"A"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> clicks;
    SceneObject& group = rect(*canvasObj, c.name, kFull);
    button(group, "A", clicks, {.position = {-100, 0}, .sizeDelta = {180, 100}});
    button(group, "B", clicks, {.position = {100, 0}, .sizeDelta = {180, 100}});
    down(c.path.front());
    // Runs over the interior points only: a two-point path makes no move, a three-point path makes
    // one.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) move(c.path[i]);
    up(c.path.back());
    EXPECT_EQ(clicks, c.clicks) << c.name;
    group.setActive(false);
  }
}

// A quick tap can begin and end between two frames. The press must not be lost just because the
// pointer is already up when the frame runs.
TEST_F(UiButtons, DownAndUpInOneFrameStillClick) {
  std::vector<std::string> clicks;
  button(*canvasObj, "A", clicks);
  frame([](Input& in) {
    in.pointerDown(kCentre);
    in.pointerUp(kCentre);
  });
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(UiButtons, WorkWhileTheClockStandsStill) {
  std::vector<std::string> clicks;
  button(*canvasObj, "Resume", clicks);
  // With the time scale at zero, scaled time does not advance, so a click that waited for it would
  // never come.
  rt.clock().setTimeScale(0);  // a pause menu
  tap(kCentre);
  EXPECT_EQ(clicks, std::vector<std::string>{"Resume"});
}

TEST_F(UiButtons, ListenersWithArgumentsAndFaults) {
  std::vector<std::string> clicks;
  Button& b = button(*canvasObj, "A", clicks);
  // The argument is stored with the listener, which receives 7 when the click happens.
  b.onClick([&](int n) { clicks.push_back("arg " + std::to_string(n)); }, 7);
  // Sits between working listeners on purpose: the exception has to be caught and logged for this
  // listener alone, so that the next one still runs and tap returns normally.
  b.onClick([] { throw std::runtime_error("broken listener"); });
  b.onClick([&] {
    clicks.push_back("last");
    // Clearing the list while it is being walked must not disturb the click in progress. The
    // second tap then finds no listeners, so the count stays at three.
    b.clearClickListeners();  // from inside a click: this click still completes
  });
  tap(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "arg 7", "last"}));
  EXPECT_TRUE(logLines.contains(log::Level::Error, "broken listener"));
  tap(kCentre);
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(UiButtons, HoldTriggerHearsPressAndReleaseWhereverItComesUp) {
  std::vector<std::string> events;
  SceneObject& skill = image(*canvasObj, "skill");
  Button& b = skill.addComponent<Button>();
  HoldTrigger& t = skill.addComponent<HoldTrigger>();
  b.onClick([&] { events.push_back("click"); });
  t.onPress([&] { events.push_back("press"); });
  t.onRelease([&] { events.push_back("release"); });

  down(kCentre);
  EXPECT_TRUE(t.held());
  // Holding the pointer through further frames must not repeat the press event.
  frame();
  frame();
  EXPECT_EQ(events, std::vector<std::string>{"press"});
  // Listeners hear the release before the click, although both come from the same pointer up.
  up(kCentre);
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click"}));

  events.clear();
  down(kCentre);
  up({10, 10});  // released outside: the trigger still hears it, the button gives no click
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));

  events.clear();
  down(kCentre);
  // Disabling drops the hold silently, with no release event. The button on the same object keeps
  // its own press and still clicks.
  t.setEnabled(false);  // the owner drops the hold
  up(kCentre);
  EXPECT_EQ(events, (std::vector<std::string>{"press", "click"}));

  events.clear();
  tap(kCentre);  // a switched-off trigger hears nothing; the button still works
  EXPECT_EQ(events, std::vector<std::string>{"click"});

  events.clear();
  t.setEnabled(true);
  b.setInteractable(false);
  tap(kCentre);  // the trigger has its own switch
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(UiButtons, StateTintsTheImage) {
  std::vector<std::string> clicks;
  Button& b = button(*canvasObj, "A", clicks);
  Image& img = *b.object().getComponent<Image>();
  img.color = {1, 0.5f, 1, 1};
  // Uses at(), so if nothing is drawn the test fails with an exception instead of reading past the
  // end of an empty vector.
  auto shown = [&] { return drawn().at(0).color; };
  EXPECT_EQ(shown(), (Color{1, 0.5f, 1, 1}));
  down(kCentre);
  EXPECT_TRUE(b.pressed());
  // The state tint multiplies the image's colour: 1 x 0.78 and 0.5 x 0.78 = 0.39. Halving a float
  // is exact, so this comparison needs no tolerance. The disabled tint has the same factors plus
  // an alpha of 0.5.
  EXPECT_EQ(shown(), (Color{0.78f, 0.39f, 0.78f, 1}));
  up(kCentre);
  EXPECT_EQ(shown(), (Color{1, 0.5f, 1, 1}));
  b.setInteractable(false);
  EXPECT_EQ(shown(), (Color{0.78f, 0.39f, 0.78f, 0.5f}));
  EXPECT_EQ(img.color, (Color{1, 0.5f, 1, 1}));  // the tint never writes the image's colour
}

TEST_F(UiButtons, ToggleFlipsOnClickAndReportsChanges) {
  // Wired while inactive, as a scene builder does.
  SceneObject& o = image(*canvasObj, "toggle");
  // The object is inactive before Toggle is added, so checkmark is already set when activation
  // makes the component live. The mark then has to be hidden to match the off state.
  o.setActive(false);
  SceneObject& mark = o.createChild("mark");
  Toggle& t = o.addComponent<Toggle>();
  t.checkmark = &mark;
  o.setActive(true);
  std::vector<bool> heard;
  t.onValueChanged([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(mark.activeSelf());  // shown only while on

  tap(kCentre);
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(mark.activeSelf());
  // The toggle is already on after the first tap. A report here would put a second true into heard
  // and break the comparison below.
  t.setIsOn(true);  // no change, no report
  tap(kCentre);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  t.setInteractable(false);
  tap(kCentre);
  EXPECT_FALSE(t.isOn());
}

TEST_F(UiButtons, InputFieldTypesUpToItsLimitAndEndsEdits) {
  SceneObject& o = image(*canvasObj, "name");
  InputField& f = o.addComponent<InputField>();
  // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8, so the
  // four characters accepted below are five bytes long.
  f.setCharacterLimit(4);
  std::vector<std::string> ended;
  f.onEndEdit([&](const std::string& s) { ended.push_back(s); });

  frame([](Input& in) { in.typeText("ignored"); });  // not focused yet
  tap(kCentre);
  EXPECT_TRUE(f.focused());
  // A hex escape swallows every hex digit that follows it. The next letter here is an l, which is
  // not one, so the escape ends where it should.
  frame([](Input& in) { in.typeText("h\xC3\xA9llo"); });  // "héllo": four characters fit
  EXPECT_EQ(f.text(), "h\xC3\xA9ll");
  frame([](Input& in) {
    in.keyDown(Key::Backspace);
    in.keyUp(Key::Backspace);
  });
  EXPECT_EQ(f.text(), "h\xC3\xA9l");
  // Enter drops the focus and reports the text once through onEndEdit.
  frame([](Input& in) { in.keyDown(Key::Enter); });
  EXPECT_FALSE(f.focused());
  EXPECT_EQ(ended, std::vector<std::string>{"h\xC3\xA9l"});

  tap(kCentre);
  // This point lies on no control, yet the press still has to end the edit and report it, which
  // makes the second entry.
  tap({10, 10});  // a press elsewhere ends the edit too
  EXPECT_EQ(ended.size(), 2u);

  // Setting text from code obeys the same limit as typing.
  f.setText("abcdefgh");
  EXPECT_EQ(f.text(), "abcd");
}

TEST_F(UiButtons, ScrollViewDragMovesContentAndCancelsTheClick) {
  SceneObject& view = image(*canvasObj, "view", {.sizeDelta = {400, 400}});
  ScrollView& s = view.addComponent<ScrollView>();
  SceneObject& content = rect(view, "content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000}});
  s.content = content.getComponent<UIRect>();
  // With horizontal scrolling off, the sideways 30 pixels of the later drag must not show up, so
  // the expected position is (0, 50).
  s.horizontal = false;
  std::vector<std::string> clicks;
  std::vector<std::string> hold;
  Button& entry = button(content, "entry", clicks, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {200, 100}});
  HoldTrigger& t = entry.object().addComponent<HoldTrigger>();
  t.onRelease([&] { hold.push_back("release"); });
  const Vec2 onEntry{640, 200};  // the entry sits at the view's top, y 160..260

  // A small wobble under the threshold is still a click.
  down(onEntry);
  // Four pixels stay below the drag threshold, so the press still belongs to the button and the
  // content does not move.
  move(onEntry + Vec2{0, 4});
  up(onEntry + Vec2{0, 4});
  EXPECT_EQ(clicks, std::vector<std::string>{"entry"});
  EXPECT_EQ(s.contentPosition(), (Vec2{0, 0}));

  // Dragging 50 pixels up the screen pulls the content up; the button is let go.
  clicks.clear();
  hold.clear();
  down(onEntry);
  move(onEntry - Vec2{30, 50});
  EXPECT_TRUE(s.dragging());
  // Once the drag starts, the view takes the press over: the hold trigger hears its release at
  // that moment, not at pointer up, and the button stops being pressed. The later pointer up must
  // therefore add neither a click nor a second release.
  EXPECT_EQ(hold, std::vector<std::string>{"release"});
  EXPECT_FALSE(entry.pressed());
  expectNear(s.contentPosition(), {0, 50}, "after drag");
  up(onEntry - Vec2{30, 50});
  EXPECT_FALSE(s.dragging());
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(hold.size(), 1u);
}

TEST_F(UiButtons, ScrollViewNormalisedPosition) {
  SceneObject& view = rect(*canvasObj, "view", {.sizeDelta = {400, 400}});
  ScrollView& s = view.addComponent<ScrollView>();
  SceneObject& content = rect(view, "content", {{0, 1}, {0, 1}, {0, 1}, {}, {800, 1400}});
  s.content = content.getComponent<UIRect>();
  struct Case {
    Vec2 contentPosition;
    Vec2 normalised;
  };
  // 400 hidden across, 1000 hidden down; top-left aligned content shows its left and top edges.
  const Case cases[] = {{{0, 0}, {0, 1}}, {{-400, 1000}, {1, 0}}, {{-100, 250}, {0.25f, 0.75f}}};
  for (const Case& c : cases) {
    s.setContentPosition(c.contentPosition);
    expectNear(s.normalizedPosition(), c.normalised, "read");
    // Moves the content somewhere unrelated first, so a setNormalizedPosition that did nothing
    // could not pass.
    s.setContentPosition({123, -45});
    s.setNormalizedPosition(c.normalised);
    expectNear(s.contentPosition(), c.contentPosition, "written");
  }
}

TEST_F(UiButtons, GridLayoutPlacesActiveChildrenInRows) {
  SceneObject& grid = rect(*canvasObj, "grid", {{0, 1}, {0, 1}, {0, 1}, {}, {400, 400}});  // screen top-left
  GridLayout& g = grid.addComponent<GridLayout>();
  g.columns = 3;
  g.cellSize = {100, 50};
  g.spacing = {10, 5};
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 6; ++i) {
    // Cells start at 1x1, so their final size must come from the grid. Cell 4 has its pivot on the
    // left edge, which checks that placement allows for the pivot and still aligns the rectangle's
    // corner.
    SceneObject& c =
        rect(grid, "cell" + std::to_string(i), {.pivot = {i == 4 ? 0.0f : 0.5f, 0.5f}, .sizeDelta = {1, 1}});
    cells.push_back(&c);
  }
  cells[1]->setActive(false);
  // No frame runs in this test, so the layout is applied by this direct call, after cell 1 has
  // been switched off.
  g.rebuild();
  // Steps are 100 + 10 = 110 across and 50 + 5 = 55 down. The inactive cell 1 takes no slot, so
  // cells 0, 2 and 3 fill the first row and cell 4 wraps to (0, 55). The entry for cell 1 is a
  // filler that the loop skips.
  const Vec2 expected[] = {{0, 0}, {0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}};
  for (int i = 0; i < 6; ++i) {
    if (i == 1) continue;
    const ScreenRect r = screenRectOf(*cells[i]);
    expectNear(r.min, expected[i], "cell " + std::to_string(i));
    expectNear(r.size, {100, 50}, "cell size " + std::to_string(i));
  }
}

// ---------------------------------------------------------------- used-up presses

// Uses up this frame's press from the step it is told to (a pop-up that
// closes on a click outside it does so).
enum class ConsumeIn { Nowhere, FrameStep, AfterFrameStep, LaterSystem };

// Acts in the two per-frame steps a component has. LaterSystem matches neither of them; that case
// is covered by ConsumingSystem.
class PressConsumer : public Component {
  VELD_TYPE("Veldrun.Test.PressConsumer")

 public:
  ConsumeIn where = ConsumeIn::Nowhere;

 protected:
  void onFrame() override { consumeIf(ConsumeIn::FrameStep); }
  void onAfterFrame() override { consumeIf(ConsumeIn::AfterFrameStep); }

 private:
  void consumeIf(ConsumeIn step) const {
    if (where == step) input().consumePress();
  }
};

// A system added after the UI system: its frame runs after the delivery.
struct ConsumingSystem : System {
  // Off by default, so adding the system changes nothing until a case switches it on.
  bool on = false;
  void frame(float) override {
    if (on) input().consumePress();
  }
};

using PressContract = UiFixture;

// Where the press is used up decides what the controls hear. Before delivery they hear nothing;
// after it the hold trigger has already heard a press and gets a matching release, so it is never
// left held. A listener call cannot be undone, so the one-frame rows also demand that the click is
// not reported before the later steps have had their chance.
TEST_F(PressContract, P1_AUsedUpPressReachesNoControlWhereverTheStepRuns) {
  struct Case {
    const char* name;
    ConsumeIn where;
    bool oneFrame;                     // down and up fed in the same frame
    std::vector<std::string> trigger;  // what the hold trigger hears
  };
  const std::vector<std::string> none, withdrawn{"press", "release"};
  const Case cases[] = {
      // The every-frame steps run before the UI system's delivery: nothing is delivered.
      {"frame step, tap over two frames", ConsumeIn::FrameStep, false, none},
      {"frame step, tap in one frame", ConsumeIn::FrameStep, true, none},
      // After-frame steps and later systems run after it: the press is withdrawn.
      {"after-frame step, tap over two frames", ConsumeIn::AfterFrameStep, false, withdrawn},
      {"after-frame step, tap in one frame", ConsumeIn::AfterFrameStep, true, withdrawn},
      {"later system, tap over two frames", ConsumeIn::LaterSystem, false, withdrawn},
      {"later system, tap in one frame", ConsumeIn::LaterSystem, true, withdrawn},
  };
  // The results are dropped; what counts is that input and UI have been reached before addSystem,
  // because ConsumingSystem must run after the UI system.
  input();
  ui();
  ConsumingSystem& later = rt.addSystem<ConsumingSystem>();
  PressConsumer& consumer = rt.createObject("Consumer").addComponent<PressConsumer>();
  std::vector<std::string> events;
  SceneObject& control = image(*canvasObj, "control");
  Button& b = control.addComponent<Button>();
  Toggle& t = control.addComponent<Toggle>();
  HoldTrigger& trigger = control.addComponent<HoldTrigger>();
  b.onClick([&] { events.push_back("click"); });
  t.onValueChanged([&](bool) { events.push_back("toggle"); });
  trigger.onPress([&] { events.push_back("press"); });
  trigger.onRelease([&] { events.push_back("release"); });
  // An input-free frame goes by first, so the first case does not fall on the new objects' first
  // frame.
  frame();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // Arms exactly one consumer for the row: the component for the two step cases, the system for
    // LaterSystem.
    consumer.where = c.where == ConsumeIn::LaterSystem ? ConsumeIn::Nowhere : c.where;
    later.on = c.where == ConsumeIn::LaterSystem;
    if (c.oneFrame) {
      frame([](Input& in) {
        in.pointerDown(kCentre);
        in.pointerUp(kCentre);
      });
    } else {
      down(kCentre);
      // Checked between the two frames: the press must already be withdrawn by the end of the
      // frame in which it went down, not just at pointer up.
      EXPECT_FALSE(b.pressed()) << "a used-up press leaves the button unpressed";
      EXPECT_FALSE(trigger.held());
      consumer.where = ConsumeIn::Nowhere;  // no press this frame: nothing to use up
      later.on = false;
      up(kCentre);
    }
    EXPECT_EQ(events, c.trigger) << "no click, no toggle";
    EXPECT_FALSE(t.isOn());

    // The next press is the player's own again.
    consumer.where = ConsumeIn::Nowhere;
    later.on = false;
    events.clear();
    tap(kCentre);
    // Button, toggle and hold trigger share one object and all react to the same tap. The order
    // also shows that using up one press leaves no state behind that would spoil the next.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "click", "toggle"}));
    // Puts the toggle back to off, which the next row relies on. Anything this reports is dropped
    // by the clear at the top of the loop.
    t.setIsOn(false);
  }
}

TEST_F(PressContract, P1_OnlyAPressThatWentDownThisFrameIsUsedUp) {
  std::vector<std::string> clicks;
  button(*canvasObj, "A", clicks);
  PressConsumer& consumer = rt.createObject("Consumer").addComponent<PressConsumer>();
  down(kCentre);
  // The frame step asks to use up a press while the button is merely held, so the request must do
  // nothing and the later pointer up still clicks.
  consumer.where = ConsumeIn::FrameStep;  // held from the frame before: not this frame's press
  frame();
  consumer.where = ConsumeIn::Nowhere;
  up(kCentre);
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});

  // A press that lands on nothing is used up just the same and leaves a focused field alone.
  InputField& f = image(*canvasObj, "field", {.position = {0, 200}}).addComponent<InputField>();
  tap({640, 160});
  ASSERT_TRUE(f.focused());
  // Armed after the field has gained focus. An ordinary press at (10, 10) would end the edit, so
  // keeping the focus shows that the press was really withheld.
  consumer.where = ConsumeIn::FrameStep;
  tap({10, 10});
  EXPECT_TRUE(f.focused()) << "the used-up press elsewhere did not end the edit";
}

// ---------------------------------------------------------------- drawing

using UiDraw = UiFixture;

TEST_F(UiDraw, ImageItemCarriesRectSpriteAndFill) {
  SceneObject& o = image(*canvasObj, "bar", {.position = {100, 50}, .sizeDelta = {200, 100}});
  Image& img = *o.getComponent<Image>();
  img.sprite = "Sprites/ui/bar";
  img.fillMethod = FillMethod::Radial;
  img.setFillAmount(0.25f);
  std::vector<DrawItem> items = drawn();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, DrawKind::Sprite);
  EXPECT_EQ(items[0].space, DrawSpace::Screen);
  EXPECT_EQ(items[0].center, (Vec2{740, 310}));  // moved right and up the screen
  EXPECT_EQ(items[0].size, (Vec2{200, 100}));
  EXPECT_EQ(items[0].sprite, "Sprites/ui/bar");
  EXPECT_EQ(items[0].fill, FillMethod::Radial);
  EXPECT_EQ(items[0].fillAmount, 0.25f);

  // The override replaces the sprite in the draw item while it is set; img.sprite keeps its value.
  img.overrideSprite = "Sprites/ui/locked";
  // Amounts are clamped to 0..1 when set, so 3 becomes 1 and -1 becomes 0.
  img.setFillAmount(3);
  EXPECT_EQ(drawn()[0].sprite, "Sprites/ui/locked");
  EXPECT_EQ(drawn()[0].fillAmount, 1.0f);
  img.setFillAmount(-1);
  EXPECT_EQ(img.fillAmount(), 0.0f);

  img.fillMethod = FillMethod::None;  // an unfilled image shows whole whatever the amount
  img.sprite.clear();
  img.overrideSprite.clear();
  // The stored amount is still 0 from the clamp above, yet the item reports 1 because no fill
  // method is in use. With both sprite names cleared, the item is a plain rectangle.
  EXPECT_EQ(drawn()[0].fillAmount, 1.0f);
  EXPECT_EQ(drawn()[0].kind, DrawKind::Rect);
}

// A component's own alpha is multiplied by that of every group above it: 0.8 x 0.5 x 0.5 = 0.2 for
// the image, and 1 x 0.5 x 0.5 = 0.25 for the label.
TEST_F(UiDraw, GroupAlphaMultipliesDownTheTree) {
  SceneObject& outer = rect(*canvasObj, "outer", kFull);
  outer.addComponent<CanvasGroup>().alpha = 0.5f;
  SceneObject& inner = rect(outer, "inner", kFull);
  CanvasGroup& innerGroup = inner.addComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  Image& img = *image(inner, "img").getComponent<Image>();
  img.color.a = 0.8f;
  Text& label = inner.createChild("label").addComponent<Text>();
  label.setText("hi");
  std::vector<DrawItem> items = drawn();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
  // Items whose alpha comes out as zero are left out of the list, not emitted as invisible ones.
  innerGroup.alpha = 0;  // fully faded: nothing to draw
  EXPECT_TRUE(drawn().empty());
}

// The rectangle spans x 440..840 and y 260..460. A line is as high as its font size x 1.15: 46 for
// the size 40 line and 23 for the size 20 line, whose centre is therefore 11.5 below its top.
TEST_F(UiDraw, TextRunsAreLaidOutLineByLine) {
  SceneObject& o = rect(*canvasObj, "label", {.sizeDelta = {400, 200}});
  Text& t = o.addComponent<Text>();
  t.fontSize = 20;
  t.color = {1, 1, 1, 0.5f};
  t.alignment = TextAlign::TopLeft;
  t.setText("<size=40>Big</size>\nab<color=red>cd</color>");
  std::vector<DrawItem> items = drawn();
  ASSERT_EQ(items.size(), 3u);
  // Line 1: one run, handed over whole with the text's alignment.
  EXPECT_EQ(items[0].text, "Big");
  EXPECT_EQ(items[0].fontSize, 40);
  EXPECT_EQ(items[0].align, 0);
  // A line with one run gets a box as wide as the whole text rectangle, leaving the alignment to
  // whoever draws it.
  expectNear(items[0].size, {400, 46}, "line 1 box");
  EXPECT_FLOAT_EQ(items[0].center.y, 260 + 23);  // rect top 260, line height 40 * 1.15
  // Line 2: two runs side by side from the left edge, below line 1.
  EXPECT_EQ(items[1].text, "ab");
  EXPECT_EQ(items[2].text, "cd");
  EXPECT_FLOAT_EQ(items[1].center.y, 260 + 46 + 11.5f);
  EXPECT_FLOAT_EQ(items[1].center.x - items[1].size.x * 0.5f, 440);
  // Run widths are not fixed here; the test demands that the second run starts exactly where the
  // first one ends.
  EXPECT_FLOAT_EQ(items[2].center.x - items[2].size.x * 0.5f, items[1].center.x + items[1].size.x * 0.5f);
  EXPECT_EQ(items[1].color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(items[2].color, (Color{1, 0, 0, 0.5f}));  // tagged colour, the text's alpha

  // With rich text off, tags are ordinary characters, but the newline still splits the text into
  // two lines.
  t.setRichText(false);
  ASSERT_EQ(t.lines().size(), 2u);
  EXPECT_EQ(t.lines()[0].runs[0].text, "<size=40>Big</size>");
}

TEST_F(UiDraw, UiTweensReachTheirEndValues) {
  SceneObject& o = image(*canvasObj, "panel");
  UIRect& r = *o.getComponent<UIRect>();
  Image& img = *o.getComponent<Image>();
  CanvasGroup& g = o.addComponent<CanvasGroup>();
  Text& label = o.createChild("label").addComponent<Text>();
  img.fillMethod = FillMethod::Horizontal;
  tweenAnchoredPosition(r, {50, -20}, 0.5f);
  tweenSize(r, {300, 40}, 0.5f);
  tweenScaleY(r, 2, 0.5f);
  tweenAlpha(img, 0.25f, 0.5f);
  tweenAlpha(label, 0, 0.5f);
  tweenAlpha(g, 0.5f, 0.5f);
  tweenFill(img, 0, 0.5f);
  // Three frames are 0.05 seconds, a tenth of the way, so the position must lie strictly between
  // start and end.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_GT(r.anchoredPosition.x, 0);
  EXPECT_LT(r.anchoredPosition.x, 50);
  // Brings the total to 43 frames, past the 30 that the tweens need. Most end values are compared
  // exactly, so a tween has to finish on its target and not on an accumulated near miss.
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(r.anchoredPosition, (Vec2{50, -20}));
  expectNear(r.size(), {300, 40}, "size");
  // Only y was tweened; x and z must keep their scale of 1.
  EXPECT_EQ(o.localScale(), (Vec3{1, 2, 1}));
  EXPECT_EQ(img.alpha(), 0.25f);
  EXPECT_EQ(label.alpha(), 0.0f);
  EXPECT_EQ(g.alpha, 0.5f);
  EXPECT_EQ(img.fillAmount(), 0.0f);
}

// ---------------------------------------------------------------- rich text

TEST(UiRichText, ParsesIntoStyledRuns) {
  const Color red{1, 0, 0, 1};
  // Colour channels are bytes divided by 255, so they are written as the same divisions here to
  // match the parser's floats.
  const Color teal{0, 128 / 255.0f, 128 / 255.0f, 1};
  const Color hex{1, 0x80 / 255.0f, 0, 1};
  const Color hexAlpha{0, 0, 1, 0x40 / 255.0f};
  using Lines = std::vector<TextLine>;
  struct Case {
    const char* text;
    Lines expected;
  };
  // Empty text still gives one line with no runs, and a blank line in the middle is kept as an
  // empty one. A carriage return before the newline is dropped. A malformed or unmatched tag is
  // kept as text, and in the doubled bracket row the first bracket stays literal while the tag
  // after it still works.
  const Case cases[] = {
      {"plain", {{{{"plain", 0, {}}}}}},
      {"", {{}}},
      {"<size=40><color=red>NAME</color></size>\nDOWNLOAD", {{{{"NAME", 40, red}}}, {{{"DOWNLOAD", 0, {}}}}}},
      {"a<color=#ff8000>b</color>c", {{{{"a", 0, {}}, {"b", 0, hex}, {"c", 0, {}}}}}},
      {"<color=#0000ff40>x</color>", {{{{"x", 0, hexAlpha}}}}},
      {"<color=\"teal\">q</color>", {{{{"q", 0, teal}}}}},
      {"<size=30>a<size=10>b</size>c</size>", {{{{"a", 30, {}}, {"b", 10, {}}, {"c", 30, {}}}}}},
      {"<color=red>open to the end", {{{{"open to the end", 0, red}}}}},
      {"<color=red>a\nb</color>", {{{{"a", 0, red}}}, {{{"b", 0, red}}}}},
      {"one\n\nthree", {{{{"one", 0, {}}}}, {}, {{{"three", 0, {}}}}}},
      {"cr\r\nlf", {{{{"cr", 0, {}}}}, {{{"lf", 0, {}}}}}},
      // What is not understood stays as text.
      {"<b>bold</b>", {{{{"<b>bold</b>", 0, {}}}}}},
      {"</color>x", {{{{"</color>x", 0, {}}}}}},
      {"<size=big>x</size>", {{{{"<size=big>x</size>", 0, {}}}}}},
      {"<size=-3>x", {{{{"<size=-3>x", 0, {}}}}}},
      {"<color=notacolour>x", {{{{"<color=notacolour>x", 0, {}}}}}},
      {"<color=#12345>x", {{{{"<color=#12345>x", 0, {}}}}}},
      {"a < b", {{{{"a < b", 0, {}}}}}},
      {"<<size=5>x", {{{{"<", 0, {}}, {"x", 5, {}}}}}},
      {"tail <", {{{{"tail <", 0, {}}}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseRichText(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace veld
