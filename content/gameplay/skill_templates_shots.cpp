// Shot templates: a spark on a kinematic trigger that the skill tweens to its
// aim; the drop falls by itself from above the target.
#include <memory>

#include "content/gameplay/skill_templates.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/skills/projectiles.h"

namespace content::gameplay {

namespace {
veld::Color lighter(veld::Color c) { return {0.35f + 0.65f * c.r, 0.35f + 0.65f * c.g, 0.35f + 0.65f * c.b, 1}; }
// The drop's fall: vt_Move × 40 units per second.
constexpr veld::Vec3 kFall{0, -0.45f, 0};
}  // namespace

std::unique_ptr<veld::SceneObject> buildShot(const SkillTemplate& t) {
  auto obj = std::make_unique<veld::SceneObject>(t.name);
  obj->setTag(t.tag);
  auto& glow = obj->addComponent<veld::SpriteRenderer>();
  glow.setSprite("Sprites/Effects/glow");
  glow.setSize({t.size * 1.8f, t.size * 1.8f});
  glow.setColor(t.color);
  glow.setSorting(8, 0);
  auto& spark = obj->addComponent<veld::SpriteRenderer>();
  spark.setSprite("Sprites/Effects/spark");
  // The star in the hero's colour, lightened: it reads on any arena.
  spark.setSize({t.size * 1.4f, t.size * 1.4f});
  spark.setColor(lighter(t.color));
  spark.setSorting(8, 1);
  obj->addComponent<veld::Body>(veld::BodyType::Kinematic);
  obj->addComponent<veld::CircleCollider>(t.size * 0.35f).setTrigger(true);
  if (t.family == SkillFamily::Drop) {
    auto& fall = obj->addComponent<Veldrun::Skills::SkillController>();
    fall.isMove = true;
    fall.vt_Move = kFall;
  }
  return obj;
}

}  // namespace content::gameplay
