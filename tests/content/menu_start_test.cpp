// The menu's start: the first-run grant and the wallet's load, the daily
// reset, the entry curtain's 3.3 s and the panel the fight's back-to keys
// ask for, the back key, the switches, the message pop-up and the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/sound_manager.h"
#include "game/menu/hud_select_hero.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// Each test writes preference keys into the store, loads the menu scene and checks the panels,
// sounds and keys that result. Keys have to be written before start(), load() or untilOpen(),
// because the menu reads them while it starts. The table tests call fresh() at the top of each row
// so that one row's keys don't reach the next. store is the live preferences, while saved() gives
// what was written out, so a check on saved() also proves that a save took place.
struct MenuStart : MenuScene {};

TEST_F(MenuStart, FirstRunGrantsTheStartingWalletAndSavesIt) {
  start();
  const veld::PreferenceStore file = saved();
  EXPECT_EQ(file.getInt("keygold"), 5000);
  EXPECT_EQ(file.getInt("keyKC"), 20);
  // "idhero" and "idHero" are two separate keys that differ only in case, and both must be 0 after
  // a first run. The default of -1 tells a written 0 from a key that was never written.
  EXPECT_EQ(file.getInt("idhero", -1), 0);
  EXPECT_EQ(store.getInt("idHero", -1), 0);
  EXPECT_EQ(store.getInt("keydayprev"), SceneHarness::kDate.dayOfYear);
  EXPECT_EQ(store.getInt("CountWatchAdsDay", -1), 0);
  EXPECT_TRUE(store.hasKey("charHealth0")) << "reading hero 0 seeds its keys";
  EXPECT_EQ(menu()->gold, 5000);
  EXPECT_EQ(menu()->KC, 20);
  EXPECT_EQ(text("txt_Gold"), "5000");
  EXPECT_EQ(text("txt_Kc"), "20");
  EXPECT_EQ(menu()->name, "Jinsai");
}

// The gold key alone decides whether the grant is made; other stored progress doesn't hold it
// back.
TEST_F(MenuStart, StoredWalletLoadsAndOnlyAMissingGoldKeyGrantsAgain) {
  struct Row {
    const char* name;
    std::vector<std::pair<const char*, std::int32_t>> stored;
    std::int32_t gold, gems;
  };
  // In the second row the missing gems read as 0, not as the grant's 20. In the third the grant
  // replaces the stored gems: 3 becomes 20, though "idEnemy" shows earlier progress.
  const std::vector<Row> rows = {
      {"both stored", {{"keygold", 1234}, {"keyKC", 9}}, 1234, 9},
      {"gold without gems", {{"keygold", 700}}, 700, 0},
      {"progress without gold", {{"keyKC", 3}, {"idEnemy", 4}}, 5000, 20},
  };
  for (const Row& r : rows) {
    fresh();
    for (const auto& [k, v] : r.stored) store.setInt(k, v);
    start();
    EXPECT_EQ(menu()->gold, r.gold) << r.name;
    EXPECT_EQ(menu()->KC, r.gems) << r.name;
    EXPECT_EQ(text("txt_Gold"), std::to_string(r.gold)) << r.name;
  }
}

TEST_F(MenuStart, TheWatchAdCountResetsOnANewDayOfTheYearOnly) {
  struct Row {
    int storedDay;
    veld::LocalTime today;
    std::int32_t countAfter;
  };
  // The reset depends on the days being different, not on the new one being larger: 365 stored
  // against day 1 must still clear the count. Day 33 is 2 February, 31 + 2.
  const std::vector<Row> rows = {
      {1, SceneHarness::kDate, 7},         // same day
      {365, SceneHarness::kDate, 0},       // a new year: day 1 after day 365
      {0, {2, 9, 0, 0, 33, 2, 2026}, 0},   // never stored
      {33, {2, 9, 0, 0, 33, 2, 2026}, 7},  // same day later on
  };
  for (const Row& r : rows) {
    fresh();
    // Stored gold keeps the row off the first-run grant, so a cleared count can only come from the
    // date.
    store.setInt("keygold", 10);
    // A storedDay of 0 leaves the key out altogether, which is the "never stored" case.
    if (r.storedDay) store.setInt("keydayprev", r.storedDay);
    store.setInt("CountWatchAdsDay", 7);
    setDate(r.today);
    start();
    EXPECT_EQ(store.getInt("CountWatchAdsDay"), r.countAfter) << "stored day " << r.storedDay;
    EXPECT_EQ(store.getInt("keydayprev"), r.today.dayOfYear);
  }
}

// ---- the entry curtain ----

float halfY(const MenuScene& s, std::size_t i) {
  // A y of 0 is the closed place of either half; the open places are kCurtainUpperOpenY and
  // kCurtainLowerOpenY.
  return s.at("loading")->child(i)->getComponent<veld::UIRect>()->anchoredPosition.y;
}

TEST_F(MenuStart, TheCurtainClosesHoldsAndOpensOnTheMainScreenIn3Point3Seconds) {
  pastTutorial();
  load();
  veld::SoundSource* music = menu()->music.get();
  ASSERT_NE(music, nullptr);
  struct Moment {
    double at;       // seconds after the load
    bool closedArt;  // child 4
    bool mainShown;
  };
  // The samples lie on both sides of each change: the closed art appears between 0.5 and 1.1 s and
  // goes between 2.4 and 2.6 s, and the main screen comes between 3.2 and 3.4 s. Shifting a phase
  // of the curtain past one of these moments fails the row.
  const std::vector<Moment> timeline = {{0.5, false, false}, {1.1, true, false},  {2.4, true, false},
                                        {2.6, false, false}, {3.2, false, false}, {3.4, false, true}};
  double now = 0;
  for (const Moment& m : timeline) {
    // The table holds times since the load, but runFor takes a duration, so only the difference is
    // run: 0.5 s, then 0.6 s, then 1.3 s.
    runFor(m.at - now);
    now = m.at;
    EXPECT_EQ(at("loading/#4")->activeSelf(), m.closedArt) << m.at << " s";
    EXPECT_EQ(shown("pn_Main"), m.mainShown) << m.at << " s";
    // The music must start together with the main screen, not when the curtain begins to move.
    EXPECT_EQ(music->isPlaying(), m.mainShown) << m.at << " s";
    // Comparing doubles with == works here because m.at holds the same literal, with no arithmetic
    // in between.
    if (m.at == 1.1) {
      EXPECT_NEAR(halfY(*this, CurtainChild::kUpper), 0, 0.5f);
      EXPECT_NEAR(halfY(*this, CurtainChild::kLower), 0, 0.5f);
    }
  }
  EXPECT_FALSE(at("loading")->activeSelf());
  // The halves must be back at their open places even though the curtain is now hidden, so that
  // the next run starts from there.
  EXPECT_NEAR(halfY(*this, CurtainChild::kUpper), kCurtainUpperOpenY, 0.5f);
  EXPECT_NEAR(halfY(*this, CurtainChild::kLower), kCurtainLowerOpenY, 0.5f);
  EXPECT_TRUE(shown("main_Manager"));
  EXPECT_TRUE(at("img_khung/#0")->activeSelf());
  EXPECT_TRUE(shown("btnHero"));
  EXPECT_EQ(music->clip(), "menu_music");
  EXPECT_EQ(menu()->audio2->clip(), "click") << "the click source gets its clip back";
}

TEST_F(MenuStart, WithMusicOffTheCurtainStartsNoMusic) {
  pastTutorial();
  // The switches are stored as the strings "True" and "False", the same values OnMusicClick
  // writes, not as integers.
  store.setString("MUSIC", "False");
  untilOpen();
  EXPECT_FALSE(menu()->music->isPlaying());
  EXPECT_TRUE(shown("pn_Main"));
}

// One row of back-to requests: power, transform and heroes are the values stored under the three
// keys, where 1 asks for that screen. The remaining fields are what must be seen once the curtain
// has opened.
struct BackTo {
  const char* name;
  int power, transform, heroes;
  const char* opens;  // the panel shown
  bool upgradeTip, transformTip;
  bool frameMain;  // img_khung child 0 after the run
  std::vector<const char*> zeroed;
};

TEST_F(MenuStart, TheFightsBackToKeysOpenTheirScreenInOrder) {
  // The last row sets two keys and expects the upgrades to win, so the order in which the menu
  // tests the keys matters. Its zeroed list names just the key that was served.
  const std::vector<BackTo> rows = {
      {"none", 0, 0, 0, "pn_Main", false, false, true, {}},
      {"upgrades", 1, 0, 0, "pn_selectHero", true, false, false, {"backtoPowerHeroes"}},
      {"transformation", 0, 1, 0, "pn_selectHero", false, true, false, {"backtoBuyTransform"}},
      {"hero page", 0, 0, 1, "pn_BuyHeroes", false, false, false, {"backtoBuyHeroes"}},
      {"upgrades before the hero page", 1, 0, 1, "pn_selectHero", true, false, false, {"backtoPowerHeroes"}},
  };
  for (const BackTo& r : rows) {
    fresh();
    pastTutorial();
    // Hero 2 is selected so that the profile checks below can't pass on the default hero 0: the
    // name must be Ilvane and child 2 of the animation list must be active.
    store.setInt("idHero", 2);
    store.setInt("backtoPowerHeroes", r.power);
    store.setInt("backtoBuyTransform", r.transform);
    store.setInt("backtoBuyHeroes", r.heroes);
    untilOpen();
    EXPECT_TRUE(shown(r.opens)) << r.name;
    // Asking for another panel must also keep the main one hidden; two panels open together would
    // fail here.
    EXPECT_EQ(shown("pn_Main"), std::string(r.opens) == "pn_Main") << r.name;
    EXPECT_EQ(shown("tut_incPower"), r.upgradeTip) << r.name;
    EXPECT_EQ(shown("tut_buyTransform"), r.transformTip) << r.name;
    EXPECT_EQ(at("img_khung/#0")->activeSelf(), r.frameMain) << r.name;
    // A served key has to be written back as 0. With -1 as the default, a deleted key would fail
    // too.
    for (const char* k : r.zeroed) EXPECT_EQ(store.getInt(k, -1), 0) << r.name << " " << k;
    if (r.upgradeTip || r.transformTip) {
      // The selected hero's profile is open.
      EXPECT_TRUE(shown("pn_HeroProfile")) << r.name;
      EXPECT_EQ(text("pn_HeroProfile/txt_NameHeroes"), "Ilvane") << r.name;
      EXPECT_TRUE(at("grid_ListAniHeroes/#2")->activeSelf()) << r.name;
    }
    // The hero page must arrive filled in, not just shown: hero 1 carries its price and hero 0 is
    // marked as owned.
    if (std::string(r.opens) == "pn_BuyHeroes") {
      EXPECT_EQ(text("pn_BuyHeroes/Row/Hero1/Price"), "100000");
      EXPECT_TRUE(at("pn_BuyHeroes/Row/Hero0/State/Owned")->activeSelf());
    }
  }
}

// Two keys at once: the first curtain run takes the upgrades, the next run
// in the same scene (back to the main screen) takes the transformation.
TEST_F(MenuStart, ASecondBackToKeyWaitsForTheNextCurtainRun) {
  pastTutorial();
  store.setInt("backtoPowerHeroes", 1);
  store.setInt("backtoBuyTransform", 1);
  untilOpen();
  EXPECT_TRUE(shown("tut_incPower"));
  EXPECT_FALSE(shown("tut_buyTransform"));
  // The request that wasn't served keeps its 1; clearing both keys in the first run would lose the
  // second screen.
  EXPECT_EQ(store.getInt("backtoBuyTransform"), 1);
  // Going back to the main screen runs the curtain again without reloading the scene, and it's
  // this run that reads the remaining key.
  menu()->OnClickBackMain();
  ASSERT_TRUE(runUntil([&] { return !at("loading")->activeSelf(); }, 5));
  EXPECT_TRUE(shown("tut_buyTransform"));
  EXPECT_EQ(store.getInt("backtoBuyTransform", -1), 0);
}

// ---- the back key ----

TEST_F(MenuStart, TheBackKeyAsksToQuitOnlyFromTheMainScreenWithNoPopUp) {
  pastTutorial();
  start();
  ASSERT_TRUE(key(veld::Key::Escape));  // during the curtain: the main screen is not shown
  EXPECT_FALSE(popup(PopupChild::kQuit)->activeSelf());
  ASSERT_TRUE(runUntil([&] { return !at("loading")->activeSelf(); }, 5));
  // With the main screen shown, an open message alone must be enough to stop the quit question
  // from appearing on top of it.
  menu()->CallPopupGlobal(true, false, false, false, "hello");
  ASSERT_TRUE(key(veld::Key::Escape));
  EXPECT_FALSE(popup(PopupChild::kQuit)->activeSelf()) << "a pop-up is open";
  popup(PopupChild::kMessage)->setActive(false);
  ASSERT_TRUE(key(veld::Key::Escape));
  EXPECT_TRUE(popup(PopupChild::kQuit)->activeSelf());
  ASSERT_TRUE(key(veld::Key::Escape));  // already open: only the click
  EXPECT_TRUE(popup(PopupChild::kQuit)->activeSelf());
  ASSERT_TRUE(tap("Canvas/pn_Popup/PopupQuit/btnNoQuit"));
  EXPECT_FALSE(popup(PopupChild::kQuit)->activeSelf());
}

TEST_F(MenuStart, TheQuitButtonAsksTheProgramToQuit) {
  pastTutorial();
  untilOpen();
  ASSERT_TRUE(key(veld::Key::Escape));
  ASSERT_TRUE(tap("Canvas/pn_Popup/PopupQuit/btnYesQuit"));
  // The button only raises a request on the runtime; the test goes on running and can read it.
  EXPECT_TRUE(rt.quitRequested());
}

// ---- switches, pop-up, background ----

TEST_F(MenuStart, SwitchesStoreTheirStateShowItAndFadeTheirSources) {
  pastTutorial();
  untilOpen();
  HUDMenu* m = menu();
  auto* soundImage = m->btnSound->object().getComponent<veld::Image>();
  auto* musicImage = m->btnMusic->object().getComponent<veld::Image>();
  // In both sprite lists, index 0 is the picture for on and index 1 the one for off.
  EXPECT_EQ(soundImage->overrideSprite, m->lstSpriSound[0]);
  EXPECT_EQ(musicImage->overrideSprite, m->lstSprMusic[0]);

  // Sound off while the "SoundManager" source is silent: setting and sprite only.
  auto* bed = comp<veld::SoundSource>("SoundManager");
  // 0.8 is neither end of a fade, so a fade started by mistake would show in the volume. The 1.2 s
  // run below is longer than the 1 s fade-out that playing music gets.
  bed->setVolume(0.8f);
  m->OnSoundClick();
  EXPECT_EQ(store.getString("SOUND"), "False");
  EXPECT_FALSE(SoundManager::isSound);
  EXPECT_EQ(soundImage->overrideSprite, m->lstSpriSound[1]);
  runFor(1.2);
  EXPECT_FLOAT_EQ(bed->volume(), 0.8f);
  // On again: the bed fades to 1 in 0.2 s and plays from its start.
  m->OnSoundClick();
  EXPECT_EQ(store.getString("SOUND"), "True");
  runFor(0.25);
  EXPECT_FLOAT_EQ(bed->volume(), 1);
  EXPECT_TRUE(bed->isPlaying());

  // Music off: fades to 0 in 1 s, then pauses where it was; on: back to 0.5 and plays on.
  veld::SoundSource* music = m->music.get();
  ASSERT_TRUE(music->isPlaying());
  m->OnMusicClick();
  EXPECT_EQ(store.getString("MUSIC"), "False");
  EXPECT_EQ(musicImage->overrideSprite, m->lstSprMusic[1]);
  // Half way through the 1 s fade the music must still play. The next 0.6 s bring the total to 1.1
  // s, just past its end, where it must be paused.
  runFor(0.5);
  EXPECT_TRUE(music->isPlaying());
  runFor(0.6);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(music->paused());
  m->OnMusicClick();
  runFor(0.6);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->volume(), 0.5f, 1e-4f);
  // Read from the saved copy, so the switch must have been saved and not just set in the live
  // store.
  EXPECT_EQ(saved().getString("MUSIC"), "True");
}

TEST_F(MenuStart, TheMessagePopUpShowsExactlyTheButtonsAskedFor) {
  pastTutorial();
  untilOpen();
  struct Row {
    bool ok, shop, video;
    const char* text;
  };
  // Each text is different, so it names the row in a failure and also proves that the pop-up's
  // text was replaced.
  const std::vector<Row> rows = {{false, false, false, "text only"},
                                 {true, false, false, "ok"},
                                 {false, true, true, "shop and video"},
                                 {true, true, true, "all"}};
  veld::SceneObject* message = popup(PopupChild::kMessage);
  for (const Row& r : rows) {
    // Hiding the pop-up first makes each row prove that the call itself shows it.
    message->setActive(false);
    menu()->CallPopupGlobal(r.ok, r.shop, r.video, true, r.text);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_EQ(message->child(MessageChild::kOk)->activeSelf(), r.ok) << r.text;
    EXPECT_EQ(message->child(MessageChild::kGoToShop)->activeSelf(), r.shop) << r.text;
    EXPECT_EQ(message->child(MessageChild::kWatchVideo)->activeSelf(), r.video) << r.text;
    EXPECT_EQ(text("PopupMessage/txtMessage"), r.text);
  }
}

TEST_F(MenuStart, TheBackgroundPageFollowsTheScreen) {
  pastTutorial(3);
  untilOpen();
  auto* bg = comp<veld::SpriteRenderer>("bg");
  EXPECT_EQ(bg->sprite(), "Sprites/BGMenu/bg_0");
  openStoryBoard();
  EXPECT_EQ(bg->sprite(), "Sprites/BGMenu/bg_2");
  // Called straight from the story board, with no return to the main screen. The sprite is checked
  // without running any time, so the change must happen within the call.
  menu()->OnClickbtnHero();
  EXPECT_EQ(bg->sprite(), "Sprites/BGMenu/bg_1");
}

// Leaving the scene writes the wallet back, deletes "nextfightplay" and saves.
TEST_F(MenuStart, LeavingTheMenuWritesTheWalletBackAndSaves) {
  pastTutorial();
  store.setInt("nextfightplay", 1);
  untilOpen();
  // This bypasses PayGold, which saves by itself, so the new value can reach the file only through
  // the write made on leaving.
  menu()->gold = 4321;  // a change made straight on the field
  // Dropping the earlier save means that whatever saved() finds below was written while the scene
  // was being left.
  discardSaved();
  ASSERT_TRUE(rt.loadScene("Empty"));
  const veld::PreferenceStore file = saved();
  EXPECT_EQ(file.getInt("keygold"), 4321);
  EXPECT_FALSE(file.hasKey("nextfightplay"));
}

}  // namespace
