/*
 * Drives an animator on a bare object through fixed frames and checks which state it is in, which
 * triggers remain set, which events fired and which hooks ran. A test builds its graph on the
 * fixture's animator, sets parameters, then either advances the runtime or calls play, which
 * switches without a frame. Conditions are covered by a table of cases, each run against the same
 * two-state graph. Hook tests write to one shared log, so the order of calls across several
 * components can be compared as a single list. The first state added is the one the animator
 * starts in, and the graphs here rely on that.
 */
#include "tests/common/named_cases.h"
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animator_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace {

using veld::test::PrintTo;

using veld::Animator;
using veld::AnimatorCondition;
using veld::AnimatorStateDef;
using veld::AnimatorTransitionDef;

constexpr float kStep = 1.0f / 60.0f;

// The runtime owns the object and its animator; the two pointers only borrow them and are valid as
// long as rt is. The animator system is added before a test can run a frame, because the frames
// are what step the animator.
struct AnimatorTest : ::testing::Test {
  veld::Runtime rt;
  veld::SceneObject* hero = nullptr;
  Animator* anim = nullptr;

  AnimatorTest() {
    rt.addSystem<veld::AnimatorSystem>();
    hero = &rt.createObject("hero");
    anim = &hero->addComponent<Animator>();
  }
  // Goes through the whole runtime rather than stepping the animator directly, so the clock's time
  // scale applies, which the time scale test depends on.
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
};

// ---------------- conditions ----------------

struct ConditionCase {
  std::string name;
  // All of these go on one transition, so they are joined by "and".
  std::vector<AnimatorCondition> conditions;
  // Runs after the graph is built and before the single frame, so it decides the parameter values
  // that the transition sees.
  std::function<void(Animator&)> set;
  bool fires;
};

class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

// Idle is added first and is therefore the starting state. After exactly one frame the animator
// has either taken the only transition or stayed, so the state name alone tells whether the
// conditions held.
TEST_P(AnimatorConditions, FireExactlyWhenAllHold) {
  const ConditionCase& c = GetParam();
  anim->addState({"Idle"});
  anim->addState({"Next"});
  anim->addTransition({"Idle", "Next", c.conditions});
  c.set(*anim);
  frames(1);
  EXPECT_EQ(anim->currentState(), c.fires ? "Next" : "Idle");
}

// The comparisons are tested on their limits: 0.5 is not greater than 0.5 and -0.5 is not less
// than -0.5, while 0.6 and -0.7 pass. Parameters that were never set take part with a default:
// "never" reads 0, so less than 0.1 and equal to 0 both hold, and as a bool it is false. The case
// names become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"BoolTrueHolds",
                      {AnimatorCondition::isTrue("isMove")},
                      [](Animator& a) { a.setBool("isMove", true); },
                      true},
        ConditionCase{"BoolTrueFails",
                      {AnimatorCondition::isTrue("isMove")},
                      [](Animator& a) { a.setBool("isMove", false); },
                      false},
        ConditionCase{"BoolFalseHolds",
                      {AnimatorCondition::isFalse("isMove")},
                      [](Animator& a) { a.setBool("isMove", false); },
                      true},
        ConditionCase{"UnknownBoolReadsFalse", {AnimatorCondition::isFalse("never")}, [](Animator&) {}, true},
        ConditionCase{"UnknownBoolIsNotTrue", {AnimatorCondition::isTrue("never")}, [](Animator&) {}, false},
        ConditionCase{"FloatGreaterIsStrict",
                      {AnimatorCondition::greater("posX", 0.5f)},
                      [](Animator& a) { a.setFloat("posX", 0.5f); },
                      false},
        ConditionCase{"FloatGreaterHolds",
                      {AnimatorCondition::greater("posX", 0.5f)},
                      [](Animator& a) { a.setFloat("posX", 0.6f); },
                      true},
        ConditionCase{"FloatLessIsStrict",
                      {AnimatorCondition::less("posX", -0.5f)},
                      [](Animator& a) { a.setFloat("posX", -0.5f); },
                      false},
        ConditionCase{"FloatLessHolds",
                      {AnimatorCondition::less("posX", -0.5f)},
                      [](Animator& a) { a.setFloat("posX", -0.7f); },
                      true},
        ConditionCase{"UnknownFloatReadsZero", {AnimatorCondition::less("never", 0.1f)}, [](Animator&) {}, true},
        ConditionCase{
            "IntEqualsHolds", {AnimatorCondition::equals("combo", 3)}, [](Animator& a) { a.setInt("combo", 3); }, true},
        ConditionCase{"IntEqualsFails",
                      {AnimatorCondition::equals("combo", 3)},
                      [](Animator& a) { a.setInt("combo", 2); },
                      false},
        ConditionCase{"UnknownIntReadsZero", {AnimatorCondition::equals("never", 0)}, [](Animator&) {}, true},
        ConditionCase{
            "TriggerSet", {AnimatorCondition::trigger("hit")}, [](Animator& a) { a.setTrigger("hit"); }, true},
        ConditionCase{"TriggerReset",
                      {AnimatorCondition::trigger("hit")},
                      [](Animator& a) {
                        // Set and reset before a frame runs, so the step finds the trigger unset
                        // and nothing fires.
                        a.setTrigger("hit");
                        a.resetTrigger("hit");
                      },
                      false},
        ConditionCase{"AllMustHold",
                      {AnimatorCondition::isTrue("isSkill"), AnimatorCondition::greater("countSTT", 0.15f)},
                      [](Animator& a) {
                        // The first condition holds, but 0.1 is not greater than 0.15, so one
                        // failing condition is enough to keep the animator in Idle.
                        a.setBool("isSkill", true);
                        a.setFloat("countSTT", 0.1f);
                      },
                      false},
        ConditionCase{"AllHold",
                      {AnimatorCondition::isTrue("isSkill"), AnimatorCondition::greater("countSTT", 0.15f)},
                      [](Animator& a) {
                        // Same pair of conditions with 0.2, which is above 0.15, so both hold.
                        a.setBool("isSkill", true);
                        a.setFloat("countSTT", 0.2f);
                      },
                      true},
        // A parameter written as another kind is a different parameter.
        ConditionCase{
            "KindsAreSeparate", {AnimatorCondition::isTrue("x")}, [](Animator& a) { a.setFloat("x", 1); }, false}),
    [](const ::testing::TestParamInfo<ConditionCase>& p) { return p.param.name; });

// Reading a parameter nobody has set is allowed and gives the kind's zero value. No state is
// needed for parameters to be stored and read back.
TEST_F(AnimatorTest, UnknownParametersReadFalseOrZero) {
  EXPECT_FALSE(anim->getBool("missing"));
  EXPECT_EQ(anim->getFloat("missing"), 0.0f);
  EXPECT_EQ(anim->getInt("missing"), 0);
  EXPECT_FALSE(anim->isTriggerSet("missing"));
  anim->setFloat("posY", -2.5f);
  EXPECT_EQ(anim->getFloat("posY"), -2.5f);
}

// ---------------- transitions ----------------

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItFires) {
  anim->addState({"Idle"});
  // The state does not loop and lasts 0.1 s, which is 6 frames.
  anim->addState({"Attack", "", false, 0.1f});
  anim->addTransition({"Idle", "Attack", {AnimatorCondition::trigger("attack")}});
  // No conditions, only an exit time. It is a fraction of the state's length, so 1.0 means when
  // the 0.1 s are over.
  anim->addTransition({"Attack", "Idle", {}, 1.0f});
  anim->setTrigger("attack");
  // No transition asks for this one, which makes it the witness that firing a transition does not
  // clear all triggers.
  anim->setTrigger("unrelated");
  frames(1);
  EXPECT_EQ(anim->currentState(), "Attack");
  EXPECT_FALSE(anim->isTriggerSet("attack"));
  EXPECT_TRUE(anim->isTriggerSet("unrelated"));  // only the firing transition's triggers go
  frames(12);                                    // past the attack's length: back to idle, and no second attack
  EXPECT_EQ(anim->currentState(), "Idle");
  // If "attack" had stayed set, Idle would start another attack in these frames; staying in Idle
  // shows that one trigger gives one attack.
  frames(12);
  EXPECT_EQ(anim->currentState(), "Idle");
}

// The trigger is set in Idle, whose only transition asks for isMove. It has to survive those
// frames, then the step into Run, and is used up only by the step from Run to Jump.
TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
  anim->addState({"Idle"});
  anim->addState({"Run"});
  anim->addState({"Jump"});
  anim->addTransition({"Run", "Jump", {AnimatorCondition::trigger("jump")}});
  anim->addTransition({"Idle", "Run", {AnimatorCondition::isTrue("isMove")}});
  anim->setTrigger("jump");
  frames(3);
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_TRUE(anim->isTriggerSet("jump"));
  anim->setBool("isMove", true);
  frames(1);
  EXPECT_EQ(anim->currentState(), "Run");
  frames(1);
  EXPECT_EQ(anim->currentState(), "Jump");
  EXPECT_FALSE(anim->isTriggerSet("jump"));
}

// isMelee is never set and so reads false, which means the condition holds from the start and only
// the exit time delays the switch. At 20 frames the state has run 0.33 of its 0.5 s; at 32 frames
// it has run 0.53 s and leaves. Were the exit time in seconds, 1.0 would not be reached yet.
TEST_F(AnimatorTest, ExitTimeHoldsTheTransitionBack) {
  anim->addState({"Melee", "", false, 0.5f});
  anim->addState({"Idle"});
  anim->addTransition({"Melee", "Idle", {AnimatorCondition::isFalse("isMelee")}, 1.0f});
  frames(20);  // a third of a second
  EXPECT_EQ(anim->currentState(), "Melee");
  frames(12);
  EXPECT_EQ(anim->currentState(), "Idle");
}

// Both transitions hold in the first frame. The one with the empty source name applies from any
// state and wins although it was added second. isHit then stays true, so the later frames show
// that Hit is not entered again from itself.
TEST_F(AnimatorTest, AnyStateIsTriedFirstAndNeverReentersItsTarget) {
  int hitEntries = 0;
  struct Counter : veld::Component, veld::AnimatorStateHook {
    // Must be set before the first frame, since the enter hook writes through it without a check.
    int* entries = nullptr;
    void onStateEnter(Animator&, std::string_view) override { ++*entries; }
  };
  auto& counter = hero->addComponent<Counter>();
  counter.entries = &hitEntries;
  anim->addState({"Idle"});
  anim->addState({"Run"});
  anim->addState({"Hit"});
  anim->addStateHook("Hit", counter);
  anim->addTransition({"Idle", "Run", {AnimatorCondition::isTrue("isMove")}});
  anim->addTransition({"", "Hit", {AnimatorCondition::isTrue("isHit")}});
  anim->setBool("isMove", true);
  anim->setBool("isHit", true);
  frames(1);
  EXPECT_EQ(anim->currentState(), "Hit");
  frames(10);
  EXPECT_EQ(anim->currentState(), "Hit");
  EXPECT_EQ(hitEntries, 1);
  // Ten frames passed since entry, and a restart would have put the time back to zero. Comparing
  // with nine steps leaves room for rounding in the summed time.
  EXPECT_GT(anim->stateTime(), 9 * kStep);
}

// Neither transition has a condition, so B could be left in the same step that entered it. The
// animator takes one transition per step, which gives B a full frame before C.
TEST_F(AnimatorTest, OneTransitionPerStep) {
  anim->addState({"A"});
  anim->addState({"B"});
  anim->addState({"C"});
  anim->addTransition({"A", "B", {}});
  anim->addTransition({"B", "C", {}});
  frames(1);
  EXPECT_EQ(anim->currentState(), "B");
  frames(1);
  EXPECT_EQ(anim->currentState(), "C");
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndUnknownNamesAreReported) {
  anim->addState({"Idle"});
  anim->addState({"Die"});
  EXPECT_EQ(anim->currentState(), "Idle");  // the default, before any step
  // No frame runs between play and the checks, so the switch and the reset of the state time both
  // happen inside the call.
  EXPECT_TRUE(anim->play("Die"));
  EXPECT_EQ(anim->currentState(), "Die");
  EXPECT_EQ(anim->stateTime(), 0.0f);

  // Started only now, so it holds just the lines of the two failing calls below.
  veld::log::Capture log;
  // A failed play returns false, logs the name and leaves the running state alone.
  EXPECT_FALSE(anim->play("Dead"));
  EXPECT_TRUE(log.contains(veld::log::Level::Error, "Dead"));
  EXPECT_EQ(anim->currentState(), "Die");
  // The target is checked when the transition is added, not when it would fire.
  EXPECT_FALSE(anim->addTransition({"Die", "Nowhere", {}}));
  EXPECT_TRUE(log.contains(veld::log::Level::Error, "Nowhere"));
}

TEST_F(AnimatorTest, EnteringAStateStartsItsSkeletonClip) {
  // The skeleton sits on the same object as the animator, which is where the state finds its clip.
  auto& skeleton = hero->addComponent<veld::Skeleton>();
  skeleton.addBone({"root"});
  skeleton.addClip({"attack", 0.25f, {}});
  anim->addState({"Idle"});
  anim->addState({"Attack", "attack", false});  // length taken from the clip
  anim->addState({"Recover"});
  anim->addTransition({"Attack", "Recover", {}, 1.0f});
  anim->play("Attack");
  EXPECT_EQ(skeleton.currentClip(), "attack");
  EXPECT_FALSE(skeleton.looping());
  // The clip lasts 0.25 s. After 12 frames (0.2 s) the exit time is not reached; after 16 (0.267
  // s) it is.
  frames(12);
  EXPECT_EQ(anim->currentState(), "Attack");
  frames(4);
  EXPECT_EQ(anim->currentState(), "Recover");
}

// ---------------- events ----------------

struct Receiver : veld::Component {
  int steps = 0;
  int hits = 0;
  // Events carry only a string, so the methods have to be registered as actions; the strings given
  // to addEvent in the tests match these method names.
  void onCreate() override {
    registerAction(VELD_NAMED(FootStep));
    registerAction(VELD_NAMED(HitFrame));
  }
  void FootStep() { ++steps; }
  void HitFrame() { ++hits; }
};

// Two components on one object have the same actions and each gets the call. The Strike event
// belongs to its own state, so hits stays at zero for as long as Walk is playing.
TEST_F(AnimatorTest, EventsCallNamedActionsOnEveryComponentThatHasThem) {
  auto& first = hero->addComponent<Receiver>();
  auto& second = hero->addComponent<Receiver>();
  anim->addState({"Walk", "", true, 0.25f});
  anim->addState({"Strike", "", false, 0.5f});
  anim->addEvent("Walk", 0.1f, "FootStep");
  anim->addEvent("Strike", 0.2f, "HitFrame");
  frames(40);  // 0.667 s of walking: the step at 0.1, 0.35 and 0.6
  EXPECT_EQ(first.steps, 3);
  EXPECT_EQ(second.steps, 3);
  EXPECT_EQ(first.hits, 0);
  anim->play("Strike");
  // One second is twice the length of Strike. A looping state would have passed the event at 0.2 s
  // and again at 0.7 s.
  frames(60);  // a state that does not loop fires its event once
  EXPECT_EQ(first.hits, 1);
  EXPECT_EQ(second.hits, 1);
}

// An event at time zero has no earlier time to be crossed from, so it needs its own check. Playing
// the state again does not fire it inside the call, hits is still 1, but the next step does, and
// the step after that does not repeat it.
TEST_F(AnimatorTest, EventAtTheStartFiresOnTheFirstStepOfEachEntry) {
  auto& r = hero->addComponent<Receiver>();
  anim->addState({"Strike", "", false, 1.0f});
  anim->addEvent("Strike", 0.0f, "HitFrame");
  frames(1);
  EXPECT_EQ(r.hits, 1);
  anim->play("Strike");
  EXPECT_EQ(r.hits, 1);
  frames(2);
  EXPECT_EQ(r.hits, 2);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsAnErrorLine) {
  anim->addState({"Walk", "", true, 0.25f});
  anim->addEvent("Walk", 0.05f, "NobodyHasThis");
  veld::log::Capture log;
  // Six frames are 0.1 s, enough to pass the event at 0.05 s.
  frames(6);
  EXPECT_TRUE(log.contains(veld::log::Level::Error, "NobodyHasThis"));
}

TEST_F(AnimatorTest, HaltsAtTimeScaleZero) {
  auto& r = hero->addComponent<Receiver>();
  anim->addState({"Idle", "", true, 0.5f});
  anim->addState({"Attack"});
  anim->addEvent("Idle", 0.05f, "FootStep");
  anim->addTransition({"Idle", "Attack", {AnimatorCondition::trigger("attack")}});
  // One frame is 0.017 s, so the animator is running but still short of its event at 0.05 s.
  frames(1);
  const float before = anim->stateTime();
  rt.clock().setTimeScale(0);
  anim->setTrigger("attack");
  // At normal speed half a second would pass the event and the first of these frames would take
  // the transition. With the clock halted neither happens, and the state time is compared exactly
  // because nothing may be added to it.
  frames(30);
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(anim->stateTime(), before);
  EXPECT_EQ(r.steps, 0);
  EXPECT_TRUE(anim->isTriggerSet("attack"));
  rt.clock().setTimeScale(1);
  // The trigger was kept through the halt, so the first running frame uses it.
  frames(1);
  EXPECT_EQ(anim->currentState(), "Attack");
}

// ---------------- hooks ----------------

struct Recorder : veld::Component, veld::AnimatorStateHook {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  // Empty means no jump.
  std::string jumpOnEnter;  // state to play from the enter hook
  void onStateEnter(Animator& a, std::string_view state) override {
    log->push_back(tag + "enter " + std::string(state));
    // The own entry is written before the jump is asked for, so the log shows the enter call that
    // caused it.
    if (!jumpOnEnter.empty()) a.play(jumpOnEnter);
  }
  void onStateExit(Animator&, std::string_view state) override { log->push_back(tag + "exit " + std::string(state)); }
};

struct AnimatorHooks : AnimatorTest {
  std::vector<std::string> log;
  // Recorders made here share one log, and the tag tells their lines apart. Without the shared log
  // the order between two components could not be seen.
  Recorder& recorder(const std::string& tag = "") {
    auto& r = hero->addComponent<Recorder>();
    r.log = &log;
    r.tag = tag;
    return r;
  }
  // Adds states by name alone, in the order given, so the first name is the starting state.
  void graph(std::initializer_list<const char*> states) {
    for (const char* s : states) anim->addState({s});
  }
};

TEST_F(AnimatorHooks, TransitionRunsExitThenEnterInRegistrationOrder) {
  graph({"Idle", "Skill"});
  auto& a = recorder("a:");
  auto& b = recorder("b:");
  // Both states get a before b, the order the log must show for exits as well as enters.
  for (const char* s : {"Idle", "Skill"}) {
    anim->addStateHook(s, a);
    anim->addStateHook(s, b);
  }
  anim->addTransition({"Idle", "Skill", {AnimatorCondition::isTrue("isSkill")}});
  // The starting state runs its enter hooks on the first step, not when it is added.
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter Idle", "b:enter Idle"}));
  log.clear();
  anim->setBool("isSkill", true);
  frames(1);
  // All exit hooks of the old state come before the first enter hook of the new one.
  EXPECT_EQ(log, (std::vector<std::string>{"a:exit Idle", "b:exit Idle", "a:enter Skill", "b:enter Skill"}));
}

// Run has no hook, so entering and leaving it adds nothing to the log; only the step into Skill
// and the step out of it appear.
TEST_F(AnimatorHooks, HooksRunOnlyForTheirStates) {
  graph({"Idle", "Run", "Skill"});
  auto& r = recorder();
  anim->addStateHook("Skill", r);
  anim->play("Run");
  anim->play("Skill");
  anim->play("Idle");
  EXPECT_EQ(log, (std::vector<std::string>{"enter Skill", "exit Skill"}));
}

// Playing the state that is already running counts as a full restart with exit and enter. This
// differs from a transition from any state, which does not re-enter its own target.
TEST_F(AnimatorHooks, PlayRunsTheHooksAndReentersTheRunningState) {
  graph({"Idle", "Skill"});
  auto& r = recorder();
  anim->addStateHook("Idle", r);
  anim->addStateHook("Skill", r);
  anim->play("Skill");  // before any step: nothing was running, so nothing exits
  anim->play("Idle");
  anim->play("Idle");
  EXPECT_EQ(log, (std::vector<std::string>{"enter Skill", "exit Skill", "enter Idle", "exit Idle", "enter Idle"}));
}

TEST_F(AnimatorHooks, AJumpAskedByAHookWaitsForTheSwitchToFinish) {
  graph({"Idle", "Charge", "Release"});
  auto& r = recorder();
  auto& late = recorder("late:");
  anim->addStateHook("Idle", r);
  anim->addStateHook("Charge", r);
  anim->addStateHook("Charge", late);
  anim->addStateHook("Release", late);
  anim->play("Idle");
  log.clear();
  // Set only after Idle was entered, because this recorder is hooked to Idle too and would have
  // jumped from there.
  r.jumpOnEnter = "Release";
  // The first recorder asks for Release while Charge is still being entered. The request is held
  // until the late recorder has had its enter call too, and only then does Charge exit. An
  // immediate jump would show the late recorder leaving Charge before entering it. Both switches
  // are done when play returns.
  anim->play("Charge");
  EXPECT_EQ(anim->currentState(), "Release");
  EXPECT_EQ(log, (std::vector<std::string>{"exit Idle", "enter Charge", "late:enter Charge", "exit Charge",
                                           "late:exit Charge", "late:enter Release"}));
}

// Each state's enter hook plays the other, which would go on without end. The animator gives up
// after some number of jumps and logs an error.
TEST_F(AnimatorHooks, HooksThatKeepJumpingAreStopped) {
  graph({"Ping", "Pong"});
  auto& ping = recorder();
  auto& pong = recorder();
  ping.jumpOnEnter = "Pong";
  pong.jumpOnEnter = "Ping";
  anim->addStateHook("Ping", ping);
  anim->addStateHook("Pong", pong);
  veld::log::Capture errors;
  anim->play("Ping");
  EXPECT_TRUE(errors.contains(veld::log::Level::Error, "keep jumping"));
  // Which of the two states it stops in is left open; it only has to be a real one.
  EXPECT_TRUE(anim->hasState(anim->currentState()));
}

TEST_F(AnimatorHooks, ADestroyedHookIsSkipped) {
  graph({"Idle", "Skill"});
  auto& gone = recorder("gone:");
  auto& kept = recorder("kept:");
  anim->addStateHook("Skill", gone);
  anim->addStateHook("Skill", kept);
  // The component is destroyed while its hook is still registered. It stands before the kept one
  // in the list, so this also shows that skipping it does not end the round.
  rt.destroyNow(gone);
  anim->play("Skill");
  EXPECT_EQ(log, (std::vector<std::string>{"kept:enter Skill"}));
}

TEST_F(AnimatorHooks, AThrowingHookIsReportedAndTheSwitchCompletes) {
  struct Thrower : veld::Component, veld::AnimatorStateHook {
    void onStateEnter(Animator&, std::string_view) override { throw std::runtime_error("glow missing"); }
  };
  graph({"Idle", "Skill"});
  auto& t = hero->addComponent<Thrower>();
  auto& r = recorder();
  // Registered before the recorder, so the recorder's line proves that the hooks after the
  // throwing one still run. The exception does not leave play; its text ends up in the error log.
  anim->addStateHook("Skill", t);
  anim->addStateHook("Skill", r);
  veld::log::Capture errors;
  anim->play("Skill");
  EXPECT_TRUE(errors.contains(veld::log::Level::Error, "glow missing"));
  EXPECT_EQ(anim->currentState(), "Skill");
  EXPECT_EQ(log, (std::vector<std::string>{"enter Skill"}));
}

}  // namespace
