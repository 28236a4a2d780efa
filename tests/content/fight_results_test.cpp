// The knockout and the result pop-ups on the real fight scene: the slow
// motion and the 2 s wait, the banners, the fall, what each result pays and
// writes, the buy-or-try offer, hero trials, and the fighters' own set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/joystick.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/enemy_services.h"
#include "game/core/tables/keys.h"
#include "game/fight/banner_controller.h"
#include "game/platform/qv_interface.h"
#include "tests/content/fight_scene.h"

namespace {

using Veldrun::View::Game::PlayerView;
using Data = GlobalData::KEYDATA;
using GameKey = PlayerConstant::KEYGAME;
using Anim = PlayerConstant::NameAnimation;

// At 60 frames a second, 2 s / 0.5 = 4 s, or 240 frames; five more let the pop-up's step run. Once
// the clock is back at full speed, the same count covers about 4 s of game time.
constexpr int kPopupFrames = 245;  // 2 s of game time at time scale 0.5 is 240 frames
// These two store keys are spelled out here, unlike the ones taken from the key tables, so they
// must match the text the game writes.
constexpr const char* kRated = "rated";
constexpr const char* kPush = "push";

// Names the fighter who goes down, so Enemy stands for a victory and Hero for a defeat.
enum class Side { Hero, Enemy };
inline std::ostream& operator<<(std::ostream& o, Side s) {
  return o << (s == Side::Hero ? "hero down" : "opponent down");
}

// Fights played up to their battle; the store is kept in a file, so a test
// can tell a saved value from one only written.
struct FightResults : fight_test::FightScene {
  // A fight of hero 0 in `mode` against opponent `id`, played up to the battle.
  void fight(const std::string& mode, int id, int heroId = 0) {
    // The store is filled before battle() starts the scene, because the fighters are set up from
    // it.
    store.setString(Data::isTut, "false");
    store.setString(GameKey::modeGame, mode);
    store.setInt(GameKey::idHero, heroId);
    // Each mode reads its opponent from its own key. Any other mode, such as the made-up "arcade",
    // writes idEnemy like a story.
    if (mode == GameKey::modeFightPlay)
      store.setInt(GameKey::idBossFightPlay, id);
    else if (mode == GameKey::modeMultiPlay)
      store.setInt(GameKey::idBossMultiPlayer, id);
    else
      store.setInt(GameKey::idEnemy, id);
    battle();
  }
  void story(int id) { fight(GameKey::modeStoryPlay, id); }
  // Separate from fight() so that the store can be prepared differently. Its assertions leave only
  // this helper, so a failure here does not stop the calling test by itself.
  void battle() {
    start();
    untilBattle();
    ASSERT_NE(hero(), nullptr);
    ASSERT_NE(enemy(), nullptr);
    // Both fighters enter the battle with one win counted, so a single knockout brings the winner
    // to 2 and decides the match.
    ASSERT_EQ(hero()->countWin, 1);
    ASSERT_EQ(enemy()->countWin, 1);
  }

  // Sets the health and calls the check directly, so the knockout happens at once and the test can
  // look at its effects before a frame has run.
  void koHero() {
    hero()->Health = 0;
    hero()->CheckDie();
  }
  void koEnemy() {
    enemy()->Heath = 0;
    enemy()->CheckDie();
  }
  void ko(Side loser) { loser == Side::Hero ? koHero() : koEnemy(); }
  void untilPopup() { frames(kPopupFrames); }

  // The results are found by their position among the pop-ups, so reordering the scene's children
  // breaks both lookups.
  veld::SceneObject* victory() const { return popup(2); }
  veld::SceneObject* defeat() const { return popup(3); }
  // Needs the object and all its parents to be active, while on() looks at the object's own switch
  // only. A null object is simply not shown.
  static bool shown(const veld::SceneObject* o) { return o && o->activeInHierarchy(); }
  static bool on(const veld::Handle<veld::SceneObject>& o) { return o && o->activeSelf(); }
  static std::string label(const veld::Handle<veld::Text>& t) { return t ? t->text() : "<none>"; }
  // A missing label gives -1, which fails the range checks. The text must start with a number,
  // since std::stoi throws otherwise.
  static int number(const veld::Handle<veld::Text>& t) { return t ? std::stoi(t->text()) : -1; }
  veld::SceneObject* bannerObject() const { return &gv()->banners->object(); }
  veld::Animator* bannerAnim() const { return gv()->banners->anim.get(); }
  // Reads the store in memory; saved() is what tells whether the value has reached the disk.
  int gold() const { return store.getInt(Data::key_gold); }
  // Gives the key that marks a hero as unlocked: the common prefix followed by the id, with "True"
  // as the value for owned.
  static std::string owned(int heroId) {
    return PlayerConstant::VariablesCharacter::charUnlock + std::to_string(heroId);
  }
};

// ---------------------------------------------------------------- the clock

struct ClockCase {
  Side loser;
  // The time scale expected once the result is open.
  float afterPopup;
};
inline std::ostream& operator<<(std::ostream& o, const ClockCase& c) { return o << c.loser; }

class KnockoutClock : public FightResults, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(KnockoutClock, HalfSpeedThenThePopupAfterTwoGameSeconds) {
  const ClockCase c = GetParam();
  story(1);
  ko(c.loser);
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);

  veld::SceneObject* panel = c.loser == Side::Hero ? defeat() : victory();
  // 235 frames are 3.92 s, or 1.96 s at half speed, so the wait has not run out yet.
  frames(235);  // 3.9 s of real time: not yet 2 s of game time
  EXPECT_FALSE(shown(panel));
  // The remaining ten frames bring the total to 245, about 2.04 s of game time.
  frames(kPopupFrames - 235);
  EXPECT_TRUE(shown(panel));
  EXPECT_FLOAT_EQ(timeScale(), c.afterPopup);
  EXPECT_FALSE(shown(c.loser == Side::Hero ? victory() : defeat()));
}

INSTANTIATE_TEST_SUITE_P(Sides, KnockoutClock,
                         ::testing::Values(ClockCase{Side::Enemy, 1.0f},   // the victory pop-up restores it
                                           ClockCase{Side::Hero, 0.5f}));  // a defeat leaves it slow

TEST_F(FightResults, ChecksDoNothingWhileHealthIsLeftOrTwice) {
  story(1);
  // Half a point is still life: the check must not round it down to a knockout.
  hero()->Health = 0.5f;
  hero()->CheckDie();
  enemy()->Heath = 1;
  enemy()->CheckDie();
  EXPECT_FALSE(hero()->isEndround);
  EXPECT_FALSE(enemy()->isDie);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);

  // Damage may carry health below zero; the check has to bring it back to exactly 0.
  enemy()->Heath = -12;
  enemy()->CheckDie();
  EXPECT_FLOAT_EQ(enemy()->Heath, 0);
  enemy()->CheckDie();  // the check acts once: no second win counted
  // One win before the fight and one for this knockout; a second call that acted again would give
  // 3.
  EXPECT_EQ(hero()->countWin, 2);
}

// ---------------------------------------------------------------- banners and the fall

TEST_F(FightResults, HeroKnockoutShowsTheLoseBannerFreezesAndFalls) {
  story(1);
  PlayerView* h = hero();
  EnemyView* e = enemy();
  koHero();

  EXPECT_TRUE(h->isEndround);
  // The win goes to the opponent, from 1 to 2, while the hero's own count stays.
  EXPECT_EQ(e->countWin, 2);
  EXPECT_EQ(h->countWin, 1);
  EXPECT_TRUE(h->anim->getBool(Anim::isDie));
  // Switching off both views stops the fighters' own updates; the objects stay in the scene, so
  // the loser can still fall.
  EXPECT_FALSE(h->enabled());
  EXPECT_FALSE(e->enabled());
  EXPECT_FALSE(gv()->joysticks->activated());
  EXPECT_TRUE(shown(bannerObject()));
  EXPECT_TRUE(bannerAnim()->getBool(BannerController::kLose));
  // The second win mark has index 1, matching a count that has just gone from 1 to 2. The loser's
  // second mark keeps no override.
  EXPECT_EQ(gv()->winEnemy[1]->overrideSprite, gv()->WinOnOff[1]);
  EXPECT_TRUE(gv()->winPlayer[1]->overrideSprite.empty());

  // The loser falls at half gravity, and its collider stops being a trigger so that the floor can
  // hold it. The winner's collider remains a trigger.
  EXPECT_FLOAT_EQ(h->object().getComponent<veld::Body>()->gravityScale(), 0.5f);
  EXPECT_FALSE(h->object().getComponent<veld::CircleCollider>()->isTrigger());
  EXPECT_TRUE(e->object().getComponent<veld::CircleCollider>()->isTrigger());

  untilPopup();  // the lose banner's own sequence ends it
  EXPECT_FALSE(shown(bannerObject()));
  EXPECT_FALSE(bannerAnim()->getBool(BannerController::kLose));
}

TEST_F(FightResults, EnemyKnockoutShowsTheWinBannerUntilThePopup) {
  story(1);
  PlayerView* h = hero();
  EnemyView* e = enemy();
  // Taken before the knockout, as the height the fall is measured from.
  const float y0 = e->object().position().y;
  koEnemy();

  EXPECT_TRUE(e->isDie);
  EXPECT_EQ(h->countWin, 2);
  EXPECT_TRUE(e->anim->getBool(Anim::isDie));
  EXPECT_FALSE(h->enabled());
  EXPECT_FALSE(e->enabled());
  EXPECT_FALSE(gv()->joysticks->activated());
  EXPECT_TRUE(shown(bannerObject()));
  EXPECT_TRUE(bannerAnim()->getBool(BannerController::kWin));
  EXPECT_EQ(gv()->winPlayer[1]->overrideSprite, gv()->WinOnOff[1]);
  EXPECT_FLOAT_EQ(e->object().getComponent<veld::Body>()->gravityScale(), 0.5f);
  EXPECT_FALSE(e->object().getComponent<veld::CircleCollider>()->isTrigger());
  // The log line carries 0 for an ordinary fight and 1 for a hero trial, so it shows which branch
  // the knockout took.
  EXPECT_TRUE(logged("vao test = 0"));

  // 120 frames at half speed are 1 s of game time, halfway through the wait, and the win banner
  // must still be up.
  frames(120);
  EXPECT_TRUE(shown(bannerObject()));
  untilPopup();
  EXPECT_FALSE(shown(bannerObject()));
  // It drops onto the floor (top at y -4.4) and stays there.
  const float y = e->object().position().y;
  EXPECT_LT(y, y0 - 1.0f);
  const auto* circle = e->object().getComponent<veld::CircleCollider>();
  // The circle's lowest point is its centre height minus its radius. Comparing that with the
  // floor's top, rather than the object's position, allows for the collider's offset.
  EXPECT_NEAR(y + circle->offset().y - circle->radius(), -4.4f, 0.15f);
}

// ---------------------------------------------------------------- the victory pop-up

struct StoryPay {
  // Decides the opponent's stored flag, and through it which of the two amounts in the record is
  // paid.
  bool foughtBefore;
  bool firstPay;  // goldFirst, else goldDefault
};
inline std::ostream& operator<<(std::ostream& o, const StoryPay& c) { return o << "fought before " << c.foughtBefore; }

class StoryVictory : public FightResults, public ::testing::WithParamInterface<StoryPay> {};

TEST_P(StoryVictory, PaysTheRecordGoldAndAdvancesTheLadder) {
  const StoryPay c = GetParam();
  // The flag is stored as text, "True" or "False", under the common prefix followed by the
  // opponent's id.
  store.setString(std::string(PlayerConstant::VariablesEnemy::enemyisFighted) + "4", c.foughtBefore ? "True" : "False");
  store.setInt(Data::key_gold, 1000);
  store.setInt(Data::key_KC, 7);
  store.setInt(GlobalData::ArchivementInfor::mission2, 1);  // mission already paid: only the record's gold
  store.setInt(GlobalData::ArchivementInfor::mission2Gifted, 1);
  story(4);
  // The record is read before the knockout, so the expected pay comes from the state the fight
  // started with.
  const Enemy beaten = EnemyServices().GetEnemyByID(4);
  koEnemy();

  // The knockout unlocks and stores the next opponent, and saves.
  EXPECT_EQ(enemy()->idBossNow, 4);
  EXPECT_EQ(store.getInt(GameKey::idEnemy), 5);
  EXPECT_TRUE(EnemyServices().GetEnemyByID(5).getUnlock());
  // The new opponent must be on disk already, before the pop-up opens, so progress survives if the
  // game is closed during the wait.
  EXPECT_EQ(saved().getInt(GameKey::idEnemy), 5);

  untilPopup();
  // A first win pays goldFirst and a repeat pays goldDefault, both taken from the record rather
  // than written here as numbers.
  const int paid = c.firstPay ? beaten.getgoldFirst() : beaten.getgoldDefault();
  EXPECT_EQ(gold(), 1000 + paid);
  EXPECT_EQ(store.getInt(Data::key_KC), 7);
  // The amount paid is also kept under goldDoubleMore. Other tests read it back from there when
  // the pay is not fixed.
  EXPECT_EQ(store.getInt(Data::goldDoubleMore), paid);
  EXPECT_EQ(store.getInt(Data::kcDoubleMore), 0);
  EXPECT_TRUE(EnemyServices().GetEnemyByID(4).getIsFighted());
  EXPECT_EQ(label(hud()->vl_Gold), std::to_string(paid));
  EXPECT_EQ(label(hud()->vl_RP), "0");
  // The score varies from 1000 to 1999, so only its bounds can be checked.
  EXPECT_GE(number(hud()->vl_Score), 1000);
  EXPECT_LE(number(hud()->vl_Score), 1999);
  EXPECT_EQ(saved().getInt(Data::key_gold), 1000 + paid);
}

INSTANTIATE_TEST_SUITE_P(FirstAndRepeat, StoryVictory, ::testing::Values(StoryPay{false, true}, StoryPay{true, false}));

struct ModeWin {
  const char* mode;
  // What a win in this mode must give; the bounds of gold and score are both inclusive.
  int gems;
  int goldLo, goldHi, scoreLo, scoreHi;
  const char* mission;  // first-time mission, or none
  // Whether the victory panel's children at these positions are visible.
  bool child12, child13, child14;
};
inline std::ostream& operator<<(std::ostream& o, const ModeWin& c) { return o << c.mode; }

class VictoryByMode : public FightResults, public ::testing::WithParamInterface<ModeWin> {};

TEST_P(VictoryByMode, PaysCountsAndSwitchesThePanel) {
  const ModeWin c = GetParam();
  store.setInt(Data::key_gold, 100);
  store.setInt(Data::key_KC, 10);
  // The counters start at different non-zero values, so a counter raised by mistake can't be taken
  // for one left alone.
  store.setInt(Data::countWinFightMode, 2);
  store.setInt(Data::countWinMultiMode, 3);
  store.setInt(Data::scorePlayer, 50);
  store.setInt(Data::countLose, 2);
  fight(c.mode, 3);
  koEnemy();
  untilPopup();

  ASSERT_TRUE(shown(victory()));
  // Gold can vary within the bounds, so the amount really paid is read from the store and used in
  // the later sums.
  const int paid = store.getInt(Data::goldDoubleMore);
  EXPECT_GE(paid, c.goldLo);
  EXPECT_LE(paid, c.goldHi);
  EXPECT_EQ(store.getInt(Data::kcDoubleMore), c.gems);
  EXPECT_EQ(store.getInt(Data::key_KC), 10 + c.gems);
  EXPECT_EQ(label(hud()->vl_Gold), std::to_string(paid));
  EXPECT_EQ(label(hud()->vl_RP), std::to_string(c.gems));
  EXPECT_GE(number(hud()->vl_Score), c.scoreLo);
  EXPECT_LE(number(hud()->vl_Score), c.scoreHi);
  // Two defeats were stored above; a win in any of the listed modes must clear them.
  EXPECT_EQ(store.getInt(Data::countLose), 0);

  const std::string mode = c.mode;
  // Only a win in the counter's own mode raises it, here from 2 to 3; the multiplayer counter
  // below goes from 3 to 4 in the same way.
  EXPECT_EQ(store.getInt(Data::countWinFightMode), mode == GameKey::modeFightPlay ? 3 : 2);
  EXPECT_EQ(store.getInt(Data::countWinMultiMode), mode == GameKey::modeMultiPlay ? 4 : 3);
  // A multiplayer win adds 40 to the player's score, giving 90; other modes leave the 50.
  EXPECT_EQ(store.getInt(Data::scorePlayer), mode == GameKey::modeMultiPlay ? 50 + 40 : 50);

  // A first-time mission is marked, then paid once by the pop-up layer.
  int missionPay = 0;
  for (int i = 2; i <= 4; ++i) {
    const std::string key = "mission" + std::to_string(i);
    // The null check comes first because the unknown mode names no mission.
    const bool mine = c.mission && key == c.mission;
    // Missions of the other modes must have no key at all, which is stricter than reading as 0.
    EXPECT_EQ(store.hasKey(key), mine) << key;
    if (mine) {
      EXPECT_EQ(store.getInt(key), 1);
      EXPECT_EQ(store.getInt(key + "Gifted"), 1);
      // The pay grows with the mission's number: mission 2 gives 10000, mission 3 gives 15000 and
      // mission 4 gives 20000.
      missionPay = 5000 * i;
    }
  }
  // For the story row this comes to 100 + 2700 + 10000 = 12800.
  EXPECT_EQ(gold(), 100 + paid + missionPay);
  EXPECT_EQ(saved().getInt(Data::key_gold), gold());

  EXPECT_EQ(shown(victory()->child(12)), c.child12);
  EXPECT_EQ(shown(victory()->child(13)), c.child13);
  EXPECT_EQ(shown(victory()->child(14)), c.child14);
}

// The story row has equal gold bounds, because opponent 3's record fixes the pay at 2700, while
// the other two modes draw theirs from a range.
INSTANTIATE_TEST_SUITE_P(
    Modes, VictoryByMode,
    ::testing::Values(ModeWin{"fightPlay", 5, 3000, 4999, 1500, 2999, "mission3", false, false, true},
                      ModeWin{"multiplay", 0, 3000, 4999, 1500, 2999, "mission4", false, false, true},
                      ModeWin{"storyPlay", 0, 2700, 2700, 1000, 1999, "mission2", true, true, false},
                      // An unknown mode pays nothing and leaves the panel as built.
                      ModeWin{"arcade", 0, 0, 0, 0, 0, nullptr, true, true, false}));

TEST_F(FightResults, MissionsAreFirstTimeOnly) {
  // The mission is stored as both reached and paid, so this win must not pay its 15000 again.
  store.setInt(GlobalData::ArchivementInfor::mission3, 1);
  store.setInt(GlobalData::ArchivementInfor::mission3Gifted, 1);
  store.setInt(Data::key_gold, 0);
  fight(GameKey::modeFightPlay, 2);
  koEnemy();
  untilPopup();
  EXPECT_EQ(gold(), store.getInt(Data::goldDoubleMore));  // no mission pay on top
}

// ---------------------------------------------------------------- the defeat pop-up

struct ModeLoss {
  const char* mode;
  // Whether the defeat panel's children at these positions are visible.
  bool child8, child9, child10;
};
inline std::ostream& operator<<(std::ostream& o, const ModeLoss& c) { return o << c.mode; }

class DefeatByMode : public FightResults, public ::testing::WithParamInterface<ModeLoss> {};

TEST_P(DefeatByMode, PaysConsolationGoldAndSwitchesThePanel) {
  const ModeLoss c = GetParam();
  store.setInt(Data::key_gold, 100);
  // A streak that is not zero, so that clearing it in fightPlay can be seen and the other modes
  // can be shown to keep it.
  store.setInt(Data::countWinFightMode, 4);
  fight(c.mode, 2);
  koHero();
  untilPopup();

  ASSERT_TRUE(shown(defeat()));
  EXPECT_TRUE(on(hud()->pn_MakePower));
  // The consolation is drawn from 300 to 999, so the amount is taken from the label and must match
  // the gold that was added.
  const int paid = number(hud()->vlLose_Gold);
  EXPECT_GE(paid, 300);
  EXPECT_LE(paid, 999);
  EXPECT_GE(number(hud()->vlLose_score), 2500);
  EXPECT_LE(number(hud()->vlLose_score), 9999);
  EXPECT_EQ(label(hud()->vlLose_RP), "0");
  EXPECT_EQ(gold(), 100 + paid);
  EXPECT_EQ(saved().getInt(Data::key_gold), 100 + paid);
  // A defeat in fightPlay ends that mode's streak; in the other modes the 4 stays.
  EXPECT_EQ(store.getInt(Data::countWinFightMode), std::string(c.mode) == GameKey::modeFightPlay ? 0 : 4);
  EXPECT_EQ(shown(defeat()->child(8)), c.child8);
  EXPECT_EQ(shown(defeat()->child(9)), c.child9);
  EXPECT_EQ(shown(defeat()->child(10)), c.child10);
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, DefeatByMode,
                         ::testing::Values(ModeLoss{"fightPlay", true, true, false},
                                           ModeLoss{"multiplay", false, false, true},
                                           ModeLoss{"storyPlay", true, true, false},
                                           ModeLoss{"arcade", true, true, false}));  // as built

struct StreakCase {
  int before;
  // The inclusive range the streak may fall to.
  int lo, hi;
};
inline std::ostream& operator<<(std::ostream& o, const StreakCase& c) { return o << "streak " << c.before; }

class MultiplayerDefeat : public FightResults, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(MultiplayerDefeat, DropsTheStreakToALowerValue) {
  const StreakCase c = GetParam();
  std::set<int> seen;
  // Six whole fights are played in one test, each with its own seed, so the random drop is
  // repeatable and still gets several chances to differ.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    // Put back on each round, since the previous defeat has already lowered it.
    store.setInt(Data::countWinMultiMode, c.before);
    veld::random().seed(seed);
    rt.clock().setTimeScale(1);            // as the pop-up layer leaves the last fight
    store.setInt(GameKey::countMatch, 0);  // no transformation-trial offer holds the banner
    fight(GameKey::modeMultiPlay, 5);
    koHero();
    untilPopup();
    const int after = store.getInt(Data::countWinMultiMode);
    EXPECT_GE(after, c.lo) << "seed " << seed;
    EXPECT_LE(after, c.hi) << "seed " << seed;
    seen.insert(after);
  }
  if (c.hi > c.lo) {
    // Where the range holds more than one value, at least two must turn up, or the drop would not
    // be random. The rows with a single allowed result skip this.
    EXPECT_GT(seen.size(), 1u);
  }
}

// A streak of 5 lands between 0 and 3, so at least two are lost. Streaks of 2 and 1 end at 0, and
// 0 must not turn negative.
INSTANTIATE_TEST_SUITE_P(Streaks, MultiplayerDefeat,
                         ::testing::Values(StreakCase{5, 0, 3}, StreakCase{2, 0, 0}, StreakCase{1, 0, 0},
                                           StreakCase{0, 0, 0}));

// ---------------------------------------------------------------- rating and cross-promotion

struct RateCase {
  // The stored state before the fight, with -1 leaving a key out, and what must hold after the
  // result has opened.
  int countBefore;  // -1: key missing
  Side loser;
  int ratedBefore;  // -1: key missing
  bool prompt;
  int ratedAfter;  // -1: still missing
};
inline std::ostream& operator<<(std::ostream& o, const RateCase& c) {
  return o << "count " << c.countBefore << ", " << c.loser << ", rated " << c.ratedBefore;
}

class RatingPrompt : public FightResults, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatingPrompt, OpensAtTheFirstAndEveryFourthResult) {
  const RateCase c = GetParam();
  // The key is written only for real values, because a missing key is a case of its own.
  if (c.countBefore >= 0) store.setInt(Data::countCheckRate, c.countBefore);
  if (c.ratedBefore >= 0) store.setInt(kRated, c.ratedBefore);
  story(1);
  ko(c.loser);
  untilPopup();
  // A missing counter becomes 1 and any other goes up by one, whether or not the prompt opens.
  EXPECT_EQ(store.getInt(Data::countCheckRate), c.countBefore < 0 ? 1 : c.countBefore + 1);
  EXPECT_EQ(on(hud()->pn_Rate), c.prompt);
  // Checks for the key itself first, so a value of 0 can't pass for one that was never written.
  EXPECT_EQ(store.hasKey(kRated), c.ratedAfter >= 0);
  if (c.ratedAfter >= 0) {
    EXPECT_EQ(store.getInt(kRated), c.ratedAfter);
  }
}

// The count is judged after it has been raised: 3 becomes 4 and opens the prompt, while 2 becomes
// 3 and does not. A stored rating of 1 keeps it shut, a stored 0 does not.
INSTANTIATE_TEST_SUITE_P(Counts, RatingPrompt,
                         ::testing::Values(RateCase{-1, Side::Enemy, -1, true, -1},  // a victory opens, never rates
                                           RateCase{-1, Side::Hero, -1, true, 1},    // a defeat that opens rates
                                           RateCase{2, Side::Hero, -1, false, -1},   // 3rd
                                           RateCase{3, Side::Enemy, -1, true, -1},   // 4th
                                           RateCase{7, Side::Hero, -1, true, 1},     // 8th
                                           RateCase{11, Side::Enemy, 0, true, 0},    // 12th
                                           RateCase{3, Side::Hero, 1, false, 1},     // rated: never again
                                           RateCase{3, Side::Enemy, 1, false, 1}));

struct PushCase {
  // The switch and the stored value before the result, then the stored value and the panel's state
  // after it.
  int pushEnable;
  int pushBefore;
  Side loser;
  int pushAfter;
  bool popup;
};
inline std::ostream& operator<<(std::ostream& o, const PushCase& c) {
  return o << "PushEnable " << c.pushEnable << ", push " << c.pushBefore << ", " << c.loser;
}

class CrossPromotion : public FightResults, public ::testing::WithParamInterface<PushCase> {};

TEST_P(CrossPromotion, ResetsOrOpensByTheFacadeSwitch) {
  const PushCase c = GetParam();
  store.setInt(kPush, c.pushBefore);
  store.setInt(Data::countCheckRate, 1);  // the rating prompt stays shut
  story(1);
  ASSERT_NE(QV_Interface::Current.get(), nullptr);
  // Set once the scene is up, because the switch belongs to the live object, and before the
  // knockout, so that it is in place when the result opens.
  QV_Interface::Current->PushEnable = c.pushEnable;
  ko(c.loser);
  untilPopup();
  EXPECT_EQ(store.getInt(kPush), c.pushAfter);
  EXPECT_EQ(on(hud()->pn_Push), c.popup);
}

// With the switch at 0 or 2 the stored value goes back to 0 and nothing opens. With it at 1 the
// panel opens only if the stored value is 0, and that value is left as it was.
INSTANTIATE_TEST_SUITE_P(Switch, CrossPromotion,
                         ::testing::Values(PushCase{0, 1, Side::Enemy, 0, false}, PushCase{0, 1, Side::Hero, 0, false},
                                           PushCase{2, 1, Side::Hero, 0, false}, PushCase{1, 0, Side::Enemy, 0, true},
                                           PushCase{1, 0, Side::Hero, 0, true}, PushCase{1, 1, Side::Enemy, 1, false},
                                           PushCase{1, 1, Side::Hero, 1, false}));

// The same switch and stored value open the panel in the table above. The difference is the result
// counter, left unset here so that the rating prompt opens first.
TEST_F(FightResults, VictoryWithTheRatingPromptOpenSkipsTheCrossPromotion) {
  store.setInt(kPush, 0);
  story(1);
  QV_Interface::Current->PushEnable = 1;
  koEnemy();
  untilPopup();
  EXPECT_TRUE(on(hud()->pn_Rate));
  EXPECT_FALSE(on(hud()->pn_Push));
}

// ---------------------------------------------------------------- the gift box

struct GiftCase {
  const char* mode;
  // What else is open at the victory; together with the mode this decides whether the gift
  // follows.
  bool rateOpen;
  bool heroOneOffer;  // a story win that reaches opponent 3 with hero 1 locked
  bool gift;
  float delay;
};
inline std::ostream& operator<<(std::ostream& o, const GiftCase& c) {
  return o << c.mode << (c.rateOpen ? ", rating open" : "") << (c.heroOneOffer ? ", hero-1 offer" : "");
}

class GiftBox : public FightResults, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftBox, ShowsAfterItsDelayUnlessAnotherPopupIsOpen) {
  const GiftCase c = GetParam();
  // A counter of 1 makes this the second result and keeps the prompt shut. Left out, this is the
  // first result and the prompt opens.
  if (!c.rateOpen) store.setInt(Data::countCheckRate, 1);
  // Beating opponent 2 brings the ladder to 3 and with it the hero-1 offer; opponent 5 stays clear
  // of that step.
  fight(c.mode, c.heroOneOffer ? 2 : 5);
  koEnemy();
  untilPopup();
  ASSERT_TRUE(shown(victory()));
  // The gift must not come together with the result, only after its delay.
  EXPECT_FALSE(on(hud()->pn_GiftBox));
  // A tenth of a second past the delay. The victory has set the clock back to full speed, so game
  // time and real time agree here.
  seconds(c.delay + 0.1f);
  EXPECT_EQ(on(hud()->pn_GiftBox), c.gift);
}

// An open rating prompt holds the gift back in fightPlay but not in the story or multiplayer rows;
// in a story it is the hero-1 offer that does so. Multiplayer waits half as long.
INSTANTIATE_TEST_SUITE_P(Modes, GiftBox,
                         ::testing::Values(GiftCase{"fightPlay", false, false, true, 1.0f},
                                           GiftCase{"fightPlay", true, false, false, 1.0f},
                                           GiftCase{"storyPlay", true, false, true, 1.0f},
                                           GiftCase{"storyPlay", false, true, false, 1.0f},
                                           GiftCase{"multiplay", true, false, true, 0.5f}));

struct HeroOneCase {
  // The opponent beaten, so the ladder moves on to this number plus one.
  int beaten;
  bool heroOneOwned;
  bool offer;
};
inline std::ostream& operator<<(std::ostream& o, const HeroOneCase& c) {
  return o << "beat " << c.beaten << (c.heroOneOwned ? ", hero 1 owned" : "");
}

class HeroOneOffer : public FightResults, public ::testing::WithParamInterface<HeroOneCase> {};

TEST_P(HeroOneOffer, OpensWhenTheLadderReachesThree) {
  const HeroOneCase c = GetParam();
  if (c.heroOneOwned) store.setString(owned(1), "True");
  story(c.beaten);
  koEnemy();
  untilPopup();
  // The offer is recorded in the store as well as shown, and a win without it must not leave the
  // mark.
  EXPECT_EQ(store.getInt(Data::isUnlockBrovak), c.offer ? 1 : 0);
  EXPECT_EQ(on(hud()->popup_UnlockHeroes), c.offer);
}

// Only the step from 2 to 3 opens it: beating 1 gives 2, beating 3 gives 4, and neither does.
// Owning hero 1 already rules it out even at the right step.
INSTANTIATE_TEST_SUITE_P(Ladder, HeroOneOffer,
                         ::testing::Values(HeroOneCase{2, false, true}, HeroOneCase{2, true, false},
                                           HeroOneCase{3, false, false}, HeroOneCase{1, false, false}));

// ---------------------------------------------------------------- defeat counters and the offer

TEST_F(FightResults, FirstLoseAndCountLose) {
  story(1);
  koHero();
  // Both counters change at the knockout itself, so they are read before any frame has run.
  EXPECT_EQ(store.getInt(Data::firstLose), 1);
  EXPECT_EQ(store.getInt(Data::countLose), 1);

  store.setInt(Data::firstLose, 7);  // present: left alone
  store.setInt(Data::countLose, 1);
  // Starts a second fight on the same store, so the values set above are what the next defeat
  // meets.
  story(1);
  koHero();
  EXPECT_EQ(store.getInt(Data::firstLose), 7);
  EXPECT_EQ(store.getInt(Data::countLose), 2);
  untilPopup();
  // The counter is looked for on disk only after the pop-up has opened.
  EXPECT_EQ(saved().getInt(Data::countLose), 2);

  story(1);
  koEnemy();
  untilPopup();
  EXPECT_EQ(store.getInt(Data::countLose), 0);
}

struct OfferCase {
  // The count before the knockout; the defeat itself adds one, so 2 means the third defeat.
  int countLoseBefore;
  int isSaleHeroes;
  bool allOwned;
  bool offer;
};
inline std::ostream& operator<<(std::ostream& o, const OfferCase& c) {
  return o << "countLose " << c.countLoseBefore << ", isSaleHeroes " << c.isSaleHeroes
           << (c.allOwned ? ", all owned" : "");
}

class BuyOrTry : public FightResults, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BuyOrTry, OffersALockedHeroAtTheThirdDefeat) {
  const OfferCase c = GetParam();
  store.setInt(Data::countLose, c.countLoseBefore);
  store.setInt(Data::isSaleHeres, c.isSaleHeroes);
  // Hero 3 is marked as owned in every row, so any draw of 3 is an error.
  store.setString(owned(3), "True");  // owned: never drawn
  if (c.allOwned)
    for (int id = 1; id <= 9; ++id) store.setString(owned(id), "True");
  story(1);
  koHero();

  veld::SceneObject* panel = gv()->pn_BuyOrTestHeroes.get();
  // The offer appears with the knockout, without waiting for the defeat pop-up.
  EXPECT_EQ(on(gv()->pn_BuyOrTestHeroes), c.offer);
  if (!c.offer) {
    // Without an offer no hero may be drawn, the defeat is still counted, and the sale flag keeps
    // its value.
    EXPECT_FALSE(store.hasKey(Data::idHeroesGift));
    EXPECT_EQ(store.getInt(Data::countLose), c.countLoseBefore + 1);
    EXPECT_EQ(store.getInt(Data::isSaleHeres), c.isSaleHeroes);
    return;
  }
  const int id = store.getInt(Data::idHeroesGift);
  EXPECT_GE(id, 1);
  EXPECT_LE(id, 9);
  EXPECT_NE(id, 3);
  // The hero drawn is random among the locked ones, so the stored id is the reference that the
  // view, the log and the picture must agree with.
  EXPECT_EQ(hero()->idHeroTest, id);
  EXPECT_EQ(store.getInt(Data::isSaleHeres), 1);
  // Making an offer starts the count of defeats again, here from 3 back to 0.
  EXPECT_EQ(store.getInt(Data::countLose), 0);
  EXPECT_TRUE(store.hasKey("start_timeSaleHeroes"));
  EXPECT_TRUE(logged(std::to_string(id)));
  veld::SceneObject* pictures = panel->child(2);
  // Pictures count from 0 and heroes from 1, so hero 4 has picture 3, and it must be the only one
  // switched on.
  for (std::size_t i = 0; i < pictures->childCount(); ++i)
    EXPECT_EQ(pictures->child(i)->activeSelf(), static_cast<int>(i) == id - 1) << "picture " << i;

  untilPopup();  // the defeat pop-up still follows, and saves the offer
  EXPECT_TRUE(shown(defeat()));
  EXPECT_EQ(saved().getInt(Data::idHeroesGift), id);
  EXPECT_EQ(saved().getInt(Data::isSaleHeres), 1);
}

INSTANTIATE_TEST_SUITE_P(Conditions, BuyOrTry,
                         ::testing::Values(OfferCase{2, 0, false, true},    // the third defeat
                                           OfferCase{5, 0, false, true},    // more than three
                                           OfferCase{1, 0, false, false},   // only the second
                                           OfferCase{2, 1, false, false},   // an offer is running
                                           OfferCase{2, 0, true, false}));  // nothing locked

TEST_F(FightResults, NoOfferDuringAHeroTrial) {
  // The coming defeat would be the third and bring an offer; the running trial alone prevents it,
  // and the hero on trial stays number 4.
  store.setInt(Data::countLose, 2);
  store.setInt(Data::isTestedHeroes, 1);
  store.setInt(Data::idHeroesGift, 4);
  story(1);
  koHero();
  EXPECT_FALSE(on(gv()->pn_BuyOrTestHeroes));
  EXPECT_EQ(store.getInt(Data::idHeroesGift), 4);
}

// ---------------------------------------------------------------- hero trials

class HeroTrial : public FightResults, public ::testing::WithParamInterface<Side> {};

TEST_P(HeroTrial, EndsWithTheSalePanelSavedAndUnpaid) {
  const Side loser = GetParam();
  // The trial flag and the hero's id are set before the fight. Hero 4 then takes the field
  // although the stored choice is hero 0, as the assertion on the player list confirms.
  store.setInt(Data::isTestedHeroes, 1);
  store.setInt(Data::idHeroesGift, 4);
  store.setInt(Data::key_gold, 500);
  story(6);
  ASSERT_EQ(hero(), gv()->listPlayer->child(4)->getComponent<PlayerView>());
  EXPECT_EQ(enemy()->thePlayer.get(), gv()->listPlayer->child(4));
  ko(loser);

  // The sale panel opens at the knockout itself, so no frames are run before these checks.
  EXPECT_TRUE(on(gv()->pn_POPUP));
  EXPECT_TRUE(on(hud()->pn_SaleHeroes));
  EXPECT_EQ(store.getInt(Data::isTestedHeroes), 0);
  // Reads the saved file once, right after the knockout, so the end of the trial must already have
  // been written.
  const veld::PreferenceStore disk = saved();
  EXPECT_EQ(disk.getInt(Data::isTestedHeroes), 0);
  // A win in a trial must not move the ladder, so opponent 6 stays the stored one.
  EXPECT_EQ(store.getInt(GameKey::idEnemy), 6);  // no story progress
  // A lost trial still counts as a defeat and saves that; a won one takes the banner down and logs
  // the trial branch.
  if (loser == Side::Hero) {
    EXPECT_EQ(disk.getInt(Data::countLose), 1);
    EXPECT_EQ(disk.getInt(Data::firstLose), 1);
  } else {
    EXPECT_FALSE(shown(bannerObject()));
    EXPECT_TRUE(logged("vao test = 1"));
  }

  // Waits twice the usual time, so a result that was merely late would be caught.
  frames(2 * kPopupFrames);
  EXPECT_FALSE(shown(victory()));
  EXPECT_FALSE(shown(defeat()));
  EXPECT_EQ(gold(), 500);
  // A trial is not counted as a result, so the rating counter's key is never created.
  EXPECT_FALSE(store.hasKey(Data::countCheckRate));
}

INSTANTIATE_TEST_SUITE_P(WinAndLoss, HeroTrial, ::testing::Values(Side::Enemy, Side::Hero));

// ---------------------------------------------------------------- mended faults

TEST_F(FightResults, LastStoryOpponentKeepsTheLadderAtTwenty) {
  // The opponent is marked as not fought yet, so the first-win amount is the one expected at the
  // end.
  store.setString(std::string(PlayerConstant::VariablesEnemy::enemyisFighted) + "20", "False");
  story(20);
  koEnemy();
  // Ordinarily the ladder moves on by one; after opponent 20 it must stay there, in the store and
  // on disk, rather than name a 21st.
  EXPECT_EQ(store.getInt(GameKey::idEnemy), 20);
  EXPECT_EQ(saved().getInt(GameKey::idEnemy), 20);
  untilPopup();
  // Staying on the same opponent must not cost the player the pay for the first win.
  EXPECT_EQ(store.getInt(Data::goldDoubleMore), EnemyServices().GetEnemyByID(20).getgoldFirst());
}

struct DoubleCase {
  // Who goes down first, and how many frames later the other follows.
  Side first;
  int secondAfterFrames;  // the second knockout before or after the first one's pop-up
};
inline std::ostream& operator<<(std::ostream& o, const DoubleCase& c) {
  return o << c.first << " first, second after " << c.secondAfterFrames << " frames";
}

class DoubleKnockout : public FightResults, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleKnockout, TheFirstDecidesTheSecondOnlyFalls) {
  const DoubleCase c = GetParam();
  // Starts from nothing, with the story mission already paid and no rating prompt due, so the
  // final gold can only come from the one result.
  store.setInt(Data::key_gold, 0);
  store.setInt(Data::countCheckRate, 1);
  // One earlier defeat: losing makes it 2, still below the three that bring the hero offer, and
  // winning clears it.
  store.setInt(Data::countLose, 1);
  store.setInt(GlobalData::ArchivementInfor::mission2, 1);
  store.setInt(GlobalData::ArchivementInfor::mission2Gifted, 1);
  story(2);
  ko(c.first);
  frames(c.secondAfterFrames);
  // The whole store is copied just before the second knockout, so any key it changes is noticed,
  // not only the ones this test knows about.
  const auto atSecond = store.toJson();
  const float scaleAtSecond = timeScale();
  ko(c.first == Side::Hero ? Side::Enemy : Side::Hero);

  // The second loser still goes down.
  veld::SceneObject& second = c.first == Side::Hero ? enemy()->object() : hero()->object();
  // The fall is the same as for a first loser: half gravity, and a solid collider to land with.
  EXPECT_FLOAT_EQ(second.getComponent<veld::Body>()->gravityScale(), 0.5f);
  EXPECT_FALSE(second.getComponent<veld::CircleCollider>()->isTrigger());
  // The two views record their defeat under different names, isDie and isEndround.
  EXPECT_TRUE(c.first == Side::Hero ? enemy()->isDie : hero()->isEndround);
  // ...but counts, writes and slows nothing.
  EXPECT_EQ(store.toJson(), atSecond);
  EXPECT_FLOAT_EQ(timeScale(), scaleAtSecond);
  // The first loser must not gain a win from the other's fall, so the count stays at 1.
  EXPECT_EQ(c.first == Side::Hero ? hero()->countWin : enemy()->countWin, 1);

  // Twice the usual wait, so a second result set off by the later knockout would have time to
  // appear.
  frames(2 * kPopupFrames);
  EXPECT_EQ(shown(victory()), c.first == Side::Enemy);
  EXPECT_EQ(shown(defeat()), c.first == Side::Hero);
  if (c.first == Side::Hero) {
    // The opponent fell too, but the hero had already lost, so the ladder stays at 2 and the
    // victory's log line and banner never come.
    EXPECT_EQ(store.getInt(GameKey::idEnemy), 2);
    EXPECT_FALSE(logged("vao test = 0"));
    EXPECT_FALSE(bannerAnim()->getBool(BannerController::kWin));
    // The gold started at 0, so the total must equal the single consolation shown.
    EXPECT_EQ(gold(), number(hud()->vlLose_Gold));
  } else {
    EXPECT_EQ(store.getInt(Data::countLose), 0);
    EXPECT_FALSE(bannerAnim()->getBool(BannerController::kLose));
    EXPECT_EQ(gold(), store.getInt(Data::goldDoubleMore));
    // The victory has restored full speed, and the hero's later fall must not slow the clock
    // again.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  }
  EXPECT_EQ(store.getInt(Data::countCheckRate), 2);  // one pop-up
}

// The second fall comes in the same step, then 60 frames later, within the slow-motion wait, and
// last ten frames past the usual wait, when the victory is already open.
INSTANTIATE_TEST_SUITE_P(Orders, DoubleKnockout,
                         ::testing::Values(DoubleCase{Side::Hero, 0}, DoubleCase{Side::Enemy, 0},
                                           DoubleCase{Side::Hero, 60}, DoubleCase{Side::Enemy, 60},
                                           DoubleCase{Side::Enemy, kPopupFrames + 10}));

struct FallbackCase {
  // The stored mode and opponent id; either can be left out, to test a missing key as well as a
  // bad value.
  const char* mode;  // nullptr: key missing
  const char* key;   // nullptr: none written
  int value;
};
inline std::ostream& operator<<(std::ostream& o, const FallbackCase& c) {
  return o << (c.mode ? c.mode : "<no mode>") << ", " << (c.key ? c.key : "<no key>") << " " << c.value;
}

class OpponentRecord : public FightResults, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(OpponentRecord, NoOpponentForTheStoredIdFallsBackToTheFirst) {
  const FallbackCase c = GetParam();
  store.setString(Data::isTut, "false");
  store.setInt(GameKey::idHero, 0);
  if (c.mode) store.setString(GameKey::modeGame, c.mode);
  if (c.key) store.setInt(c.key, c.value);
  // The battle is not waited for, as the opponent's record is already in place after the start.
  start();
  ASSERT_NE(enemy(), nullptr);
  const Enemy first = EnemyServices().GetEnemyByID(1);
  EXPECT_EQ(enemy()->enemyGlobal.getId(), 1);
  // The record holds health as text, so it is converted before it is compared with the view's
  // number.
  EXPECT_FLOAT_EQ(enemy()->Heath, std::stof(first.getHealth()));
  EXPECT_EQ(enemy()->dameEnemys, first.getDame());
  bool warned = false;
  // Looks through all warnings for the phrase, so other warnings from the start do no harm.
  for (const std::string& l : linesAt(veld::log::Level::Warning))
    warned = warned || l.find("the fight plays opponent 1") != std::string::npos;
  EXPECT_TRUE(warned);
}

// Covers ids past the last opponent, zero, negative and missing ones. With an unknown or missing
// mode even the valid id 5 is not used, and opponent 1 takes the field.
INSTANTIATE_TEST_SUITE_P(Ids, OpponentRecord,
                         ::testing::Values(FallbackCase{"storyPlay", "idEnemy", 21},
                                           FallbackCase{"storyPlay", "idEnemy", 0},
                                           FallbackCase{"storyPlay", "idEnemy", -3},
                                           FallbackCase{"fightPlay", "idBossFP", 0},
                                           FallbackCase{"fightPlay", nullptr, 0}, FallbackCase{"multiplay", nullptr, 0},
                                           FallbackCase{"multiplay", "idBossMultiPlayer", 99},
                                           FallbackCase{"arcade", "idEnemy", 5}, FallbackCase{nullptr, "idEnemy", 5}));

TEST_F(FightResults, AStoredOpponentIsUsedWithoutAWarning) {
  store.setString(Data::isTut, "false");
  store.setString(GameKey::modeGame, GameKey::modeStoryPlay);
  store.setInt(GameKey::idHero, 0);  // no "idEnemy": the first opponent, as designed
  start();
  EXPECT_EQ(enemy()->enemyGlobal.getId(), 1);
  // In a story a missing id is the normal first start and stays silent, whereas a stored 0 in the
  // table above does warn.
  for (const std::string& l : linesAt(veld::log::Level::Warning))
    EXPECT_EQ(l.find("plays opponent"), std::string::npos) << l;
}

TEST_F(FightResults, UnsettledKnockoutStillSavesFirstLose) {
  story(1);
  // The winner's count can then only reach 1, so the knockout does not decide the match: the hero
  // stays enabled and no result opens.
  enemy()->countWin = 0;  // a fight whose counters were never set up: the match is not over
  koHero();
  // The first defeat is saved straight away, since no pop-up will follow to save it.
  EXPECT_EQ(saved().getInt(Data::firstLose), 1);
  EXPECT_TRUE(hero()->enabled());
  frames(kPopupFrames);
  EXPECT_FALSE(shown(defeat()));
}

// ---------------------------------------------------------------- slow motion sequence

TEST_F(FightResults, DecreaseTimeScaleStepsDownToHalfThenRestores) {
  story(1);
  EnemyView* e = enemy();
  // The first step runs inside this call, so the scale is already 0.95 before any frame has
  // passed.
  e->startSequence(e->IEdecreaseTimeScale());
  EXPECT_NEAR(timeScale(), 0.95f, 1e-5);
  EXPECT_TRUE(logged("0.95"));
  float lowest = 1;
  // Runs until the sequence sets its own value back to 1, with a limit of 120 frames so that a
  // stuck sequence ends the loop and fails below.
  for (int i = 0; i < 120 && e->time != 1.0f; ++i) {
    frames(1);
    lowest = std::min(lowest, timeScale());
  }
  // The lowest scale seen frame by frame: the steps must reach one half and go no further.
  EXPECT_NEAR(lowest, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(e->time, 1.0f);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(logged("0.5"));
}

// ---------------------------------------------------------------- the fighters' set-up

struct RateTextCase {
  const char* mode;
  // Expected values in this order: normal, close, state life, hit and melee rate.
  float normal, close, life, hit, melee;
};
inline std::ostream& operator<<(std::ostream& o, const RateTextCase& c) { return o << c.mode; }

class EnemySetUp : public FightResults, public ::testing::WithParamInterface<RateTextCase> {};

TEST_P(EnemySetUp, TakesHealthDamageAndRatesFromItsRecord) {
  const RateTextCase c = GetParam();
  // Opponent 7 against hero 2. Neither is a default, so a fallback to the first opponent or hero 0
  // would show.
  fight(c.mode, 7, 2);
  EnemyView* e = enemy();
  const Enemy r = EnemyServices().GetEnemyByID(7);
  EXPECT_EQ(e->enemyGlobal.getId(), 7);
  EXPECT_FLOAT_EQ(e->Heath, std::stof(r.getHealth()));
  // The starting health is kept beside the current one; the two must be equal before a hit lands.
  EXPECT_FLOAT_EQ(e->healthDefault, e->Heath);
  EXPECT_EQ(e->dameEnemys, r.getDame());
  EXPECT_EQ(e->Mana, 100);
  // The label shows the record's text as it stands, not a number formatted again.
  EXPECT_EQ(label(gv()->txt_healthEn), r.getHealth());
  EXPECT_FLOAT_EQ(e->normalRate, c.normal);
  EXPECT_FLOAT_EQ(e->closeRate, c.close);
  EXPECT_FLOAT_EQ(e->aiStateLife, c.life);
  EXPECT_FLOAT_EQ(e->hitRate, c.hit);
  EXPECT_FLOAT_EQ(e->meleeRate, c.melee);
  EXPECT_FLOAT_EQ(e->changeState, 6);
  EXPECT_FLOAT_EQ(e->speed, 23);
  EXPECT_TRUE(e->canScale);
  EXPECT_FALSE(e->isDie);
  // Heroes sit in the list by id, so hero 2 is child 2.
  EXPECT_EQ(e->thePlayer.get(), gv()->listPlayer->child(2));
  EXPECT_EQ(e->playerView.get(), hero());
  EXPECT_EQ(e->hudcontroller.get(), hud());
  EXPECT_EQ(e->skeletonAni.get(), e->object().getComponent<veld::Skeleton>());
  EXPECT_EQ(e->anim.get(), e->object().getComponent<veld::Animator>());
  // The opponent's view does not register itself as the shared instance, unlike the hero's.
  EXPECT_EQ(EnemyView::Instance(), nullptr);
}

// The same opponent gets different rates in the two modes; only the melee rate of 1.417 is common
// to both.
INSTANTIATE_TEST_SUITE_P(Modes, EnemySetUp,
                         ::testing::Values(RateTextCase{"storyPlay", 1.22f, 0.92f, 1.07f, 0.44f, 1.417f},
                                           RateTextCase{"multiplay", 0.3f, 0.2f, 0.2f, 0.2f, 1.417f}));

TEST_F(FightResults, TutorialOpponentKeepsAHundredHealth) {
  // The opponent must then keep 100 health in place of the value from its record.
  store.setString(Data::isTut, "true");
  start();
  ASSERT_NE(enemy(), nullptr);
  EXPECT_FLOAT_EQ(enemy()->Heath, 100);
  EXPECT_FLOAT_EQ(enemy()->healthDefault, 100);
  EXPECT_EQ(label(gv()->txt_healthEn), "100");
  EXPECT_FLOAT_EQ(enemy()->changeState, 6);
  EXPECT_NE(enemy()->thePlayer.get(), nullptr);
}

struct FacingCase {
  // Where the hero is put, whether the opponent may turn, and the mirroring that its position
  // calls for.
  float heroX;
  bool canScale;
  bool mirrored;
};
inline std::ostream& operator<<(std::ostream& o, const FacingCase& c) {
  return o << "hero x " << c.heroX << (c.canScale ? "" : ", may not turn");
}

class EnemyFacing : public FightResults, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(EnemyFacing, MirrorsExactlyWhileRightOfTheHero) {
  const FacingCase c = GetParam();
  story(1);
  EnemyView* e = enemy();
  // Starts from the opposite of the wanted state, so a pass needs a real change and not a lucky
  // starting value.
  e->skeletonAni->setFlipX(!c.mirrored);
  e->canScale = c.canScale;
  // Only x is replaced; the hero keeps its height and depth.
  veld::Vec3 at = hero()->object().position();
  at.x = c.heroX;
  hero()->object().setPosition(at);
  frames(1);
  // An opponent that may not turn must keep the opposite state it was given. In the last row that
  // is unmirrored, although the case itself says mirrored.
  const bool expected = c.canScale ? c.mirrored : !c.mirrored;
  EXPECT_EQ(e->skeletonAni->flipX(), expected);
}

// The opponent stands at x 6.1. A hero at -6.1 is to its left and mirrors it; one at 9.0, or at
// exactly 6.1, does not, so the comparison is strict.
INSTANTIATE_TEST_SUITE_P(Positions, EnemyFacing,
                         ::testing::Values(FacingCase{-6.1f, true, true},    // hero to the left
                                           FacingCase{9.0f, true, false},    // hero to the right
                                           FacingCase{6.1f, true, false},    // equal x: unmirrored
                                           FacingCase{9.0f, false, true}));  // may not turn: left as is

TEST_F(FightResults, HeroSetUpFindsItsOpponentAndRegistersFirst) {
  fight(GameKey::modeStoryPlay, 3, 7);  // Pellow
  PlayerView* h = hero();
  EXPECT_EQ(PlayerView::Instance(), h);
  EXPECT_TRUE(h->canScale);
  // The hero keeps two references to its opponent, one to the view and one to the scene object,
  // and both must lead to the same fighter.
  EXPECT_EQ(h->enemyView.get(), enemy());
  EXPECT_EQ(h->enemy.get(), &enemy()->object());
  EXPECT_FLOAT_EQ(h->speed, 12);
  EXPECT_FLOAT_EQ(h->skillStt, 0.1f);
  EXPECT_FLOAT_EQ(h->meleeRate, 1.417f);
  EXPECT_FLOAT_EQ(h->hitRate, 1);
  EXPECT_EQ(h->anim.get(), h->object().getComponent<veld::Animator>());
  EXPECT_EQ(h->skeletonAni.get(), h->object().getComponent<veld::Skeleton>());
  EXPECT_TRUE(static_cast<bool>(h->boneHand));
  EXPECT_TRUE(static_cast<bool>(h->bonehandRun));

  // A second hero shown later does not take the slot.
  gv()->listPlayer->child(1)->setActive(true);
  // The first hero to register keeps the shared instance for as long as its scene lasts.
  EXPECT_EQ(PlayerView::Instance(), h);

  // A reloaded scene's hero registers again.
  start();
  // Starting again replaces the scene, so the old hero must have given up the slot for the new one
  // to take it.
  EXPECT_NE(PlayerView::Instance(), nullptr);
  EXPECT_EQ(PlayerView::Instance(), hero());
}

TEST_F(FightResults, DefaultAnimStateSetsFlagsAndKeepsTimers) {
  story(1);
  PlayerView* h = hero();
  veld::Animator* a = h->anim.get();
  // Set by hand beforehand: the reset below must leave these three fields alone although it clears
  // the animator's flags.
  h->isHit = h->isRestoreMana = h->isMetaHuman = true;
  h->isMeleeBT = true;
  h->OnDefaultSetAnim(true, true, true, true, true, true, true, true);
  for (const char* p : {Anim::isMove, Anim::isHit, Anim::isMelee, Anim::isPower, Anim::isDash, Anim::isSkill,
                        Anim::isRestoreMana, Anim::isMetaHuman})
    EXPECT_TRUE(a->getBool(p)) << p;
  // This flag has no argument of its own and is cleared on each call, even one with everything
  // else true.
  EXPECT_FALSE(a->getBool(Anim::isMeleeBT));
  EXPECT_TRUE(h->isMove && h->isMelee && h->isDash && h->isSKill && h->isPowerUp);
  EXPECT_FALSE(h->isMeleeBT);

  h->OnDefaultSetAnim(false, false, false, false, false, false, false, false);
  EXPECT_FALSE(a->getBool(Anim::isHit));
  EXPECT_FALSE(h->isMove || h->isMelee || h->isDash || h->isSKill || h->isPowerUp);
  // The animator's hit flag is already false here while the field is still true: for these three
  // the call writes only to the animator.
  EXPECT_TRUE(h->isHit && h->isRestoreMana && h->isMetaHuman);

  EnemyView* e = enemy();
  // Cleared first, so the true values below can only come from the call.
  e->isMove = e->isHit = e->isPower = false;
  e->OnDefaultSetAnim(true, true, false, true, false, true, false);
  // Unlike the hero's version, the opponent's does write its hit field.
  EXPECT_TRUE(e->isMove && e->isHit && e->isPower);
  EXPECT_TRUE(e->anim->getBool(Anim::isSkill));
  EXPECT_FALSE(e->anim->getBool(Anim::isMelee));
}

TEST_F(FightResults, EndAnimationWaitsGameTimeThenResets) {
  story(1);
  PlayerView* h = hero();
  h->isMelee = true;
  h->canScale = false;
  h->anim->setBool(Anim::isMelee, true);
  // At half speed, 0.5 s of game time takes 60 frames. A sequence that waited in real time would
  // be done after 30 and fail the first check.
  rt.clock().setTimeScale(0.5f);
  h->startSequence(h->IEEndAnimation(0.5f));
  frames(55);  // 0.46 s of game time
  EXPECT_TRUE(h->isMelee);
  // Ten more frames make 65, about 0.54 s of game time, so the end of the wait lies between the
  // two checks.
  frames(10);
  EXPECT_FALSE(h->isMelee);
  EXPECT_FALSE(h->anim->getBool(Anim::isMelee));
  // The end of the animation also gives the hero back the right to turn, which was taken away
  // above.
  EXPECT_TRUE(h->canScale);
}

}  // namespace
