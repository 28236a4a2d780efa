/*
 * Collects the particle systems and lightning arcs in one walk over the scene, then steps them in
 * two passes. All particles go before all arcs, and both draw from the shared random source, so
 * swapping the passes changes a seeded run.
 */
#include "engine/render/effect_system.h"

#include <vector>

#include "engine/render/lightning_arc.h"
#include "engine/render/particle_system.h"

namespace veld {

void EffectSystem::frame(float dt) {
  if (dt <= 0) return;
  const Runtime& rt = Runtime::current();
  // One walk for both kinds: the scene is large and most objects carry neither.
  std::vector<ParticleSystem*> particles;
  std::vector<LightningArc*> arcs;
  rt.forEachObject(false, [&](SceneObject& o) {
    for (const auto& c : o.components()) {
      if (auto* p = SceneObject::as<ParticleSystem>(c.get()))
        particles.push_back(p);
      else if (auto* a = SceneObject::as<LightningArc>(c.get()))
        arcs.push_back(a);
    }
    return true;
  });
  // Activity is checked right before each step, so an effect switched off by an earlier one is
  // skipped.
  for (ParticleSystem* p : particles)
    if (p->isActiveAndEnabled()) p->simulate(dt);
  for (LightningArc* a : arcs)
    if (a->isActiveAndEnabled()) a->step();
}

}  // namespace veld
