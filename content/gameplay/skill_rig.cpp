// What the hero skills need of the fighters and the camera beyond the
// fight's own rig: the orbs carry trigger colliders, the weapon anchor has
// its muzzle and two more glows, and the camera's child 7 is the cut-in
// panel of Jinsai's ultimate.
#include <string>

#include "content/builder.h"
#include "content/gameplay/skill_templates.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/player_view.h"
#include "game/skills/skill_children.h"
#include "game/skills/skill_vocabulary.h"

namespace content::gameplay {

namespace {

using Veldrun::Skills::CameraSkillChild;
using Veldrun::Skills::EnemySkillChild;
using Veldrun::Skills::GlowChild;
using Veldrun::Skills::HeroSkillChild;
using Veldrun::Skills::HitTag;

constexpr float kOrbRadius = 0.45f;

void orbCollider(veld::SceneObject& orb, const char* tag) {
  orb.setTag(tag);
  orb.addComponent<veld::CircleCollider>(kOrbRadius).setTrigger(true);
}

// A hero's orb: hidden until the wind-up shows it.
void heroOrb(veld::SceneObject* orb, veld::Color color) {
  if (!orb) return;
  auto& s = orb->addComponent<veld::SpriteRenderer>();
  s.setSprite("Sprites/Effects/glow");
  s.setSize({1.6f, 1.6f});
  s.setColor(color);
  s.setSorting(8, 0);
  orbCollider(*orb, HitTag::kSkillPlayer1);
  orb->setActive(false);
}

// The weapon anchor: glow 0, then a spare glow, the muzzle and glow 3.
void weapon(veld::SceneObject* fighter) {
  veld::SceneObject* w = fighter ? fighter->findChild("Rig/Weapon") : nullptr;
  if (!w) return;
  const char* names[] = {"Glow", "Effect1", "Muzzle", "Effect3"};
  for (std::size_t i = w->childCount(); i <= GlowChild::kEffect3; ++i) {
    veld::SceneObject& c = w->createChild(names[i]);
    if (i == GlowChild::kEffect2) continue;  // the muzzle is a point
    auto& s = c.addComponent<veld::SpriteRenderer>();
    s.setSprite("Sprites/Effects/glow");
    s.setSize({0.9f, 0.9f});
    s.setColor({1, 0.85f, 0.35f, 1});
    s.setSorting(7, 0);
    c.setActive(false);
  }
}

// The opponent's thrown-weapon anchor gets its glow (child 0), and the thrown
// weapon's hit box the tag the opponent's throw keeps.
void throwingArm(veld::SceneObject* foe) {
  if (!foe) return;
  if (veld::SceneObject* point = foe->findChild("Rig/ThrowPoint"); point && point->childCount() == 0) {
    veld::SceneObject& glow = point->createChild("Glow");
    auto& s = glow.addComponent<veld::SpriteRenderer>();
    s.setSprite("Sprites/Effects/glow");
    s.setSize({1.0f, 1.0f});
    s.setColor({0.75f, 0.45f, 1, 1});
    s.setSorting(7, 0);
    glow.setActive(false);
  }
  if (veld::SceneObject* box = foe->findChild("Rig/BoxThrow")) box->setTag(HitTag::kSkillBoss1);
}

// Jinsai's balls light up for its third skill: each ball's effect (child 0)
// gets a bright core so the two read at a glance beside the body.
void litBalls(veld::SceneObject* foe) {
  veld::SceneObject* balls = foe ? foe->findChild("Rig/Orbs") : nullptr;
  if (!balls) return;
  for (std::size_t i = 0; i < balls->childCount(); ++i) {
    veld::SceneObject* fx = balls->child(i)->child(0);
    if (!fx) continue;
    if (auto* glow = fx->getComponent<veld::SpriteRenderer>()) glow->setSize({1.3f, 1.3f});
    auto& core = fx->addComponent<veld::SpriteRenderer>();
    core.setSprite("Sprites/Effects/spark");
    core.setSize({0.9f, 0.9f});
    core.setColor({1, 1, 1, 0.95f});
    core.setSorting(7, 1);
  }
}

// ---- what the player's hero skills arm and show beyond the fight's rig ----

// Jinsai's orbiting balls: each ball effect strikes with its own trigger,
// switched on by the skill-3 release.
void heroBalls(veld::SceneObject* hero) {
  veld::SceneObject* balls = hero ? hero->findChild("Rig/Orbs") : nullptr;
  if (!balls) return;
  for (std::size_t i = 0; i < balls->childCount(); ++i)
    if (veld::SceneObject* ball = balls->child(i)->child(0)) {
      ball->setTag(HitTag::kSkillPlayer3);
      auto& c = ball->addComponent<veld::CircleCollider>(0.4f);
      c.setTrigger(true);
      c.setEnabled(false);
    }
}

// Morcant's thrown weapon glows while its throw is charged (child 0 of the throw point).
void throwGlow(veld::SceneObject* hero) {
  veld::SceneObject* point = hero ? hero->findChild("Rig/ThrowPoint") : nullptr;
  if (!point || point->childCount() > 0) return;
  veld::SceneObject& g = point->createChild("Glow");
  auto& s = g.addComponent<veld::SpriteRenderer>();
  s.setSprite("Sprites/Effects/spark");
  s.setSize({1.0f, 1.0f});
  s.setColor({0.75f, 0.45f, 1, 1});
  s.setSorting(7, 1);
  g.setActive(false);
}

// Aldrake's child 8 is the mark of his transformed fan, over his head: it
// only shows, so its orb trigger strikes nothing.
void fanMark(veld::SceneObject* mark) {
  if (!mark) return;
  if (auto* s = mark->getComponent<veld::SpriteRenderer>()) {
    s->setSprite("Sprites/Effects/spark");
    s->setSize({1.4f, 1.4f});
    s->setColor({1, 0.3f, 0.35f, 1});
  }
  mark->setTag("Untagged");
  if (auto* c = mark->getComponent<veld::CircleCollider>()) c->setEnabled(false);
}

bool isHero(veld::SceneObject* h, Veldrun::View::Game::PlayerView::Character c) {
  auto* v = h ? h->getComponent<Veldrun::View::Game::PlayerView>() : nullptr;
  return v && v->character == c;
}

}  // namespace

void dressForSkills(veld::SceneObject& heroes, veld::SceneObject& foes, veld::SceneObject& camera) {
  using C = Veldrun::View::Game::PlayerView::Character;
  for (std::size_t i = 0; i < heroes.childCount(); ++i) {
    veld::SceneObject* h = heroes.child(i);
    heroOrb(h->child(HeroSkillChild::kOrb), {0.4f, 1, 0.95f, 1});
    heroOrb(h->child(HeroSkillChild::kOrbTransformed), {1, 0.95f, 0.55f, 1});
    if (isHero(h, C::Jinsai)) {
      heroBalls(h);
      // The ultimate's flare points show only while it runs.
      for (std::size_t flare : {HeroSkillChild::kFlareA, HeroSkillChild::kFlareB})
        if (veld::SceneObject* f = h->child(flare)) f->setActive(false);
    }
    if (isHero(h, C::Aldrake)) fanMark(h->child(HeroSkillChild::kOrb));
    throwGlow(h);
    weapon(h);
  }
  for (std::size_t i = 0; i < foes.childCount(); ++i) {
    veld::SceneObject* e = foes.child(i);
    if (veld::SceneObject* orb = e->child(EnemySkillChild::kOrb)) orbCollider(*orb, HitTag::kSkillBoss1);
    weapon(e);
    throwingArm(e);
    litBalls(e);
  }
  if (veld::SceneObject* panel = camera.child(CameraSkillChild::kCutIn)) {
    panel->setName("JinsaiCutIn");
    auto& s = panel->addComponent<veld::SpriteRenderer>();
    s.setSprite("Sprites/Heroes/0/avatar");
    s.setSize({6, 3});
    s.setColor({1, 1, 1, 0.95f});
    s.setSorting(9, 5);
    panel->setActive(false);
  }
}

}  // namespace content::gameplay
