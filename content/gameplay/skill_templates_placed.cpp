// Placed templates: a blast or strike that stays where it is put (a trigger
// when it deals a hit) and the flashes that only show.
#include <memory>

#include "content/gameplay/skill_templates.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"

namespace content::gameplay {

std::unique_ptr<veld::SceneObject> buildPlaced(const SkillTemplate& t) {
  auto obj = std::make_unique<veld::SceneObject>(t.name);
  obj->setTag(t.tag);
  auto& glow = obj->addComponent<veld::SpriteRenderer>();
  glow.setSprite("Sprites/Effects/glow");
  glow.setSize({t.size, t.size});
  glow.setColor({t.color.r, t.color.g, t.color.b, t.family == SkillFamily::Flash ? 0.8f : 0.9f});
  glow.setSorting(8, 0);
  auto& spark = obj->addComponent<veld::SpriteRenderer>();
  spark.setSprite("Sprites/Effects/spark");
  spark.setSize({t.size * 0.6f, t.size * 0.6f});
  spark.setColor({1, 1, 1, 0.9f});
  spark.setSorting(8, 1);
  if (t.family == SkillFamily::Placed) {
    obj->addComponent<veld::Body>(veld::BodyType::Kinematic);
    obj->addComponent<veld::CircleCollider>(t.size * 0.4f).setTrigger(true);
  }
  return obj;
}

}  // namespace content::gameplay
