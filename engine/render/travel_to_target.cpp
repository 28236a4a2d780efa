#include "engine/render/travel_to_target.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace veld {

void TravelToTarget::setTarget(SceneObject* target) {
  target_ = target;
  arrived_ = false;
}

void TravelToTarget::onFrame() {
  SceneObject* target = target_.get();
  if (arrived_ || !target) return;
  SceneObject& self = object();
  const Vec3 here = self.position();
  const Vec2 toTarget = target->position().xy() - here.xy();
  const float distance = toTarget.length();
  const float stepLength = speed_ * Runtime::current().clock().deltaTime();
  if (distance <= stepLength + arrival_) {
    const Vec2 there = target->position().xy();
    self.setPosition({there.x, there.y, here.z});
    arrive();
    return;
  }
  const Vec2 next = here.xy() + toTarget * (stepLength / distance);
  self.setPosition({next.x, next.y, here.z});
}

void TravelToTarget::arrive() {
  arrived_ = true;
  if (!action_.empty()) {
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object().components())
      if (c->hasAction(action_)) receivers.emplace_back(c.get());
    if (receivers.empty())
      log::error("TravelToTarget on '" + object().name() + "': no component has the arrival action '" + action_ + "'");
    for (const Handle<Component>& r : receivers)
      if (Component* c = r.get()) c->callAction(action_);
  }
  if (onArrive_) onArrive_();
  if (destroyOnArrival_) Runtime::current().destroy(object());
}

}  // namespace veld
