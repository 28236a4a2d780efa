#pragma once
// The 2D physics system (Box2D underneath). One per runtime, added on first
// use by physics(). Each fixed step: move bodies to where game code put their
// objects, step, write poses back, find touching collider pairs, then deliver
// what began and ended since the last step. Contact rules: docs/physics.md.
#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

class b2World;
class b2Body;

namespace veld {

class Body;
class Collider;

// Narrows a query.
struct QueryFilter {
  std::string_view tag;         // only colliders whose object has this tag (empty: any)
  bool includeTriggers = true;  // false: solids only
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;          // world point where the ray enters the outline
  Vec2 normal;         // unit outline normal at that point
  float fraction = 0;  // 0 .. 1 along the asked distance
  float distance = 0;  // world units from the origin
};

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // World units per second squared; (0, -9.81) by default.
  Vec2 gravity() const;
  void setGravity(Vec2 g);

  void fixedStep(float dt) override;

  // Colliders switched on whose outline contains the point, in creation order.
  std::vector<Collider*> overlapPoint(Vec2 point, const QueryFilter& filter = {});
  // The first outline the ray enters within `distance`; outlines holding the
  // origin are not hit. Nothing for a zero direction or distance.
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {});
  // Whether the pair touched at the end of the last step.
  bool touching(const Collider& a, const Collider& b) const;

 private:
  friend class Body;
  friend class Collider;

  struct PairKey {
    std::uint64_t low, high;  // collider ids
    auto operator<=>(const PairKey&) const = default;
  };
  struct Pair {
    Handle<Collider> a, b;                         // a has the lower id
    Handle<SceneObject> bodyObjectA, bodyObjectB;  // owners when last touching
    bool trigger = false;
    bool toldA = false, toldB = false;  // whether each side has had the enter
  };
  enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };
  struct Event {
    EventKind kind;
    PairKey key;
    Pair pair;
  };

  void addBody(Body& b);
  void removeBody(Body& b);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  // Unhooks without delivering anything (a component freed without its steps).
  void forgetBody(Body& b);
  void forgetCollider(Collider& c);

  // Brings Box2D up to date with the scene (teleports, switches, outlines).
  void sync();
  void syncBody(Body& b);
  void syncCollider(Collider& c);
  void dropFixture(Collider& c);
  void writeBack();
  void findContacts();
  void deliverPending();
  void deliver(const Event& e, const Collider* dying = nullptr);
  void deliverSide(Handle<Collider> self, Handle<SceneObject> bodyObject, Handle<Collider> other, EventKind kind,
                   const Collider* dying);
  void deliverTo(Handle<SceneObject> target, Handle<Collider> other, EventKind kind, const Collider* dying);

  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;  // holds the colliders that have no body
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;  // in creation order
  std::map<PairKey, Pair> touching_;
  std::deque<Event> pending_;
};

// The current runtime's physics world, added to it on first use.
PhysicsWorld& physics();
PhysicsWorld& physics(Runtime& rt);

}  // namespace veld
