#include "engine/render/effect_system.h"

#include "engine/render/lightning_arc.h"
#include "engine/render/particle_system.h"

namespace veld {

void EffectSystem::frame(float dt) {
  if (dt <= 0) return;
  const Runtime& rt = Runtime::current();
  for (ParticleSystem* p : rt.findComponents<ParticleSystem>())
    if (p->isActiveAndEnabled()) p->simulate(dt);
  for (LightningArc* a : rt.findComponents<LightningArc>())
    if (a->isActiveAndEnabled()) a->step();
}

}  // namespace veld
