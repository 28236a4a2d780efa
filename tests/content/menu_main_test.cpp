// The main screen: the hero and opponent previews, the hero-sale offer's
// one-hour countdown at its edges, damaged stored ids, and the start button.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menu/day_clock.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// Fixture for the main screen. It adds a way to plant a running sale before the menu loads and
// reads the two preview pictures back from the children of main_Manager, #0 for the hero and #1
// for the opponent.
struct MenuMain : MenuScene {
  // A sale of hero 4 stamped `secondsAgo` before the harness's date (the 1st at 12:00:00).
  void saleStampedAgo(int secondsAgo) {
    // The flag, the hero's id, the tested flag and the stamp together make up the offer. The tests
    // store them before untilOpen(), because the screen judges the offer as it opens.
    store.setInt("isSaleHeroes", 1);
    store.setInt("idheroGift", 4);
    store.setInt("isTestedHeroes", 1);
    // The offset is negated to go back in time: 10 gives a stamp of 11:59:50 against the harness's
    // 12:00:00.
    const veld::LocalTime then = veld::addSeconds(SceneHarness::kDate, -secondsAgo);
    store.setString("start_timeSaleHeroes", DayClock::Format(then));
  }
  std::string heroPicture() const { return comp<veld::SpriteRenderer>("main_Manager/#0")->sprite(); }
  std::string opponentPicture() const { return comp<veld::SpriteRenderer>("main_Manager/#1")->sprite(); }
};

TEST_F(MenuMain, BeforeTheFirstFightTheStageShowsHeroZeroTwice) {
  // No pastTutorial() and no stored ids here, so both previews have to fall back to hero 0.
  untilOpen();
  EXPECT_EQ(heroPicture(), "Sprites/Heroes/0/avatar");
  EXPECT_EQ(opponentPicture(), "Sprites/Heroes/0/avatar");
  EXPECT_FALSE(at("btnUnlockBrovak")->activeSelf());
  EXPECT_FALSE(at("btnSaleHeroes")->activeSelf());
}

TEST_F(MenuMain, AfterAFightTheOpponentPreviewChangesAtRandomOnEveryReturn) {
  pastTutorial();
  store.setInt("idHero", 7);
  // The stored opponent is deliberately not compared with the preview: once a fight has been
  // played the picture is drawn at random.
  store.setInt("idEnemy", 3);
  untilOpen();
  EXPECT_EQ(heroPicture(), "Sprites/Heroes/7/avatar");
  std::set<std::string> seen{opponentPicture()};
  // Hiding and showing pn_Main makes the screen draw again. With the first picture that gives nine
  // draws.
  for (int i = 0; i < 8; ++i) {
    at("pn_Main")->setActive(false);
    at("pn_Main")->setActive(true);
    seen.insert(opponentPicture());
  }
  // Draws may repeat, so the test asks for three different pictures among the nine and not for
  // nine.
  EXPECT_GE(seen.size(), 3u);
}

TEST_F(MenuMain, StoredIdsOutsideThePictureListsShowHeroZeroWithAWarning) {
  pastTutorial();
  // One id lies past the end of the picture list and the other, -3, below zero, so both bounds are
  // tried.
  store.setInt("idHero", 42);
  store.setInt("isSaleHeroes", 1);
  store.setInt("idheroGift", -3);
  // A stamp equal to the current date means zero seconds elapsed. The offer is therefore running
  // and its picture has to be looked up with the bad id.
  store.setString("start_timeSaleHeroes", DayClock::Format(SceneHarness::kDate));
  untilOpen();
  EXPECT_EQ(heroPicture(), "Sprites/Heroes/0/avatar");
  EXPECT_EQ(comp<veld::Image>("btnSaleHeroes/#0")->overrideSprite, "Sprites/Heroes/0/avatar");
  int warnings = 0;
  for (const std::string& w : linesAt(veld::log::Level::Warning))
    if (w.find("HUDMain") != std::string::npos) ++warnings;
  // One warning for the hero's id and one for the sale's. Counting just the lines that mention
  // HUDMain keeps warnings from elsewhere out of the sum.
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(MenuMain, TheUnlockButtonOfHeroOneShowsWhenTheFightOffersIt) {
  pastTutorial();
  store.setInt("isUnlockBrovak", 1);
  untilOpen();
  EXPECT_TRUE(at("btnUnlockBrovak")->activeSelf());
}

// ---- the hero-sale offer ----

TEST_F(MenuMain, AnOfferStampedTenSecondsAgoCountsDownFrom3590) {
  pastTutorial();
  saleStampedAgo(10);
  untilOpen();
  EXPECT_TRUE(at("btnSaleHeroes")->activeSelf());
  EXPECT_EQ(comp<veld::Image>("btnSaleHeroes/#0")->overrideSprite, "Sprites/Heroes/4/avatar");
  // The harness's clock stands at its date: the screen read 10 s elapsed.
  EXPECT_EQ(main()->timeRemaining, 3590);
  // The first reading is 3600 - 10 = 3590. A second of running takes one off, and 3589 is 59 * 60
  // + 49, hence the text below.
  runFor(1);
  EXPECT_EQ(main()->timeRemaining, 3589);
  EXPECT_EQ(text("txt_TimeSaleHeroes"), "00:59:49");
  EXPECT_TRUE(at("txt_TimeSaleHeroes")->activeSelf());
}

TEST(MenuMainText, TheCountdownReadsHoursMinutesAndSecondsOfTwoDigits) {
  EXPECT_EQ(HUDMain::CountdownText(3589), "00:59:49");
  // 3725 is 3600 + 2 * 60 + 5, so every part needs its leading zero.
  EXPECT_EQ(HUDMain::CountdownText(3725), "01:02:05");
  EXPECT_EQ(HUDMain::CountdownText(0), "00:00:00");
  // Hours are neither cut to two digits nor wrapped at a day: 111 * 3600 = 399600, and the 400
  // left are 6 minutes 40 seconds.
  EXPECT_EQ(HUDMain::CountdownText(400000), "111:06:40");
}

// A row of the edge table: how to write the stamp, and what must hold once the main screen has
// opened.
struct SaleEdge {
  const char* name;
  std::function<void(veld::PreferenceStore&)> stamp;
  bool buttonShown;
  // True when timeRemaining must be above zero. It is separate from buttonShown because at exactly
  // an hour the button shows with nothing left to count.
  bool countdown;
  bool keysCleared;
};

TEST_F(MenuMain, TheOfferEndsBeforeItsStampAndAfterAnHourAndHoldsAtExactlyAnHour) {
  // Builds a stamp writer that holds its own copy of the seconds, so it can run later from the
  // table. A negative argument gives a future stamp: ago(-60) writes 12:01:00.
  auto ago = [](int seconds) {
    return [seconds](veld::PreferenceStore& s) {
      s.setString("start_timeSaleHeroes", DayClock::Format(veld::addSeconds(SceneHarness::kDate, -seconds)));
    };
  };
  const std::vector<SaleEdge> rows = {
      {"e < 0: stamped in the future", ago(-60), false, false, true},
      {"e = 3600: shown without a countdown", ago(3600), true, false, false},
      {"e > 3600: two hours ago", ago(7200), false, false, true},
      {"e just under an hour", ago(3599), true, true, false},
      {"no stamp", [](veld::PreferenceStore& s) { s.deleteKey("start_timeSaleHeroes"); }, false, false, true},
      {"a stamp of another type", [](veld::PreferenceStore& s) { s.setInt("start_timeSaleHeroes", 5); }, false, false,
       true},
  };
  for (const SaleEdge& r : rows) {
    // The rows clear or keep different keys, so each starts over and stores its own offer.
    fresh();
    pastTutorial();
    store.setInt("isSaleHeroes", 1);
    store.setInt("idheroGift", 4);
    store.setInt("isTestedHeroes", 1);
    // The stamp goes in before load(), since the screen reads it on opening. The row without a
    // stamp removes the key here.
    r.stamp(store);
    load();
    ASSERT_TRUE(runUntil([&] { return shown("pn_Main"); }, 5)) << r.name;
    EXPECT_EQ(at("btnSaleHeroes")->activeSelf(), r.buttonShown) << r.name;
    EXPECT_EQ(main()->timeRemaining > 0, r.countdown) << r.name;
    if (r.keysCleared) {
      EXPECT_FALSE(store.hasKey("isTestedHeroes")) << r.name;
      // An ended offer may have its flag removed or set to something other than 1. Both count, so
      // a missing key is read as 0.
      EXPECT_NE(store.hasKey("isSaleHeroes") ? store.getInt("isSaleHeroes") : 0, 1) << r.name;
    } else {
      EXPECT_EQ(store.getInt("isSaleHeroes"), 1) << r.name;
    }
  }
}

TEST_F(MenuMain, TheCountdownEndsTheOfferWhenItRunsOut) {
  pastTutorial();
  // 3598 seconds gone leave a countdown of 2, which the 3 seconds run below carry past zero.
  saleStampedAgo(3598);
  untilOpen();
  ASSERT_TRUE(at("btnSaleHeroes")->activeSelf());
  runFor(3);
  EXPECT_FALSE(at("btnSaleHeroes")->activeSelf());
  EXPECT_FALSE(at("txt_TimeSaleHeroes")->activeSelf());
  EXPECT_FALSE(store.hasKey("start_timeSaleHeroes"));
  EXPECT_FALSE(store.hasKey("isTestedHeroes"));
  // The default of -1 tells a stored 0 from a missing key: the flag is set to 0 while the other
  // two keys are deleted.
  EXPECT_EQ(store.getInt("isSaleHeroes", -1), 0);
}

// A stamp from the 31st read on the 1st: by its four parts it lies a month
// away; with the full moment kept beside it, 90 s have passed.
TEST_F(MenuMain, AnOfferAcrossTheEndOfAMonthKeepsRunningWhenItsFullMomentIsKept) {
  // The fields run day, hour, minute, second, day of the year, month, year: 31 December 2025 at
  // 23:59:00, and below it 1 January 2026 at 00:00:30.
  const veld::LocalTime stamped{31, 23, 59, 0, 365, 12, 2025};
  const veld::LocalTime now{1, 0, 0, 30, 1, 1, 2026};
  for (const bool full : {true, false}) {
    fresh();
    pastTutorial();
    store.setInt("isSaleHeroes", 1);
    store.setInt("idheroGift", 4);
    if (full)
      DayClock::Write(store, "start_timeSaleHeroes", stamped);
    else
      store.setString("start_timeSaleHeroes", DayClock::Format(stamped));
    // The date has to be moved before load(), or the offer would be judged against the harness's
    // usual date.
    setDate(now);
    load();
    ASSERT_TRUE(runUntil([&] { return shown("pn_Main"); }, 5));
    // The same two moments give opposite results: kept in full the offer runs on with 3510
    // seconds, while the four-part stamp ends it.
    EXPECT_EQ(at("btnSaleHeroes")->activeSelf(), full);
    if (full) {
      EXPECT_EQ(main()->timeRemaining, 3600 - 90);
    }
  }
}

// ---- the start button ----

TEST_F(MenuMain, StartDuringTheCurtainOnlyStopsTheMoreGamesRotation) {
  pastTutorial();
  // start() without untilOpen() leaves the curtain running, which is the state this test is about.
  start();
  QV_Interface* qv = QV_Interface::Current.get();
  ASSERT_NE(qv, nullptr);
  qv->RandomIconMoregame();
  // The rotation must be seen running first, otherwise finding it stopped after the click would
  // prove nothing.
  ASSERT_TRUE(qv->isInvoking("RotateIconMoregame"));
  main()->OnClickStart();
  EXPECT_FALSE(qv->isInvoking());
  EXPECT_TRUE(main()->btnStart->enabled());
  // Opening the board takes a moment after a click, so half a second is run to show that none was
  // scheduled.
  runFor(0.5);
  EXPECT_FALSE(shown("pn_StoryPlay"));
}

TEST_F(MenuMain, StartOpensTheStoryBoardWithTheModeButtons) {
  pastTutorial();
  untilOpen();
  QV_Interface* qv = QV_Interface::Current.get();
  EXPECT_TRUE(qv->isInvoking("RotateIconMoregame")) << "the main screen adds a rotation when it opens";
  ASSERT_TRUE(tap("Canvas/pn_Main/btnStart"));
  EXPECT_FALSE(qv->isInvoking());
  // The button is disabled at once, before the board appears, so a second click in that gap finds
  // it off.
  EXPECT_FALSE(main()->btnStart->enabled());
  runFor(0.1);
  EXPECT_TRUE(shown("pn_StoryPlay"));
  EXPECT_FALSE(shown("pn_Main"));
  EXPECT_FALSE(shown("main_Manager"));
  for (const char* b : {"btnStoryPlay", "btnFightPlay", "btnMultiPlay"}) EXPECT_TRUE(shown(b)) << b;
  EXPECT_FALSE(shown("btnHero")) << "the main screen hides the frame buttons as it closes";
}

}  // namespace
