// The aiming gauge on heroes other than Kestrin: the hand glow that the gauge
// takes off after a skill-1 release is Kestrin's alone, and ticks past the
// twelfth change neither the segments nor the volley size.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::SkillScene;
using Veldrun::View::Game::PlayerView;

struct BrovakGauge : SkillScene {
  void SetUp() override {
    SkillScene::SetUp();
    storyFight(1, 2);  // the player's Brovak
    start();
    untilBattle();
    ASSERT_EQ(hero()->character, PlayerView::Character::Brovak);
    holdOpponent();
  }
};

TEST_F(BrovakGauge, TheSkillOneHandGlowStaysOnForAnotherHero) {
  veld::SceneObject* glow = hero()->objHandLeft->child(1);
  glow->setActive(true);
  gauge()->UpdatePosSKill1(0, 0.1f, marker(), false, nullptr, nullptr, hero()->sprOn, hero()->sprOff);
  runFor(1);
  EXPECT_TRUE(glow->activeSelf());
}

TEST_F(BrovakGauge, TicksPastTheTwelfthChangeNothing) {
  PlayerView* p = hero();
  for (int tick = 1; tick <= 12; ++tick)
    gauge()->UpdatePosSKill1(tick, 0.3f, marker(), true, nullptr, nullptr, p->sprOn, p->sprOff);
  EXPECT_EQ(skills()->countTimePower, 11);
  skills()->countTimePower = 5;
  gauge()->UpdatePosSKill1(13, 0.3f, marker(), true, nullptr, nullptr, p->sprOn, p->sprOff);
  EXPECT_EQ(skills()->countTimePower, 5);
  for (std::size_t i = 0; i < 12; ++i)
    EXPECT_EQ(marker()->child(0)->child(i)->getComponent<veld::SpriteRenderer>()->sprite(), p->sprOn) << i;
  EXPECT_TRUE(gauge()->anim);
  EXPECT_FLOAT_EQ(gauge()->sttSkillPlayer, 0.3f);
  EXPECT_TRUE(p->isPowerUp);
}

}  // namespace
