// Stored numbers on the real fight scene: counters, scores and balances at the
// end of the int range, hostile stored or table health reaching the labels,
// the tutorial transformation's gold and the cross-promotion's download reward.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/tables/keys.h"
#include "game/platform/qv_interface.h"
#include "tests/common/named_cases.h"
#include "tests/content/fight_scene.h"

namespace {

using veld::test::PrintTo;
using Data = GlobalData::KEYDATA;
using GameKey = PlayerConstant::KEYGAME;
namespace fs = std::filesystem;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// At half speed 2 s of game time takes 2 / 0.5 = 4 s of frames, so this many are needed before the
// end of the fight has been dealt with.
constexpr int kPopupFrames = 245;  // 2 s of game time at time scale 0.5
constexpr const char* kPush = "push";

// None leaves the fight running, for values that already change while the scene loads.
enum class Outcome { None, Victory, Defeat };

struct StoredNumbers : fight_test::FightScene {
  // Stays empty unless opponentTableHealth() made a folder, and TearDown() then has nothing to
  // delete.
  fs::path assetsCopy;

  void TearDown() override {
    // The harness goes first, while the folder its asset root points to still exists.
    FightScene::TearDown();
    if (!assetsCopy.empty()) {
      std::error_code ignored;
      // remove_all deletes the symbolic links themselves and does not follow them, so the build's
      // assets stay. The error code keeps a failed clean-up from throwing.
      fs::remove_all(assetsCopy, ignored);
    }
  }

  // Stores a fight of hero 0 outside the tutorial, with the opponent id under the key its mode
  // reads. A story opponent already stored is kept, but the ids of the other two modes are
  // overwritten with 1.
  void fight(const std::string& mode) {
    store.setString(Data::isTut, "false");
    store.setString(GameKey::modeGame, mode);
    store.setInt(GameKey::idHero, 0);
    if (mode == GameKey::modeFightPlay) store.setInt(GameKey::idBossFightPlay, 1);
    if (mode == GameKey::modeMultiPlay) store.setInt(GameKey::idBossMultiPlayer, 1);
    if (mode == GameKey::modeStoryPlay && !store.hasKey(GameKey::idEnemy)) store.setInt(GameKey::idEnemy, 1);
  }
  void battle() {
    start();
    untilBattle();
  }
  // Ends the fight by emptying one side's health and calling its own death check, so the result
  // does not depend on blows landing. battle() has to come first, as both fighters are used
  // without a null check.
  void finish(Outcome o) {
    if (o == Outcome::Victory) {
      enemy()->Heath = 0;
      enemy()->CheckDie();
    } else if (o == Outcome::Defeat) {
      hero()->Health = 0;
      hero()->CheckDie();
    }
    if (o != Outcome::None) frames(kPopupFrames);
  }

  // The build's assets with the first story opponent's table health replaced.
  void opponentTableHealth(const std::string& health) {
    const fs::path built = std::string(VELDRUN_BINARY_DIR) + "/assets";
    // A folder of its own each time: the game keeps the table read from a folder.
    static int serial = 0;
    // The process id keeps test processes running side by side apart, and the serial number keeps
    // apart the calls within one process.
    assetsCopy = fs::temp_directory_path() /
                 ("veldrun_numbers_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    // A folder left by an earlier process with the same id would make create_symlink fail on names
    // that already exist.
    fs::remove_all(assetsCopy);
    fs::create_directories(assetsCopy);
    // The table is left out on purpose: if it were linked too, writing the changed copy would go
    // through the link and overwrite the build's own file.
    for (const fs::directory_entry& e : fs::directory_iterator(built))
      if (e.path().filename() != "datagame.json") fs::create_symlink(e.path(), assetsCopy / e.path().filename());
    std::ifstream in(built / "datagame.json");
    nlohmann::json table = nlohmann::json::parse(in);
    table["levelEnemy"][0]["health"] = health;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the asset root moves to the folder.
    std::ofstream(assetsCopy / "datagame.json") << table.dump();
    veld::assets().setRoot(assetsCopy);
  }

  std::int32_t gold() const { return store.getInt(Data::key_gold); }
  static std::string label(const veld::Handle<veld::Text>& t) { return t ? t->text() : "<none>"; }

  // The transform button's lock is what refuses a second transformation
  // within 20 s; the cases skip the wait.
  void transform() {
    if (veld::SceneObject* lock = gv()->btnMetaHuman->object().child(0)) lock->setActive(false);
    // Refilled on each call, so the price can be read from what is left: 99 means that 1 was paid.
    hero()->Mana = 100;
    gv()->OnMetaHumanClick();
  }

  // Goes through the same two HUD calls each time, so a second call tests whether the reward is
  // refused. A link that is already set is kept.
  void download() {
    // The reward needs a promoted game to download.
    if (QV_Interface* qv = QV_Interface::Current.get(); qv && qv->linkAppPush.empty())
      qv->linkAppPush = "https://games.example/next";
    hud()->OnClickFreeCoins();
    hud()->EnablePushPopUp();
  }
};

// ---------------------------------------------------------------- counters and scores

struct CounterCase {
  const char* name;
  const char* mode;
  // Stored after fight(), so a preset wins over its defaults: the ladder case replaces opponent 1
  // with the maximum.
  std::vector<std::pair<const char*, std::int32_t>> preset;
  Outcome outcome;
  const char* key;
  std::int32_t expected;
};

class StoredCountersAtTheEnd : public StoredNumbers, public ::testing::WithParamInterface<CounterCase> {};

// Adding 1 to the largest int overflows, which is undefined for signed numbers and in practice
// tends to give a negative count. Each row starts at or near that limit and expects the value to
// stop there.
TEST_P(StoredCountersAtTheEnd, StopAtTheMaximumInsteadOfTurningNegative) {
  const CounterCase c = GetParam();
  fight(c.mode);
  // The presets have to be in the store before battle(), because countMatch is counted while the
  // fight loads.
  for (const auto& [key, value] : c.preset) store.setInt(key, value);
  battle();
  finish(c.outcome);
  EXPECT_EQ(store.getInt(c.key), c.expected);
}

// The two score rows reach the limit differently. From kMax - 5, a win worth 5 or more is enough.
// In the long streak the score starts at 0, but kMax / 10 + 1 is 214748365 wins, and ten times
// that is 2147483650, three past the maximum, so the product itself must not wrap.
INSTANTIATE_TEST_SUITE_P(Fight, StoredCountersAtTheEnd,
                         ::testing::Values(CounterCase{"rating count at a victory",
                                                       GameKey::modeStoryPlay,
                                                       {{Data::countCheckRate, kMax}},
                                                       Outcome::Victory,
                                                       Data::countCheckRate,
                                                       kMax},
                                           CounterCase{"rating count at a defeat",
                                                       GameKey::modeStoryPlay,
                                                       {{Data::countCheckRate, kMax}},
                                                       Outcome::Defeat,
                                                       Data::countCheckRate,
                                                       kMax},
                                           // A sale already made keeps the offer from resetting the count.
                                           CounterCase{"defeat count",
                                                       GameKey::modeStoryPlay,
                                                       {{Data::countLose, kMax}, {Data::isSaleHeres, 1}},
                                                       Outcome::Defeat,
                                                       Data::countLose,
                                                       kMax},
                                           CounterCase{"fight-mode wins",
                                                       GameKey::modeFightPlay,
                                                       {{Data::countWinFightMode, kMax}},
                                                       Outcome::Victory,
                                                       Data::countWinFightMode,
                                                       kMax},
                                           CounterCase{"multiplayer wins",
                                                       GameKey::modeMultiPlay,
                                                       {{Data::countWinMultiMode, kMax}},
                                                       Outcome::Victory,
                                                       Data::countWinMultiMode,
                                                       kMax},
                                           CounterCase{"multiplayer score near the maximum",
                                                       GameKey::modeMultiPlay,
                                                       {{Data::scorePlayer, kMax - 5}, {Data::countWinMultiMode, 0}},
                                                       Outcome::Victory,
                                                       Data::scorePlayer,
                                                       kMax},
                                           CounterCase{
                                               "multiplayer score of a long streak",
                                               GameKey::modeMultiPlay,
                                               {{Data::scorePlayer, 0}, {Data::countWinMultiMode, kMax / 10 + 1}},
                                               Outcome::Victory,
                                               Data::scorePlayer,
                                               kMax},
                                           // A hero already tried keeps the trial offer from resetting the count.
                                           CounterCase{"fights since the trial offer",
                                                       GameKey::modeStoryPlay,
                                                       {{GameKey::countMatch, kMax}, {"isTryHero0", 1}},
                                                       Outcome::None,
                                                       GameKey::countMatch,
                                                       kMax},
                                           CounterCase{"story ladder past every opponent",
                                                       GameKey::modeStoryPlay,
                                                       {{GameKey::idEnemy, kMax}},
                                                       Outcome::Victory,
                                                       GameKey::idEnemy,
                                                       kMax}));

// ---------------------------------------------------------------- health labels

struct HealthCase {
  const char* name;
  float storedHealth, storedDefault;  // hero 0's stored health and base health; 0 0: the table's
  const char* tableOpponentHealth;    // nullptr: the packaged table
  bool opponentLabel;
  const char* shown;
};

class HostileHealth : public StoredNumbers, public ::testing::WithParamInterface<HealthCase> {};

// Converting a float outside the int range to int is undefined in C++, so the value has to be
// clamped before the conversion for the label to be predictable.
TEST_P(HostileHealth, ReachesTheLabelClampedToTheIntRange) {
  const HealthCase c = GetParam();
  fight(GameKey::modeStoryPlay);
  // One value other than 0 is enough to store both, which lets the row with no health over a huge
  // base store a real 0. With both at 0 the keys stay unset.
  if (c.storedHealth != 0 || c.storedDefault != 0) {
    store.setFloat("charHealth0", c.storedHealth);
    store.setFloat("charhealthDefault0", c.storedDefault);
  }
  // The asset root has to change before start(), which loads the fight with the table found there.
  if (c.tableOpponentHealth) opponentTableHealth(c.tableOpponentHealth);
  start();
  EXPECT_EQ(label(c.opponentLabel ? gv()->txt_healthEn : gv()->txt_healthPL), c.shown);
}

// With stored health equal to the base the upgrade is 0 percent, so 1e30 itself reaches the label.
// The int maximum has no exact float: the nearest is 2147483648, one past the range, so even this
// table value needs the clamp if it passes through a float.
INSTANTIATE_TEST_SUITE_P(
    Fight, HostileHealth,
    ::testing::Values(HealthCase{"huge stored health", 1e30f, 1e30f, nullptr, false, "2147483647"},
                      // 1e30 + 1e30 * (0 - 1e30) / 100 is minus infinity as a float.
                      HealthCase{"no health over a huge base", 0, 1e30f, nullptr, false, "-2147483648"},
                      HealthCase{"opponent table health at the int maximum", 0, 0, "2147483647", true, "2147483647"},
                      HealthCase{"opponent table health in range", 0, 0, "450", true, "450"}));

// ---------------------------------------------------------------- tutorial gold

struct TutorialGoldCase {
  const char* name;
  std::int32_t before, after;
};

class TutorialGold : public StoredNumbers, public ::testing::WithParamInterface<TutorialGoldCase> {};

// Tries the payment three times: first in a fresh tutorial, then again in the same fight, then
// after a reload. Only the first may change the balance.
TEST_P(TutorialGold, TheTutorialTransformationPaysOnceWithoutWrapping) {
  const TutorialGoldCase c = GetParam();
  store.setInt(Data::key_gold, c.before);  // no "isTut": the tutorial fight, no "firstLose"
  start();
  ASSERT_TRUE(gv()->isTutorial);
  transform();
  EXPECT_FLOAT_EQ(hero()->Mana, 99);  // the tutorial price
  EXPECT_EQ(gold(), c.after);
  // The saved copy must already hold the payment while the fight is still going on.
  EXPECT_EQ(savedInt(Data::key_gold), c.after);
  EXPECT_EQ(label(gv()->txt_gold), std::to_string(c.after));

  transform();
  EXPECT_FLOAT_EQ(hero()->Mana, 99);  // still the tutorial price, but no second payment
  EXPECT_EQ(gold(), c.after);

  // Loading again replaces the scene but keeps the store, so the mark that the gold was paid has
  // to outlive the GameView.
  load();  // the tutorial fight again
  frames(1);
  ASSERT_TRUE(gv()->isTutorial);
  transform();
  EXPECT_EQ(gold(), c.after);
  EXPECT_EQ(savedInt(Data::key_gold), c.after);
}

// The payment is 23000: 100 becomes 23100, and a balance 1000 below the maximum stops at it. A
// negative balance is not reset to 0 first; the payment is simply added to it.
INSTANTIATE_TEST_SUITE_P(Fight, TutorialGold,
                         ::testing::Values(TutorialGoldCase{"small balance", 100, 23100},
                                           TutorialGoldCase{"large balance", kMax - 1000, kMax},
                                           TutorialGoldCase{"negative balance from an old wrap", kMin, kMin + 23000}));

// ---------------------------------------------------------------- the download reward

TEST_F(StoredNumbers, TheDownloadRewardIsNotPaidAgainInTheNextFight) {
  fight(GameKey::modeStoryPlay);
  store.setInt(Data::key_gold, 100);
  battle();
  download();
  // The reward is 5000 on top of the 100 stored above.
  EXPECT_EQ(gold(), 5100);

  finish(Outcome::Victory);  // the promotion is off: "push" goes back to 0
  EXPECT_EQ(store.getInt(kPush), 0);
  load();  // the next fight
  frames(1);
  // Read after the victory and the reload, so gold earned by winning does not blur the comparison.
  const std::int32_t before = gold();
  download();
  EXPECT_EQ(gold(), before);
  // "push" goes to 1 although nothing was paid, so it cannot serve as the record of the payment.
  EXPECT_EQ(store.getInt(kPush), 1);
}

TEST_F(StoredNumbers, AStorePaidUnderTheOldGuardIsNotPaidAgain) {
  fight(GameKey::modeStoryPlay);
  store.setInt(Data::key_gold, 100);
  store.setInt(kPush, 1);  // what a paid download left before the reward had a key of its own
  battle();
  // The end of the fight clears "push", the one trace of the old payment here, so the payment must
  // have been recorded elsewhere before that.
  finish(Outcome::Defeat);
  EXPECT_EQ(store.getInt(kPush), 0);
  const std::int32_t before = gold();
  download();
  EXPECT_EQ(gold(), before);
}

TEST_F(StoredNumbers, AClosedPromotionStillLeavesTheRewardToClaim) {
  fight(GameKey::modeStoryPlay);
  store.setInt(Data::key_gold, 100);
  battle();
  // Set after the fight has loaded, unlike in the test above. A 1 found while loading stands for
  // an old payment, but one that appears during the fight only means a closed pop-up and must not
  // use up the reward.
  store.setInt(kPush, 1);  // the pop-up closed by a click outside it
  finish(Outcome::Victory);
  const std::int32_t before = gold();
  download();
  EXPECT_EQ(gold(), before + 5000);
  // The reward just claimed must stay claimed in the next fight, so the balance stays at one
  // payment of 5000.
  load();
  frames(1);
  download();
  EXPECT_EQ(gold(), before + 5000);
}

}  // namespace
