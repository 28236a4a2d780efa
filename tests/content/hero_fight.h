#pragma once
// A story fight on the real scene with the battle running, for the tests of
// the hero's controls, the fighter and the camera: hero 3 (Kestrin) against
// opponent 5, the device's first-use lessons already seen, no trial offer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "game/fight/dual_object_camera.h"
#include "game/fight/fight_children.h"
#include "game/fight/fight_ui.h"
#include "tests/content/fight_scene.h"

namespace fight_test {

struct HeroFight : FightScene {
  Veldrun::View::Game::GameView* v = nullptr;
  Veldrun::View::Game::PlayerView* p = nullptr;
  EnemyView* e = nullptr;

  // Keys the case wants before the scene loads (a lesson not yet seen, say).
  virtual void prepareStore() {
    store.setInt("firstLose", 0);
    store.setInt("firstTransform", 1);
    store.setInt("firstNotEnoughMana", 0);
    store.setInt("countMatch", 0);
    store.setInt("keygold", 5000);
  }
  void SetUp() override {
    FightScene::SetUp();
    storyFight(3, 5);
    prepareStore();
    start();
    untilBattle();
    frames(2);
    v = gv();
    p = hero();
    e = enemy();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(e, nullptr);
    // The opponent stands still unless a case moves it: the round clock,
    // which switches it back on every frame, is held.
    v->pauseGame = true;
    holdOpponent();
  }

  void holdOpponent() {
    e->setEnabled(false);
    veld::runtime().tweens().killTarget(e->object());
  }
  void placeHero(float x, float y = -2.1f) { p->object().setPosition({x, y, 0}); }
  void placeEnemy(float x, float y = -2.1f) { e->object().setPosition({x, y, 0}); }
  // Frames with the opponent held still.
  void still(int n) {
    for (int i = 0; i < n; ++i) {
      holdOpponent();
      frames(1);
    }
  }
  void stillFor(float s) { still(static_cast<int>(std::lround(s / kFrame))); }

  veld::Button* button(const char* name) const { return comp<veld::Button>(name); }
  bool locked(const char* name) const { return Veldrun::Fight::LockShowing(button(name)); }
  bool usable(const char* name) const {
    veld::Button* b = button(name);
    auto* t = b ? b->object().getComponent<veld::HoldTrigger>() : nullptr;
    return b && b->interactableSelf() && (!t || t->enabled());
  }
  float lockFill(const char* name) const {
    veld::Image* i = Veldrun::Fight::LockImage(button(name));
    return i ? i->fillAmount() : -1;
  }
  bool anim(const char* name) const { return p->anim->getBool(name); }
  bool lockTweens() { return rt.tweens().isTweening("LOCKBUTTON"); }
};

}  // namespace fight_test
