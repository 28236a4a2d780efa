// The menu's navigation: the hero screen and the shop, the back buttons,
// the settings panel with its two states, the showcase's transform preview
// and its back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/menu/hud_select_hero.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// Fixture for moving between the menu's screens. The background picture tells which kind of screen
// is up: bg_0 on the main screen, bg_1 on the hero screen and in the shop.
struct MenuNavigation : MenuScene {
  std::string background() const { return comp<veld::SpriteRenderer>("bg")->sprite(); }
  // The showcase figures are the children of shop_manager's child #3, in the order of the hero
  // ids.
  veld::Skeleton* figure(int h) const { return comp<veld::Skeleton>("shop_manager/#3/#" + std::to_string(h)); }
};

TEST_F(MenuNavigation, TheHeroButtonOpensTheHeroScreenWithEveryLevel) {
  pastTutorial();
  store.setInt("charLevel4", 7);
  untilOpen();
  // The rotation must be running before the tap, or its absence afterwards would say nothing about
  // the button.
  ASSERT_TRUE(QV_Interface::Current->isInvoking());
  ASSERT_TRUE(tap("Canvas/btnHero"));
  EXPECT_FALSE(QV_Interface::Current->isInvoking()) << "the more-games rotation stops";
  EXPECT_EQ(background(), "Sprites/BGMenu/bg_1");
  // The background changes at once, but the panels are swapped a moment later, so a little time
  // has to pass before they are checked.
  runFor(0.05);
  EXPECT_TRUE(shown("pn_selectHero"));
  EXPECT_TRUE(shown("selectHero_Manager"));
  EXPECT_TRUE(shown("pn_HeroCollection"));
  EXPECT_FALSE(shown("pn_HeroProfile"));
  EXPECT_FALSE(shown("pn_Main"));
  EXPECT_FALSE(shown("main_Manager"));
  EXPECT_FALSE(at("img_khung/#0")->activeSelf());
  EXPECT_EQ(text("gridHeroes/#4/txtLevel"), "Lvl: 7");
  // This test stored no level for hero 0, so just the label's prefix is checked.
  EXPECT_EQ(text("gridHeroes/#0/txtLevel").rfind("Lvl: ", 0), 0u);
}

TEST_F(MenuNavigation, TheShopsBackButtonClosesAPageFirstAndThenTheShop) {
  pastTutorial();
  untilOpen();
  ASSERT_TRUE(tap("Canvas/btnCube"));
  EXPECT_TRUE(shown("pn_Shops"));
  EXPECT_FALSE(shown("pn_Main"));
  EXPECT_EQ(background(), "Sprites/BGMenu/bg_1");
  for (const char* tab : {"btnHeroes", "btnGold", "btnGem"}) EXPECT_TRUE(shown(tab)) << tab;
  for (const char* page : {"pn_BuyHeroes", "pn_BuyGold", "pn_BuyGems"}) EXPECT_FALSE(shown(page)) << page;
  ASSERT_TRUE(tap("Canvas/pn_Popup/pn_Shops/btnGold"));
  EXPECT_TRUE(shown("pn_BuyGold"));
  // An open page hides the tab row, which is how the first step back below can be told from the
  // second.
  EXPECT_FALSE(shown("btnGold"));
  // The same call does two things: with a page open it returns to the tabs, and with none open it
  // leaves the shop and brings back the main screen.
  menu()->OnClickBackShop();
  EXPECT_TRUE(shown("pn_Shops")) << "a page open: back to the tab row";
  EXPECT_TRUE(shown("btnGold"));
  EXPECT_FALSE(shown("pn_BuyGold"));
  menu()->OnClickBackShop();
  EXPECT_FALSE(shown("pn_Shops"));
  EXPECT_TRUE(shown("pn_Main"));
  EXPECT_TRUE(shown("main_Manager"));
  EXPECT_TRUE(at("img_khung/#0")->activeSelf());
  EXPECT_EQ(background(), "Sprites/BGMenu/bg_0");
}

TEST_F(MenuNavigation, BackToMainReplaysTheCurtainAndHidesTheBoards) {
  pastTutorial(3);
  untilOpen();
  openStoryBoard();
  menu()->OnClickBackMain();
  EXPECT_TRUE(at("loading")->activeSelf());
  // The boards are swapped early, while the curtain still runs. The test looks at that moment
  // first and then waits for the curtain to end.
  runFor(0.15);
  EXPECT_FALSE(shown("pn_StoryPlay"));
  EXPECT_TRUE(at("pn_Main")->activeSelf());
  for (const char* b : {"btnStoryPlay", "btnFightPlay", "btnMultiPlay"}) EXPECT_FALSE(shown(b)) << b;
  EXPECT_EQ(background(), "Sprites/BGMenu/bg_0");
  ASSERT_TRUE(runUntil([&] { return !at("loading")->activeSelf(); }, 4));
  EXPECT_TRUE(shown("pn_Main"));
}

TEST_F(MenuNavigation, TheBoardsBackButtonReturnsWithoutTheCurtain) {
  pastTutorial(3);
  untilOpen();
  openStoryBoard();
  ASSERT_TRUE(tap("Canvas/pn_StoryPlay/btnBackStory"));
  // The same wait as in the curtain's test, so the two ways back are compared at the same moment:
  // here the main screen is already shown and no curtain has started.
  runFor(0.15);
  EXPECT_FALSE(at("loading")->activeSelf());
  EXPECT_FALSE(shown("pn_StoryPlay"));
  EXPECT_TRUE(shown("pn_Main"));
  EXPECT_TRUE(shown("main_Manager"));
}

TEST_F(MenuNavigation, BackButtonsWhileTheCurtainRunsOnlyClickAndAddARotation) {
  pastTutorial();
  start();
  // The board is switched on by hand while the curtain runs, to give a wrongly started return
  // something to close.
  at("pn_StoryPlay")->setActive(true);
  menu()->OnClickBackMain();
  menu()->OnClickBackSelectGL();
  EXPECT_TRUE(QV_Interface::Current->isInvoking("RotateIconMoregame"));
  // Longer than the 0.15 seconds after which a real return has closed the board in the tests
  // above.
  runFor(0.2);
  EXPECT_TRUE(at("pn_StoryPlay")->activeSelf()) << "no return ran";
}

// The panel's two states keep their names: "aniSettingClose" plays as it
// opens and "aniSettingOpen" as it closes.
TEST_F(MenuNavigation, TheSettingsPanelOpensAndClosesThroughItsTwoStates) {
  pastTutorial();
  untilOpen();
  auto* anim = comp<veld::Animator>("pn_runSetting");
  auto* gear = comp<veld::Image>("btnSetting");
  ASSERT_TRUE(tap("Canvas/btnSetting"));
  EXPECT_TRUE(shown("pn_runSetting"));
  EXPECT_TRUE(shown("SettingBacking"));
  EXPECT_TRUE(shown("imgnen"));
  EXPECT_EQ(anim->currentState(), "aniSettingClose");
  // Time for both effects to finish: the gear darkens to half brightness and the panel grows to
  // full size.
  runFor(0.3);
  EXPECT_NEAR(gear->color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(at("pn_runSetting")->localScale().x, 1, 1e-3f) << "the opening state grows the panel";

  // The close button: panel and backing go, the dimmer stays.
  ASSERT_TRUE(tap("Canvas/SettingRoot/pn_runSetting/btnCloseSetting"));
  EXPECT_FALSE(at("pn_runSetting")->activeSelf());
  EXPECT_FALSE(shown("SettingBacking"));
  // The close button and the settings button differ here. This one leaves imgnen showing, whereas
  // closing through the settings button, at the end of the test, hides it too.
  EXPECT_TRUE(shown("imgnen"));
  EXPECT_EQ(anim->currentState(), "aniSettingOpen");
  // The gear returns to full brightness over a short time, not at the moment of the click.
  runFor(0.2);
  EXPECT_NEAR(gear->color.r, 1, 1e-3f);
  menu()->ClosePnSetting();  // already closed: nothing
  EXPECT_TRUE(shown("imgnen"));

  // The settings button closes it with the dimmer.
  menu()->OnClickButtonSetting();
  ASSERT_TRUE(at("pn_runSetting")->activeSelf());
  // The handler toggles: the same call that opened the panel closes it now.
  menu()->OnClickButtonSetting();
  EXPECT_FALSE(at("pn_runSetting")->activeSelf());
  EXPECT_FALSE(shown("imgnen"));
}

// A row of the transform preview: the hero, the strings stored beforehand, and what pressing the
// transform button must show.
struct Preview {
  const char* name;
  int hero;
  // Pairs of key and text. Ownership is kept as the string "True", so the rows are written with
  // setString and not as numbers.
  std::vector<std::pair<const char*, const char*>> stored;
  // `offer` is whether the offer panel appears, `buy` whether its child #0 shows in it. A locked
  // hero gets the panel with a message but without that child.
  bool offer, buy;
  const char* text;
  bool warning;
};

TEST_F(MenuNavigation, TheTransformPreviewShowsTheTransformedLookAndTheOfferThatApplies) {
  const std::vector<Preview> rows = {
      {"locked hero", 3, {}, true, false, "Require unlocking this character first!!!", true},
      {"owned hero", 0, {}, true, true, "Do you want buy Transform?", false},
      {"transformation owned", 0, {{"characterTransform0", "True"}}, false, false, "", false},
  };
  for (const Preview& r : rows) {
    fresh();
    pastTutorial();
    // Stored before untilOpen(), so the menu loads with the transformation already owned.
    for (const auto& [k, v] : r.stored) store.setString(k, v);
    untilOpen();
    main()->SelectHeroInShop(r.hero);
    EXPECT_TRUE(shown("shop_manager")) << r.name;
    EXPECT_TRUE(figure(r.hero)->object().activeSelf()) << r.name;
    EXPECT_TRUE(popup(PopupChild::kShowcase)->activeSelf()) << r.name;
    EXPECT_FALSE(shown("pn_Main")) << r.name;
    EXPECT_FALSE(shown("shop_manager/#0")) << r.name;
    // Just past the one second after which the effects appear. The check before it shows that they
    // are not there from the start.
    runFor(1.05);
    EXPECT_TRUE(shown("shop_manager/#0")) << "the effects come a second later: " << r.name;
    auto* warning = menu()->warningSound.get();
    menu()->OnClickTranforms();
    EXPECT_EQ(warning->isPlaying(), r.warning) << r.name;
    // "bien hinh" is the skin of the transformed look and "co ban" that of the basic one. The look
    // changes in every row, even for a locked hero: the preview does not depend on owning it.
    EXPECT_EQ(figure(r.hero)->skinName(), "bien hinh") << r.name;
    EXPECT_EQ(shown("pn_ShowHang/Offer"), r.offer) << r.name;
    // When no offer is expected, the row's `buy` and `text` are not used.
    if (r.offer) {
      EXPECT_EQ(shown("pn_ShowHang/Offer/#0"), r.buy) << r.name;
      EXPECT_EQ(text("pn_ShowHang/Offer/Text"), r.text) << r.name;
      EXPECT_TRUE(shown("pn_ShowHang/Flash")) << r.name;
      runFor(1.3);
      EXPECT_FALSE(at("pn_ShowHang/Flash")->activeSelf()) << r.name;
      // The flash fades out and is then switched off, but its alpha must be back at 1, or the next
      // flash would start out invisible.
      EXPECT_FLOAT_EQ(comp<veld::Image>("pn_ShowHang/Flash")->alpha(), 1) << r.name;
    }

    // Back: the basic look again, and the shop it came from.
    menu()->OnClickBack();
    // The skin has to be put back on leaving, otherwise the figure would still look transformed
    // the next time it is shown.
    EXPECT_EQ(figure(r.hero)->skinName(), "co ban") << r.name;
    EXPECT_FALSE(figure(r.hero)->object().activeSelf()) << r.name;
    EXPECT_FALSE(shown("shop_manager")) << r.name;
    EXPECT_FALSE(popup(PopupChild::kShowcase)->activeSelf()) << r.name;
    EXPECT_FALSE(shown("pn_ShowHang/Offer")) << r.name;
    EXPECT_TRUE(shown("pn_Main")) << r.name;
    EXPECT_TRUE(popup(PopupChild::kShop)->activeSelf()) << r.name;
  }
}

// Opened from the hero screen, the showcase closes back to it.
TEST_F(MenuNavigation, TheShowcaseOpenedFromTheHeroScreenReturnsToIt) {
  pastTutorial();
  untilOpen();
  auto* select = comp<HUDSelectHero>("pn_selectHero");
  // The hero screen's selection decides which figure is transformed and later restored, so it must
  // match the figure switched on below.
  select->SttHero = 6;
  // The showcase is set up by hand here, without SelectHeroInShop(). With this value at 0 the back
  // button leads to the hero screen and not to the shop.
  menu()->checkShowTransform = 0;
  at("shop_manager")->setActive(true);
  figure(6)->object().setActive(true);
  menu()->OnClickTranforms();
  EXPECT_EQ(figure(6)->skinName(), "bien hinh");
  menu()->OnClickBack();
  EXPECT_EQ(figure(6)->skinName(), "co ban");
  EXPECT_TRUE(shown("pn_selectHero"));
  EXPECT_TRUE(shown("selectHero_Manager"));
  EXPECT_FALSE(figure(6)->object().activeSelf());
  EXPECT_FALSE(shown("shop_manager"));
}

// The hero screen's confirm stores the hero and goes back through the curtain.
TEST_F(MenuNavigation, TheHeroScreensConfirmStoresTheHeroAndReturnsToTheMainScreen) {
  pastTutorial();
  store.setInt("idHero", 5);
  // With this flag stored the menu opens on the hero's profile and not on the main screen, so the
  // confirm button can be tapped directly.
  store.setInt("backtoPowerHeroes", 1);
  untilOpen();
  ASSERT_TRUE(shown("pn_HeroProfile"));
  ASSERT_TRUE(tap("Canvas/pn_selectHero/pn_HeroProfile/btnNext"));
  EXPECT_EQ(saved().getInt("idHero"), 5);
  EXPECT_TRUE(at("loading")->activeSelf());
  ASSERT_TRUE(runUntil([&] { return !at("loading")->activeSelf(); }, 4));
  EXPECT_TRUE(shown("pn_Main"));
  EXPECT_FALSE(shown("pn_selectHero"));
  // The preview is read after the curtain has gone, to show that the main screen picked up the
  // hero just confirmed.
  EXPECT_EQ(comp<veld::SpriteRenderer>("main_Manager/#0")->sprite(), "Sprites/Heroes/5/avatar");
}

}  // namespace
