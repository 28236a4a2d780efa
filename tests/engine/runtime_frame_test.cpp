// The order of one frame and the clock that drives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/headless/headless_loop.h"
#include "engine/platform/sdl/windowed_loop.h"
#include "engine/time/sequence.h"
#include "tests/common/runtime_fixture.h"

namespace veld {
namespace {

using test::EventLog;
using test::kStep;
using test::Probe;
using test::ProbeSystem;
using test::Step;

// The tests drive frames by hand and compare the lines that probes write to the event log, so an
// expected list fixes both the order of the steps and the absence of others. Setup lines are
// drained first where only the frame itself matters. At 1/60 s a single frame from a fresh clock
// owes no fixed step of 1/50 s, which is why some lists have no ":fixed" line and later frames
// need it filtered out.
class FrameContract : public test::RuntimeFixture {};

// The text is taken by value so that it lives in the coroutine's own state across the suspension.
// The probe is only referred to, so it has to outlive the sequence.
Sequence noteAfterNextFrame(Probe& p, std::string what) {
  co_await nextFrame();
  p.note(what);
}

// Runs a callback from the systems' frame phase.
struct CallbackSystem : System {
  std::function<void()> onFrame;
  void frame(float) override {
    if (onFrame) onFrame();
  }
};

// The clamp applies to the raw delta before the scale does. At scale 2 a frame of 1/30 s moves
// scaled time by 2/30 s and unscaled time by 1/30 s, while a frame of 1 s is first cut to 0.25 s
// on both clocks.
TEST_F(FrameContract, F1_ClockAdvancesByDeltaTimesScale) {
  struct Case {
    float scale, delta, scaled, unscaled;
  };
  const Case cases[] = {
      {1, kStep, kStep, kStep},
      {0.5f, kStep, kStep * 0.5f, kStep},
      {2, 1 / 30.0f, 2 / 30.0f, 1 / 30.0f},
      {0, kStep, 0, kStep},
      // A hitch counts as 0.25 s at most, so one long frame cannot spiral.
      {1, 1.0f, 0.25f, 0.25f},
  };
  Probe& a = probe(spawn("A"), "A");
  // No case expects a negative delta, so -1 left in place shows that the step never ran.
  float seenDelta = -1, seenUnscaled = -1;
  a.on(Step::Frame, [&] {
    seenDelta = rt.clock().deltaTime();
    seenUnscaled = rt.clock().unscaledDeltaTime();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " delta " << c.delta);
    rt.clock().setTimeScale(c.scale);
    // The clock runs on from case to case, so each check compares against the readings taken just
    // before its frame.
    const double t0 = rt.clock().timePrecise(), u0 = rt.clock().unscaledTimePrecise();
    const auto f0 = rt.clock().frameCount();
    drain();
    rt.frame(c.delta);
    EXPECT_EQ(rt.clock().frameCount(), f0 + 1);
    EXPECT_NEAR(rt.clock().timePrecise() - t0, c.scaled, 1e-7);
    EXPECT_NEAR(rt.clock().unscaledTimePrecise() - u0, c.unscaled, 1e-7);
    // The frame runs even at scale 0, with a scaled delta of 0.
    EXPECT_EQ(test::withSuffix(events, ":frame"), EventLog{"A:frame"});
    EXPECT_NEAR(seenDelta, c.scaled, 1e-7);
    EXPECT_NEAR(seenUnscaled, c.unscaled, 1e-7);
  }

  // The desktop loop hands the runtime the wall time between frames; a stall
  // is capped by the same clamp, not by one of the loop's own.
  struct DesktopCase {
    std::uint64_t index;
    double last, now;
    float counted;
  };
  const DesktopCase desktop[] = {
      {0, 5.0, 5.0, kStep},  // the first frame has none before it: one period
      {0, 5.0, 9.0, kStep},  // ... however long the start took
      {1, 5.0, 5.0 + 1 / 30.0, 1 / 30.0f},
      {7, 5.0, 5.2, 0.2f},   // a slow frame counts in full below the clamp
      {7, 5.0, 6.0, 0.25f},  // a stall counts as 0.25 s
      {7, 5.0, 4.9, 0},      // a clock that stepped back counts nothing
  };
  rt.clock().setTimeScale(1);
  for (const DesktopCase& c : desktop) {
    SCOPED_TRACE(testing::Message() << "desktop frame " << c.index << " after " << (c.now - c.last) << " s");
    const double u0 = rt.clock().unscaledTimePrecise();
    // The two functions share the work: for 5.0 to 6.0 s the clamp to 0.25 s comes from the
    // runtime, while the first frame's fixed period and the zero for a clock that stepped back
    // have to come from the loop's own calculation.
    rt.frame(static_cast<float>(windowedFrameDelta(c.index, c.now, c.last, 1 / 60.0)));
    EXPECT_NEAR(rt.clock().unscaledDeltaTime(), c.counted, 1e-6);
    EXPECT_NEAR(rt.clock().unscaledTimePrecise() - u0, c.counted, 1e-6);
  }
}

TEST_F(FrameContract, F2_F8_OneFrameRunsItsPhasesInOrder) {
  Probe& a = probe(spawn("A"), "A");
  Probe& b = probe(spawn("B"), "B");
  rt.addSystem<ProbeSystem>(events, "S");
  // Started outside a frame, the sequence stops at its first wait and resumes in the frame below.
  // The zero-delay call is likewise asked beforehand, which makes both due in that one frame.
  a.startSequence(noteAfterNextFrame(a, "sequence"));
  a.registerAction(Named{"Call", [&a] { a.note("call"); }});
  a.invoke("Call", 0);
  float value = 0;
  rt.tweens().tweenFloat(
      nullptr, [&] { return value; },
      [&](float v) {
        value = v;
        a.note("tween");
      },
      1, 1);
  // The removal is asked in A's step, ahead of B's, yet B still runs its frame and after-frame
  // steps: the request is carried out only once all after-frame steps are done.
  a.on(Step::Frame, [&] { rt.destroy(b.object()); });
  drain();
  // 0.025 s covers one step of 0.02 s and leaves 0.005 s over.
  rt.frame(0.025f);  // owes one fixed step
  EXPECT_EQ(events, (EventLog{"A:first", "B:first", "A:fixed", "B:fixed", "S:fixed", "A:frame", "B:frame", "A:sequence",
                              "A:call", "A:tween", "S:frame", "A:after", "B:after", "S:after", "B:disable", "B:destroy",
                              "B:deleted"}));
}

// The first-frame phase goes on until no newly enabled component is waiting. B and C join while
// A's step is running, and still get their own first step before any every-frame step.
TEST_F(FrameContract, F2_StepsEnabledByFirstFrameStepsStartInTheSameFrame) {
  Probe& a = probe(spawn("A"), "A");
  Probe& b = probe(spawn("B"), "B", /*startEnabled=*/false);
  a.on(Step::First, [&] {
    b.setEnabled(true);
    spawn("C", {"C"});
  });
  drain();
  frames(1);
  EXPECT_EQ(events, (EventLog{"A:first", "B:enable", "C:create", "C:enable", "B:first", "C:first", "A:frame", "B:frame",
                              "C:frame", "A:after", "B:after", "C:after"}));
}

// The expected count is frames times delta times scale times 50, so 60 frames of 1/60 s at scale 1
// owe exactly 50 steps. The total lands right on a step boundary, where a rounding loss in the
// accumulated time would show as 49.
TEST_F(FrameContract, F3_FixedStepsFollowScaledTime) {
  struct Case {
    float scale, delta;
    int frames;
    std::size_t steps;
  };
  const Case cases[] = {
      {1, kStep, 60, 50},     {1, 1 / 50.0f, 50, 50}, {2, kStep, 30, 50},
      {0.5f, kStep, 120, 50}, {0, kStep, 60, 0},      {1, 0.25f, 1, 8},  // 12.5 owed, at most 8 a frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " delta " << c.delta << " frames " << c.frames);
    EventLog log;  // outlives the runtime, whose teardown still writes to it
    // Each case needs a runtime of its own, since time left over from one case would shift the
    // step count of the next.
    Runtime fresh;
    auto& sys = fresh.addSystem<ProbeSystem>(log, "S");
    auto& p = fresh.createObject("A").addComponent<Probe>(log, "A");
    std::vector<float> inStep;
    // Inside a fixed step the clock reports the step length, not the frame's delta, and the time
    // scale changes how many steps run but not their length.
    p.on(Step::Fixed, [&] { inStep.push_back(fresh.clock().deltaTime()); });
    fresh.clock().setTimeScale(c.scale);
    test::runFrames(fresh, c.frames, c.delta);
    EXPECT_EQ(sys.fixedDeltas.size(), c.steps);
    EXPECT_EQ(test::countOf(log, "A:fixed"), c.steps);
    for (float d : inStep) EXPECT_FLOAT_EQ(d, 1 / 50.0f);
    for (float d : sys.fixedDeltas) EXPECT_FLOAT_EQ(d, 1 / 50.0f);
  }
}

TEST_F(FrameContract, F3_EachFixedStepRunsComponentsThenSystems) {
  spawn("A", {"A"});
  spawn("B", {"B"});
  rt.addSystem<ProbeSystem>(events, "S");
  frames(1);
  drain();
  // 1/60 + 0.03 is about 0.0467 s, which holds two steps of 0.02 s.
  rt.frame(0.03f);  // with the first frame's remainder: two steps
  EXPECT_EQ(test::withSuffix(events, ":fixed"),
            (EventLog{"A:fixed", "B:fixed", "S:fixed", "A:fixed", "B:fixed", "S:fixed"}));
}

// The first frame owes 12.5 steps and the cap lets eight run. Whatever remains must not run while
// time stands still, although the every-frame steps go on.
TEST_F(FrameContract, F3_NoFixedStepAtTimeScaleZeroEvenAfterAHitch) {
  spawn("A", {"A"});
  frames(1, 0.25f);  // a hitch leaves fixed steps owed
  EXPECT_EQ(test::countOf(events, "A:fixed"), 8u);
  rt.clock().setTimeScale(0);
  drain();
  frames(10);
  EXPECT_EQ(test::countOf(events, "A:fixed"), 0u);
  EXPECT_EQ(test::countOf(events, "A:frame"), 10u);
}

TEST_F(FrameContract, F4_F7_EveryFrameAndAfterFrameStepsRunInCreationOrder) {
  // Steps follow a walk through the finished tree, parents first and each object's components
  // together, not the order of the calls here. That puts r2 ahead of c1 although it was added
  // later.
  rt.registerScene("Tree", [&](Runtime& r, Scene&) {
    SceneObject& root = r.createObject("Root");
    probe(root, "r1");
    SceneObject& child = root.createChild("Child");
    probe(child, "c1");
    probe(child.createChild("Grandchild"), "g1");
    probe(root, "r2");  // added after the child: still steps before it, with its object
    probe(root.createChild("Second"), "s1");
    probe(r.createObject("Other"), "o1");
  });
  ASSERT_TRUE(rt.loadScene("Tree"));
  probe(*rt.find("Child"), "late");  // created after the scene: steps last
  drain();
  frames(1);
  const EventLog order{"r1", "r2", "c1", "g1", "s1", "o1", "late"};
  EventLog frameSteps, afterSteps;
  for (const auto& l : order) {
    frameSteps.push_back(l + ":frame");
    afterSteps.push_back(l + ":after");
  }
  EXPECT_EQ(test::withSuffix(events, ":frame"), frameSteps);
  EXPECT_EQ(test::withSuffix(events, ":after"), afterSteps);
  // The phases do not interleave per object: the last every-frame step comes before the first
  // after-frame step.
  EXPECT_LT(test::lastIndexOf(events, "late:frame"), test::indexOf(events, "r1:after"));
}

TEST_F(FrameContract, F4_OnlyEnabledComponentsOnActiveObjectsStep) {
  spawn("On", {"on"});
  probe(spawn("Off"), "off", /*startEnabled=*/false);
  SceneObject& hidden = spawn("Hidden", {"hidden"});
  SceneObject& parent = spawn("Parent");
  probe(parent.createChild("Under"), "under");
  // One frame with everything shown gives the objects about to be hidden their start, so that
  // their later silence comes from the switch alone.
  frames(1);
  hidden.setActive(false);
  parent.setActive(false);
  drain();
  frames(3);
  EXPECT_EQ(test::withSuffix(events, ":frame"), (EventLog{"on:frame", "on:frame", "on:frame"}));
  EXPECT_EQ(test::withSuffix(events, ":after").size(), 3u);
}

// C is created and enabled at once, inside A's step, but its first-frame phase has already passed.
// It must not run an every-frame step before its first one, so both wait a frame.
TEST_F(FrameContract, F4_ComponentsCreatedDuringEveryFrameStepsWaitForTheNextFrame) {
  Probe& a = probe(spawn("A"), "A");
  spawn("B", {"B"});
  bool spawned = false;
  a.on(Step::Frame, [&] {
    // The callback runs in each frame, and the exchange makes it spawn C only the first time.
    if (!std::exchange(spawned, true)) spawn("C", {"C"});
  });
  drain();
  frames(1);
  EXPECT_EQ(events,
            (EventLog{"A:first", "B:first", "A:frame", "C:create", "C:enable", "B:frame", "A:after", "B:after"}));
  drain();
  frames(1);
  EXPECT_EQ(test::without(events, ":fixed"),
            (EventLog{"C:first", "A:frame", "B:frame", "C:frame", "A:after", "B:after", "C:after"}));
}

// The call is asked before the sequence and both are due in the next frame, so only the fixed
// order of the phases can put the sequence ahead.
TEST_F(FrameContract, F5_SequencesResumeBeforeDelayedCallsWhicheverWasAskedFirst) {
  Probe& a = probe(spawn("A"), "A");
  a.registerAction(Named{"Call", [&a] { a.note("call"); }});
  a.on(Step::First, [&] {
    a.invoke("Call", 0);
    a.startSequence(noteAfterNextFrame(a, "sequence"));
  });
  frames(1);
  EXPECT_EQ(test::countOf(events, "A:call"), 0u);  // asked this frame: not yet
  drain();
  frames(1);
  EXPECT_EQ(test::without(events, ":fixed"), (EventLog{"A:frame", "A:sequence", "A:call", "A:after"}));
}

TEST_F(FrameContract, F6_TweensAdvanceByTheScaledDeltaBeforeSystems) {
  float value = 0;
  rt.tweens()
      .tweenFloat(
          nullptr, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
      .setEase(Ease::Linear);
  auto& probeSys = rt.addSystem<ProbeSystem>(events, "S");
  auto& reader = rt.addSystem<CallbackSystem>();
  float seenBySystem = -1;
  reader.onFrame = [&] { seenBySystem = value; };
  rt.clock().setTimeScale(0.5f);
  frames(1);
  EXPECT_NEAR(value, kStep * 0.5f, 1e-6);
  EXPECT_EQ(seenBySystem, value);  // systems see this frame's tween values
  ASSERT_EQ(probeSys.frameDeltas.size(), 1u);
  EXPECT_FLOAT_EQ(probeSys.frameDeltas[0], kStep * 0.5f);
}

TEST_F(FrameContract, F7_AfterFrameStepsSeeThisFramesTweensAndSystems) {
  Probe& a = probe(spawn("A"), "A");
  float value = 0, seenAfter = -1;
  rt.tweens()
      .tweenFloat(
          nullptr, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
      .setEase(Ease::Linear);
  rt.addSystem<ProbeSystem>(events, "S");
  a.on(Step::After, [&] { seenAfter = value; });
  drain();
  frames(2);
  // A value of 2/60 means the second frame's tween had already moved when the after-frame step
  // looked; an earlier read would give 1/60.
  EXPECT_NEAR(seenAfter, 2 * kStep, 1e-6);
  EXPECT_TRUE(test::appearInOrder(events, {"S:frame", "A:after", "S:frame", "A:after"}));
}

// At the end of the sixth frame four requests meet: single components go first, then objects, then
// delayed removals that have come due, and last the scene change. Old objects are freed before the
// new scene creates its own.
TEST_F(FrameContract, F8_StructuralChangesApplyInOrder) {
  rt.registerScene("Next", [&](Runtime& r, Scene&) { probe(r.createObject("N"), "N"); });
  Probe& a = probe(spawn("A"), "A");
  SceneObject& x = spawn("X", {"X"});
  Probe& y = probe(spawn("YObject"), "Y");
  SceneObject& z = spawn("Z", {"Z"});
  rt.destroy(z, 0.1f);  // due on the 6th frame
  int frame = 0;
  a.on(Step::Frame, [&] {
    if (++frame != 6) return;
    rt.destroy(x);
    rt.destroy(y);  // asked after the object, applied before it
    ASSERT_TRUE(rt.loadScene("Next"));
  });
  // Five frames make 0.083 s, short of the 0.1 s delay, so Z must still be there.
  frames(5);
  EXPECT_EQ(test::countOf(events, "Z:destroy"), 0u);
  drain();
  frames(1);
  EXPECT_TRUE(test::appearInOrder(events, {"A:after", "Y:disable", "Y:destroy", "X:disable", "X:destroy", "Z:disable",
                                           "Z:destroy", "A:disable", "A:destroy", "N:create", "N:enable"}));
  EXPECT_TRUE(test::appearInOrder(events, {"X:deleted", "N:create"}));
  EXPECT_EQ(rt.sceneName(), "Next");
}

// Destroying at once splits in two. The disable and destroy steps run inside the call and handles
// turn empty, but the memory stays until the end of the frame, so a step already under way on the
// object does not lose it.
TEST_F(FrameContract, F8_ObjectsDestroyedAtOnceAreFreedAtTheStructuralPoint) {
  Probe& a = probe(spawn("A"), "A");
  Probe& b = probe(spawn("B"), "B");
  spawn("C", {"C"});
  frames(1);
  a.on(Step::Frame, [&] {
    Handle<Component> hb(&b);
    rt.destroyNow(b.object());
    EXPECT_FALSE(hb);
  });
  drain();
  frames(1);
  EXPECT_EQ(test::without(events, ":fixed"),
            (EventLog{"A:frame", "B:disable", "B:destroy", "C:frame", "A:after", "C:after", "B:deleted"}));
}

TEST_F(FrameContract, K1_ScaledTimeRunsFromTheStartAcrossSceneLoads) {
  EXPECT_EQ(rt.clock().timePrecise(), 0);
  EXPECT_EQ(rt.clock().frameCount(), 0u);
  rt.registerScene("One", [](Runtime& r, Scene&) { r.createObject("One"); });
  rt.registerScene("Two", [](Runtime& r, Scene&) { r.createObject("Two"); });
  ASSERT_TRUE(rt.loadScene("One"));
  frames(30);
  ASSERT_TRUE(rt.loadScene("Two"));  // outside a frame: at once
  EXPECT_NEAR(rt.clock().time(), 0.5f, 1e-5);
  // A belongs to the scene that this load replaces, so the remaining frames run without it. Time
  // and the frame count carry on: 30 + 30 frames make 1 s.
  probe(spawn("A"), "A").on(Step::Frame, [&] {
    if (rt.clock().frameCount() == 35) rt.loadScene("One");  // inside a frame
  });
  frames(30);
  EXPECT_EQ(rt.sceneName(), "One");
  EXPECT_NEAR(rt.clock().time(), 1.0f, 1e-5);
  EXPECT_EQ(rt.clock().frameCount(), 60u);
}

TEST_F(FrameContract, K1_FrameRateCapIs60AndHeadlessStepsAreFixed) {
  EXPECT_EQ(rt.clock().targetFrameRate(), 60);
  std::vector<float> deltas;
  HeadlessOptions options;
  options.frames = 5;
  options.beforeFrame = [&](Runtime& r) { deltas.push_back(r.clock().unscaledDeltaTime()); };
  EXPECT_EQ(runHeadless(rt, options), 5u);
  EXPECT_EQ(rt.clock().frameCount(), 5u);
  EXPECT_FLOAT_EQ(rt.clock().unscaledDeltaTime(), kStep);
  EXPECT_NEAR(rt.clock().unscaledTimePrecise(), 5 * kStep, 1e-7);
  ASSERT_EQ(deltas.size(), 5u);
  // The first entry was noted before any frame had run, so the check starts with the second.
  for (std::size_t i = 1; i < deltas.size(); ++i) EXPECT_FLOAT_EQ(deltas[i], kStep);
}

}  // namespace
}  // namespace veld
