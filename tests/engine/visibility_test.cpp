// V1 of the frame contract: an object's components hear when its renderers
// come into the current camera's view, headless, once per entry, also when
// switched off.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visibility.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/common/runtime_fixture.h"

namespace {

using veld::test::kStep;

// Counts the became-visible calls it gets; one can switch itself on.
class Watcher : public veld::Component {
  VELD_TYPE("Veldrun.Test.Watcher")

 public:
  int seen = 0;
  bool switchOn = false;
  void onCreate() override { veld::watchVisibility(*this); }
  void onBecameVisible() override {
    ++seen;
    if (switchOn) setEnabled(true);
  }
};

struct Visibility : ::testing::Test {
  veld::log::Capture lines;
  veld::Runtime rt;
  veld::SceneObject* cam = nullptr;
  void SetUp() override {
    rt.addSystem<veld::VisibilitySystem>();
    cam = &rt.createObject("Camera");
    auto& c = cam->addComponent<veld::Camera>();
    c.setOrthographicSize(5);
    c.setAspect(2);  // the view spans x -10..10, y -5..5
  }
  // An object with a 1 x 1 sprite at x.
  veld::SceneObject& sprite(const std::string& name, float x) {
    veld::SceneObject& o = rt.createObject(name);
    o.addComponent<veld::SpriteRenderer>();
    o.setPosition({x, 0, 0});
    return o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
};

TEST_F(Visibility, V1_ComponentsHearOnceEachTimeTheirRendererEntersTheView) {
  veld::SceneObject& o = sprite("Runner", 30);
  auto& w = o.addComponent<Watcher>();
  frames(3);
  EXPECT_EQ(w.seen, 0) << "outside the view";
  // Its edge reaches into the view: 10.5 - 0.5 = 10.
  o.setPosition({10.5f, 0, 0});
  frames(1);
  EXPECT_EQ(w.seen, 1);
  frames(5);
  EXPECT_EQ(w.seen, 1) << "staying in view says nothing more";
  o.setPosition({-30, 0, 0});
  frames(2);
  o.setPosition({0, 0, 0});
  frames(2);
  EXPECT_EQ(w.seen, 2) << "a second entry";
  // The camera moving onto it counts the same as it moving into the view.
  cam->setPosition({100, 0, 0});
  frames(1);
  o.setPosition({100, 0, 0});
  frames(1);
  EXPECT_EQ(w.seen, 3);
}

TEST_F(Visibility, V1_ASwitchedOffComponentHearsItAndMaySwitchItselfOn) {
  veld::SceneObject& o = sprite("Sleeper", 30);
  auto& w = o.addComponent<Watcher>();
  w.switchOn = true;
  w.setEnabled(false);
  frames(1);
  o.setPosition({0, 0, 0});
  frames(1);
  EXPECT_EQ(w.seen, 1);
  EXPECT_TRUE(w.enabled());
}

TEST_F(Visibility, V1_OnlyShownRenderersOfTheObjectItselfCount) {
  // No renderer of its own: a child's does not make it visible.
  veld::SceneObject& bare = rt.createObject("Bare");
  auto& wBare = bare.addComponent<Watcher>();
  bare.createChild("Child").addComponent<veld::SpriteRenderer>();
  // A switched-off renderer, and a hidden object.
  veld::SceneObject& off = sprite("RendererOff", 0);
  auto& wOff = off.addComponent<Watcher>();
  off.getComponent<veld::SpriteRenderer>()->setEnabled(false);
  veld::SceneObject& hidden = sprite("Hidden", 0);
  auto& wHidden = hidden.addComponent<Watcher>();
  hidden.setActive(false);
  // A screen-space image is not seen by the camera.
  veld::SceneObject& canvas = rt.createObject("Canvas");
  canvas.addComponent<veld::Canvas>();
  veld::SceneObject& ui = canvas.createChild("Picture");
  ui.addComponent<veld::Image>();
  auto& wUi = ui.addComponent<Watcher>();
  frames(3);
  EXPECT_EQ(wBare.seen, 0);
  EXPECT_EQ(wOff.seen, 0);
  EXPECT_EQ(wHidden.seen, 0);
  EXPECT_EQ(wUi.seen, 0);
  // Shown again: then it counts.
  off.getComponent<veld::SpriteRenderer>()->setEnabled(true);
  hidden.setActive(true);
  frames(1);
  EXPECT_EQ(wOff.seen, 1);
  EXPECT_EQ(wHidden.seen, 1);
}

TEST_F(Visibility, V1_OnlyComponentsThatAskedHearIt) {
  struct Quiet : veld::Component {
    int seen = 0;
    void onBecameVisible() override { ++seen; }
  };
  veld::SceneObject& o = sprite("Shared", 30);
  auto& quiet = o.addComponent<Quiet>();
  auto& w = o.addComponent<Watcher>();
  o.setPosition({0, 0, 0});
  frames(1);
  EXPECT_EQ(w.seen, 1);
  EXPECT_EQ(quiet.seen, 0);
  // Asking twice is asking once.
  EXPECT_TRUE(veld::watchVisibility(w));
  o.setPosition({30, 0, 0});
  frames(1);
  o.setPosition({0, 0, 0});
  frames(1);
  EXPECT_EQ(w.seen, 2);
}

TEST_F(Visibility, V1_WithoutTheSystemNothingIsAsked) {
  veld::Runtime bare;
  veld::SceneObject& o = bare.createObject("Alone");
  struct Asker : veld::Component {};
  EXPECT_FALSE(veld::watchVisibility(o.addComponent<Asker>()));
}

TEST_F(Visibility, V1_NoCameraNoCallAndAThrowingListenerIsReported) {
  cam->setActive(false);
  veld::SceneObject& o = sprite("Thrower", 0);
  struct Thrower : veld::Component {
    void onCreate() override { veld::watchVisibility(*this); }
    void onBecameVisible() override { throw std::runtime_error("boom"); }
  };
  o.addComponent<Thrower>();
  auto& w = o.addComponent<Watcher>();
  frames(2);
  EXPECT_EQ(w.seen, 0);
  cam->setActive(true);
  frames(1);
  EXPECT_EQ(w.seen, 1) << "the other listener still hears it";
  EXPECT_TRUE(lines.contains(veld::log::Level::Error, "Component on 'Thrower' failed in onBecameVisible: boom"));
}

}  // namespace
