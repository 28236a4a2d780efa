// A tap that closes a pop-up by landing outside it is used up by the closing:
// the control under it (here the pause button) does not hear it.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "tests/content/fight_scene.h"

namespace {

constexpr std::size_t kPause = 0;           // pop-up children: the pause menu first
constexpr std::size_t kCrossPromotion = 9;  // ... the cross-promotion last

struct PopupPress : fight_test::FightScene {
  void SetUp() override {
    FightScene::SetUp();
    veld::input();
    storyFight(0, 1);
    start();
  }

  // Down and up at a screen point, in one frame or over two.
  void tap(veld::Vec2 at, bool oneFrame) {
    veld::Input& in = veld::input();
    in.beginFrame();
    in.pointerDown(at);
    if (oneFrame) in.pointerUp(at);
    frames(1);
    if (!oneFrame) {
      in.beginFrame();
      in.pointerUp(at);
      frames(1);
    }
    in.beginFrame();
  }
  veld::Vec2 centreOf(std::string_view path) const {
    veld::SceneObject* o = at(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? veld::screenRectOf(*o).center() : veld::Vec2{};
  }
};

TEST_F(PopupPress, TapOutsideTheCrossPromotionOverThePauseButtonOnlyClosesThePanel) {
  for (bool oneFrame : {false, true}) {
    SCOPED_TRACE(oneFrame ? "down and up in one frame" : "down and up over two frames");
    store.deleteKey("push");

    // The player opens the cross-promotion with the free-coins button.
    tap(centreOf("btnFreeCoins"), false);
    veld::SceneObject* push = popup(kCrossPromotion);
    ASSERT_NE(push, nullptr);
    ASSERT_TRUE(push->activeInHierarchy()) << "the free-coins button did not open the cross-promotion";
    EXPECT_EQ(timeScale(), 0.0f);

    // The pause button lies outside the panel. The pop-up layer closes in its
    // frame step, before the UI system delivers the press, so by then the
    // pause button is what the press lands on.
    const veld::Vec2 onPause = centreOf("btnPause");
    ASSERT_FALSE(veld::containsScreenPoint(*push->child(0), onPause));

    tap(onPause, oneFrame);
    EXPECT_FALSE(push->activeSelf()) << "the tap outside closes the cross-promotion";
    EXPECT_EQ(store.getInt("push"), 1);
    EXPECT_FALSE(popup(kPause)->activeSelf()) << "the same tap also opened the pause pop-up";
    EXPECT_FALSE(hud()->pnPopUp->activeSelf());
    EXPECT_EQ(timeScale(), 1.0f);

    // The next tap on the pause button is the player's own again.
    tap(onPause, oneFrame);
    EXPECT_TRUE(popup(kPause)->activeSelf());
    EXPECT_EQ(timeScale(), 0.0f);
    hud()->resumegame();
    frames(1);
    ASSERT_FALSE(popup(kPause)->activeSelf());
  }
}

}  // namespace
