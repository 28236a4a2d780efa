// How UI stacks (docs/runtime.md, U1 to U3): layers inside a canvas, pop-ups
// that rise when shown, and the pointer hitting what is drawn on top.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace veld {
namespace {

constexpr Vec2 kCentre{640, 360};

class UiOrderContract : public ::testing::Test {
 public:
  UiOrderContract() {
    log::setStderr(false);
    canvasObj = &rt.createObject("Canvas");
    canvasObj->addComponent<Canvas>();
  }
  // A full-screen object under `parent`; with a sprite it draws one image named so.
  SceneObject& node(SceneObject& parent, const std::string& name, bool image = true) {
    SceneObject& o = parent.createChild(name);
    UIRect& r = o.addComponent<UIRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    if (image) {
      Image& i = o.addComponent<Image>();
      i.sprite = name;
      i.raycastTarget = true;
    }
    return o;
  }
  UiLayer& layer(SceneObject& o, int order, bool raise = false) {
    UiLayer& l = o.addComponent<UiLayer>();
    l.order = order;
    l.raiseOnShow = raise;
    return l;
  }
  // The sprites in the order the drawer draws them.
  std::vector<std::string> drawOrder() {
    DrawList list;
    collectDrawList(list);
    std::vector<std::string> out;
    for (const DrawItem* i : list.sorted()) out.push_back(i->sprite);
    return out;
  }
  std::string top() {
    const SceneObject* o = ui().pick(kCentre);
    return o ? o->name() : "<none>";
  }
  void frame(const std::function<void(Input&)>& feed = {}) {
    Input& in = input();
    in.beginFrame();
    if (feed) feed(in);
    rt.frame(1.0f / 60);
  }

  log::Capture logLines;
  Runtime rt;
  SceneObject* canvasObj = nullptr;
};

using Order = std::vector<std::string>;

TEST_F(UiOrderContract, U1_ALayerDrawsAboveLowerOrdersOfItsCanvasWhereverItSits) {
  SceneObject& hud = node(*canvasObj, "hud");
  SceneObject& popups = node(hud, "popups", false);
  layer(popups, 1);
  SceneObject& pause = node(popups, "pause");
  node(pause, "resume");
  SceneObject& inner = node(pause, "inner");
  layer(inner, 3);             // the nearest layer decides
  node(*canvasObj, "banner");  // a later sibling in no layer: order 0
  SceneObject& other = node(*canvasObj, "other");
  layer(other, 2);
  EXPECT_EQ(drawOrder(), (Order{"hud", "banner", "pause", "resume", "other", "inner"}));

  // A layer switched off leaves its subtree to the layer above it.
  inner.getComponent<UiLayer>()->setEnabled(false);
  EXPECT_EQ(drawOrder(), (Order{"hud", "banner", "pause", "resume", "inner", "other"}));

  // Layers stack inside their canvas only: a canvas later in the tree (the
  // ad overlay, kept across loads) still draws over all of it.
  SceneObject& kept = rt.createObject("Overlay");
  kept.addComponent<Canvas>();
  node(kept, "overlay");
  rt.keepAcrossLoads(kept);
  EXPECT_EQ(drawOrder().back(), "overlay");
}

TEST_F(UiOrderContract, U2_APopUpShownLaterIsOnTopAndOnesShownTogetherKeepTreeOrder) {
  SceneObject& popups = node(*canvasObj, "popups", false);
  SceneObject& first = node(popups, "first");
  SceneObject& second = node(popups, "second");
  SceneObject& cover = node(*canvasObj, "cover");
  for (SceneObject* p : {&first, &second}) {
    layer(*p, 1, true);
    p->setActive(false);
  }
  layer(cover, 2);
  node(*canvasObj, "banner");
  frame();

  second.setActive(true);
  frame();
  first.setActive(true);  // opened later, though earlier in the tree
  EXPECT_EQ(drawOrder(), (Order{"banner", "second", "first", "cover"}));
  frame();
  second.setActive(false);
  second.setActive(true);  // opened again: on top again
  EXPECT_EQ(drawOrder(), (Order{"banner", "first", "second", "cover"}));

  // Shown in one frame (here by showing their container): tree order.
  frame();
  first.setActive(false);
  first.setActive(true);
  ASSERT_EQ(drawOrder(), (Order{"banner", "second", "first", "cover"}));
  frame();
  popups.setActive(false);
  frame();
  popups.setActive(true);
  EXPECT_EQ(drawOrder(), (Order{"banner", "first", "second", "cover"}));
  frame();
  second.setActive(false);
  frame();
  second.setActive(true);
  first.setActive(false);
  first.setActive(true);
  EXPECT_EQ(drawOrder(), (Order{"banner", "first", "second", "cover"}));
}

TEST_F(UiOrderContract, U3_ThePointerHitsWhatIsDrawnOnTop) {
  SceneObject& popups = node(*canvasObj, "popups", false);
  SceneObject& first = node(popups, "first");
  SceneObject& second = node(popups, "second");
  std::vector<std::string> clicks;
  for (SceneObject* p : {&first, &second}) {
    layer(*p, 1, true);
    const std::string name = p->name();
    p->addComponent<Button>().onClick([&clicks, name] { clicks.push_back(name); });
    p->setActive(false);
  }
  node(*canvasObj, "banner");  // later in the tree, in no layer
  frame();
  second.setActive(true);
  frame();
  first.setActive(true);
  EXPECT_EQ(top(), "first");
  frame([](Input& in) { in.pointerDown(kCentre); });
  frame([](Input& in) { in.pointerUp(kCentre); });
  EXPECT_EQ(clicks, (std::vector<std::string>{"first"}));

  first.setActive(false);
  EXPECT_EQ(top(), "second");
  popups.setActive(false);
  EXPECT_EQ(top(), "banner");
}

}  // namespace
}  // namespace veld
