// The fight hand-over: what each start writes to the store, its fade, the
// load's progress label and bar, the first start's tutorial path, and a
// second press during the fade.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/fight/game_view.h"
#include "game/menu/menu_controller.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// Adds two probes to MenuScene: how opaque the fade cover is, and whether the fight scene has
// taken over. The tests press a start, read the store or the saved file at once, run the clock for
// less than the fade, and then wait with a limit for the scene to change.
struct MenuHandOver : MenuScene {
  float coverAlpha() const { return comp<veld::Image>("img_loadScene")->alpha(); }
  bool inFight() const { return rt.sceneName() == "GamePlay"; }
};

// Both functions divide the progress by 0.9 and clamp the result to 0..1, so 0.45 gives half a
// bar, 1 stays at "100%" and -0.2 at "0%". The label drops the fraction: 0.6 / 0.9 = 0.6667 reads
// "66%", not "67%".
TEST(MenuHandOverText, ProgressLabelAndBarFollowTheLoadToNinetyPercent) {
  struct Row {
    float progress;
    const char* label;
    float fill;
  };
  const std::vector<Row> rows = {{0, "0%", 0},           {0.3f, "33%", 0.3333f}, {0.45f, "50%", 0.5f},
                                 {0.6f, "66%", 0.6667f}, {0.9f, "100%", 1},      {1, "100%", 1},
                                 {-0.2f, "0%", 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(HUDMenu::PercentText(r.progress), r.label) << r.progress;
    EXPECT_NEAR(HUDMenu::PercentFill(r.progress), r.fill, 1e-3f) << r.progress;
  }
}

// pastTutorial() is not called here, and that is what sends the start down the tutorial path.
TEST_F(MenuHandOver, TheFirstStartGoesStraightIntoTheTutorialFight) {
  untilOpen();
  ASSERT_TRUE(tap("Canvas/pn_Main/btnStart"));
  EXPECT_EQ(saved().getInt("idEnemy"), 1);
  EXPECT_FALSE(store.hasKey("")) << "no mode is written on the tutorial path";
  EXPECT_TRUE(at("img_loadScene")->activeSelf());
  EXPECT_TRUE(at("img_loadScene/#0")->activeSelf());
  // Half the opacity after a quarter of a second puts the whole fade at about half a second; the
  // tolerance leaves room for frame steps.
  runFor(0.25);
  EXPECT_NEAR(coverAlpha(), 0.5f, 0.05f);
  EXPECT_FALSE(inFight());
  ASSERT_TRUE(runUntil([&] { return inFight(); }, 1));
  frames(1);
  auto* gv = comp<Veldrun::View::Game::GameView>("GameManager");
  ASSERT_NE(gv, nullptr);
  EXPECT_TRUE(gv->setup.tutorial);
}

struct StoryStart {
  const char* name;
  // Runs after pastTutorial() and before the menu opens, so it can add keys to a store that
  // already counts as past the tutorial.
  std::function<void(veld::PreferenceStore&)> prepare;
  std::int32_t firstMatch;    // -1: absent
  std::int32_t testedHeroes;  // -1: absent
};

TEST_F(MenuHandOver, AStoryStartWritesTheModeAndTheChosenOpponent) {
  // firstMatch reads 1 after the press unless a 0 was stored before, which stays. isTestedHeroes
  // ends at 0 if the key existed and is not created if it did not.
  const std::vector<StoryStart> rows = {
      {"first story fight", [](veld::PreferenceStore&) {}, 1, -1},
      {"after the tutorial's last step", [](veld::PreferenceStore& s) { s.setInt("firstMatch", 0); }, 0, -1},
      {"after a hero trial", [](veld::PreferenceStore& s) { s.setInt("isTestedHeroes", 1); }, 1, 0},
      {"no trial running", [](veld::PreferenceStore& s) { s.setInt("isTestedHeroes", 0); }, 1, 0},
  };
  for (const StoryStart& r : rows) {
    // Clears what the row before left behind; the 0 stored for firstMatch in the second row would
    // otherwise reach the later ones.
    fresh();
    pastTutorial(7);
    r.prepare(store);
    untilOpen();
    openStoryBoard();
    ASSERT_EQ(menu()->idBossCurrent, 7) << r.name;
    ASSERT_TRUE(tap("Canvas/pn_StoryPlay/btnFightStory"));
    const veld::PreferenceStore file = saved();
    EXPECT_EQ(file.getString(""), "storyPlay") << r.name;
    EXPECT_EQ(file.getInt("idEnemy"), 7) << r.name;
    EXPECT_EQ(store.getInt("firstMatch", -1), r.firstMatch) << r.name;
    EXPECT_EQ(store.hasKey("isTestedHeroes") ? store.getInt("isTestedHeroes") : -1, r.testedHeroes) << r.name;
    // Child indices start at 0, so opponent 7 is icon #6; the second #6 is the frame inside that
    // icon.
    EXPECT_FALSE(at("gridBossInStory/#6/#6")->activeSelf()) << "the chosen icon's frame is hidden";
    // The two waits bracket the change of scene: not yet at 0.45 s, done by 0.95 s.
    runFor(0.45);
    EXPECT_FALSE(inFight()) << r.name;
    ASSERT_TRUE(runUntil([&] { return inFight(); }, 0.5)) << r.name;
  }
}

TEST_F(MenuHandOver, TheOtherModesWriteTheirKeyAndFadeForLonger) {
  struct Row {
    const char* mode;
    const char* key;
    // Puts opponent 6 where this mode's start looks for it, then presses that start.
    std::function<void(HUDMenu&)> press;
  };
  const std::vector<Row> rows = {
      {"fightPlay", "idBossFP",
       [](HUDMenu& m) {
         m.sttBossInFightPlay = 6;
         m.OnClickStartFightPlay();
       }},
      {"multiplay", "idBossMultiPlayer",
       [](HUDMenu& m) {
         m.menu_Controller->idBossSelected = 6;  // found by the match-making
         m.OnClickStartMulti();
       }},
  };
  for (const Row& r : rows) {
    fresh();
    pastTutorial(5);
    store.setInt("idBossMultiPlayer", 6);  // found by the match-making
    // Seeded with 1 so that the 0 expected below can only come from the press.
    store.setInt("isTestedHeroes", 1);
    untilOpen();
    r.press(*menu());
    EXPECT_EQ(saved().getString(""), r.mode);
    EXPECT_EQ(saved().getInt(r.key), 6) << r.mode;
    EXPECT_EQ(store.getInt("isTestedHeroes"), 0) << r.mode;
    EXPECT_FALSE(at("img_loadScene/#0")->activeSelf()) << "only the story start shows the cover's art";
    // At 0.6 s the cover must still be short of opaque, and the fight must follow by 1.1 s; the
    // story start is allowed only until 0.95 s.
    runFor(0.6);
    EXPECT_LT(coverAlpha(), 0.95f) << r.mode;
    EXPECT_FALSE(inFight()) << r.mode;
    ASSERT_TRUE(runUntil([&] { return inFight(); }, 0.5)) << r.mode;
  }
}

TEST_F(MenuHandOver, TheProgressLabelAndBarShowTheLoadFrameByFrame) {
  pastTutorial();
  untilOpen();
  menu()->OnClickStartFightPlay();
  runFor(0.7);
  std::vector<std::string> labels;
  std::vector<float> fills;
  while (!inFight() && labels.size() < 10) {
    if (auto* t = comp<veld::Text>("txt_percentLoading")) {
      // A label is recorded only when it changes, and the bar is read in the same frame, so both
      // lists stay in step by index.
      if (labels.empty() || labels.back() != t->text()) {
        labels.push_back(t->text());
        fills.push_back(comp<veld::Image>("img_loadingbar")->fillAmount());
      }
    }
    frames(1);
  }
  ASSERT_TRUE(inFight());
  // The engine reaches 0.9 in steps of 0.3 a frame; the frame that reaches
  // it is the frame the fight takes over.
  EXPECT_EQ(labels, (std::vector<std::string>{"0%", "33%", "66%"}));
  // The expected fills are written as divisions because the vectors are compared for exact
  // equality; a rounded 0.3333f would not match.
  EXPECT_EQ(fills, (std::vector<float>{0, 0.3f / 0.9f, 0.6f / 0.9f}));
}

// A second press of a start during the fade starts no second load and
// writes nothing more.
TEST_F(MenuHandOver, ASecondPressDuringTheFadeIsIgnored) {
  pastTutorial(5);
  untilOpen();
  openStoryBoard();
  ASSERT_EQ(menu()->idBossCurrent, 5);
  menu()->OnClickStartStoryPlay();
  runFor(0.2);
  // A different opponent makes an accepted second press visible: idEnemy would become 2, and the
  // fight-play start would replace the stored mode.
  menu()->idBossCurrent = 2;
  menu()->OnClickStartStoryPlay();
  menu()->OnClickStartFightPlay();
  EXPECT_EQ(store.getInt("idEnemy"), 5);
  EXPECT_EQ(store.getString(""), "storyPlay");
  ASSERT_TRUE(runUntil([&] { return inFight(); }, 2));
  // Leaves time for a second load, had one been started, to show up in the scene name or in
  // countMatch.
  runFor(1);
  EXPECT_EQ(rt.sceneName(), "GamePlay");
  EXPECT_EQ(store.getInt("countMatch"), 1) << "one fight started";
}

// The cover lies over every button while it fades in, so a tap on the
// board reaches the cover instead.
TEST_F(MenuHandOver, TheFadeCoverTakesThePressesWhileItFadesIn) {
  pastTutorial(3);
  untilOpen();
  openStoryBoard();
  ASSERT_TRUE(tap("Canvas/pn_StoryPlay/btnFightStory"));
  // Holds the chosen opponent's id, not a number of clicks; a press that reached the board could
  // change it.
  const int clicksBefore = static_cast<int>(menu()->idBossCurrent);
  tapAt({600, 630});  // the board's back button under the cover
  runFor(0.15);
  EXPECT_TRUE(at("pn_StoryPlay")->activeSelf()) << "the back button was not reached";
  EXPECT_EQ(menu()->idBossCurrent, clicksBefore);
}

}  // namespace
