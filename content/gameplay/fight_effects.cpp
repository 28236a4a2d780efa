// Hit-effect templates: short-lived sprites copied where a blow lands, with
// the small effect components on them (sparks that follow their object's
// scale, a spinning flare, a burst that can grow, a falling shard).
#include <memory>
#include <string>

#include "content/gameplay/fighter_rig.h"
#include "engine/core/runtime.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/destroy_particle.h"
#include "game/fight/particle_custom.h"
#include "game/fight/particle_scaler.h"
#include "game/fight/rotate.h"

namespace content::gameplay {

namespace {

enum class Extra { None, Sparks, Flare, Shard };

// One row of the effect table. The name serves both as the template's key and as the name of the
// built object, and a row that leaves out the last field gets a plain sprite.
struct Look {
  const char* name;
  const char* sprite;
  veld::Vec2 size;
  veld::Color color;
  Extra extra = Extra::None;
};

// Sparks thrown out for as long as the impact lives (its copy is placed first, then emits).
veld::ParticleSystem& burst(veld::SceneObject& holder, veld::Color color, int count) {
  auto& p = holder.addComponent<veld::ParticleSystem>();
  auto& s = p.settings();
  // Emission runs slightly ahead of the cap: for a count of 12 the rate is 36, and 36 * 0.35 of
  // lifetime gives 12.6 live particles, which maxParticles holds at 12.
  s.rate = static_cast<float>(count) * 3;
  s.startSpeed = 3;
  s.startSize = 0.18f;
  s.startColor = color;
  s.lifetime = 0.35f;
  s.maxParticles = count;
  s.gravity = {0, -6};
  s.spread = 360;
  s.renderMode = veld::ParticleRenderMode::Stretched;
  s.lengthScale = 1;
  s.velocityScale = 0.05f;
  // Same layer as the effect's sprite but one order higher, so the sparks draw over it.
  s.layer = 8;
  s.order = 1;
  return p;
}

// Makes a fresh object on every call and hands its ownership to the caller. The sprite is common
// to all effects; the switch adds what the row's extra asks for.
std::unique_ptr<veld::SceneObject> build(const Look& look) {
  auto obj = std::make_unique<veld::SceneObject>(look.name);
  auto& s = obj->addComponent<veld::SpriteRenderer>();
  s.setSprite(look.sprite);
  s.setSize(look.size);
  s.setColor(look.color);
  s.setSorting(8, 0);
  switch (look.extra) {
    case Extra::None: break;
    case Extra::Sparks: {
      // Sparks sized by their holder's scale: a small holder, fast sparks.
      veld::SceneObject& sparks = obj->createChild("Sparks");
      // The scale is set on the child, so the impact sprite on the parent keeps its full size.
      sparks.setLocalScale({0.15f, 0.15f, 0.15f});
      burst(sparks, look.color, 12);
      sparks.addComponent<ParticleCustom>().m_StartSpeed = 24;
      break;
    }
    case Extra::Flare: {
      obj->addComponent<Rotate>();
      // As a child of the rotating flare, the burst turns with it, while ParticleScaler sits on
      // the burst alone.
      veld::SceneObject& ring = obj->createChild("Burst");
      burst(ring, look.color, 24);
      ring.addComponent<ParticleScaler>();
      break;
    }
    case Extra::Shard: {
      obj->setTag("skillPlayer3");
      // Kinematic, so forces and gravity do not move it, and the collider is a trigger, so it
      // reports overlaps without pushing anything.
      obj->addComponent<veld::Body>(veld::BodyType::Kinematic);
      auto& c = obj->addComponent<veld::CircleCollider>();
      // Just inside the sprite, which is 0.8 wide and so reaches 0.4 from its centre.
      c.setRadius(0.35f);
      c.setTrigger(true);
      obj->addComponent<DestroyParticle>().speed = 6;
      obj->addComponent<Rotate>();
      break;
    }
  }
  return obj;
}

}  // namespace

void registerFightEffects(veld::Runtime& rt) {
  const Look looks[] = {
      {FightEffects::kPlayerHit, "Sprites/Effects/spark", {1.6f, 1.6f}, {1, 0.55f, 0.45f, 1}, Extra::Sparks},
      {FightEffects::kEnemyHit, "Sprites/Effects/spark", {1.8f, 1.8f}, {1, 0.95f, 0.6f, 1}, Extra::Sparks},
      {FightEffects::kUltimateHit, "Sprites/Effects/glow", {3.0f, 3.0f}, {1, 0.8f, 0.2f, 1}, Extra::Flare},
      {FightEffects::kMeleeHit, "Sprites/Effects/slash", {1.8f, 0.9f}, {1, 1, 1, 1}},
      {FightEffects::kCrit, "Sprites/Effects/spark", {1.2f, 1.2f}, {1, 0.25f, 0.2f, 1}},
      {FightEffects::kSpark, "Sprites/Effects/spark", {1.1f, 1.1f}, {1, 0.9f, 0.7f, 1}},
      {FightEffects::kRestoreAura, "Sprites/Effects/glow", {2.4f, 3.2f}, {0.4f, 0.7f, 1, 0.7f}},
      {FightEffects::kFallingShard, "Sprites/Effects/spark", {0.8f, 0.8f}, {0.7f, 0.9f, 1, 1}, Extra::Shard},
  };
  // The row is captured by value because the table is gone when a template is built later. Its
  // name and sprite are copied only as pointers, so a new row must point to text that lives as
  // long as the template, such as a literal.
  for (const Look& l : looks) rt.registerTemplate(l.name, [l](veld::Runtime&) { return build(l); });
}

}  // namespace content::gameplay
