/*
 * Runs one stage of a trip each frame: flying, then, if a hold is set, riding on the target until
 * the object is destroyed. Flying turns a unit heading toward the target and steps along it, with
 * the arrival test made before the step. The frame step and the trigger contact can both finish
 * the trip, and ended_ keeps the destruction to one request.
 */
#include "engine/render/travel_to_target.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"

namespace veld {

namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kRadiansPerDegree = 1.0f / kDegreesPerRadian;

Vec2 rotated(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void TravelToTarget::setTarget(SceneObject* target) {
  // Only the arrival state starts again; age, heading and hit state carry over.
  target_ = target;
  arrived_ = false;
  held_ = 0;
}

void TravelToTarget::setHeading(Vec2 direction) {
  const float len = direction.length();
  if (len <= 0) return;
  heading_ = direction * (1.0f / len);
  hasHeading_ = true;
}

void TravelToTarget::onFrame() {
  if (ended_) return;
  const float dt = Runtime::current().clock().deltaTime();
  age_ += dt;
  // Tested before the arrived state, so the limit also ends an object that is riding on its
  // target.
  if (maxLife_ > 0 && age_ >= maxLife_) {
    end();
    return;
  }
  SceneObject& self = object();
  const Vec3 here = self.position();
  SceneObject* target = target_.get();

  if (arrived_) {
    // Riding on the target until the hold is over.
    if (!destroyOnArrival_ || hold_ <= 0) return;
    if (target) self.setPosition({target->position().x, target->position().y, here.z});
    held_ += dt;
    if (held_ >= hold_) end();
    return;
  }

  const float stepLength = speed_ * dt;
  if (!target) {
    if (flyOnWhenLost_ && stepLength > 0) {
      if (!hasHeading_) setHeading({1, 0});
      advance(here.xy(), stepLength);
    }
    return;
  }
  const Vec2 toTarget = target->position().xy() - here.xy();
  const float distance = toTarget.length();
  // With speed 5, dt 0.02 and arrival 0.05, anything within 0.15 units snaps onto the target.
  if (distance <= stepLength + arrival_) {
    const Vec2 there = target->position().xy();
    self.setPosition({there.x, there.y, here.z});
    arrive();
    return;
  }
  if (stepLength <= 0) return;
  steer(toTarget, dt);
  advance(here.xy(), stepLength);
}

void TravelToTarget::steer(Vec2 toTarget, float dt) {
  const float len = toTarget.length();
  if (len <= 0) return;
  const Vec2 want = toTarget * (1.0f / len);
  // Without a heading there is nothing to turn from, so the first step aims straight even under a
  // turn limit.
  if (!hasHeading_ || turnRate_ <= 0) {
    heading_ = want;
    hasHeading_ = true;
    return;
  }
  // Signed angle from the heading to the wanted direction, then at most the turn of this frame.
  const float cross = heading_.x * want.y - heading_.y * want.x;
  const float dot = heading_.x * want.x + heading_.y * want.y;
  const float angle = std::atan2(cross, dot);
  // At 90 degrees per second and dt 0.1 the heading turns by 9 degrees at most, the shorter way
  // round.
  const float maxTurn = turnRate_ * kRadiansPerDegree * dt;
  const float turn = std::clamp(angle, -maxTurn, maxTurn);
  heading_ = rotated(heading_, turn);
  // Rounding would slowly change the length, and with it the distance flown per step.
  const float hl = heading_.length();
  if (hl > 0) heading_ = heading_ * (1.0f / hl);
}

void TravelToTarget::advance(Vec2 from, float stepLength) {
  SceneObject& self = object();
  const Vec2 next = from + heading_ * stepLength;
  self.setPosition({next.x, next.y, self.position().z});
  if (faceHeading_) {
    Vec3 e = self.eulerAngles();
    e.z = std::atan2(heading_.y, heading_.x) * kDegreesPerRadian;
    self.setEulerAngles(e);
  }
}

void TravelToTarget::arrive() {
  arrived_ = true;
  held_ = 0;
  if (!action_.empty()) {
    // Collected as handles first, so an action may add or destroy components without disturbing
    // the walk over them.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object().components())
      if (c->hasAction(action_)) receivers.emplace_back(c.get());
    if (receivers.empty())
      log::error("TravelToTarget on '" + object().name() + "': no component has the arrival action '" + action_ + "'");
    for (const Handle<Component>& r : receivers)
      if (Component* c = r.get()) c->callAction(action_);
  }
  if (onArrive_) onArrive_();
  // With a hold time, onFrame() makes this call later.
  if (destroyOnArrival_ && hold_ <= 0) end();
}

void TravelToTarget::onTriggerEnter(Collider& other) {
  if (hit_ || ended_ || hitTags_.empty()) return;
  if (std::find(hitTags_.begin(), hitTags_.end(), other.tag()) == hitTags_.end()) return;
  hit_ = true;
  if (onHit_) onHit_(other);
  end();
}

void TravelToTarget::end() {
  if (ended_) return;
  ended_ = true;
  Runtime::current().destroy(object());
}

}  // namespace veld
