#pragma once
// A simulated body. Colliders on its object and on descendants without a
// nearer body move with it. Each fixed step the world teleports the body to
// wherever game code put the object, steps, then writes the body's pose back.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace veld {

class PhysicsWorld;

enum class BodyType {
  Dynamic,    // moved by gravity, velocity and contacts
  Kinematic,  // moved only by its velocity (and by game code)
  Static,     // never moved by the simulation
};

class Body : public Component {
  VELD_TYPE("veld.Body")

 public:
  explicit Body(BodyType type = BodyType::Dynamic) : type_(type) {}
  ~Body() override;

  BodyType type() const { return type_; }
  void setType(BodyType type);
  // World units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Degrees per second, counter-clockwise; ignored while rotation is fixed.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  // Multiplies the world's gravity for this body (0: floats).
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // On by default: fighters do not spin when hit off-centre.
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool on);
  // Kilograms, whatever the colliders' sizes; non-positive values are ignored.
  float mass() const { return mass_; }
  void setMass(float kg);
  // Off: the body stays where it is and its colliders leave the world.
  bool simulated() const { return simulated_; }
  void setSimulated(bool on) { simulated_ = on; }
  // Changes the velocity at once by impulse / mass (dynamic bodies only).
  void addImpulse(Vec2 impulse);

 protected:
  void onCreate() final;
  void onDestroy() final;

 private:
  friend class PhysicsWorld;
  void applyMass();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;  // exists from creation to destruction
  BodyType type_;
  Vec2 velocity_;              // kept until the body exists
  float angularVelocity_ = 0;  // likewise
  float gravityScale_ = 1;
  float mass_ = 1;
  bool fixedRotation_ = true;
  bool simulated_ = true;
  // The object's pose as last seen or written, to tell a teleport from no change.
  Vec3 lastPosition_;
  float lastAngle_ = 0;   // world euler z, degrees
  float lastMirror_ = 1;  // -1 while the object's world transform mirrors
};

}  // namespace veld
