#pragma once
// Grows a particle effect: records its start sizes at creation, rescales
// them by the object's scale, or compounds them by a repeating call.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

class ParticleScaler : public veld::Component {
  VELD_TYPE("ParticleScaler")

 public:
  ParticleScaler();

  bool isMove = false;                           // true while enabled; no reader
  veld::Handle<veld::ParticleSystem> _particle;  // looked up on first use
  float count = 0;                               // the growth step, never reset
  std::vector<float> initialSizes;               // start size, then the renderer's length and velocity scales

  void UpdateScale();
  // ScaleUp at once, then every 1 s of game time, by name.
  void StartScale();
  void EndScale();
  void ScaleUp();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
};
