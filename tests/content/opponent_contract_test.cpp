// What the opponent's rules need of the fight scene's content: hit boxes
// whose colliders can land, an animator that turns the release after a dash
// into the melee pose, the proxies and the camera the hit rules move.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "tests/content/fight_scene.h"

namespace {

using fight_test::kFrame;

struct OpponentContent : fight_test::FightScene {};

TEST_F(OpponentContent, EveryOpponentsHitBoxesCanLand) {
  load();
  veld::SceneObject* list = at("ListEnemy");
  ASSERT_NE(list, nullptr);
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    auto* e = list->child(i)->getComponent<EnemyView>();
    ASSERT_NE(e, nullptr);
    for (auto* box : {&e->objColliderHandL, &e->objColliderHandR, &e->objColliderLegL, &e->objColliderLegR}) {
      ASSERT_TRUE(*box);
      EXPECT_FALSE((*box)->activeSelf()) << "shown only by its melee";
      const auto colliders = (*box)->getComponents<veld::Collider>();
      ASSERT_FALSE(colliders.empty());
      for (veld::Collider* c : colliders) {
        EXPECT_TRUE(c->enabled()) << list->child(i)->name() << " " << (*box)->name();
        EXPECT_TRUE(c->isTrigger());
      }
    }
  }
}

struct PoseRow {
  const char* fighter;
  bool skill, power;
  float countSTT;
  const char* state;
};

TEST_F(OpponentContent, ReleaseAfterADashIsTheOpponentsMelee) {
  load();
  const PoseRow rows[] = {
      {"ListEnemy/#1", true, false, 0.4f, "SkillMelee"},  // the dash reached the hero
      {"ListEnemy/#1", true, false, 0.1f, "Skill"},       // a skill's release
      {"ListEnemy/#1", false, true, 0.4f, "PowerDash"},   // the dash itself
      {"ListEnemy/#1", false, true, 0.3f, "PowerHeavy"},  // a skill's charge
      {"ListPlayer/#0", true, false, 0.4f, "Skill"},      // the hero's fourth slot stays a release
  };
  for (const PoseRow& r : rows) {
    auto* anim = at(r.fighter)->getComponent<veld::Animator>();
    ASSERT_NE(anim, nullptr);
    anim->setBool("isSkill", false);
    anim->setBool("isPower", false);
    anim->setFloat("countSTT", 0);
    anim->step(kFrame);
    anim->setBool("isSkill", r.skill);
    anim->setBool("isPower", r.power);
    anim->setFloat("countSTT", r.countSTT);
    for (int i = 0; i < 3; ++i) anim->step(kFrame);
    EXPECT_EQ(anim->currentState(), r.state) << r.fighter << " countSTT " << r.countSTT;
  }
}

TEST_F(OpponentContent, TheHitRulesFindTheirProxiesAndCamera) {
  load();
  for (const char* proxy : {"SetCollider", "SetColliderEnemy"}) {
    veld::SceneObject* o = at(proxy);
    ASSERT_NE(o, nullptr) << proxy;
    EXPECT_NE(o->getComponent<veld::Collider>(), nullptr) << proxy;
  }
  EXPECT_FLOAT_EQ(at("SetColliderEnemy")->position().y, 6.13f);
  auto* gv = comp<Veldrun::View::Game::GameView>("GameManager");
  ASSERT_NE(gv, nullptr);
  ASSERT_TRUE(gv->cameraMain);
  ASSERT_TRUE(gv->cam);
  // The shake moves the object whose camera its end puts back.
  EXPECT_EQ(&gv->cam->object(), gv->cameraMain.get());
}

}  // namespace
