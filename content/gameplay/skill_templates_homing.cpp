// Homing templates: a glowing bolt on a kinematic trigger that curves onto
// its target, ends on its first contact with the struck fighter's body and
// goes after a few seconds whatever happens.
#include <memory>

#include "content/gameplay/skill_templates.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/travel_to_target.h"
#include "game/skills/skill_vocabulary.h"

namespace content::gameplay {

namespace {
// Travel settings of every homing copy.
struct Homing {
  static constexpr float kSpeed = 13;             // units per second
  static constexpr float kTurnRate = 540;         // degrees per second
  static constexpr float kMaxLife = 3;            // seconds
  static constexpr float kHoldOnArrival = 0.15f;  // long enough for the contact at arrival to land
};
}  // namespace

std::unique_ptr<veld::SceneObject> buildHoming(const SkillTemplate& t) {
  auto obj = std::make_unique<veld::SceneObject>(t.name);
  obj->setTag(t.tag);
  auto& glow = obj->addComponent<veld::SpriteRenderer>();
  glow.setSprite("Sprites/Effects/glow");
  glow.setSize({t.size * 2.0f, t.size * 1.5f});
  glow.setColor(t.color);
  glow.setSorting(8, 0);
  // A fading tail behind the bolt (it faces its heading).
  veld::SceneObject& tail = obj->createChild("Tail");
  tail.setLocalPosition({-t.size * 0.9f, 0, 0});
  auto& trail = tail.addComponent<veld::SpriteRenderer>();
  trail.setSprite("Sprites/Effects/slash");
  trail.setSize({t.size * 2.2f, t.size * 0.8f});
  trail.setColor({t.color.r, t.color.g, t.color.b, 0.6f});
  trail.setSorting(7, 9);
  // The core in the hero's colour, lightened, on the same object: one object fewer for every walk of the scene.
  auto& core = obj->addComponent<veld::SpriteRenderer>();
  core.setSprite("Sprites/Effects/spark");
  core.setSize({t.size * 1.2f, t.size * 1.2f});
  core.setColor({0.35f + 0.65f * t.color.r, 0.35f + 0.65f * t.color.g, 0.35f + 0.65f * t.color.b, 1});
  core.setSorting(8, 1);
  obj->addComponent<veld::Body>(veld::BodyType::Kinematic);
  auto& c = obj->addComponent<veld::CircleCollider>(t.size * 0.35f);
  c.setTrigger(true);
  auto& travel = obj->addComponent<veld::TravelToTarget>();
  travel.setSpeed(Homing::kSpeed);
  travel.setTurnRate(Homing::kTurnRate);
  travel.setMaxLife(Homing::kMaxLife);
  travel.setFlyOnWhenLost(true);
  travel.setFaceHeading(true);
  if (t.linger > 0) {
    // It rides its target for its linger; it never leaves it, so it lands one contact.
    travel.setHoldAfterArrival(t.linger);
    return obj;
  }
  travel.setHoldAfterArrival(Homing::kHoldOnArrival);
  // A copy ends on the first body of the side it is cast at.
  travel.setHitTags({t.player ? Veldrun::Skills::FighterTag::kEnemy : Veldrun::Skills::FighterTag::kPlayer});
  return obj;
}

}  // namespace content::gameplay
