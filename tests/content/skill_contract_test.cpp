// The fight scene as the hero skills reach it: every template field of both
// skill players names a registered template of the right make, the links
// they declare hold, and the rig children the routines address exist.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/gameplay/skill_templates.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/lightning_arc.h"
#include "engine/render/travel_to_target.h"
#include "game/core/audio/list_sound.h"
#include "game/skills/skill_children.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using content::gameplay::SkillFamily;
using content::gameplay::SkillTemplates;
using skill_test::SkillScene;
using namespace Veldrun::Skills;

struct SkillContract : SkillScene {
  void SetUp() override {
    SkillScene::SetUp();
    kestrinAgainstBrovak();
  }
};

TEST_F(SkillContract, EveryTemplateFieldNamesARegisteredTemplateOfItsFamily) {
  const std::set<std::string> hitTags{
      HitTag::kSkillPlayer1, HitTag::kSkillPlayer2, HitTag::kSkillPlayer3, HitTag::kPlayerTransform,
      HitTag::kSkillBoss1,   HitTag::kSkillBoss2,   HitTag::kSkillBoss3,   "Untagged"};
  std::set<std::string> names;
  for (const auto& t : SkillTemplates()) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(rt.hasTemplate(t.name));
    EXPECT_TRUE(names.insert(t.name).second) << "twice";
    auto copy = rt.buildTemplate(t.name);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(hitTags.count(copy->tag())) << copy->tag();
    // A player's copy never carries an opponent's tag, nor the other way round.
    EXPECT_EQ(copy->tag().rfind("skillBoss", 0) == 0, !t.player && copy->tag() != "Untagged");
    const bool hits = copy->tag() != "Untagged";
    EXPECT_EQ(copy->getComponent<veld::CircleCollider>() != nullptr, hits);
    if (hits) {
      EXPECT_TRUE(copy->getComponent<veld::CircleCollider>()->isTrigger());
      ASSERT_TRUE(copy->getComponent<veld::Body>());
      EXPECT_EQ(copy->getComponent<veld::Body>()->type(), veld::BodyType::Kinematic);
    }
    EXPECT_EQ(copy->getComponent<veld::LightningArc>() != nullptr, t.family == SkillFamily::Arc);
    auto* travel = copy->getComponent<veld::TravelToTarget>();
    EXPECT_EQ(travel != nullptr, t.family == SkillFamily::Homing);
  }
  // The skill players hold exactly these names.
  const auto* p = skills();
  const auto* e = foeSkills();
  for (const std::string* field :
       {&p->objSkill1, &p->objSkill2, &p->objSkill3, &p->eff_HandSkill, &p->ultimate_SkillBrovak, &p->RASKEL_Ultimate,
        &p->powerUp_skill2, &e->BROVAK_Skill1, &e->BROVAK_Skill3, &e->eff_HandKestrin, &e->PowerUp})
    EXPECT_TRUE(names.count(*field)) << *field;
}

TEST_F(SkillContract, SkillPlayersAreLinkedToTheShownFightersAndTheirBanks) {
  EXPECT_EQ(Veldrun::Manager::SkillPlayerManager::Instance.get(), skills());
  EXPECT_EQ(skills()->game.get(), gv());
  EXPECT_EQ(skills()->enemy.get(), enemy());
  EXPECT_EQ(skills()->player.get(), hero());
  EXPECT_EQ(foeSkills()->player.get(), hero());
  EXPECT_EQ(skills()->soundManager.get(), at("SoundManager"));
  EXPECT_EQ(foeSkills()->soundmanager.get(), at("Sound_Enemy2"));
  EXPECT_TRUE(foeSkills()->soundmanager->getComponent<ListSound>());
  EXPECT_EQ(gauge()->skillManager.get(), skills());
}

// A bank has one channel. The hero's casts (and the fight's melee sounds) are
// on the fight's bank, the opponent's casts and cries on its own, so a cast of
// one side does not cut the other side's clip off.
TEST_F(SkillContract, BothSidesCastingAreHeardTogether) {
  auto* fight = at("SoundManager")->getComponent<veld::SoundSource>();
  auto* own = at("Sound_Enemy2")->getComponent<veld::SoundSource>();
  hero()->skillStt = 0.1f;
  gauge()->UpdatePosSKill1(1, 0.1f, marker(), true, nullptr, nullptr, hero()->sprOn, hero()->sprOff);
  frames(1);
  foeSkills()->Power(0, "0.1");
  foeSkills()->Skill(0, "0.1");
  frames(1);
  EXPECT_EQ(fight->clip(), at("SoundManager")->getComponent<ListSound>()->tuVosh);
  EXPECT_TRUE(fight->isPlaying());
  EXPECT_EQ(own->clip(), at("Sound_Enemy2")->getComponent<ListSound>()->audio_Brovakskill1);
  EXPECT_TRUE(own->isPlaying());
}

TEST_F(SkillContract, RigChildrenTheRoutinesAddressExist) {
  for (const char* list : {"ListPlayer", "ListEnemy"})
    for (std::size_t i = 0; i < 10; ++i) {
      veld::SceneObject* f = at(list)->child(i);
      SCOPED_TRACE(f->name());
      veld::SceneObject* weapon = f->findChild("Rig/Weapon");
      ASSERT_TRUE(weapon);
      EXPECT_GE(weapon->childCount(), 4u);  // glows 0 and 3, muzzle 2
      for (const char* hand : {"Rig/HandLeft", "Rig/HandRight"}) EXPECT_GE(f->findChild(hand)->childCount(), 3u);
      const bool hero = std::string(list) == "ListPlayer";
      for (std::size_t orb : hero ? std::vector<std::size_t>{HeroSkillChild::kOrb, HeroSkillChild::kOrbTransformed}
                                  : std::vector<std::size_t>{EnemySkillChild::kOrb}) {
        veld::SceneObject* o = f->child(orb);
        ASSERT_TRUE(o);
        auto* c = o->getComponent<veld::CircleCollider>();
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->isTrigger());
        EXPECT_FALSE(o->activeSelf());
      }
    }
  veld::SceneObject* cutIn = at("Main Camera")->child(CameraSkillChild::kCutIn);
  ASSERT_TRUE(cutIn);
  EXPECT_EQ(cutIn->name(), "JinsaiCutIn");
  EXPECT_FALSE(cutIn->activeSelf());
  for (const char* proxy : {HitProxy::kPlayer, HitProxy::kEnemy}) {
    ASSERT_TRUE(at(proxy));
    EXPECT_TRUE(at(proxy)->getComponent<veld::CircleCollider>()->isTrigger());
  }
}

}  // namespace
