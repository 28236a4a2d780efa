#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace veld {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Re-deriving a child's pose inside its body gives float noise; outlines are
// rebuilt only for real changes, so Box2D keeps its resting contacts.
constexpr float kShapeTolerance = 1e-4f;
// Box2D keeps resting solids a little inside each other's skins; solid pairs
// count as touching within this gap so a resting body does not flicker.
constexpr float kSolidGap = b2_linearSlop;
// Triggers use the exact outlines: near zero, as Box2D's own overlap test.
constexpr float kTriggerGap = 10.0f * b2_epsilon;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
Body* bodyOf(b2Body* b) { return b ? reinterpret_cast<Body*>(b->GetUserData().pointer) : nullptr; }

// -1 when the object's world transform mirrors the plane (a 180° turn about y).
float mirrorOf(const SceneObject& o) {
  const Mat34 w = o.worldMatrix();
  return w.m[0][0] * w.m[1][1] - w.m[0][1] * w.m[1][0] < 0 ? -1.0f : 1.0f;
}

bool close(float a, float b) { return std::fabs(a - b) <= kShapeTolerance * (1 + std::fabs(a) + std::fabs(b)); }
bool close(Vec2 a, Vec2 b) { return close(a.x, b.x) && close(a.y, b.y); }

bool sameShape(const WorldShape& a, const WorldShape& b) {
  if (a.circle != b.circle) return false;
  if (a.circle) return close(a.center, b.center) && close(a.radius, b.radius);
  for (std::size_t i = 0; i < a.corners.size(); ++i)
    if (!close(a.corners[i], b.corners[i])) return false;
  return true;
}

WorldShape toBodyFrame(const WorldShape& s, const b2Transform& xf) {
  WorldShape out = s;
  out.center = fromB2(b2MulT(xf, toB2(s.center)));
  for (std::size_t i = 0; i < s.corners.size(); ++i) out.corners[i] = fromB2(b2MulT(xf, toB2(s.corners[i])));
  return out;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Box2D asserts on degenerate polygons; such outlines take no part instead.
bool usable(const WorldShape& s) {
  if (s.circle) return finite(s.center) && std::isfinite(s.radius) && s.radius > 0;
  float area = 0;
  for (std::size_t i = 0; i < s.corners.size(); ++i) {
    const Vec2 a = s.corners[i];
    const Vec2 b = s.corners[(i + 1) % s.corners.size()];
    if (!finite(a) || (b - a).length() <= b2_linearSlop) return false;
    area += cross(a, b);
  }
  return std::isfinite(area) && std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

bool touchingShapes(b2Fixture* fa, b2Fixture* fb, bool exact) {
  b2DistanceInput in;
  in.proxyA.Set(fa->GetShape(), 0);
  in.proxyB.Set(fb->GetShape(), 0);
  if (exact) {
    // Polygons carry a thin skin in Box2D; the game's boxes have none.
    if (fa->GetShape()->GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;
    if (fb->GetShape()->GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0;
  }
  in.transformA = fa->GetBody()->GetTransform();
  in.transformB = fb->GetBody()->GetTransform();
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance <= (exact ? kTriggerGap : kSolidGap);
}

// Whether the object or an ancestor is being destroyed.
bool doomed(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (p->markedForDestroy()) return true;
  return false;
}

const char* stepName(int kind) {
  switch (kind) {
    case 0: return "trigger enter";
    case 1: return "trigger exit";
    default: return "collision enter";
  }
}

bool passes(const Collider& c, const QueryFilter& f) {
  if (!f.includeTriggers && c.isTrigger()) return false;
  return f.tag.empty() || c.compareTag(f.tag);
}

struct FixtureQuery : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  // Bodies must answer teleports, gravity and removed floors at once.
  world_->SetAllowSleeping(false);
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  for (Body* b : bodies_) {
    b->world_ = nullptr;
    b->body_ = nullptr;
  }
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->fixture_ = nullptr;
    c->fixtureBody_ = nullptr;
  }
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) {
  if (finite(g)) world_->SetGravity(toB2(g));
}

// ---------------- registration ----------------

void PhysicsWorld::addBody(Body& b) {
  b.world_ = this;
  SceneObject& o = b.object();
  b.lastPosition_ = o.position();
  b.lastAngle_ = o.eulerAngles().z;
  b.lastMirror_ = mirrorOf(o);
  b2BodyDef def;
  def.position = {b.lastPosition_.x, b.lastPosition_.y};
  def.angle = b.lastMirror_ * b.lastAngle_ * kDegToRad;
  def.linearVelocity = toB2(b.velocity_);
  def.angularVelocity = b.fixedRotation_ ? 0.0f : b.lastMirror_ * b.angularVelocity_ * kDegToRad;
  def.gravityScale = b.gravityScale_;
  def.fixedRotation = b.fixedRotation_;
  def.enabled = false;  // switched on by the next sync, once its enable step has run
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_->CreateBody(&def);
  b.setType(b.type_);
  bodies_.push_back(&b);
}

void PhysicsWorld::removeBody(Body& b) {
  if (b.body_) {
    // Box2D destroys the fixtures with their body; the colliders find a new holder at the next sync.
    for (Collider* c : colliders_)
      if (c->fixtureBody_ == b.body_) {
        c->fixture_ = nullptr;
        c->fixtureBody_ = nullptr;
      }
    world_->DestroyBody(b.body_);
    b.body_ = nullptr;
  }
  std::erase(bodies_, &b);
  b.world_ = nullptr;
}

void PhysicsWorld::forgetBody(Body& b) { removeBody(b); }

void PhysicsWorld::addCollider(Collider& c) {
  c.world_ = this;
  colliders_.push_back(&c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  dropFixture(c);
  std::erase(colliders_, &c);
  c.world_ = nullptr;
  // Its exits go out now: the collider will not exist at the next step.
  // Enters not yet delivered are dropped, so no side sees an exit without its enter.
  const auto involves = [&](const PairKey& k) { return k.low == c.id_ || k.high == c.id_; };
  std::vector<Event> exits;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!involves(it->key)) {
      ++it;
      continue;
    }
    if (it->kind == EventKind::TriggerExit) exits.push_back(*it);
    it = pending_.erase(it);
  }
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (!involves(it->first)) {
      ++it;
      continue;
    }
    if (it->second.trigger) exits.push_back({EventKind::TriggerExit, it->first, it->second});
    it = touching_.erase(it);
  }
  for (const Event& e : exits) deliver(e, &c);
}

void PhysicsWorld::forgetCollider(Collider& c) {
  dropFixture(c);
  std::erase(colliders_, &c);
  c.world_ = nullptr;
  const auto involves = [&](const PairKey& k) { return k.low == c.id_ || k.high == c.id_; };
  std::erase_if(pending_, [&](const Event& e) { return involves(e.key); });
  std::erase_if(touching_, [&](const auto& kv) { return involves(kv.first); });
}

// ---------------- keeping Box2D in step with the scene ----------------

void PhysicsWorld::sync() {
  for (Body* b : bodies_) syncBody(*b);
  for (Collider* c : colliders_) syncCollider(*c);
}

void PhysicsWorld::syncBody(Body& b) {
  b2Body* bb = b.body_;
  if (!bb) return;
  const bool on = b.isActiveAndEnabled() && b.simulated_;
  if (bb->IsEnabled() != on) bb->SetEnabled(on);
  // Game code may have put the object anywhere since the last step.
  SceneObject& o = b.object();
  const Vec3 p = o.position();
  const float angle = o.eulerAngles().z;
  const float mirror = mirrorOf(o);
  if (p != b.lastPosition_ || angle != b.lastAngle_ || mirror != b.lastMirror_) {
    bb->SetTransform({p.x, p.y}, mirror * angle * kDegToRad);
    b.lastPosition_ = p;
    b.lastAngle_ = angle;
    b.lastMirror_ = mirror;
  }
}

void PhysicsWorld::dropFixture(Collider& c) {
  if (!c.fixture_) return;
  b2Body* holder = c.fixtureBody_;
  holder->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
  c.fixtureBody_ = nullptr;
  if (Body* b = bodyOf(holder)) b->applyMass();
}

void PhysicsWorld::syncCollider(Collider& c) {
  if (!c.isActiveAndEnabled()) {
    dropFixture(c);
    return;
  }
  Body* owner = c.body();
  b2Body* holder = owner ? owner->body_ : ground_;
  if (!holder) {
    dropFixture(c);
    return;
  }
  const WorldShape shape = toBodyFrame(c.worldShape(), holder->GetTransform());
  if (!usable(shape)) {
    if (!c.warnedShape_) {
      log::warning(std::string(c.typeName()) + " on '" + c.object().name() + "' has no area and takes no part");
      c.warnedShape_ = true;
    }
    dropFixture(c);
    return;
  }
  c.warnedShape_ = false;
  if (c.fixture_ && c.fixtureBody_ == holder && sameShape(shape, c.built_) && c.builtTrigger_ == c.trigger_ &&
      c.builtFriction_ == c.friction_ && c.builtBounciness_ == c.bounciness_)
    return;

  dropFixture(c);
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef def;
  if (shape.circle) {
    circle.m_p = toB2(shape.center);
    circle.m_radius = shape.radius;
    def.shape = &circle;
  } else {
    b2Vec2 points[4];
    for (std::size_t i = 0; i < 4; ++i) points[i] = toB2(shape.corners[i]);
    polygon.Set(points, 4);
    def.shape = &polygon;
  }
  def.isSensor = c.trigger_;
  def.density = c.trigger_ ? 0.0f : 1.0f;  // hit boxes do not shift the centre of mass
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = holder->CreateFixture(&def);
  c.fixtureBody_ = holder;
  c.built_ = shape;
  c.builtTrigger_ = c.trigger_;
  c.builtFriction_ = c.friction_;
  c.builtBounciness_ = c.bounciness_;
  if (owner) owner->applyMass();
}

void PhysicsWorld::writeBack() {
  for (Body* b : bodies_) {
    b2Body* bb = b->body_;
    if (!bb || !bb->IsEnabled() || bb->GetType() == b2_staticBody) continue;
    SceneObject& o = b->object();
    const b2Vec2 p = bb->GetPosition();
    o.setPosition({p.x, p.y, o.position().z});
    if (!b->fixedRotation_) {
      Vec3 e = o.eulerAngles();
      e.z = b->lastMirror_ * bb->GetAngle() / kDegToRad;
      o.setEulerAngles(e);
    }
    // Read back, so the next sync sees no teleport where there was none.
    b->lastPosition_ = o.position();
    b->lastAngle_ = o.eulerAngles().z;
  }
}

// ---------------- the step ----------------

void PhysicsWorld::fixedStep(float dt) {
  if (!(dt > 0)) return;
  sync();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  writeBack();
  findContacts();
  deliverPending();
}

// Box2D reports contacts one step late after teleports, only when a side is
// dynamic, and not at all on removal; so the touching pairs are worked out
// here after each step and compared with the previous step's.
void PhysicsWorld::findContacts() {
  std::map<PairKey, Pair> now;
  for (Collider* c : colliders_) {
    b2Fixture* f = c->fixture_;
    if (!f) continue;
    b2Body* holder = f->GetBody();
    // Pairs need a moving body on at least one side; that side finds them.
    if (holder->GetType() == b2_staticBody || !holder->IsEnabled()) continue;
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, holder->GetTransform(), 0);
    FixtureQuery q;
    world_->QueryAABB(&q, box);
    for (b2Fixture* g : q.found) {
      if (g->GetBody() == holder) continue;  // colliders of one body never touch
      Collider* o = colliderOf(g);
      if (!o || o == c) continue;
      const PairKey key = c->id_ < o->id_ ? PairKey{c->id_, o->id_} : PairKey{o->id_, c->id_};
      if (now.count(key)) continue;
      const bool trigger = c->builtTrigger_ || o->builtTrigger_;
      if (!touchingShapes(f, g, trigger)) continue;
      Collider* a = key.low == c->id_ ? c : o;
      Collider* b = a == c ? o : c;
      Pair p;
      p.a = a;
      p.b = b;
      if (Body* ba = bodyOf(a->fixtureBody_)) p.bodyObjectA = &ba->object();
      if (Body* bb = bodyOf(b->fixtureBody_)) p.bodyObjectB = &bb->object();
      p.trigger = trigger;
      now.emplace(key, p);
    }
  }
  for (const auto& [key, old] : touching_) {
    auto it = now.find(key);
    const bool ended = it == now.end() || it->second.trigger != old.trigger;
    if (ended && old.trigger) pending_.push_back({EventKind::TriggerExit, key, old});
  }
  for (auto& [key, p] : now) {
    auto it = touching_.find(key);
    if (it != touching_.end() && it->second.trigger == p.trigger) {
      p.toldA = it->second.toldA;
      p.toldB = it->second.toldB;
      continue;
    }
    pending_.push_back({p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, key, p});
  }
  touching_ = std::move(now);
}

void PhysicsWorld::deliverPending() {
  while (!pending_.empty()) {
    Event e = std::move(pending_.front());
    pending_.pop_front();
    deliver(e);
  }
}

void PhysicsWorld::deliver(const Event& e, const Collider* dying) {
  if (e.kind == EventKind::TriggerExit) {
    if (e.pair.toldA) deliverSide(e.pair.a, e.pair.bodyObjectA, e.pair.b, e.kind, dying);
    if (e.pair.toldB) deliverSide(e.pair.b, e.pair.bodyObjectB, e.pair.a, e.kind, dying);
    return;
  }
  // An enter goes to each side only while the pair still touches: a handler
  // may destroy a side, whose exits then go out at once.
  auto it = touching_.find(e.key);
  if (it == touching_.end()) return;
  it->second.toldA = true;
  deliverSide(e.pair.a, e.pair.bodyObjectA, e.pair.b, e.kind, nullptr);
  it = touching_.find(e.key);
  if (it == touching_.end()) return;
  it->second.toldB = true;
  deliverSide(e.pair.b, e.pair.bodyObjectB, e.pair.a, e.kind, nullptr);
}

void PhysicsWorld::deliverSide(Handle<Collider> self, Handle<SceneObject> bodyObject, Handle<Collider> other,
                               EventKind kind, const Collider* dying) {
  Collider* s = self.get();
  if (!s) return;
  const Handle<SceneObject> own(&s->object());
  deliverTo(own, other, kind, dying);
  if (bodyObject && !(bodyObject == own)) deliverTo(bodyObject, other, kind, dying);
}

void PhysicsWorld::deliverTo(Handle<SceneObject> target, Handle<Collider> other, EventKind kind,
                             const Collider* dying) {
  SceneObject* t = target.get();
  if (!t || doomed(*t)) return;
  // Handlers may add, remove or destroy anything; walk a list of handles.
  std::vector<Handle<Component>> receivers;
  receivers.reserve(t->components().size());
  for (const auto& c : t->components())
    if (!c->retired() && c.get() != dying) receivers.emplace_back(c.get());
  for (const Handle<Component>& h : receivers) {
    Component* c = h.get();
    Collider* o = other.get();
    t = target.get();
    if (!c || !o || !t || doomed(*t)) return;
    try {
      switch (kind) {
        case EventKind::TriggerEnter: c->onTriggerEnter(*o); break;
        case EventKind::TriggerExit: c->onTriggerExit(*o); break;
        case EventKind::CollisionEnter: c->onCollisionEnter(*o); break;
      }
    } catch (const std::exception& ex) {
      log::error(std::string(c->typeName()) + " on '" + t->name() + "' failed in " + stepName(static_cast<int>(kind)) +
                 ": " + ex.what());
    } catch (...) {
      log::error(std::string(c->typeName()) + " on '" + t->name() + "' failed in " + stepName(static_cast<int>(kind)));
    }
  }
}

// ---------------- queries ----------------

std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 point, const QueryFilter& filter) {
  std::vector<Collider*> out;
  if (!finite(point)) return out;
  sync();
  const b2Vec2 p = toB2(point);
  const b2Vec2 pad(b2_epsilon, b2_epsilon);
  b2AABB box;
  box.lowerBound = p - pad;
  box.upperBound = p + pad;
  FixtureQuery q;
  world_->QueryAABB(&q, box);
  for (b2Fixture* f : q.found) {
    Collider* c = colliderOf(f);
    if (c && passes(*c, filter) && f->TestPoint(p)) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
  return out;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                const QueryFilter& filter) {
  const float length = direction.length();
  if (!finite(origin) || !std::isfinite(length) || !(length > 0) || !std::isfinite(distance) || !(distance > 0))
    return std::nullopt;
  const b2Vec2 from = toB2(origin);
  const b2Vec2 to = toB2(origin + direction * (distance / length));
  if (!(b2DistanceSquared(from, to) > 0)) return std::nullopt;  // Box2D asserts on an empty ray
  sync();

  struct Cast : b2RayCastCallback {
    const QueryFilter* filter = nullptr;
    std::optional<RaycastHit> hit;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider* c = colliderOf(f);
      if (!c || !passes(*c, *filter)) return -1.0f;  // pass through
      const bool better =
          !hit || fraction < hit->fraction || (fraction == hit->fraction && c->id() < hit->collider->id());
      if (better) hit = RaycastHit{c, fromB2(point), fromB2(normal), fraction, 0};
      return fraction;  // only nearer outlines from here on
    }
  } cast;
  cast.filter = &filter;
  world_->RayCast(&cast, from, to);
  if (cast.hit) cast.hit->distance = cast.hit->fraction * distance;
  return cast.hit;
}

bool PhysicsWorld::touching(const Collider& a, const Collider& b) const {
  const PairKey key = a.id() < b.id() ? PairKey{a.id(), b.id()} : PairKey{b.id(), a.id()};
  return touching_.count(key) > 0;
}

PhysicsWorld& physics(Runtime& rt) {
  if (auto* w = rt.system<PhysicsWorld>()) return *w;
  return rt.addSystem<PhysicsWorld>();
}

PhysicsWorld& physics() { return physics(Runtime::current()); }

}  // namespace veld
