#pragma once
// Makes a particle effect follow its object's scale: after every frame the
// start speed and the size of the live particles follow the mean local scale.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

class ParticleCustom : public veld::Component {
  VELD_TYPE("ParticleCustom")

 public:
  veld::Handle<veld::ParticleSystem> m_System;  // looked up on the object when empty
  std::vector<veld::Particle> m_Particles;      // buffer of the system's maximum size
  float m_Size = 1;                             // no reader
  float m_StartSpeed = 1;                       // scene may set it

 protected:
  void onAfterFrame() override;
};
