#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/ui/dialog_handler.h"
#include "game/core/ui/effect_ui.h"

namespace {

class Panel : public DialogHandler {
 public:
  int opened = 0, closed = 0;
  void OnOpened() { ++opened; }
  void OnClosed() { ++closed; }
};

struct PanelFixture : ::testing::Test {
  veld::Runtime rt;
  Panel* panel = nullptr;
  veld::UIRect* rect = nullptr;
  void SetUp() override {
    auto& o = rt.createObject("panel");
    rect = &o.addComponent<veld::UIRect>();
    panel = &o.addComponent<Panel>();
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.frame(1.0f / 60);
  }
};

TEST_F(PanelFixture, TakesItsOwnRectangleAndRunsNamedCompletions) {
  ASSERT_EQ(panel->rectTransform.get(), rect);
  panel->AddAction(VELD_NAMED_FOR(*panel, OnOpened));
  panel->RunAniY(-100, 0.5f, "OnOpened");
  run(0.25f);
  EXPECT_EQ(panel->opened, 0);
  run(0.3f);
  EXPECT_EQ(panel->opened, 1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -100);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);  // only the named axis moves
}

TEST_F(PanelFixture, EmptyUnknownAndRemovedKeysRunNothing) {
  panel->AddAction(VELD_NAMED_FOR(*panel, OnOpened));
  panel->RemoveAction(VELD_NAMED_FOR(*panel, OnOpened));
  for (const char* key : {"", "OnClosed", "OnOpened"}) {
    panel->RunAni({10, 10}, 0.1f, key);
    panel->RunAniX(5, 0.1f, key);
    panel->RunAniY(5, 0.1f, key);
  }
  run(0.5f);
  EXPECT_EQ(panel->opened + panel->closed, 0);
}

TEST_F(PanelFixture, DuplicateActionRefusedFirstStays) {
  panel->AddAction(VELD_NAMED_FOR(*panel, OnOpened));
  EXPECT_THROW(panel->AddAction(VELD_NAMED_FOR(*panel, OnOpened)), DialogHandler::DuplicateAction);
  EXPECT_EQ(panel->listHandler.size(), 1u);
}

TEST_F(PanelFixture, ScaleAndFadeCompletesWithTheScaleWhileTheFadeGoesOn) {
  auto& img = rt.createObject("img").addComponent<veld::Image>();
  int done = 0;
  EffectUI::EffImageManager::ScaleAndFade(img, 2.0f, 0.1f, 0.0f, 0.5f, [&] { ++done; });
  run(0.15f);
  EXPECT_EQ(done, 1);
  EXPECT_GT(img.alpha(), 0.05f);
  EXPECT_LT(img.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(img.object().localScale().x, 2.0f);
}

TEST_F(PanelFixture, LoopedScaleRestartsAndCompletesAfterAllLoops) {
  auto& img = rt.createObject("img").addComponent<veld::Image>();
  int done = 0;
  EffectUI::EffImageManager::ScaleAndFadeAndLoop(img, 3.0f, 0.2f, 0.0f, 0.2f, 3, [&] { ++done; });
  run(0.3f);  // inside the second loop: back near the start value
  EXPECT_LT(img.object().localScale().x, 2.5f);
  EXPECT_EQ(done, 0);
  run(0.35f);
  EXPECT_EQ(done, 1);
}

TEST_F(PanelFixture, TweensWithoutAnActionJustPlay) {
  auto& txt = rt.createObject("txt").addComponent<veld::Text>();
  EffectUI::EffTextManager::Fade(txt, 0.0f, 0.1f);
  panel->RunScaleY(0.5f, 0.1f);
  run(0.2f);
  EXPECT_FLOAT_EQ(txt.alpha(), 0.0f);
  EXPECT_FLOAT_EQ(rect->object().localScale().y, 0.5f);
  EXPECT_FLOAT_EQ(rect->object().localScale().x, 1.0f);
}

}  // namespace
