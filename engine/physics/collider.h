#pragma once
// A collider: a trigger or solid outline on a scene object. Its body is the
// Body on its object or on the nearest ancestor; with none it is static.
// Contacts are delivered to the components of the collider's object and of
// its body's object (see docs/physics.md).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace veld {

class Body;
class PhysicsWorld;

// An outline in world space: a circle, or a quadrilateral (a box after the
// object's rotation, scale and mirroring).
struct WorldShape {
  bool circle = false;
  Vec2 center;  // circle centre
  float radius = 0;
  std::array<Vec2, 4> corners{};  // box corners in order around the outline
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  std::string_view typeName() const override { return "veld.Collider"; }

  // A trigger reports overlaps and is passed through; a solid blocks bodies.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on) { trigger_ = on; }
  // Centre of the outline in the object's local space.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 o) { offset_ = o; }
  // Coulomb friction, 0 .. 1 (solids only).
  float friction() const { return friction_; }
  void setFriction(float f) { friction_ = f; }
  // Restitution, 0 (no bounce) .. 1 (solids only).
  float bounciness() const { return bounciness_; }
  void setBounciness(float b) { bounciness_ = b; }

  // The object's tag, read live: a re-tagged object reports its new tag.
  const std::string& tag() const;
  bool compareTag(std::string_view t) const;
  // The body this collider moves with (nullptr: static).
  Body* body() const;
  // Unique for the process; orders contacts deterministically.
  std::uint64_t id() const { return id_; }

  virtual WorldShape worldShape() const = 0;

 protected:
  void onCreate() final;
  void onDestroy() final;

 private:
  friend class PhysicsWorld;

  std::uint64_t id_;
  Vec2 offset_;
  float friction_ = 0.2f;
  float bounciness_ = 0;
  bool trigger_ = false;

  // World-side state.
  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* fixtureBody_ = nullptr;  // the Box2D body holding the fixture
  // What the fixture was built from, in the holding body's frame.
  WorldShape built_;
  bool builtTrigger_ = false;
  float builtFriction_ = 0;
  float builtBounciness_ = 0;
  bool warnedShape_ = false;
};

}  // namespace veld
