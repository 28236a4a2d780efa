/*
 * Brings the frame-driven systems into a runtime in a fixed sequence, input first and visibility
 * last. The four additions at the end look for a system of their type first, so a repeated call
 * adds no duplicate of them.
 */
#include "engine/platform/systems.h"

#include "engine/anim/animator_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/effect_system.h"
#include "engine/render/visibility.h"
#include "engine/ui/ui_system.h"

namespace veld {

void installRuntimeSystems(Runtime& rt) {
  // Made outside any frame: systems added mid-frame would miss part of it.
  input();
  ui();
  physics(rt);
  if (!rt.system<AnimatorSystem>()) rt.addSystem<AnimatorSystem>();
  if (!rt.system<EffectSystem>()) rt.addSystem<EffectSystem>();
  if (!rt.system<AudioSystem>()) rt.addSystem<AudioSystem>();
  if (!rt.system<VisibilitySystem>()) rt.addSystem<VisibilitySystem>();
}

}  // namespace veld
