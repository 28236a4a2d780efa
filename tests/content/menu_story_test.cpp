// The story board: icons locked and unlocked, the info panel's title and
// reward, the mode locks, the scroll table, choosing an icon and its
// figure's animation, and boards built from a damaged store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/render/color_shift.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/menu/boss_select.h"
#include "game/menu/menu_analytics.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// These tests open the story board with a chosen number of unlocked opponents, then read its
// icons, info panel and scroll position. Icons count from 0 and opponents from 1, so icon k stands
// for opponent k + 1; idBossCurrent and the panel's number use the opponent's count. board() has
// to store the progress before the scene loads, since the menu reads it then. choose() calls the
// icon's handler directly, past input and clipping, while tap() goes through both.
struct MenuStory : MenuScene {
  veld::SceneObject* icon(int k) const { return at("gridBossInStory/#" + std::to_string(k)); }
  bool beaten(int k) const { return icon(k)->child(BossIconChild::kBeaten)->activeSelf(); }
  bool locked(int k) const { return icon(k)->child(BossIconChild::kLock)->activeSelf(); }
  bool framed(int k) const { return icon(k)->child(BossIconChild::kFrame)->activeSelf(); }
  bool greyed(int k, std::size_t child) const {
    const auto* s = icon(k)->child(child)->getComponent<veld::ColorShift>();
    // A child without a ColorShift, or with a disabled one, counts as not greyed.
    return s && s->enabled();
  }
  bool lockShown(const char* button) const { return at(std::string(button) + "/#1")->activeSelf(); }
  float scroll() const { return comp<veld::ScrollView>("BossScroll")->normalizedPosition().x; }
  void board(int unlocked) {
    pastTutorial(unlocked);
    untilOpen();
    openStoryBoard();
  }
  void choose(int k) { comp<BossSelect>("gridBossInStory/#" + std::to_string(k) + "/#3")->GetBossSelect(k); }
};

struct BoardRow {
  int unlocked;
  float scroll;
  bool fightLock, multiLock;
  const char* title;  // of the highest unlocked opponent's hero
};

TEST_F(MenuStory, TheBoardShowsTheHighestUnlockedOpponentAndTheModeLocks) {
  // The mode locks open at different points: the fight lock is gone by opponent 3, the multiplayer
  // lock by opponent 5. The scroll values are those ScrollOf gives for the same opponent.
  const std::vector<BoardRow> rows = {
      {1, 0, true, true, "Storm Caller"},          // opponent 1: Kestrin
      {3, 0.125f, false, true, "Night Hunter"},    // opponent 3: Threnn
      {5, 0.125f, false, false, "Ember Warlock"},  // opponent 5: Morcant
      {20, 0.982f, false, false, "Frost Dancer"},  // opponent 20: Ilvane
  };
  for (const BoardRow& r : rows) {
    fresh();
    // The log must hold only this row's lines, or an analytics line from an earlier board could
    // satisfy the check below.
    lines.clear();
    board(r.unlocked);
    // Turns the opponent's number into an icon index. With 3 unlocked, top is 2: icons 0 and 1 are
    // beaten, icon 2 has the frame, and icons 3 to 19 are locked.
    const int top = r.unlocked - 1;
    for (int k = 0; k < kStoryOpponents; ++k) {
      EXPECT_EQ(beaten(k), k < top) << r.unlocked << " icon " << k;
      EXPECT_EQ(locked(k), k > top) << r.unlocked << " icon " << k;
      EXPECT_EQ(framed(k), k == top) << r.unlocked << " icon " << k;
      EXPECT_EQ(greyed(k, BossIconChild::kPicture), k > top) << r.unlocked << " icon " << k;
      // Two icons hold a still picture instead of a skeleton, so they are darkened through a
      // ColorShift. The others are darkened by the skeleton's own colour, whose red is 1 when
      // unlocked and 0 when locked.
      if (k == BossIconChild::kPictureA || k == BossIconChild::kPictureB) {
        EXPECT_EQ(greyed(k, BossIconChild::kFigure), k > top) << r.unlocked << " icon " << k;
      } else {
        const float shade = comp<veld::Skeleton>("gridBossInStory/#" + std::to_string(k) + "/#2")->color().r;
        EXPECT_EQ(shade, k <= top ? 1.0f : 0.0f) << r.unlocked << " icon " << k;
      }
    }
    EXPECT_EQ(text("pn_InforBoss/Number"), std::to_string(r.unlocked));
    // The reward grows by 10000 per opponent, so opponent 3 shows 30000.
    EXPECT_EQ(text("pn_InforBoss/Reward"), std::to_string(r.unlocked * 10000));
    EXPECT_EQ(text("pn_InforBoss/Title"), r.title);
    EXPECT_NEAR(scroll(), r.scroll, 1e-3f) << r.unlocked;
    EXPECT_EQ(lockShown("btnFightPlay"), r.fightLock) << r.unlocked;
    EXPECT_EQ(lockShown("btnMultiPlay"), r.multiLock) << r.unlocked;
    EXPECT_EQ(menu()->idBossCurrent, r.unlocked);
    EXPECT_TRUE(logged(MenuAnalytics::Line("Boss Unlocked Max", {{"boss", std::to_string(r.unlocked)}})));
    EXPECT_EQ(comp<veld::Image>("btnStoryPlay")->overrideSprite, menu()->lstImgBtnMode[0]);
    EXPECT_EQ(comp<veld::Image>("btnFightPlay")->overrideSprite, menu()->lstImgBtnMode[1]);
  }
}

TEST(MenuStoryTables, TheScrollTableAndTheBossPictureTable) {
  // Indexed by id - 1. Opponents 1 and 2 share position 0, and after them each group of three
  // shares one: 3 to 5 at 0.125, up to 18 to 20 at 0.982.
  const float scroll[20] = {0,     0,      0.125f, 0.125f, 0.125f, 0.3f,  0.3f,  0.3f,   0.47f,  0.47f,
                            0.47f, 0.641f, 0.641f, 0.641f, 0.81f,  0.81f, 0.81f, 0.982f, 0.982f, 0.982f};
  // Each of the ten heroes appears once among opponents 1 to 10 and once more among 11 to 20, in a
  // different order.
  const int hero[20] = {3, 1, 9, 0, 5, 7, 2, 4, 8, 6, 0, 5, 1, 3, 4, 7, 6, 9, 8, 2};
  for (int id = 1; id <= 20; ++id) {
    EXPECT_FLOAT_EQ(HUDMenu::ScrollOf(id), scroll[id - 1]) << id;
    EXPECT_EQ(HUDMenu::HeroOfBoss(id), hero[id - 1]) << id;
  }
  // Ids outside 1 to 20 must give a negative result, because 0 is a valid scroll position and also
  // a valid hero.
  for (int id : {0, 21, -1}) {
    EXPECT_LT(HUDMenu::ScrollOf(id), 0) << id;
    EXPECT_EQ(HUDMenu::HeroOfBoss(id), -1) << id;
  }
}

TEST(MenuStoryTables, IconNamesCarryTheirIndexAndShortNamesReadAsZero) {
  // Just the two characters after "Boss_" count, and both must be digits: "Boss_123" gives 12,
  // while "Boss_7" is too short and gives 0. A bad name therefore can't be told from "Boss_00" by
  // the result.
  const std::vector<std::pair<std::string, int>> rows = {{"Boss_07", 7}, {"Boss_19", 19}, {"Boss_00", 0},
                                                         {"Boss_7", 0},  {"Boss", 0},     {"", 0},
                                                         {"Boss_xy", 0}, {"Boss_-1", 0},  {"Boss_123", 12}};
  for (const auto& [name, index] : rows) EXPECT_EQ(HUDMenu::IconIndexOfName(name), index) << "'" << name << "'";
}

TEST(MenuStoryTables, EachIconPlaysItsOwnRiseWhenChosen) {
  for (int k = 0; k < 20; ++k) {
    // The first match wins, and the thirteen icons not named here share "bay len". k is the icon's
    // index, so 7 is opponent 8.
    const std::string expected = k == 7 || k == 9 || k == 14 || k == 16 ? "len"
                                 : k == 4                               ? "da luot"
                                 : k == 3 || k == 10                    ? ""
                                                                        : "bay len";
    EXPECT_EQ(BossSelect::ClipOf(k), expected) << k;
  }
}

TEST_F(MenuStory, ChoosingAnUnlockedIconMovesTheFrameFillsTheInfoAndAnimatesItsFigure) {
  board(10);
  ASSERT_EQ(menu()->idBossCurrent, 10);
  choose(7);  // opponent 8
  EXPECT_TRUE(framed(7));
  EXPECT_FALSE(framed(9));
  EXPECT_EQ(menu()->idBossCurrent, 8);
  EXPECT_EQ(text("pn_InforBoss/Number"), "8");
  EXPECT_EQ(text("pn_InforBoss/Reward"), "80000");
  // Opponent 8 maps to hero 4 in the HeroOfBoss table, hence the 4 in the path.
  EXPECT_EQ(comp<veld::Image>("pn_InforBoss/HeroIcon")->sprite, "Sprites/Heroes/4/avatar");
  auto* figure = comp<veld::Skeleton>("gridBossInStory/#7/#2");
  EXPECT_EQ(figure->currentClip(), "len");
  // The rise plays once with the looping clip queued behind it; after 1 s that clip must have
  // taken over.
  EXPECT_EQ(figure->queued(), 1u);
  runFor(1);
  EXPECT_EQ(figure->currentClip(), "tren khong trung");
  EXPECT_TRUE(figure->looping());

  // Opponent 4 holds a picture: frame and info change, nothing animates.
  choose(3);
  EXPECT_TRUE(framed(3));
  EXPECT_FALSE(framed(7));
  EXPECT_EQ(text("pn_InforBoss/Number"), "4");
}

TEST_F(MenuStory, ChoosingTheCurrentOrALockedIconChangesNothing) {
  board(3);
  auto* figure = comp<veld::Skeleton>("gridBossInStory/#2/#2");
  // A copy taken before the press, so that a restarted or changed animation shows up as a
  // different clip.
  const std::string clip = figure->currentClip();
  choose(2);  // the current one
  EXPECT_EQ(figure->currentClip(), clip);
  choose(5);  // locked
  EXPECT_TRUE(framed(2));
  EXPECT_FALSE(framed(5));
  EXPECT_EQ(menu()->idBossCurrent, 3);
  EXPECT_EQ(text("pn_InforBoss/Number"), "3");
}

// Icons scrolled out of the board's window take no presses.
TEST_F(MenuStory, OnlyTheIconsInsideTheWindowTakeTaps) {
  board(5);  // scrolled to 0.125: the first column lies left of the window
  // The mode buttons lie over the window's left margin and take presses
  // there; put them away so that the tap meets only the clipped icon.
  for (const char* mode : {"btnStoryPlay", "btnFightPlay", "btnMultiPlay"}) at(mode)->setActive(false);
  // The press is delivered at the icon's place on the screen, but the window must clip it. Had it
  // got through, opponent 1 would now be current, since it is unlocked.
  ASSERT_TRUE(tap("Canvas/pn_StoryPlay/BossScroll/gridBossInStory/Boss_00/Press"));
  EXPECT_EQ(menu()->idBossCurrent, 5) << "the tap landed outside the window";
  // Names count from 00, so Boss_02 is opponent 3, which is unlocked here and lies inside the
  // window.
  ASSERT_TRUE(tap("Canvas/pn_StoryPlay/BossScroll/gridBossInStory/Boss_02/Press"));
  EXPECT_EQ(menu()->idBossCurrent, 3);
}

TEST_F(MenuStory, ABoardWithNoUnlockedOpponentShowsOpponentOneWithAWarning) {
  pastTutorial(0);
  // Written after pastTutorial(0) so that this value stands, leaving not even the first opponent
  // unlocked.
  store.setString("enemyUnlock1", "False");
  untilOpen();
  openStoryBoard();
  EXPECT_EQ(menu()->idBossMax, 1);
  EXPECT_EQ(menu()->idBossCurrent, 1);
  EXPECT_TRUE(framed(0));
  EXPECT_EQ(text("pn_InforBoss/Number"), "1");
  bool warned = false;
  for (const std::string& w : linesAt(veld::log::Level::Warning))
    warned |= w.find("no story opponent") != std::string::npos;
  EXPECT_TRUE(warned);
  // Falling back to opponent 1 is reported as a warning only; an error line would fail the test.
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(MenuStory, TheStoryButtonDoesNothingWhileTheBoardOrTheSearchIsShown) {
  board(3);
  // Opening the board has already logged this line once. With the log cleared, a second one would
  // mean that the board was filled again.
  lines.clear();
  menu()->OnclickStorePlay();
  runFor(0.1);
  EXPECT_FALSE(logged(MenuAnalytics::Line("Boss Unlocked Max", {{"boss", "3"}}))) << "the board did not fill again";
  at("pn_StoryPlay")->setActive(false);
  // The second case: the board is hidden, but a running search must block the button as well. The
  // 0.1 s is enough for a board to open, as the next test shows.
  at("txt_Finding")->setActive(true);
  at("pn_Multiplayer")->setActive(true);
  menu()->OnclickStorePlay();
  runFor(0.1);
  EXPECT_FALSE(shown("pn_StoryPlay"));
}

TEST_F(MenuStory, OpeningTheBoardHidesTheOtherBoards) {
  pastTutorial(5);
  untilOpen();
  at("pn_FightPlay")->setActive(true);
  at("fighting_Manager")->setActive(true);
  at("pn_Multiplayer")->setActive(true);
  menu()->OnclickStorePlay();
  // The loading panel must appear within the click itself; the board replaces it 0.1 s later.
  EXPECT_TRUE(shown("pn_LoadingStory"));
  runFor(0.1);
  EXPECT_FALSE(shown("pn_LoadingStory"));
  EXPECT_TRUE(shown("pn_StoryPlay"));
  EXPECT_FALSE(shown("pn_FightPlay"));
  EXPECT_FALSE(shown("fighting_Manager"));
  EXPECT_FALSE(shown("pn_Multiplayer"));
}

}  // namespace
