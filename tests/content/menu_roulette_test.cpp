// The fight-mode roulette: the 3-gem fee written and saved at once, the
// marker's four shuffled passes on the board's timeline with the hero's
// voice, the lit cells, the pick by the win streak's tier with its cell
// table, and a reopened board that starts from no pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/audio/list_sound.h"
#include "game/menu/hero_texts.h"
#include "game/menu/shop_manager.h"
#include "tests/content/menu_scene.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

struct Roulette : MenuScene {
  // A store past the tutorial with the fight mode open (opponents 1..3).
  void openMenu(std::int32_t gems = 10) {
    pastTutorial(3, 10000, gems);
    untilOpen();
    openStoryBoard();
  }
  bool boardShown() const { return shown("pn_FightPlay"); }
  bool pickShown() const { return shown("pn_FightPlay/PickPanel"); }
  veld::SceneObject* cell(int c) const { return at("fightPlay_Grid/#" + std::to_string(c)); }
  // The cell the marker stands on, or -1.
  int markerCell() const {
    const veld::Vec3 m = at("obj_MoveRandom")->position();
    for (int c = 0; c < kFightCells; ++c)
      if (cell(c)->position().x == m.x && cell(c)->position().y == m.y) return c;
    return -1;
  }
  std::set<int> litCells() const {
    std::set<int> lit;
    for (int c = 0; c < kFightCells; ++c)
      if (cell(c)->child(FightCellChild::kLitA)->activeSelf()) lit.insert(c);
    return lit;
  }
  veld::RecordingAudioBackend& audio() const {
    return dynamic_cast<veld::RecordingAudioBackend&>(veld::audioBackend());
  }
  // Plays of the voice bank so far, by clip.
  std::vector<std::string> voicePlays() const {
    std::vector<std::string> out;
    const veld::VoiceId v = comp<veld::SoundSource>("soundChar")->voice();
    for (const veld::AudioEvent& e : audio().events())
      if (e.voice == v && e.kind == veld::AudioEvent::Kind::Play) out.push_back(e.clip);
    return out;
  }
  std::string voiceOf(int hero) const {
    return comp<SoundMenuList>("soundChar")->lstVoices[static_cast<std::size_t>(hero)];
  }
  std::string spriteOf(std::string_view path) const { return comp<veld::SpriteRenderer>(path)->sprite(); }
};

// ---- the tables ----

TEST(RouletteTables, EachCellStandsForItsOpponentAndHero) {
  struct Row {
    int cell, opponent, hero;
  };
  const Row rows[] = {{0, 10, 6}, {1, 1, 3}, {2, 8, 4}, {3, 6, 7}, {4, 2, 1},
                      {5, 7, 2},  {6, 5, 5}, {7, 9, 8}, {8, 4, 0}, {9, 3, 9}};
  for (const Row& r : rows) {
    EXPECT_EQ(HUDMenu::FightCellBoss(r.cell), r.opponent) << "cell " << r.cell;
    EXPECT_EQ(HUDMenu::HeroOfBoss(r.opponent), r.hero) << "cell " << r.cell;
  }
  for (int bad : {-1, 10, 99}) EXPECT_EQ(HUDMenu::FightCellBoss(bad), -1) << bad;
}

TEST(RouletteTables, TheWinStreakChoosesTheOpponentsOfThePick) {
  struct Row {
    bool stored;
    int wins;
    std::set<int> opponents;
  };
  const Row rows[] = {{false, 0, {1, 2, 3}},    {true, 0, {1, 2, 3}},     {true, 1, {4, 5, 6}},
                      {true, 2, {7, 8, 9, 10}}, {true, 7, {7, 8, 9, 10}}, {true, -3, {7, 8, 9, 10}}};
  for (const Row& r : rows) {
    std::set<int> got;
    for (int c : HUDMenu::FightTierCells(r.stored, r.wins)) got.insert(HUDMenu::FightCellBoss(c));
    EXPECT_EQ(got, r.opponents) << (r.stored ? std::to_string(r.wins) : "absent");
  }
}

TEST(RouletteTables, ShuffleIsAPermutationAndLeavesShortArraysAlone) {
  veld::random().seed(7);
  std::vector<int> cells{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::set<std::vector<int>> orders;
  for (int run = 0; run < 20; ++run) {
    HUDMenu::ShuffleArray(cells);
    std::vector<int> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    orders.insert(cells);
  }
  EXPECT_GT(orders.size(), 15u) << "the passes are shuffled anew";
  std::vector<int> one{4}, none;
  HUDMenu::ShuffleArray(one);
  HUDMenu::ShuffleArray(none);
  EXPECT_EQ(one, std::vector<int>{4});
  EXPECT_TRUE(none.empty());
}

// ---- the fee ----

TEST_F(Roulette, TheFeeIsTakenAndSavedAtOnceOrTheBoardIsRefused) {
  struct Row {
    const char* name;
    std::int32_t gems;
    bool locked;
    bool opens;
    std::string message;
  };
  const Row rows[] = {
      {"2 gems", 2, false, false, "Not Enough Diamond !!!"},
      {"exactly 3 gems", 3, false, true, ""},
      {"still locked", 50, true, false, "WIN LEVEL 3 BOSS\n TO UNLOCK THIS MODE!"},
  };
  for (const Row& r : rows) {
    fresh();
    pastTutorial(r.locked ? 2 : 3, 10000, r.gems);
    untilOpen();
    openStoryBoard();
    if (r.locked) {
      // The mode buttons are shown beside the story board, locks and all.
      ASSERT_TRUE(at("btnFightPlay/Lock")->activeSelf()) << r.name;
    }
    discardSaved();
    ASSERT_TRUE(tap("btnFightPlay")) << r.name;
    frames(2);
    EXPECT_EQ(boardShown(), r.opens) << r.name;
    const std::int32_t left = r.opens ? r.gems - 3 : r.gems;
    EXPECT_EQ(menu()->KC, left) << r.name;
    EXPECT_EQ(text("txt_Kc"), std::to_string(left)) << r.name;
    if (r.opens) {
      EXPECT_EQ(saved().getInt("keyKC", -1), left) << r.name << ": saved with the opening";
    }
    EXPECT_EQ(shown("PopupMessage"), !r.message.empty()) << r.name;
    if (r.message.empty()) continue;
    EXPECT_EQ(text("PopupMessage/txtMessage"), r.message) << r.name;
    const bool shortOfGems = !r.locked;
    EXPECT_EQ(shown("PopupMessage/btnOK"), !shortOfGems) << r.name;
    EXPECT_EQ(shown("PopupMessage/btnGoShop"), shortOfGems) << r.name;
    EXPECT_EQ(shown("PopupMessage/btnWatchVideo"), shortOfGems) << r.name;
    if (shortOfGems) {
      EXPECT_EQ(comp<ShopManager>("HUD")->checkShop, 1) << r.name << ": the shop opens on gems";
    }
  }
}

TEST_F(Roulette, ASecondPressWhileTheBoardIsShownTakesNoSecondFee) {
  openMenu(10);
  ASSERT_TRUE(tap("btnFightPlay"));
  frames(2);
  ASSERT_TRUE(boardShown());
  ASSERT_TRUE(tap("btnFightPlay"));
  runFor(1);
  EXPECT_EQ(menu()->KC, 7);
  EXPECT_FALSE(shown("PopupMessage"));
}

TEST_F(Roulette, OpeningTheBoardHidesTheStoryBoardAndMarksItsModeButton) {
  openMenu(10);
  ASSERT_TRUE(tap("btnFightPlay"));
  frames(2);
  EXPECT_FALSE(shown("pn_StoryPlay"));
  EXPECT_TRUE(shown("fighting_Manager"));
  EXPECT_TRUE(shown("btnStoryPlay"));
  EXPECT_TRUE(shown("btnFightPlay"));
  EXPECT_EQ(comp<veld::Image>("btnFightPlay")->overrideSprite, menu()->lstImgBtnMode[0]);
  EXPECT_EQ(comp<veld::Image>("btnStoryPlay")->overrideSprite, menu()->lstImgBtnMode[1]);
  EXPECT_EQ(spriteOf("fighting_Manager/HeroPicture"), menu()->lstSpriHeros[0]) << "the stored hero";
}

// ---- the timeline ----

// From the click that pays: the hero's voice 0.51 s in (after 0.01 s and
// 0.5 s), then 0.8 s, then forty moves 0.1 s apart, each pass of ten a
// shuffle of the ten cells, and the pick in the step of the last move:
// 5.31 s in all. In frames of 1/60 s: 1 + 30 + 48 + 6 per move.
TEST_F(Roulette, FourShuffledPassesRunOnTheBoardsTimelineAndEachMoveLightsOneCell) {
  openMenu(10);
  store.setInt("countWinFightMode", 1);
  ASSERT_TRUE(tap("btnFightPlay"));
  // The click was delivered at the end of the tap's last frame: frame 0.
  std::vector<int> cellAt{menu()->idBoss};  // idBoss at each frame
  std::vector<std::size_t> voicesAt{voicePlays().size()};
  std::vector<bool> pickAt{pickShown()};
  std::vector<int> markerAt{markerCell()};
  std::vector<std::set<int>> litAt{litCells()};
  for (int f = 1; f <= 330; ++f) {
    frames(1);
    cellAt.push_back(menu()->idBoss);
    voicesAt.push_back(voicePlays().size());
    pickAt.push_back(pickShown());
    markerAt.push_back(markerCell());
    litAt.push_back(litCells());
  }
  // The voice: the stored hero's, at frame 31.
  const auto voice = std::find_if(voicesAt.begin(), voicesAt.end(), [](std::size_t n) { return n > 0; });
  ASSERT_NE(voice, voicesAt.end());
  EXPECT_EQ(voice - voicesAt.begin(), 31);
  EXPECT_EQ(voicePlays().front(), voiceOf(0));
  // Forty moves at frames 85, 91, ...: each pass visits every cell once.
  // The last move and the pick fall in one step, so the last pass shows nine.
  for (int pass = 0; pass < 4; ++pass) {
    std::set<int> visited;
    for (int i = 0; i < (pass < 3 ? 10 : 9); ++i) {
      const std::size_t f = 85 + 6 * static_cast<std::size_t>(10 * pass + i);
      visited.insert(cellAt[f]);
      EXPECT_EQ(markerAt[f], cellAt[f]) << "the marker stands on the cell of move " << 10 * pass + i;
      // A move stands for 0.1 s: nothing changes in between.
      if (pass < 3 || i < 9) {
        for (std::size_t g = f; g < f + 6; ++g) EXPECT_EQ(cellAt[g], cellAt[f]) << "frame " << g;
      }
    }
    EXPECT_EQ(visited.size(), pass < 3 ? 10u : 9u) << "pass " << pass;
  }
  for (std::size_t f = 0; f < 85; ++f) EXPECT_EQ(cellAt[f], cellAt[0]) << "no move before frame 85: " << f;
  // The pick: in the step of the last move (frame 319), from the tier of one win.
  for (std::size_t f = 0; f < 319; ++f) EXPECT_FALSE(pickAt[f]) << f;
  EXPECT_TRUE(pickAt[319]);
  const int pick = menu()->sttBossInFightPlay;
  EXPECT_TRUE(pick == 4 || pick == 5 || pick == 6) << pick;
  EXPECT_EQ(HUDMenu::FightCellBoss(markerAt[319]), pick) << "the marker ends on the picked cell";
  EXPECT_EQ(menu()->dem, 0);
  // Each frame after the board's first, exactly the cell the marker stood on
  // a frame before is lit (the contact comes with the next physics step).
  for (std::size_t f = 2; f < litAt.size(); ++f) EXPECT_EQ(litAt[f], std::set<int>{markerAt[f - 1]}) << "frame " << f;
  // The pick's own voice: the opponent's hero.
  EXPECT_EQ(voicePlays().back(), voiceOf(HUDMenu::HeroOfBoss(pick)));
}

// ---- the pick ----

TEST_F(Roulette, ThePickComesFromTheTierAndShowsItsOpponentForTheStart) {
  struct Row {
    const char* name;
    std::optional<int> wins;
    std::set<int> opponents;
  };
  const Row rows[] = {{"absent", std::nullopt, {1, 2, 3}},
                      {"0", 0, {1, 2, 3}},
                      {"1", 1, {4, 5, 6}},
                      {"2", 2, {7, 8, 9, 10}},
                      {"7", 7, {7, 8, 9, 10}}};
  for (const Row& r : rows) {
    fresh();
    openMenu(10);
    if (r.wins) store.setInt("countWinFightMode", *r.wins);
    ASSERT_TRUE(tap("btnFightPlay")) << r.name;
    ASSERT_TRUE(runUntil([&] { return pickShown(); }, 6)) << r.name;
    const int pick = menu()->sttBossInFightPlay;
    EXPECT_TRUE(r.opponents.count(pick)) << r.name << ": " << pick;
    const int hero = HUDMenu::HeroOfBoss(pick);
    EXPECT_EQ(text("txtNameBoss"), HeroTexts::DisplayName(hero)) << r.name;
    EXPECT_EQ(spriteOf("fighting_Manager/BossPicture"), menu()->lstSpriHeros[static_cast<std::size_t>(hero)]) << r.name;
    runFor(0.4);
    EXPECT_FLOAT_EQ(comp<veld::SpriteRenderer>("fighting_Manager/BossPicture")->color().a, 1) << r.name;
    ASSERT_TRUE(tap("pn_FightPlay/PickPanel/btnStartFight")) << r.name;
    EXPECT_EQ(saved().getString(""), "fightPlay") << r.name;
    EXPECT_EQ(saved().getInt("idBossFP"), pick) << r.name;
  }
}

// ---- leaving and reopening ----

TEST_F(Roulette, LeavingTheBoardLetsTheRouletteFinishOnTheHiddenBoard) {
  openMenu(10);
  ASSERT_TRUE(tap("btnFightPlay"));
  runFor(2);
  ASSERT_TRUE(tap("pn_FightPlay/btnBackFight"));
  runFor(0.3);
  ASSERT_FALSE(boardShown());
  EXPECT_EQ(menu()->sttBossInFightPlay, 0);
  runFor(3.2);
  const int pick = menu()->sttBossInFightPlay;
  EXPECT_TRUE(pick >= 1 && pick <= 3) << pick;
  EXPECT_EQ(menu()->dem, 0);
}

// The start control of an earlier pick stayed up on a reopened board and
// started the fight against the old pick; a roulette still running from an
// earlier opening put its pick up in the middle of the new one.
TEST_F(Roulette, AReopenedBoardStartsFromNoPickAndRunsOneRoulette) {
  openMenu(10);
  ASSERT_TRUE(tap("btnFightPlay"));
  ASSERT_TRUE(runUntil([&] { return pickShown(); }, 6));
  ASSERT_TRUE(tap("pn_FightPlay/btnBackFight"));
  runFor(0.3);
  openStoryBoard();
  ASSERT_TRUE(tap("btnFightPlay"));
  frames(2);
  EXPECT_TRUE(boardShown());
  EXPECT_FALSE(pickShown()) << "the old pick's start control is gone";
  EXPECT_EQ(menu()->KC, 4) << "each opening pays";
  // Leave in the middle of this run and open a third time: one roulette runs.
  runFor(2);
  ASSERT_TRUE(tap("pn_FightPlay/btnBackFight"));
  runFor(0.3);
  openStoryBoard();
  ASSERT_TRUE(tap("btnFightPlay"));
  frames(2);
  const double opened = rt.clock().timePrecise();
  ASSERT_TRUE(runUntil([&] { return pickShown(); }, 7));
  EXPECT_NEAR(rt.clock().timePrecise() - opened, 5.3, 0.05) << "the pick of the latest opening, on its own timeline";
}

}  // namespace
