// Arc templates: a lightning arc from the caster's hand (or eyes) to the
// target's hit anchor, with a flash where it starts. The arc deals nothing;
// the hit proxy lands the beam's hit.
#include <memory>

#include "content/gameplay/skill_templates.h"
#include "engine/core/object.h"
#include "engine/render/lightning_arc.h"
#include "engine/render/sprite_renderer.h"

namespace content::gameplay {

std::unique_ptr<veld::SceneObject> buildArc(const SkillTemplate& t) {
  auto obj = std::make_unique<veld::SceneObject>(t.name);
  obj->setTag(t.tag);
  auto& arc = obj->addComponent<veld::LightningArc>();
  arc.settings().segments = 10;
  arc.settings().amplitude = 0.35f;
  arc.settings().width = 0.14f;
  arc.settings().color = t.color;
  arc.settings().rejagFrames = 2;
  arc.settings().layer = 8;
  auto& flash = obj->addComponent<veld::SpriteRenderer>();
  flash.setSprite("Sprites/Effects/glow");
  flash.setSize({t.size, t.size});
  flash.setColor(t.color);
  flash.setSorting(8, 1);
  return obj;
}

}  // namespace content::gameplay
