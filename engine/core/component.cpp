/*
 * Passes a component's timing requests to the runtime's sequences and delayed calls, and keeps the
 * component's own map of named actions. Switching a component and starting a sequence check its
 * state here first; stopping, cancelling and asking go straight through.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace veld {

Component::~Component() = default;

void Component::setEnabled(bool on) {
  // Setting the same value again is no change, so the runtime is not told twice. The flag is
  // stored before the notification, so the runtime already sees the new value, and without a
  // current runtime only the flag changes.
  if (enabled_ == on) return;
  enabled_ = on;
  if (Runtime* rt = Runtime::currentOrNull()) rt->componentEnabledChanged(*this);
}

// Returns 0 when the sequence is refused, which happens without an object or on one that is
// inactive in its hierarchy.
std::uint64_t Component::startSequence(Sequence seq, std::string name) {
  if (!object_ || !object_->activeInHierarchy()) {
    log::warning(std::string("Timed sequence '") + name + "' not started: '" + (object_ ? object_->name() : "?") +
                 "' is not active");
    return 0;
  }
  return runtime().sequences().start(*this, std::move(seq), std::move(name));
}

void Component::stopSequence(std::uint64_t id) { runtime().sequences().stop(id); }
void Component::stopSequence(std::string_view name) { runtime().sequences().stop(*this, name); }
void Component::stopAllSequences() { runtime().sequences().stopAll(*this); }

void Component::invoke(const std::string& action, float delay) {
  runtime().delayedCalls().invoke(*this, action, delay);
}
void Component::invokeRepeating(const std::string& action, float delay, float rate) {
  // A negative rate is passed on as 0.
  runtime().delayedCalls().invoke(*this, action, delay, rate < 0 ? 0 : rate);
}
void Component::cancelInvoke(const std::string& action) { runtime().delayedCalls().cancel(*this, action); }
void Component::cancelInvoke() { runtime().delayedCalls().cancelAll(*this); }
bool Component::isInvoking(const std::string& action) const { return runtime().delayedCalls().pending(*this, action); }
bool Component::isInvoking() const { return runtime().delayedCalls().pendingAny(*this); }

std::unordered_map<std::string, std::function<void()>>& Component::actions() {
  // The map is made on first use, so a component without actions carries only a null pointer;
  // hasAction and callAction test for that.
  if (!actions_) actions_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
  return *actions_;
}

bool Component::hasAction(std::string_view name) const { return actions_ && actions_->count(std::string(name)) > 0; }

bool Component::callAction(std::string_view name) {
  if (actions_) {
    auto it = actions_->find(std::string(name));
    if (it != actions_->end()) {
      auto fn = it->second;  // the action may re-register itself
      fn();
      return true;
    }
  }
  log::error(std::string("No action '") + std::string(name) + "' on " + std::string(typeName()) +
             (object_ ? " of '" + object_->name() + "'" : std::string()));
  return false;
}

}  // namespace veld
