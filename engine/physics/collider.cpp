/*
 * Ties a collider's lifetime to the physics world and finds the body it moves with.
 */
#include "engine/physics/collider.h"

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace veld {

namespace {
// Ids start at 1 and rise with each collider constructed; the counter is not synchronised.
std::uint64_t g_nextColliderId = 1;
}

Collider::Collider() : id_(g_nextColliderId++) {}

Collider::~Collider() {
  // Normally gone in onDestroy; this covers a collider freed without its steps.
  if (world_) world_->forgetCollider(*this);
}

const std::string& Collider::tag() const { return object().tag(); }
bool Collider::compareTag(std::string_view t) const { return object().compareTag(t); }

Body* Collider::body() const {
  // Starts at the collider's own object, so the nearest body wins over one higher up.
  for (const SceneObject* o = &object(); o; o = o->parent())
    if (Body* b = o->getComponent<Body>()) return b;
  return nullptr;
}

void Collider::onCreate() { physics().addCollider(*this); }

void Collider::onDestroy() {
  if (world_) world_->removeCollider(*this);
}

}  // namespace veld
