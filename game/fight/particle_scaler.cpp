/*
 * Scales a particle system's start values in two ways: UpdateScale recomputes them from the sizes
 * recorded at creation, so repeating it does not accumulate, while ScaleUp multiplies the current
 * settings on each call.
 */
#include "game/fight/particle_scaler.h"

#include <cmath>

#include "engine/core/object.h"

ParticleScaler::ParticleScaler() { registerAction(VELD_NAMED(ScaleUp)); }

namespace {

veld::ParticleSystem* SystemOf(veld::Handle<veld::ParticleSystem>& kept, const veld::SceneObject& obj) {
  if (!kept) kept = obj.getComponent<veld::ParticleSystem>();
  return kept.get();
}

}  // namespace

void ParticleScaler::onCreate() {
  veld::ParticleSystem* system = SystemOf(_particle, object());
  if (!system) return;
  const veld::ParticleSettings& s = system->settings();
  initialSizes.push_back(s.startSize);
  // The runtime's particle system draws itself: its streak scales are the renderer's.
  initialSizes.push_back(s.lengthScale);
  initialSizes.push_back(s.velocityScale);
}

void ParticleScaler::onEnable() { isMove = true; }
void ParticleScaler::onDisable() { isMove = false; }

void ParticleScaler::UpdateScale() {
  veld::ParticleSystem* system = SystemOf(_particle, object());
  // With no system at creation nothing was recorded, so there is nothing to scale from.
  if (!system || initialSizes.empty()) return;
  const veld::Vec3 v = object().localScale();
  // The factor is the length of the scale vector: (1, 1, 1) gives about 1.73.
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  veld::ParticleSettings& s = system->settings();
  s.startSize = initialSizes[0] * length;
  if (initialSizes.size() >= 3) {
    s.lengthScale = initialSizes[1] * length;
    s.velocityScale = initialSizes[2] * length;
  }
}

void ParticleScaler::StartScale() { invokeRepeating("ScaleUp", 0, 1); }

// Only the repeats stop; size and speed stay at the values reached.
void ParticleScaler::EndScale() { cancelInvoke(); }

void ParticleScaler::ScaleUp() {
  // The step compounds and is never reset: 1.1, then 1.2, 1.3, ...
  count += 0.1f;
  veld::ParticleSystem* system = SystemOf(_particle, object());
  if (!system) return;
  veld::ParticleSettings& s = system->settings();
  // From 1, the first three calls give 1.1, 1.32 and 1.716.
  s.startSize *= 1 + count;
  s.startSpeed *= 1 + count;
}
