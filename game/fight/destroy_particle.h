#pragma once
// A falling effect object that lives 4 s and strikes the opponent's body once.
#include "engine/core/component.h"

class DestroyParticle : public veld::Component {
  VELD_TYPE("DestroyParticle")

 public:
  float speed = 0;  // units per second along the object's own down axis; scene

  void onTriggerEnter(veld::Collider& other) override;

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};
