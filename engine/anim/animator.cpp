/*
 * Runs a state graph for one object: a step advances the running state's clock, applies its
 * interface motion, calls the actions of events that came due, then takes at most one transition.
 * Transitions, events and hooks store state indices, so a state must be added before they can name
 * it. Both step and play change state through switchTo, which runs exit hooks, then enter.
 * Callbacks may call back into the animator, so what the loops need is copied first, and a count
 * of entries shows whether the state changed meanwhile.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"

namespace veld {

namespace {

// A callback that throws must not take the frame down with it.
template <class F>
void guarded(const Animator& a, const std::string& what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::error("Animator on '" + a.object().name() + "' failed in " + what + ": " + e.what());
  } catch (...) {
    log::error("Animator on '" + a.object().name() + "' failed in " + what);
  }
}

// A looping state shorter than this would fire its events without end.
constexpr float kMinLoopLength = 1e-4f;
// Hooks that keep jumping between states give up after this many jumps.
constexpr int kMaxChainedJumps = 16;

}  // namespace

// The braces fill test, parameter, flag, threshold and number in declaration order, so reordering
// the struct's fields breaks these factories; values the test does not read are filler.
AnimatorCondition AnimatorCondition::isTrue(std::string parameter) {
  return {Test::BoolIs, std::move(parameter), true, 0, 0};
}
AnimatorCondition AnimatorCondition::isFalse(std::string parameter) {
  return {Test::BoolIs, std::move(parameter), false, 0, 0};
}
AnimatorCondition AnimatorCondition::greater(std::string parameter, float threshold) {
  return {Test::FloatGreater, std::move(parameter), true, threshold, 0};
}
AnimatorCondition AnimatorCondition::less(std::string parameter, float threshold) {
  return {Test::FloatLess, std::move(parameter), true, threshold, 0};
}
AnimatorCondition AnimatorCondition::equals(std::string parameter, int number) {
  return {Test::IntEquals, std::move(parameter), true, 0, number};
}
AnimatorCondition AnimatorCondition::trigger(std::string parameter) {
  return {Test::Trigger, std::move(parameter), true, 0, 0};
}

// ---------------- the graph ----------------

int Animator::findState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].def.name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::addState(AnimatorStateDef def) {
  if (findState(def.name) >= 0) {
    log::error("Animator on '" + object().name() + "': state '" + def.name + "' is already in the graph");
    return false;
  }
  states_.push_back({std::move(def), 0});
  if (default_ < 0) default_ = 0;
  return true;
}

bool Animator::setDefaultState(std::string_view state) {
  const int s = findState(state);
  if (s < 0) {
    log::error("Animator on '" + object().name() + "': no state '" + std::string(state) + "' to make the default");
    return false;
  }
  default_ = s;
  return true;
}

bool Animator::addTransition(AnimatorTransitionDef def) {
  // An empty source and a failed lookup both give -1, which a stored transition reads as any
  // state, so the check below rejects a source that was named but not found.
  const int from = def.from.empty() ? -1 : findState(def.from);
  const int to = findState(def.to);
  if ((!def.from.empty() && from < 0) || to < 0) {
    log::error("Animator on '" + object().name() + "': transition '" + def.from + "' -> '" + def.to +
               "' names an unknown state");
    return false;
  }
  transitions_.push_back({from, to, std::move(def.conditions), def.exitTime});
  return true;
}

bool Animator::addEvent(std::string_view state, float time, std::string action) {
  const int s = findState(state);
  if (s < 0) {
    log::error("Animator on '" + object().name() + "': event '" + action + "' on unknown state '" + std::string(state) +
               "'");
    return false;
  }
  events_.push_back({s, time, std::move(action)});
  return true;
}

bool Animator::addHook(std::string_view state, Component& hook) {
  const int s = findState(state);
  if (s < 0) {
    log::error("Animator on '" + object().name() + "': hook on unknown state '" + std::string(state) + "'");
    return false;
  }
  hooks_.push_back({s, Handle<Component>(&hook)});
  return true;
}

// ---------------- parameters ----------------

void Animator::setBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
// Reads use find, not the index operator, so asking for an unknown name adds no entry.
bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(std::string(name));
  return it != bools_.end() && it->second;
}
void Animator::setFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
float Animator::getFloat(std::string_view name) const {
  auto it = floats_.find(std::string(name));
  return it != floats_.end() ? it->second : 0.0f;
}
void Animator::setInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
int Animator::getInt(std::string_view name) const {
  auto it = ints_.find(std::string(name));
  return it != ints_.end() ? it->second : 0;
}
void Animator::setTrigger(std::string_view name) { triggers_.insert(std::string(name)); }
void Animator::resetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
bool Animator::isTriggerSet(std::string_view name) const { return triggers_.count(std::string(name)) > 0; }

// ---------------- playback ----------------

const std::string& Animator::currentState() const {
  static const std::string kNone;
  const int s = started_ ? current_ : default_;
  return s >= 0 ? states_[static_cast<std::size_t>(s)].def.name : kNone;
}

bool Animator::play(std::string_view state) {
  const int s = findState(state);
  if (s < 0) {
    log::error("Animator on '" + object().name() + "': no state '" + std::string(state) + "' to play");
    return false;
  }
  // True here means accepted, not yet entered: switchTo reads pending_ after the entry hooks, and
  // a later request in the same round replaces an earlier one.
  if (switching_) {
    pending_ = s;  // asked from a hook: taken once the running switch is done
    return true;
  }
  switchTo(s);
  return true;
}

// Each round leaves the running state, enters the next, then takes what a hook asked for. With A
// running and B requested, an enter hook of B that plays C gives exit A, enter B, exit B, enter C.
// A request from an exit hook of A also waits until B is entered.
void Animator::switchTo(int state) {
  switching_ = true;
  int next = state;
  for (int jumps = 0; next >= 0; ++jumps) {
    if (jumps == kMaxChainedJumps) {
      log::error("Animator on '" + object().name() + "': state hooks keep jumping; stopped in '" +
                 states_[static_cast<std::size_t>(current_)].def.name + "'");
      break;
    }
    pending_ = -1;
    if (started_ && current_ >= 0) runHooks(current_, false);
    started_ = true;
    enter(next);
    next = pending_;
  }
  pending_ = -1;
  switching_ = false;
}

void Animator::enter(int state) {
  current_ = state;
  time_ = 0;
  // Re-entering the same state counts too, which is why step and fireEvents compare this count and
  // not current_.
  ++entries_;
  State& st = states_[static_cast<std::size_t>(state)];
  st.length = st.def.length;
  if (!st.def.animation.empty()) {
    if (auto* skeleton = object().getComponent<Skeleton>()) {
      skeleton->play(st.def.animation, st.def.loop);
      if (st.length <= 0) st.length = skeleton->clipLength(st.def.animation);
    }
  }
  // The motion's starting values are set before the hooks run. Hooks come last because one may add
  // a state, which can move the storage st refers to.
  applyUiMotion();
  runHooks(state, true);
}

void Animator::applyUiMotion() {
  if (current_ < 0) return;
  const AnimatorUiMotion& m = states_[static_cast<std::size_t>(current_)].def.ui;
  if (!m.used) return;
  // With duration 0.2 and time_ at 0.05, t is 0.25, so a scale going from 0.8 to 1 stands at 0.85.
  const float t = m.duration > 0 ? std::clamp(time_ / m.duration, 0.0f, 1.0f) : 1.0f;
  object().setLocalScale(m.scaleFrom + (m.scaleTo - m.scaleFrom) * t);
  if (auto* group = object().getComponent<CanvasGroup>()) group->alpha = m.alphaFrom + (m.alphaTo - m.alphaFrom) * t;
}

void Animator::runHooks(int state, bool entering) {
  // Copied first: a hook may add hooks or jump elsewhere.
  std::vector<Handle<Component>> targets;
  for (const Hook& h : hooks_)
    if (h.state == state) targets.push_back(h.component);
  const std::string name = states_[static_cast<std::size_t>(state)].def.name;
  for (const Handle<Component>& t : targets) {
    auto* hook = dynamic_cast<AnimatorStateHook*>(t.get());
    if (!hook) continue;
    guarded(*this, std::string(entering ? "enter" : "exit") + " hook of state '" + name + "'", [&] {
      if (entering)
        hook->onStateEnter(*this, name);
      else
        hook->onStateExit(*this, name);
    });
  }
}

// The range is half-open: an event exactly at `to` waits for the next step, which starts from that
// same time, so it fires once. An event at 0 falls due in the first step after entry.
void Animator::fireEvents(float from, float to) {
  const State& st = states_[static_cast<std::size_t>(current_)];
  const bool loops = st.def.loop && st.length > kMinLoopLength;
  // Event times due in [from, to), in time order; repeated per loop when looping.
  struct Due {
    float at;
    std::size_t event;
  };
  std::vector<Due> due;
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Event& e = events_[i];
    if (e.state != current_) continue;
    if (!loops) {
      if (from <= e.time && e.time < to) due.push_back({e.time, i});
      continue;
    }
    // The event time is folded into one loop, and k is the first repeat not before `from`. With
    // length 0.5, an event at 0.2 and a step from 0.6 to 1.3, k is 1 and the event falls due at
    // 0.7 and 1.2.
    const float t = std::fmod(std::fmax(e.time, 0.0f), st.length);
    float k = std::ceil((from - t) / st.length);
    if (k < 0) k = 0;
    for (float at = k * st.length + t; at < to; at += st.length)
      if (at >= from) due.push_back({at, i});
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });

  const std::uint64_t entry = entries_;
  for (const Due& d : due) {
    // Copied because the action may add events and move events_. Receivers are gathered before the
    // first call, since an action may change the object's components.
    const std::string action = events_[d.event].action;
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object().components())
      if (c->hasAction(action)) receivers.emplace_back(c.get());
    if (receivers.empty())
      log::error("Animator on '" + object().name() + "': no component has the event action '" + action + "'");
    for (const Handle<Component>& r : receivers)
      if (Component* c = r.get()) guarded(*this, "event '" + action + "'", [&] { c->callAction(action); });
    if (entries_ != entry) return;  // an action jumped to another state
  }
}

bool Animator::conditionHolds(const AnimatorCondition& c) const {
  switch (c.test) {
    case AnimatorCondition::Test::BoolIs: return getBool(c.parameter) == c.flag;
    case AnimatorCondition::Test::FloatGreater: return getFloat(c.parameter) > c.threshold;
    case AnimatorCondition::Test::FloatLess: return getFloat(c.parameter) < c.threshold;
    case AnimatorCondition::Test::IntEquals: return getInt(c.parameter) == c.number;
    case AnimatorCondition::Test::Trigger: return isTriggerSet(c.parameter);
  }
  return false;
}

bool Animator::transitionReady(const Transition& t) const {
  if (t.exitTime >= 0) {
    const float length = states_[static_cast<std::size_t>(current_)].length;
    // time_ runs on across loops, so an exit time of 2.5 on a 0.4 second loop waits one full
    // second. A state without a length has nothing to measure, and its exit time holds nothing
    // back.
    if (length > 0 && time_ < t.exitTime * length) return false;
  }
  for (const AnimatorCondition& c : t.conditions)
    if (!conditionHolds(c)) return false;
  return true;
}

void Animator::step(float dt) {
  if (states_.empty() || dt <= 0) return;
  // Started before the count is read, so that entering the default state is not taken for a jump
  // made by an event.
  if (!started_) switchTo(default_);
  const std::uint64_t entry = entries_;
  const float from = time_;
  time_ += dt;
  applyUiMotion();
  fireEvents(from, time_);
  // An event action already changed the state, so the transitions wait for the next step.
  if (entries_ != entry) return;

  // Any-state transitions first, then the running state's own, in authoring order.
  const Transition* chosen = nullptr;
  for (int pass = 0; pass < 2 && !chosen; ++pass) {
    for (const Transition& t : transitions_) {
      const bool fromAny = t.from < 0;
      // Pass 0 takes only any-state transitions, pass 1 those of the running state. An any-state
      // transition into the running state is passed over; otherwise a bool condition left true
      // would restart that state on every step.
      if (pass == 0 ? !fromAny : t.from != current_) continue;
      if (fromAny && t.to == current_) continue;
      if (transitionReady(t)) {
        chosen = &t;
        break;
      }
    }
  }
  if (!chosen) return;
  // Copied because hooks may add transitions and leave `chosen` dangling. Only the fired
  // transition's triggers are consumed, and before switchTo, so a trigger set by a hook survives.
  const int to = chosen->to;
  for (const AnimatorCondition& c : chosen->conditions)
    if (c.test == AnimatorCondition::Test::Trigger) triggers_.erase(c.parameter);
  switchTo(to);
}

}  // namespace veld
