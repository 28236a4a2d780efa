// Hit-effect templates: short-lived sprites copied where a blow lands.
#include <memory>
#include <string>

#include "content/gameplay/fighter_rig.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

namespace content::gameplay {

namespace {

struct Look {
  const char* name;
  const char* sprite;
  veld::Vec2 size;
  veld::Color color;
};

void registerLook(veld::Runtime& rt, const Look& look) {
  rt.registerTemplate(look.name, [look](veld::Runtime&) {
    auto obj = std::make_unique<veld::SceneObject>(look.name);
    auto& s = obj->addComponent<veld::SpriteRenderer>();
    s.setSprite(look.sprite);
    s.setSize(look.size);
    s.setColor(look.color);
    s.setSorting(8, 0);
    return obj;
  });
}

}  // namespace

void registerFightEffects(veld::Runtime& rt) {
  const Look looks[] = {
      {FightEffects::kPlayerHit, "Sprites/Effects/spark", {1.6f, 1.6f}, {1, 0.55f, 0.45f, 1}},
      {FightEffects::kEnemyHit, "Sprites/Effects/spark", {1.8f, 1.8f}, {1, 0.95f, 0.6f, 1}},
      {FightEffects::kUltimateHit, "Sprites/Effects/glow", {3.0f, 3.0f}, {1, 0.8f, 0.2f, 1}},
      {FightEffects::kMeleeHit, "Sprites/Effects/slash", {1.8f, 0.9f}, {1, 1, 1, 1}},
      {FightEffects::kCrit, "Sprites/Effects/spark", {1.2f, 1.2f}, {1, 0.25f, 0.2f, 1}},
      {FightEffects::kSpark, "Sprites/Effects/spark", {1.1f, 1.1f}, {1, 0.9f, 0.7f, 1}},
      {FightEffects::kRestoreAura, "Sprites/Effects/glow", {2.4f, 3.2f}, {0.4f, 0.7f, 1, 0.7f}},
  };
  for (const Look& l : looks) registerLook(rt, l);
}

}  // namespace content::gameplay
