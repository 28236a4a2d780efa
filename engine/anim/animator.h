#pragma once
// A small state graph driven by named parameters. States and transitions
// are authored in code; the AnimatorSystem steps it on scaled time, so it
// stands still at time scale 0.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace veld {

class Animator;

// Told when the animator enters or leaves a state it is registered on.
// Implemented by a component, registered with Animator::addStateHook.
class AnimatorStateHook {
 public:
  virtual ~AnimatorStateHook() = default;
  virtual void onStateEnter(Animator& /*animator*/, std::string_view /*state*/) {}
  virtual void onStateExit(Animator& /*animator*/, std::string_view /*state*/) {}
};

// One test over a parameter; a transition fires when all of its tests hold.
struct AnimatorCondition {
  enum class Test : std::uint8_t { BoolIs, FloatGreater, FloatLess, IntEquals, Trigger };
  Test test = Test::BoolIs;
  std::string parameter{};
  bool flag = true;     // BoolIs: the value wanted
  float threshold = 0;  // FloatGreater / FloatLess: strict bound
  int number = 0;       // IntEquals: the value wanted

  static AnimatorCondition isTrue(std::string parameter);
  static AnimatorCondition isFalse(std::string parameter);
  static AnimatorCondition greater(std::string parameter, float threshold);
  static AnimatorCondition less(std::string parameter, float threshold);
  static AnimatorCondition equals(std::string parameter, int number);
  static AnimatorCondition trigger(std::string parameter);
};

// An interface state's motion: the object's local scale and its canvas
// group's alpha go from the first values to the second over `duration`
// seconds after the state is entered, then hold.
struct AnimatorUiMotion {
  bool used = false;
  Vec3 scaleFrom{1, 1, 1};
  Vec3 scaleTo{1, 1, 1};
  float alphaFrom = 1;  // a canvas group on the object, when it has one
  float alphaTo = 1;
  float duration = 0;  // seconds; 0: the second values at once
};

struct AnimatorStateDef {
  std::string name{};       // unique in the graph
  std::string animation{};  // skeleton clip started on entry (empty: none)
  bool loop = true;         // the clip loops and the state's events repeat every `length`
  float length = 0;         // seconds; 0 with an animation: the clip's length when entered
  AnimatorUiMotion ui{};    // interface states (a panel opening by name): no skeleton needed
};

struct AnimatorTransitionDef {
  std::string from{};  // source state; empty: from any state (tried first, never into the running state)
  std::string to{};    // target state
  std::vector<AnimatorCondition> conditions{};  // all must hold (none: only the exit time counts)
  float exitTime = -1;  // fraction of the source's length that must have played (across loops); < 0: none
};

class Animator final : public Component {
  VELD_TYPE("veld.Animator")

 public:
  // ---- the graph ----
  // The first state added is the default one. False (with an error line) for a repeated name.
  bool addState(AnimatorStateDef def);
  bool setDefaultState(std::string_view state);
  // False (with an error line) when a named state is unknown.
  bool addTransition(AnimatorTransitionDef def);
  // Calls the action `action` on the components of this object that have it,
  // when the state's time passes `time` seconds.
  bool addEvent(std::string_view state, float time, std::string action);
  // `hook` must be a component that implements AnimatorStateHook; a destroyed hook is skipped.
  template <class H>
  bool addStateHook(std::string_view state, H& hook) {
    static_assert(std::is_base_of_v<Component, H> && std::is_base_of_v<AnimatorStateHook, H>,
                  "a state hook is a component implementing AnimatorStateHook");
    return addHook(state, static_cast<Component&>(hook));
  }
  bool hasState(std::string_view state) const { return findState(state) >= 0; }

  // ---- parameters (an unknown name reads false / 0) ----
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInt(std::string_view name, int value);
  int getInt(std::string_view name) const;
  // A trigger stays set until a transition that tests it fires.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;

  // ---- playback ----
  // Leaves the running state and enters `state` now (a running state is re-entered).
  bool play(std::string_view state);
  // The running state; the default state before the first step; empty without states.
  const std::string& currentState() const;
  // Seconds spent in the running state.
  float stateTime() const { return time_; }

  // One evaluation on `dt` seconds of scaled time: events due, then at most one transition.
  void step(float dt);

 private:
  struct State {
    AnimatorStateDef def;
    float length = 0;  // resolved on entry
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;
  };
  struct Event {
    int state = 0;
    float time = 0;
    std::string action;
  };
  struct Hook {
    int state = 0;
    Handle<Component> component;
  };

  bool addHook(std::string_view state, Component& hook);
  int findState(std::string_view name) const;
  // Exit hooks of the running state, then entry of `state` (and of any state a hook asked for).
  void switchTo(int state);
  void enter(int state);
  void runHooks(int state, bool entering);
  void fireEvents(float from, float to);
  void applyUiMotion();
  bool transitionReady(const Transition& t) const;
  bool conditionHolds(const AnimatorCondition& c) const;

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<Event> events_;
  std::vector<Hook> hooks_;
  int default_ = -1;
  int current_ = -1;
  int pending_ = -1;  // a jump asked for by a hook while switching
  bool started_ = false;
  bool switching_ = false;
  float time_ = 0;
  std::uint64_t entries_ = 0;  // counts entries, so a callback's jump is noticed

  std::unordered_map<std::string, bool> bools_;
  std::unordered_map<std::string, float> floats_;
  std::unordered_map<std::string, int> ints_;
  std::unordered_set<std::string> triggers_;
};

}  // namespace veld
