#pragma once
// Adds every frame-driven subsystem of the runtime, once, before the first
// frame: input, UI dispatch, physics, animation, effects and audio.
namespace veld {
class Runtime;
void installRuntimeSystems(Runtime& rt);
}  // namespace veld
