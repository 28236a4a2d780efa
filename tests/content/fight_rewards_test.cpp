// Rewarded videos asked for in the real fight scene, watched through the
// local ad network to their reward: what each pays, that it is saved, and
// what it does to the fight.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_interface.h"
#include "tests/content/fight_scene.h"

namespace {

using fight_test::FightScene;

struct Rewards : FightScene {
  void SetUp() override {
    FightScene::SetUp();
    veld::adNetwork().settings.rewardedSeconds = 0.2f;
  }
  // Asks for the video and lets the viewer watch it to the end.
  void watch(int id) {
    ASSERT_NE(QV_Interface::Current.get(), nullptr);
    QV_Interface::Current->ShowVideoAd(id);
    ASSERT_TRUE(runUntil([] { return veld::adNetwork().showing(); }, 2)) << "no video for reward " << id;
    ASSERT_TRUE(runUntil([] { return !veld::adNetwork().showing(); }, 10))
        << "the video for reward " << id << " never closed";
    frames(2);  // the reward is paid on the frame after the close
  }
};

TEST_F(Rewards, GoldVideoPaysShowsAndSaves) {
  storyFight(3, 2);
  store.setInt("keygold", 700);
  start();
  watch(0);
  EXPECT_EQ(store.getInt("keygold"), 3700);
  EXPECT_EQ(savedInt("keygold"), 3700);
  EXPECT_EQ(gv()->txt_gold->text(), "3700");
}

TEST_F(Rewards, SkippedVideoPaysNothing) {
  storyFight(3, 2);
  store.setInt("keygold", 700);
  start();
  veld::adNetwork().scriptRewarded(veld::AdOutcome::Skip);
  QV_Interface::Current->ShowVideoAd(0);
  frames(60);
  EXPECT_EQ(store.getInt("keygold"), 700);
}

TEST_F(Rewards, TransformationTrialVideoStartsTheTransformationAndClosesTheOffer) {
  for (int heroId : {3, 0}) {
    SCOPED_TRACE("hero " + std::to_string(heroId));
    store.deleteAll();
    storyFight(heroId, 2);
    store.setInt("countMatch", 3);
    store.setInt("firstLose", 1);
    start();
    auto* v = gv();
    ASSERT_TRUE(v->pn_TryTransform->activeSelf());
    hero()->Mana = 100;
    hud()->TryTestTransform();
    EXPECT_TRUE(v->isTryTransform);
    watch(3);
    EXPECT_TRUE(hero()->isUnlockTranform);
    EXPECT_TRUE(v->onClickedTransform);
    EXPECT_FALSE(v->pn_TryTransform->activeSelf());
    EXPECT_FALSE(v->pn_POPUP->activeSelf());
    EXPECT_FALSE(v->pauseGame);
    EXPECT_TRUE(v->joysticks->activated());
    EXPECT_EQ(savedInt("isTryHero" + std::to_string(heroId)), 1);
    // With the offer closed the banner starts the battle.
    untilBattle();
  }
}

TEST_F(Rewards, HeroTrialVideoRestartsTheFightWithTheOfferedHero) {
  storyFight(3, 2);
  start();
  hero()->idHeroTest = 7;
  rt.clock().setTimeScale(0.5f);
  watch(4);
  frames(1);
  EXPECT_EQ(savedInt("isTestedHeroes"), 1);
  EXPECT_EQ(savedInt("idheroGift"), 7);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(&hero()->object(), gv()->listPlayer->child(7));
  EXPECT_FLOAT_EQ(hero()->dameSkill2, 35);
}

}  // namespace
