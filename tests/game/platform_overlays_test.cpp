/*
 * Checks the developer overlay and the social panel in small scenes built for them. The overlay
 * smooths the frame time from one frame to the next and turns it into a line of text, first tested
 * on its own and then through a running clock. The fixture installs its own store before a scene
 * is loaded, so a test can set a value that the components will find.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/services/log_viewer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/platform/ads_controller.h"
#include "game/platform/qv_dev_control.h"

namespace {

TEST(FrameTimeOverlay, TextIsDefinedForEveryFrameTime) {
  struct Case {
    float dt;
    const char* text;
  };
  // The rate is 1 / dt: 0.02 s gives 20.0 ms and 50 fps. A zero, negative or tiny time has no
  // useful rate; 1e-9 s would claim a billion fps, so it gets dashes as well.
  const Case cases[] = {
      {0.0f, "0.0 ms (-- fps)"},  // the first frame, or time standing still
      {-1.0f, "0.0 ms (-- fps)"},      {1e-9f, "0.0 ms (-- fps)"}, {0.02f, "20.0 ms (50 fps)"},
      {1.0f / 60, "16.7 ms (60 fps)"}, {0.5f, "500.0 ms (2 fps)"},
  };
  for (const Case& c : cases) EXPECT_EQ(QV_FPS::Text(c.dt), c.text) << c.dt;
}

struct Overlays : ::testing::Test {
  Overlays() {
    veld::log::setStderr(false);
    veld::installPrefs(&store);
    rt.registerScene("Dev", [](veld::Runtime& r, veld::Scene&) {
      veld::SceneObject& o = r.createObject("DevControl");
      o.addComponent<QV_DevControl>();
      o.addComponent<QV_FPS>();
      o.createChild("LogViewer").addComponent<veld::LogViewer>();
    });
    rt.registerScene("GamePlay", [](veld::Runtime& r, veld::Scene&) {
      veld::SceneObject& panel = r.createObject("pn_Social");
      veld::SceneObject& buttons = panel.createChild("Buttons");
      buttons.createChild("btnVideo");
      veld::SceneObject& join = buttons.createChild("btnJoin");
      join.addComponent<veld::Button>();
      join.createChild("txt_likePage").addComponent<veld::Text>().setText("as built");
      // Added after the children, so that they exist whenever it looks for them.
      panel.addComponent<AdsController>();
    });
  }
  ~Overlays() override { veld::installPrefs(nullptr); }
  veld::PreferenceStore store;
  veld::Runtime rt;
};

TEST_F(Overlays, TheOverlayConvergesOnASteadyFrameTimeAndDrawsItsLine) {
  rt.loadScene("Dev");
  QV_FPS* fps = rt.find("DevControl")->getComponent<QV_FPS>();
  // Drawn before a frame has run, while the smoothed time is still 0.
  veld::DrawList first;
  fps->draw(first);
  ASSERT_EQ(first.items().size(), 1u);
  EXPECT_EQ(first.items()[0].text, "0.0 ms (-- fps)");
  EXPECT_EQ(first.items()[0].fontSize, 14.0f);  // 720 * 2 / 100
  // Enough equal frames for the smoothed value to settle within 0.00001 s of the real one.
  for (int i = 0; i < 200; ++i) rt.frame(0.02f);
  EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-5f);
  EXPECT_EQ(QV_FPS::Text(fps->deltaTime), "20.0 ms (50 fps)");
  // Time standing still: the smoothed time falls towards 0 and the text stays defined.
  rt.clock().setTimeScale(0);
  // The value shrinks frame by frame, and the text must switch to dashes once it is tiny instead
  // of showing a huge rate.
  for (int i = 0; i < 2000; ++i) rt.frame(0.02f);
  veld::DrawList still;
  fps->draw(still);
  EXPECT_EQ(still.items()[0].text, "0.0 ms (-- fps)");
}

TEST_F(Overlays, OneDeveloperControlLivesAcrossLoads) {
  rt.loadScene("Dev");
  QV_DevControl* first = QV_DevControl::Current.get();
  ASSERT_NE(first, nullptr);
  // Marks this instance, so that a copy taking its place would be noticed by its count.
  first->devCount = 3;
  rt.loadScene("Dev");  // its copy removes itself
  // Gives a removal put off to the next frame time to finish before the objects are counted.
  rt.frame(1.0f / 60);
  EXPECT_EQ(QV_DevControl::Current.get(), first);
  EXPECT_EQ(first->devCount, 3);
  int controls = 0;
  rt.forEachObject(true, [&](veld::SceneObject& o) {
    // Adds 1 for each object that carries the component; returning true goes on with the walk.
    controls += o.getComponent<QV_DevControl>() != nullptr;
    return true;
  });
  EXPECT_EQ(controls, 1);
  NativeReviewRequest::RequestReview();  // does nothing
}

TEST_F(Overlays, TheSocialPanelOutsideTheMenuKeepsItsLabelAndButton) {
  // Stored before the load, so the panel finds it when it starts. Outside the menu it must still
  // leave the label and the button alone.
  store.setInt("liked", 1);
  rt.loadScene("GamePlay");
  rt.frame(1.0f / 60);
  EXPECT_EQ(rt.find("txt_likePage")->getComponent<veld::Text>()->text(), "as built");
  EXPECT_TRUE(rt.find("btnJoin")->getComponent<veld::Button>()->interactableSelf());
}

}  // namespace
