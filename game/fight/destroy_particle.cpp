#include "game/fight/destroy_particle.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"

namespace {
constexpr float kLife = 4;  // seconds of game time
}

void DestroyParticle::onFirstFrame() { veld::runtime().destroy(object(), kLife); }

void DestroyParticle::onFrame() {
  // Along the object's own down axis, which turns with it.
  const float a = object().eulerAngles().z * veld::kDegToRad;
  const veld::Vec3 down{std::sin(a), -std::cos(a), 0};
  const float step = speed * veld::runtime().clock().deltaTime();
  object().setPosition(object().position() + down * step);
}

void DestroyParticle::onTriggerEnter(veld::Collider& other) {
  // It strikes the opponent's body once.
  if (!other.compareTag("Enemy")) return;
  if (auto* c = object().getComponent<veld::CircleCollider>()) c->setEnabled(false);
}
