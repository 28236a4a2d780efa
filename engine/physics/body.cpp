/*
 * Keeps a component's physics settings in step with its Box2D body. Setters store the value and
 * pass it on when body_ exists; before that the fields hold it. Changes that make Box2D recompute
 * mass end in applyMass, which restores the chosen kilograms.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"

namespace veld {

namespace {
b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_staticBody;
}
}  // namespace

Body::~Body() {
  // Normally gone in onDestroy; this covers a body freed without its steps.
  if (world_) world_->forgetBody(*this);
}

void Body::onCreate() { physics().addBody(*this); }

void Body::onDestroy() {
  if (world_) world_->removeBody(*this);
}

void Body::setType(BodyType type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(toB2(type));
  applyMass();  // changing type resets Box2D's mass
}

Vec2 Body::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::setVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Body::angularVelocity() const {
  if (!body_) return angularVelocity_;
  return body_->GetAngularVelocity() / kDegToRad;
}

void Body::setAngularVelocity(float degreesPerSecond) {
  if (fixedRotation_) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad * lastMirror_);
}

void Body::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Body::setFixedRotation(bool on) {
  fixedRotation_ = on;
  if (on) angularVelocity_ = 0;
  if (!body_) return;
  // Box2D recomputes the mass data here, hence the applyMass that follows.
  body_->SetFixedRotation(on);
  applyMass();
}

void Body::setMass(float kg) {
  // Written as a negation so that NaN is rejected along with zero and negatives.
  if (!(kg > 0)) return;
  mass_ = kg;
  applyMass();
}

void Body::addImpulse(Vec2 impulse) {
  if (type_ != BodyType::Dynamic) return;
  if (body_) {
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
  } else {
    // Without a Box2D body the change is worked out here: an impulse of 6 on 2 kg adds 3 to the
    // velocity.
    velocity_ = velocity_ + impulse * (1.0f / mass_);
  }
}

// Box2D derives mass from fixture areas; the game sets it in kilograms, so the
// derived inertia is scaled to the chosen mass.
void Body::applyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starts again from the fixtures, replacing values set by an earlier call.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  if (md.mass > 0) {
    // Inertia grows in proportion to mass: fixtures giving mass 4 and inertia 2, set to 1 kg, end
    // with inertia 0.5.
    md.I *= mass_ / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0;
  }
  md.mass = mass_;
  body_->SetMassData(&md);
}

}  // namespace veld
