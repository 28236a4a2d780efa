// The menu tutorial's steps: what each shows, where its hand points, its
// bubble's text, the step number it saves; the steps the message OK chains
// to, the last step's writes and the exit; unknown steps and an early exit
// change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/ui_rect.h"
#include "game/core/tables/texts.h"
#include "game/menu/shop_manager.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;
using Tut = GlobalData::InforTut;

struct MenuTutorial : MenuScene {
  void open() {
    pastTutorial(1, 20000, 50);
    store.setString("isTut", "true");
    store.setInt("countTut", 9);
    untilOpen();
  }
  veld::SceneObject* hand() const { return at("handTutorial"); }
  veld::Vec2 anchored() const { return hand()->getComponent<veld::UIRect>()->anchoredPosition; }
  bool handImage() const { return hand()->getComponent<veld::Image>()->enabled(); }
  bool bubble(std::size_t k) const { return hand()->child(k)->activeSelf(); }
  std::string bubbleText(std::size_t k) const { return hand()->child(k)->child(0)->getComponent<veld::Text>()->text(); }
  // The hand's fingertip on the screen (its pivot; y down), and the middle of `o`.
  veld::Vec2 fingertip() const {
    const veld::ScreenRect r = veld::screenRectOf(*hand());
    const veld::Vec2 pivot = hand()->getComponent<veld::UIRect>()->pivot;
    return {r.min.x + pivot.x * r.size.x, r.min.y + (1 - pivot.y) * r.size.y};
  }
  static veld::Vec2 centre(veld::SceneObject* o) { return veld::screenRectOf(*o).center(); }
};

bool near(veld::Vec2 a, veld::Vec2 b) {
  const bool ok = std::abs(a.x - b.x) < 1.5f && std::abs(a.y - b.y) < 1.5f;
  if (!ok) ADD_FAILURE() << "(" << a.x << ", " << a.y << ") is not at (" << b.x << ", " << b.y << ")";
  return ok;
}

TEST_F(MenuTutorial, EachStepShowsItsBubbleTextAndSavesItsNumber) {
  open();
  struct Row {
    int step;
    std::size_t bubble;  // the bubble shown with the step's text
    const char* text;
  };
  const Row rows[] = {
      {10, 1, Tut::tut_UpgradeHealth},
      {11, 2, Tut::tut_CostGoldUpgradeH},
      {12, 2, Tut::tut_OK},
      {13, 1, Tut::tut_UpgradeMana},
      {14, 2, Tut::tut_CostManaUpgradeM},
      {15, 2, Tut::tut_OK},
      {16, 0, Tut::tut_ShowEquip},
      {17, 0, Tut::tut_EquipDefault},
      {18, 2, Tut::tut_UpgradeItem},
      {19, 2, Tut::tut_yesItem},
      {20, 2, Tut::tut_OK},
      {21, 0, Tut::tut_DoneTut},
  };
  for (const Row& r : rows) {
    discardSaved();
    menu()->SetTutorial(r.step);
    const std::string name = "step " + std::to_string(r.step);
    EXPECT_TRUE(bubble(r.bubble)) << name;
    EXPECT_EQ(bubbleText(r.bubble), r.text) << name;
    EXPECT_EQ(saved().getInt("countTut", -1), r.step) << name << ": saved at once";
    EXPECT_EQ(menu()->tutorialStep(), r.step) << name;
  }
  EXPECT_EQ(bubbleText(0), "Congratulations!\n All tutorials are completed. FIGHTING NOW!!!");
}

TEST_F(MenuTutorial, TheHandPointsAtEachStepsControl) {
  open();
  // Steps that point at a control: the hand's middle on the control's middle.
  menu()->SetTutorial(10);
  EXPECT_TRUE(near(fingertip(), centre(at("pn_Tutorial")->child(1))));
  menu()->SetTutorial(11);
  veld::SceneObject* stat = popup(PopupChild::kStatUpgrade);
  EXPECT_TRUE(stat->activeSelf());
  EXPECT_FALSE(stat->child(StatUpgradeChild::kNo)->getComponent<veld::Button>()->interactableSelf());
  EXPECT_TRUE(near(fingertip(), centre(stat->child(StatUpgradeChild::kTutorialTarget))));
  EXPECT_FALSE(at("pn_Tutorial")->child(1)->activeSelf());
  menu()->SetTutorial(12);
  EXPECT_FALSE(at("tutorial_hide")->activeSelf());
  EXPECT_TRUE(near(fingertip(), centre(popup(PopupChild::kMessage)->child(MessageChild::kOk))));
  menu()->SetTutorial(16);
  EXPECT_TRUE(at("hide_pnmain")->activeSelf());
  EXPECT_TRUE(near(fingertip(), centre(at("pn_Main")->child(MainPanelChild::kEmblemTarget))));
  // The fixed places of the emblem steps, with the hand's picture hidden.
  struct Fixed {
    int step;
    veld::Vec2 at;
  };
  for (const Fixed& f : {Fixed{17, {-250, 321}}, Fixed{18, {-59, 183}}, Fixed{19, {-354, 102}}}) {
    menu()->SetTutorial(f.step);
    EXPECT_FLOAT_EQ(anchored().x, f.at.x) << f.step;
    EXPECT_FLOAT_EQ(anchored().y, f.at.y) << f.step;
    EXPECT_FALSE(handImage()) << f.step;
  }
  EXPECT_TRUE(at("hand_btnYes")->activeSelf());
  EXPECT_FALSE(at("hand_btnUpgrade")->activeSelf());
  veld::SceneObject* content = popup(PopupChild::kEmblemUpgrade)->child(EmblemUpgradeChild::kContent);
  EXPECT_FALSE(content->child(EmblemUpgradeChild::kNo)->getComponent<veld::Button>()->interactableSelf());
  // The hand's picture comes back at step 20, on the message's OK.
  menu()->SetTutorial(20);
  EXPECT_TRUE(handImage());
  EXPECT_FALSE(at("hand_btnYes")->activeSelf());
  EXPECT_TRUE(near(fingertip(), centre(popup(PopupChild::kMessage)->child(MessageChild::kOk))));
}

TEST_F(MenuTutorial, UnknownStepsAndTheFirstTwoWriteNothing) {
  open();
  menu()->SetTutorial(13);
  for (const int step : {5, 0, -1, 9, 22, 1, 2}) {
    discardSaved();
    menu()->SetTutorial(step);
    EXPECT_EQ(store.getInt("countTut"), 13) << step;
    EXPECT_FALSE(saved().hasKey("countTut")) << step << ": nothing saved";
  }
  // Step 1 shows the play pointer, step 2 takes it away.
  menu()->SetTutorial(1);
  EXPECT_TRUE(at("tutorial_hide")->activeSelf());
  EXPECT_TRUE(at("pn_Tutorial")->child(0)->activeSelf());
  EXPECT_EQ(bubbleText(0), Tut::tut_ClickPlay);
  menu()->SetTutorial(2);
  EXPECT_FALSE(at("tutorial_hide")->activeSelf());
  EXPECT_FALSE(hand()->activeSelf());
  EXPECT_FALSE(at("pn_Tutorial")->activeSelf());
}

TEST_F(MenuTutorial, TheMessageOkChainsOnlyFromTheStepsThatWaitForIt) {
  struct Row {
    const char* isTut;
    int countTut;
    int shown;  // the step after the OK (the stored one when none)
  };
  const Row rows[] = {{"true", 12, 16}, {"true", 15, 16},  {"true", 20, 21}, {"true", 13, 13},
                      {"true", 16, 16}, {"false", 15, 15}, {"false", 20, 20}};
  for (const Row& r : rows) {
    fresh();
    open();
    store.setString("isTut", r.isTut);
    store.setInt("countTut", r.countTut);
    comp<ShopManager>("HUD")->OnClickOk();
    EXPECT_EQ(store.getInt("countTut"), r.shown) << r.isTut << " " << r.countTut;
  }
}

TEST_F(MenuTutorial, TheLastStepEndsTheTutorialAndOnlyThenTheExitPutsThePointerAway) {
  open();
  menu()->SetTutorial(10);
  menu()->SetTutorial(20);
  menu()->ExitTutorial();
  EXPECT_TRUE(hand()->activeSelf()) << "an exit before the last step is ignored";
  discardSaved();
  menu()->SetTutorial(21);
  const veld::PreferenceStore file = saved();
  EXPECT_EQ(file.getString("isTut"), "false");
  EXPECT_EQ(file.getInt("firstMatch", -1), 0);
  EXPECT_EQ(file.getInt("countTut"), 21);
  EXPECT_TRUE(at("tutorial_hide")->activeSelf());
  EXPECT_TRUE(hand()->activeSelf());
  EXPECT_FALSE(bubble(2));
  menu()->ExitTutorial();
  EXPECT_FALSE(at("tutorial_hide")->activeSelf());
  EXPECT_FALSE(hand()->activeSelf());
  EXPECT_FALSE(at("pn_Tutorial")->activeSelf());
  // The tutorial is over: the message OK moves nothing on.
  store.setInt("countTut", 20);
  comp<ShopManager>("HUD")->OnClickOk();
  EXPECT_EQ(store.getInt("countTut"), 20);
}

// The first profile opened after the fight's tutorial begins the menu's part.
TEST_F(MenuTutorial, TheFirstProfileAfterTheFightsTutorialShowsStepTen) {
  open();
  ASSERT_TRUE(tap("btnHero"));
  ASSERT_TRUE(runUntil([&] { return shown("listIcon"); }, 1));
  runFor(1.2);
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroCollection/gridHeroes/Hero0"));
  frames(2);
  EXPECT_EQ(menu()->tutorialStep(), 10);
  EXPECT_EQ(saved().getInt("countTut"), 10);
  EXPECT_EQ(bubbleText(1), Tut::tut_UpgradeHealth);
}

}  // namespace
