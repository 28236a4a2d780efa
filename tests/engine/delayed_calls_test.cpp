// Delayed and repeating calls of a component's named actions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/common/runtime_fixture.h"

namespace veld {
namespace {

using test::EventLog;
using test::kStep;
using test::Probe;
using test::Step;

// Adds nothing to the shared fixture and only gives the suite its name.
class DelayedCalls : public test::RuntimeFixture {};

// A component with two named actions that write to the event log under its label, so a call of
// Ping on label A shows up as "A:Ping".
class Caller : public Probe {
 public:
  Caller(EventLog& log, std::string label) : Probe(log, std::move(label)) {
    // Delayed calls refer to an action by its name, so it has to be registered before the call
    // falls due.
    registerAction(VELD_NAMED(Ping));
    registerAction(VELD_NAMED(Pong));
  }
  void Ping() { note("Ping"); }
  void Pong() { note("Pong"); }
};

TEST_F(DelayedCalls, D1_InvokeCallsOnceInTheFirstFrameTheDelayHasPassed) {
  struct Case {
    float delta, delay;
    bool askInFrame;
    int frames;  // after the frame it was asked in (or after the call)
  };
  // The frame counts are exact: 0.5 s takes 30 frames of kStep, and 0.1 s takes 5 frames of 0.02
  // s. With a delta of 0.1, three added steps must reach 0.3, so rounding may not cost an extra
  // frame.
  const Case cases[] = {
      {kStep, 0.5f, false, 30}, {kStep, 0.5f, true, 30},  {kStep, 1.0f, false, 60},
      {kStep, 0, false, 1},     {kStep, 0, true, 1},      {1 / 50.0f, 0.1f, false, 5},
      {0.1f, 0.3f, true, 3},    {kStep, -1.0f, false, 1},  // a negative delay counts as none
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delta " << c.delta << " delay " << c.delay << " in frame " << c.askInFrame);
    // The log is not emptied between cases, so each case needs its own label to count from zero.
    const std::string label = "c" + std::to_string(n++);
    Caller& caller = spawn(label).addComponent<Caller>(events, label);
    frames(1, c.delta);
    if (c.askInFrame) {
      caller.on(Step::Frame, [&] {
        caller.invoke("Ping", c.delay);
        // The hook takes itself off after asking once. Left in place it would ask again in every
        // frame, and the count of one call at the end would not hold.
        caller.on(Step::Frame, nullptr);
      });
      // The frame in which the call is asked never runs it, even with no delay. That is why a
      // delay of 0 gives a count of 1 frame and not 0.
      rt.frame(c.delta);
      EXPECT_EQ(test::countOf(events, label + ":Ping"), 0u) << "called in the frame it was asked";
    } else {
      caller.invoke("Ping", c.delay);
    }
    EXPECT_TRUE(caller.isInvoking("Ping"));
    EXPECT_EQ(test::framesUntil(
                  rt, [&] { return test::countOf(events, label + ":Ping") > 0; }, 1000, c.delta),
              c.frames);
    EXPECT_FALSE(caller.isInvoking("Ping"));
    // A hundred further frames show that a single call does not come back.
    frames(100, c.delta);
    EXPECT_EQ(test::countOf(events, label + ":Ping"), 1u);
    rt.destroyNow(caller.object());
  }
}

TEST_F(DelayedCalls, D1_InvokeRepeatingCallsAfterTheDelayThenEveryRate) {
  Caller& caller = spawn("A").addComponent<Caller>(events, "A");
  std::vector<int> callFrames;
  int frame = 0;
  // The action captures the loop counter by reference, so each call records the number of the
  // frame it ran in.
  caller.registerAction(Named{"Count", [&] { callFrames.push_back(frame); }});
  caller.invokeRepeating("Count", 0.5f, 0.25f);
  for (frame = 1; frame <= 100; ++frame) rt.frame(kStep);
  // The first call comes after 0.5 s, at frame 30, and the rest every 0.25 s, or 15 frames. The
  // next would be at 105, past the end of the loop.
  EXPECT_EQ(callFrames, (std::vector<int>{30, 45, 60, 75, 90}));
  EXPECT_TRUE(caller.isInvoking("Count"));
}

TEST_F(DelayedCalls, D1_RepeatingFasterThanTheFrameCallsOnceAFrame) {
  // A rate of 0.001 s would fit many times into one frame, and a rate of 0 would never be used up
  // by catching up. Both are held to one call a frame.
  for (float rate : {0.0f, 0.001f}) {
    SCOPED_TRACE(rate);
    Caller& caller = spawn("A").addComponent<Caller>(events, "A");
    // Both rounds use the label A, so the log is emptied before counting starts.
    drain();
    caller.invokeRepeating("Ping", 0, rate);
    frames(10);
    EXPECT_EQ(test::countOf(events, "A:Ping"), 10u);
    rt.destroyNow(caller.object());
  }
}

TEST_F(DelayedCalls, D2_CallsHaltAtTimeScaleZero) {
  Caller& caller = spawn("A").addComponent<Caller>(events, "A");
  caller.invoke("Ping", 0.1f);
  caller.invoke("Pong", 0);
  // Count is not registered until two lines further down. The name is therefore not resolved when
  // the call is asked for, and an action may be added afterwards.
  caller.invokeRepeating("Count", 0, 0);
  int repeats = 0;
  caller.registerAction(Named{"Count", [&] { ++repeats; }});
  // At scale zero frames still run but no game time passes. Even calls with no delay wait, so it
  // is not enough to test whether the remaining delay is zero.
  rt.clock().setTimeScale(0);
  frames(200);
  EXPECT_EQ(test::countOf(events, "A:Ping"), 0u);
  EXPECT_EQ(test::countOf(events, "A:Pong"), 0u);
  EXPECT_EQ(repeats, 0);
  rt.clock().setTimeScale(1);
  frames(1);
  EXPECT_EQ(test::countOf(events, "A:Pong"), 1u);
  EXPECT_EQ(repeats, 1);
  // Ping needs 0.1 s, which is 6 frames. One has run since the scale went back to 1, so 5 are
  // left, and the 200 halted frames counted for nothing.
  EXPECT_EQ(test::framesUntil(rt, [&] { return test::countOf(events, "A:Ping") > 0; }), 5);  // owes 0.1 s
}

TEST_F(DelayedCalls, D2_CallsGoOnWhileTheComponentIsSwitchedOff) {
  Caller& caller = spawn("A").addComponent<Caller>(events, "A");
  caller.invoke("Ping", 0.1f);
  caller.invokeRepeating("Pong", 0, 0);
  caller.setEnabled(false);
  // Six frames make up the 0.1 s for Ping, and Pong repeats in each of them, although the
  // component is disabled throughout.
  frames(6);
  EXPECT_EQ(test::countOf(events, "A:Ping"), 1u);
  EXPECT_EQ(test::countOf(events, "A:Pong"), 6u);
}

TEST_F(DelayedCalls, D2_CallsEndWhenTheComponentIsDestroyed) {
  struct Case {
    const char* name;
    std::function<void(Caller&)> destroy;
    std::size_t callsBeforeItLands;  // a deferred destroy lets this frame's calls run
  };
  const Case cases[] = {
      {"component, deferred", [&](Caller& c) { rt.destroy(c); }, 1},
      {"component, at once", [&](Caller& c) { rt.destroyNow(c); }, 0},
      {"its object", [&](Caller& c) { rt.destroy(c.object()); }, 1},
      {"its parent, at once", [&](Caller& c) { rt.destroyNow(*c.object().parent()); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The caller sits on a child object so that the last case can destroy it through its parent.
    Caller& caller = spawn("Parent").createChild("A").addComponent<Caller>(events, "A");
    Caller& other = spawn("B").addComponent<Caller>(events, "B");
    caller.invoke("Ping", 0.1f);
    caller.invokeRepeating("Pong", 0, 0);
    other.invoke("Ping", 0.1f);
    // One frame runs and its Pong is dropped from the log, so only calls made after the destroy
    // are counted. Ping still has 5 frames to go and would show up within the next 10 if it
    // survived.
    frames(1);
    drain();
    // After a destroy at once the caller reference is dead, so the checks below use only the log,
    // the runtime and the other component.
    c.destroy(caller);
    frames(10);
    // The prefix "A:P" covers both Ping and Pong but leaves out "A:destroy".
    EXPECT_EQ(test::withPrefix(events, "A:P").size(), c.callsBeforeItLands);
    EXPECT_EQ(test::countOf(events, "A:destroy"), 1u);
    EXPECT_EQ(test::countOf(events, "B:Ping"), 1u);
    // Nothing may remain queued: the destroyed component's calls are gone, and the other's single
    // Ping has already run.
    EXPECT_EQ(rt.delayedCalls().count(), 0u);
    rt.destroyNow(other.object());
  }
}

TEST_F(DelayedCalls, D2_CancelInvokeByNameOrAll) {
  Caller& caller = spawn("A").addComponent<Caller>(events, "A");
  Caller& other = spawn("B").addComponent<Caller>(events, "B");
  caller.invoke("Ping", 0.1f);
  // Now a single and a repeating call are pending under the same name, and cancelling by name must
  // take both.
  caller.invokeRepeating("Ping", 0.2f, 0.1f);
  caller.invoke("Pong", 0.1f);
  other.invoke("Ping", 0.1f);
  caller.cancelInvoke("Ping");  // every pending call of that name
  EXPECT_FALSE(caller.isInvoking("Ping"));
  EXPECT_TRUE(caller.isInvoking("Pong"));
  EXPECT_TRUE(caller.isInvoking());
  frames(30);
  EXPECT_EQ(test::countOf(events, "A:Ping"), 0u);
  EXPECT_EQ(test::countOf(events, "A:Pong"), 1u);
  EXPECT_EQ(test::countOf(events, "B:Ping"), 1u);

  caller.invoke("Ping", 0.1f);
  caller.invokeRepeating("Pong", 0, 0);
  other.invokeRepeating("Pong", 0, 0);
  // Clears the calls logged in the first half, so the checks below see only what happens after the
  // second cancel.
  drain();
  caller.cancelInvoke();  // all of this component's, none of another's
  EXPECT_FALSE(caller.isInvoking());
  frames(10);
  EXPECT_EQ(test::withPrefix(events, "A:P"), EventLog{});
  EXPECT_EQ(test::countOf(events, "B:Pong"), 10u);
}

TEST_F(DelayedCalls, D2_ActionMayCancelItsOwnRepeatingCall) {
  Caller& caller = spawn("A").addComponent<Caller>(events, "A");
  int calls = 0;
  caller.registerAction(Named{"Once", [&] {
                                ++calls;
                                // The call is cancelled while it is running. The queue has to bear
                                // that removal in the middle of its own pass and must not schedule
                                // the next repeat afterwards.
                                caller.cancelInvoke("Once");
                              }});
  caller.invokeRepeating("Once", 0, 0);
  frames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(caller.isInvoking());
}

TEST_F(DelayedCalls, D3_UnknownActionWritesAnErrorAndCallsNothing) {
  Caller& caller = spawn("Caller").addComponent<Caller>(events, "A");
  // No action has this misspelt name. The call is accepted here without a check in the test, and
  // the error is looked for after the frames have run.
  caller.invoke("Pnig", 0);
  caller.invoke("Pong", 0);
  drain();
  frames(2);
  EXPECT_TRUE(logLines.contains(log::Level::Error, "Pnig"));
  // The error has to name the object as well as the action. The object is called Caller, while A
  // is only the label used in the log.
  EXPECT_TRUE(logLines.contains(log::Level::Error, "'Caller'"));
  EXPECT_EQ(test::countOf(events, "A:Ping"), 0u);
  EXPECT_EQ(test::countOf(events, "A:Pong"), 1u);  // the frame goes on
  // One "after" entry for each of the two frames shows that the unknown name did not cut the frame
  // short.
  EXPECT_EQ(test::countOf(events, "A:after"), 2u);
  EXPECT_FALSE(caller.isInvoking());
  // Calling an action directly reports an unknown name through its result as well as in the log.
  EXPECT_FALSE(caller.callAction("Nothing"));
  EXPECT_TRUE(logLines.contains(log::Level::Error, "Nothing"));
}

}  // namespace
}  // namespace veld
