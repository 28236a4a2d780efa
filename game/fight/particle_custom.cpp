/*
 * After every frame, copies the live particles into a buffer, gives them the object's mean scale
 * as size, and writes them back.
 */
#include "game/fight/particle_custom.h"

#include <cstddef>

#include "engine/core/object.h"

void ParticleCustom::onAfterFrame() {
  if (!m_System) m_System = object().getComponent<veld::ParticleSystem>();
  veld::ParticleSystem* system = m_System.get();
  if (!system) return;
  const auto most = static_cast<std::size_t>(system->settings().maxParticles > 0 ? system->settings().maxParticles : 0);
  if (m_Particles.size() < most) m_Particles.resize(most);

  // The live particles through the buffer, as the system hands them out.
  const auto live = system->particles();
  // The smaller count bounds both loops, so neither the buffer nor the live range is indexed past
  // its end.
  const std::size_t n = live.size() < m_Particles.size() ? live.size() : m_Particles.size();
  for (std::size_t i = 0; i < n; ++i) m_Particles[i] = live[i];

  const veld::Vec3 scale = object().localScale();
  // A scale of (1, 2, 3) gives 2: size 2, and twice m_StartSpeed.
  const float s = (scale.x + scale.y + scale.z) / 3;
  system->settings().startSpeed = m_StartSpeed * s;
  for (std::size_t i = 0; i < n; ++i) m_Particles[i].size = s;
  for (std::size_t i = 0; i < n; ++i) live[i] = m_Particles[i];
}
