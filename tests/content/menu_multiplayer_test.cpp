// The multiplayer panel: the mode's lock, the connection gate (the
// machine's own network state, put in place here), the name entry, the
// search of 3 to 5 whole seconds with its label, and the opponent found by
// the multiplayer win count with a made-up name and a flag.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/net/reachability.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/core/util/names.h"
#include "game/menu/menu_controller.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// Compared with the popup's text character for character, so the spelling, the line break and the
// space after it must stay the same as what the menu shows.
constexpr const char* kNoConnection = "CONNECTTION ERROR!\n PLEASE CHECK YOUR INTERNET CONECTTION!";
constexpr const char* kLocked = "WIN LEVEL 4 BOSS\n TO UNLOCK THIS MODE!";

// Fixture for the multiplayer panel. It replaces the machine's connection check with one that
// answers from `online` and counts its calls in `asked`, so a test can set the network state and
// also prove that no check was made.
struct Multiplayer : MenuScene {
  int asked = 0;       // connection checks made
  bool online = true;  // what the machine is made to say
  void SetUp() override {
    MenuScene::SetUp();
    veld::net::setConnectionSource([this] {
      ++asked;
      return online;
    });
  }
  // The installed source holds a pointer to this fixture. Putting an empty one in its place keeps
  // the engine from calling into a destroyed object in a later test.
  void TearDown() override { veld::net::setConnectionSource({}); }

  // Opponents 1..`unlocked` open: five or more open the mode.
  void toStoryBoard(int unlocked = 5) {
    // Progress is stored before the screen opens, and the board is opened last, because the mode
    // button is reached from it.
    pastTutorial(unlocked);
    untilOpen();
    openStoryBoard();
  }
  void openPanel() {
    // A failed assertion in a helper returns from the helper alone; the calling test is marked
    // failed but runs on.
    ASSERT_TRUE(tap("btnMultiPlay"));
    frames(1);
  }
  MenuController* match() const { return comp<MenuController>("HUD"); }
  const veld::Image* image(std::string_view path) const { return comp<veld::Image>(path); }
  // The start button takes the find button's place when an opponent has been found, so its showing
  // marks the end of the search.
  bool found() const { return shown("mul_btnStart"); }
};

// Splits a list of names at white space into a set, so that a generated name can be looked up in
// it.
std::set<std::string> wordsOf(std::string_view list) {
  std::set<std::string> out;
  std::istringstream in{std::string(list)};
  for (std::string w; in >> w;) out.insert(w);
  return out;
}

TEST(MultiplayerTiers, TheWinCountChoosesTheOpponents) {
  struct Row {
    bool stored;
    int wins;
    std::vector<int> opponents;
  };
  // A missing count is not the same as a stored 0: opponent 1 belongs to the tier of 0 only.
  // Counts other than 0 and 1 fall to the last tier, and that includes -1.
  const Row rows[] = {{false, 0, {2, 3}},       {true, 0, {1, 2, 3}},     {true, 1, {4, 5, 6}},
                      {true, 5, {7, 8, 9, 10}}, {true, 2, {7, 8, 9, 10}}, {true, -1, {7, 8, 9, 10}}};
  for (const Row& r : rows)
    EXPECT_EQ(MenuController::MultiTier(r.stored, r.wins), r.opponents)
        << (r.stored ? std::to_string(r.wins) : "absent");
}

TEST_F(Multiplayer, ALockedModeSaysSoWithoutCheckingTheConnection) {
  // Four open opponents are one short of the five that open the mode.
  toStoryBoard(4);
  ASSERT_TRUE(at("btnMultiPlay/Lock")->activeSelf());
  openPanel();
  EXPECT_FALSE(shown("pn_Multiplayer"));
  EXPECT_EQ(text("PopupMessage/txtMessage"), kLocked);
  EXPECT_TRUE(shown("PopupMessage/btnOK"));
  // Zero checks prove that the lock is tested before the connection.
  EXPECT_EQ(asked, 0);
}

TEST_F(Multiplayer, WithoutAConnectionThePanelStaysShutAndSaysWhy) {
  toStoryBoard();
  // The network goes away after the board has opened, so it is the tap on the mode button that has
  // to ask.
  online = false;
  openPanel();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(match()->isConnected);
  EXPECT_FALSE(shown("pn_Multiplayer"));
  EXPECT_TRUE(shown("pn_StoryPlay")) << "the board it was opened from stays";
  EXPECT_EQ(text("PopupMessage/txtMessage"), kNoConnection);
  EXPECT_TRUE(shown("PopupMessage/btnOK"));
  EXPECT_FALSE(shown("PopupMessage/btnGoShop"));
}

TEST_F(Multiplayer, TheFirstOpeningAsksForANameAndAnEmptyOneBecomesPlayerAndANumber) {
  struct Row {
    const char* typed;
    bool numbered;
  };
  for (const Row& r : {Row{"", true}, Row{"Wren", false}}) {
    // The first row stores a name, which would keep the second from being asked for one, so each
    // row starts over.
    fresh();
    toStoryBoard();
    store.setInt("scorePlayer", 42);
    openPanel();
    ASSERT_TRUE(shown("pn_Multiplayer")) << r.typed;
    EXPECT_TRUE(shown("pn_InputName")) << r.typed;
    EXPECT_FALSE(shown("pn_StoryPlay")) << r.typed;
    EXPECT_EQ(text("txt_Score"), "SCORE: 42");
    comp<veld::InputField>("inp_name")->setText(r.typed);
    // Clears what was saved earlier, so the name read below comes from the tap on the confirm
    // button.
    discardSaved();
    ASSERT_TRUE(tap("pn_InputName/btnInputName")) << r.typed;
    const std::string name = saved().getString("inputnamed");
    EXPECT_FALSE(shown("pn_InputName")) << r.typed;
    EXPECT_EQ(text("mul_txtNameHeroes"), name) << r.typed;
    if (!r.numbered) {
      EXPECT_EQ(name, r.typed);
      continue;
    }
    // rfind with position 0 matches at the start of the string alone, so this is a test for the
    // prefix. Its six letters are then cut off.
    ASSERT_EQ(name.rfind("Player", 0), 0u) << name;
    const std::string digits = name.substr(6);
    ASSERT_FALSE(digits.empty()) << name;
    // Checked before std::stoi, which throws on text that does not start with a number and would
    // quietly ignore letters after the digits.
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << name;
    const int n = std::stoi(digits);
    EXPECT_TRUE(n >= 0 && n <= 998) << name;
    // Turning the number back into text exposes padding: "007" would read as 7 and come back as
    // "7".
    EXPECT_EQ(std::to_string(n), digits) << "no leading zeros: " << name;
  }
}

TEST_F(Multiplayer, ANameGivenOnceIsShownAndNotAskedAgain) {
  store.setString("inputnamed", "Wren");
  toStoryBoard();
  openPanel();
  EXPECT_FALSE(shown("pn_InputName"));
  EXPECT_EQ(text("mul_txtNameHeroes"), "Wren");
}

TEST_F(Multiplayer, ThePanelOpensWithNoOpponentAndItsModeButtonMarked) {
  store.setString("inputnamed", "Wren");
  toStoryBoard();
  // Stored after the board has opened: the panel must read the hero as it opens, and picture 4 of
  // the list is expected below.
  store.setInt("idHero", 4);
  openPanel();
  EXPECT_EQ(text("mul_txtNameBoss"), "");
  EXPECT_TRUE(shown("mul_btnFind"));
  EXPECT_TRUE(comp<veld::Button>("mul_btnFind")->enabled());
  EXPECT_FALSE(found());
  EXPECT_FALSE(shown("img_NationalBoss"));
  EXPECT_EQ(image("img_Boss")->sprite, menu()->mul_sprNotBoss);
  EXPECT_EQ(image("img_Heroes")->sprite, menu()->lstSpriHeros[4]);
  // Picture 0 of lstImgBtnMode marks the current mode and picture 1 the others.
  EXPECT_EQ(image("btnMultiPlay")->overrideSprite, menu()->lstImgBtnMode[0]);
  EXPECT_EQ(image("btnStoryPlay")->overrideSprite, menu()->lstImgBtnMode[1]);
  EXPECT_EQ(image("btnFightPlay")->overrideSprite, menu()->lstImgBtnMode[1]);
}

// The search: its label pulses and the mode buttons go while it runs; it
// takes 3, 4 or 5 whole seconds; the other modes stay shut meanwhile.
TEST_F(Multiplayer, TheSearchTakesThreeToFiveWholeSecondsAndFindsAnOpponentOfTheTier) {
  // With a name stored the name entry stays closed and the search can be started straight away.
  store.setString("inputnamed", "Wren");
  toStoryBoard();
  std::set<int> lengths;
  const std::set<std::string> given = wordsOf(UtilsNames::GivenNames), family = wordsOf(UtilsNames::Surnames);
  // Fixed seeds make the run repeatable. The loop stops once all three lengths have been seen, and
  // twelve seeds are the limit for that.
  for (std::uint64_t seed = 1; seed <= 12 && lengths.size() < 3; ++seed) {
    veld::random().seed(seed);
    openPanel();
    ASSERT_TRUE(tap("mul_btnFind"));
    const double started = rt.clock().timePrecise();
    EXPECT_TRUE(shown("txt_Finding"));
    EXPECT_NE(comp<veld::Animator>("txt_Finding")->currentState(), "Idle");
    EXPECT_FALSE(comp<veld::Button>("mul_btnFind")->enabled());
    for (const char* mode : {"btnStoryPlay", "btnFightPlay", "btnMultiPlay"}) EXPECT_FALSE(shown(mode)) << mode;
    // While the label shows, the story board does not open and fight mode is locked.
    menu()->OnclickStorePlay();
    // The popup it raises is checked below and then closed by hand, before the wait for the
    // opponent.
    menu()->OnClickFightPlay();
    frames(2);
    EXPECT_FALSE(shown("pn_StoryPlay"));
    EXPECT_FALSE(shown("pn_FightPlay"));
    EXPECT_EQ(text("PopupMessage/txtMessage"), "WIN LEVEL 3 BOSS\n TO UNLOCK THIS MODE!");
    at("PopupMessage")->setActive(false);
    ASSERT_TRUE(runUntil([&] { return found(); }, 6));
    const double took = rt.clock().timePrecise() - started;
    // Adding 0.5 before the cast rounds to the nearest second: 3.98 becomes 4. The search ends on
    // a frame, so a small distance from the whole second is allowed.
    const int whole = static_cast<int>(took + 0.5);
    EXPECT_NEAR(took, whole, 0.04) << "seed " << seed;
    EXPECT_TRUE(whole >= 3 && whole <= 5) << took;
    lengths.insert(whole);
    // The opponent: of the tier for no stored wins, shown by its hero's picture.
    const int boss = match()->idBossSelected;
    // No win count was stored, so the opponent must come from the tier of an absent count, 2 or 3.
    EXPECT_TRUE(boss == 2 || boss == 3) << boss;
    EXPECT_EQ(store.getInt("idBossMultiPlayer"), boss);
    // Opponent numbers are not picture indexes; HeroOfBoss turns one into the hero whose picture
    // is shown.
    EXPECT_EQ(image("img_Boss")->sprite, menu()->lstSpriHeros[static_cast<std::size_t>(HUDMenu::HeroOfBoss(boss))]);
    EXPECT_FALSE(shown("txt_Finding"));
    EXPECT_EQ(comp<veld::Animator>("txt_Finding")->currentState(), "Idle");
    EXPECT_FALSE(shown("mul_btnFind"));
    EXPECT_TRUE(shown("img_NationalBoss"));
    const std::string flag = image("img_NationalBoss")->sprite;
    EXPECT_NE(std::find(menu()->lstNational.begin(), menu()->lstNational.end(), flag), menu()->lstNational.end())
        << flag;
    std::istringstream name(text("mul_txtNameBoss"));
    std::string first, last, more;
    name >> first >> last;
    // Reading a third word must fail, which shows that the name has no more than two.
    EXPECT_FALSE(name >> more) << "a given name and a surname";
    EXPECT_TRUE(given.count(first)) << first;
    EXPECT_TRUE(family.count(last)) << last;
    // Back to the story board and in again: the panel starts over.
    ASSERT_TRUE(tap("pn_Multiplayer/btnBackMulti"));
    // Leaves time for the panel to close before the story board is opened for the next seed.
    runFor(0.3);
    openStoryBoard();
  }
  EXPECT_EQ(lengths, (std::set<int>{3, 4, 5}));
  // Opened once more after the last search, the panel must not still show the opponent found then.
  openPanel();
  EXPECT_FALSE(found());
  EXPECT_TRUE(shown("mul_btnFind"));
  EXPECT_EQ(text("mul_txtNameBoss"), "");
}

TEST_F(Multiplayer, TheWinCountsTierDecidesTheOpponentAndTheStartHandsItOver) {
  struct Row {
    const char* name;
    // Empty means that the key is left unstored, a case with a tier of its own, unlike a stored 0.
    std::optional<int> wins;
    std::set<int> opponents;
  };
  const Row rows[] = {
      {"absent", std::nullopt, {2, 3}}, {"0", 0, {1, 2, 3}}, {"1", 1, {4, 5, 6}}, {"5", 5, {7, 8, 9, 10}}};
  for (const Row& r : rows) {
    fresh();
    store.setString("inputnamed", "Wren");
    // The count is in the store before the menu loads, and the draw happens later, when the search
    // runs.
    if (r.wins) store.setInt("countWinMultiMode", *r.wins);
    toStoryBoard();
    openPanel();
    ASSERT_TRUE(tap("mul_btnFind")) << r.name;
    ASSERT_TRUE(runUntil([&] { return found(); }, 6)) << r.name;
    const int boss = match()->idBossSelected;
    EXPECT_TRUE(r.opponents.count(boss)) << r.name << ": " << boss;
    ASSERT_TRUE(tap("mul_btnStart")) << r.name;
    EXPECT_EQ(saved().getString(""), "multiplay") << r.name;
    // The opponent in the saved file must be the one the search showed, not a fresh draw made by
    // the start button.
    EXPECT_EQ(saved().getInt("idBossMultiPlayer"), boss) << r.name;
  }
}

}  // namespace
