// A scrolling viewport cuts its content to its rectangle: what is drawn
// carries the viewport as its clip, and presses outside it do not reach the
// content. Interface images take the colour shift's grey form, and a
// skeleton figure on an interface rectangle draws in screen space.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/color_shift.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_figure.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace veld {
namespace {

struct Viewport : ::testing::Test {
  Viewport() {
    log::setStderr(false);
    ui();
    canvasObj = &rt.createObject("Canvas");
    canvasObj->addComponent<Canvas>();
    // A 400x200 window at the screen's centre (x 440..840, y 260..460) onto a 1200-wide row.
    view = &box(*canvasObj, "view", {0, 0}, {400, 200});
    view->addComponent<Image>();
    scroll = &view->addComponent<ScrollView>();
    content = &box(*view, "content", {400, 0}, {1200, 200});
    scroll->content = content->getComponent<UIRect>();
    scroll->vertical = false;
  }
  ~Viewport() override { log::setStderr(true); }

  SceneObject& box(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size) {
    SceneObject& o = parent.createChild(name);
    auto& r = o.addComponent<UIRect>();
    r.anchoredPosition = offset;
    r.sizeDelta = size;
    return o;
  }
  void frame(const std::function<void(Input&)>& feed = {}) {
    input().beginFrame();
    if (feed) feed(input());
    rt.frame(1.0f / 60.0f);
  }
  void tap(Vec2 p) {
    frame([p](Input& in) { in.pointerDown(p); });
    frame([p](Input& in) { in.pointerUp(p); });
  }
  const DrawItem* drawnAt(Vec2 centre) {
    list.clear();
    collectDrawList(list);
    for (const DrawItem& i : list.items())
      if (std::fabs(i.center.x - centre.x) < 0.5f && std::fabs(i.center.y - centre.y) < 0.5f) return &i;
    return nullptr;
  }

  log::Capture lines;
  Runtime rt;
  DrawList list;
  SceneObject* canvasObj = nullptr;
  SceneObject* view = nullptr;
  SceneObject* content = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(Viewport, ContentIsDrawnClippedToTheViewportAndTheFrameIsNot) {
  // Items of the row at content x 100, 500 and 900: screen x 540 (in the window), 940 and 1340.
  for (float x : {-500.0f, -100.0f, 300.0f})
    box(*content, "item" + std::to_string(x), {x, 0}, {100, 100}).addComponent<Image>();
  frame();
  for (float sx : {540.0f, 940.0f, 1340.0f}) {
    const DrawItem* i = drawnAt({sx, 360});
    ASSERT_NE(i, nullptr) << sx;
    EXPECT_TRUE(i->clipped) << sx;
    EXPECT_NEAR(i->clipMin.x, 440, 1e-3f);
    EXPECT_NEAR(i->clipMax.x, 840, 1e-3f);
    EXPECT_NEAR(i->clipMin.y, 260, 1e-3f);
    EXPECT_NEAR(i->clipMax.y, 460, 1e-3f);
  }
  const DrawItem* frameItem = drawnAt({640, 360});
  ASSERT_NE(frameItem, nullptr);
  EXPECT_FALSE(frameItem->clipped) << "the view's own image is not its content";

  scroll->clipContent = false;
  EXPECT_FALSE(drawnAt({940, 360})->clipped);
}

TEST_F(Viewport, NestedViewportsClipToWhereTheyOverlap) {
  SceneObject& inner = box(*content, "inner", {-300, 0}, {300, 100});  // screen x 590..890
  auto& innerScroll = inner.addComponent<ScrollView>();
  SceneObject& innerContent = box(inner, "innerContent", {0, 0}, {300, 100});
  innerScroll.content = innerContent.getComponent<UIRect>();
  box(innerContent, "leaf", {0, 0}, {50, 50}).addComponent<Image>();
  frame();
  const DrawItem* leaf = drawnAt({740, 360});
  ASSERT_NE(leaf, nullptr);
  EXPECT_NEAR(leaf->clipMin.x, 590, 1e-3f);
  EXPECT_NEAR(leaf->clipMax.x, 840, 1e-3f);
}

TEST_F(Viewport, PressesOutsideTheViewportDoNotReachTheContent) {
  std::vector<std::string> clicks;
  // "inside" at screen x 540, "outside" at 1140, right of the window.
  for (const auto& [name, x] : std::vector<std::pair<std::string, float>>{{"outside", 100}, {"inside", -500}}) {
    SceneObject& b = box(*content, name, {x, 0}, {100, 100});
    b.addComponent<Image>();
    b.addComponent<Button>().onClick([&clicks, n = name] { clicks.push_back(n); });
  }
  frame();
  tap({1140, 360});
  tap({540, 360});
  EXPECT_EQ(clicks, std::vector<std::string>{"inside"});
  // Scrolled so that the other button lies in the window, it takes presses.
  scroll->setContentPosition(scroll->contentPosition() - Vec2{600, 0});
  tap({540, 360});
  EXPECT_EQ(clicks, (std::vector<std::string>{"inside", "outside"}));
}

TEST_F(Viewport, TheGreyColourShiftDrainsAnImageAndSwitchingItOffRestoresIt) {
  SceneObject& pic = box(*canvasObj, "pic", {0, 250}, {100, 100});
  auto& image = pic.addComponent<Image>();
  image.color = {1, 0, 0, 0.8f};
  auto& shift = pic.addComponent<ColorShift>();
  shift.setGrey(true);
  frame();
  const DrawItem* i = drawnAt({640, 110});
  ASSERT_NE(i, nullptr);
  EXPECT_NEAR(i->color.r, 0.299f, 1e-4f);
  EXPECT_NEAR(i->color.g, 0.299f, 1e-4f);
  EXPECT_NEAR(i->color.b, 0.299f, 1e-4f);
  EXPECT_NEAR(i->color.a, 0.8f, 1e-4f);
  shift.setEnabled(false);
  i = drawnAt({640, 110});
  EXPECT_NEAR(i->color.r, 1, 1e-4f);
  EXPECT_NEAR(i->color.g, 0, 1e-4f);
  EXPECT_EQ(image.color.r, 1.0f) << "the image's own colour is never changed";
  // A picture without a packaged grey variant keeps its path.
  image.sprite = "Sprites/None/here";
  shift.setEnabled(true);
  EXPECT_EQ(drawnAt({640, 110})->sprite, "Sprites/None/here");
}

TEST_F(Viewport, AnInterfaceFigureDrawsItsBonesInScreenSpaceInsideTheViewport) {
  SceneObject& fig = box(*content, "figure", {-300, 0}, {100, 100});  // screen centre (740, 360)
  auto& sk = fig.addComponent<Skeleton>();
  sk.addBone({"root", "", {0, 0}, 90, 1, 0.5f});  // one unit straight up from the origin
  auto& f = fig.addComponent<UiFigure>();
  f.pixelsPerUnit = 40;
  f.offset = {0, -20};  // the origin 20 units below the centre
  frame();
  list.clear();
  collectDrawList(list);
  std::vector<const DrawItem*> bones;
  for (const DrawItem& i : list.items())
    if (i.kind == DrawKind::Rect && i.rotation != 0) bones.push_back(&i);
  ASSERT_EQ(bones.size(), 1u) << "drawn once, by the figure, not in the world";
  EXPECT_EQ(bones[0]->space, DrawSpace::Screen);
  EXPECT_NEAR(bones[0]->center.x, 740, 1e-3f);
  EXPECT_NEAR(bones[0]->center.y, 360 + 20 - 20, 1e-3f);  // origin 20 px down, the bone's middle 20 px up
  EXPECT_NEAR(bones[0]->size.x, 40, 1e-3f);
  EXPECT_NEAR(bones[0]->size.y, 20, 1e-3f);
  EXPECT_TRUE(bones[0]->clipped);
}

}  // namespace
}  // namespace veld
