// Timed sequences: when they run, resume and stop.
#include "engine/time/sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "tests/common/runtime_fixture.h"

namespace veld {
namespace {

using test::EventLog;
using test::kStep;
using test::Probe;
using test::Step;

class TimedSequences : public test::RuntimeFixture {};

// Notes into the log when a sequence's frame is torn down (finished or stopped).
struct Cleanup {
  // The log has to outlive the sequence, because the destructor writes to it even when the
  // sequence is stopped halfway.
  EventLog* log;
  std::string entry;
  ~Cleanup() { log->push_back(entry); }
};

// The label is taken by value so that a copy lives in the coroutine frame. A reference to the
// caller's temporary string would dangle after the first wait.
Sequence waitThenNote(EventLog& log, std::string label, float seconds) {
  log.push_back(label + ":begin");
  co_await wait(seconds);
  log.push_back(label + ":resumed");
}

Sequence nextFrameThenNote(EventLog& log, std::string label) {
  co_await nextFrame();
  log.push_back(label + ":resumed");
}

Sequence waitUnscaledThenNote(EventLog& log, std::string label, float seconds) {
  co_await waitUnscaled(seconds);
  log.push_back(label + ":resumed");
}

Sequence tickEveryFrame(EventLog& log, std::string label) {
  // The guard lives in the coroutine frame. The loop has no end of its own, so the cleanup entry
  // appears only when the suspended frame is destroyed from outside.
  Cleanup guard{&log, label + ":cleanup"};
  for (;;) {
    co_await nextFrame();
    log.push_back(label + ":tick");
  }
}

Sequence zeroWaits(EventLog& log, int count) {
  for (int i = 0; i < count; ++i) {
    co_await wait(0);
    log.push_back("zero:tick");
  }
}

Sequence noWait(EventLog& log) {
  log.push_back("nowait:ran");
  // Makes the function a coroutine although it has nothing to wait for.
  co_return;
}

bool has(const EventLog& log, const std::string& entry) { return test::countOf(log, entry) > 0; }

// The log without the host probe's own steps.
EventLog sequenceEntries(const EventLog& log) {
  EventLog out;
  // Matches "A:" only at the start of an entry, so this works for tests whose host probe is
  // labelled "A".
  for (const auto& e : log)
    if (e.rfind("A:", 0) != 0) out.push_back(e);
  return out;
}

TEST_F(TimedSequences, S1_RunsAtOnceUpToItsFirstWait) {
  Probe& p = probe(spawn("A"), "A");
  drain();
  // An id other than 0 means the sequence is still waiting when the call returns. The begin entry
  // is already in the log, without a frame having run.
  const std::uint64_t id = p.startSequence(waitThenNote(events, "s", 1));
  EXPECT_NE(id, 0u);
  EXPECT_EQ(events, EventLog{"s:begin"});
  EXPECT_EQ(rt.sequences().running(), 1u);
  // One that never waits runs whole inside the call and leaves nothing running.
  EXPECT_EQ(p.startSequence(noWait(events)), 0u);
  EXPECT_EQ(events, (EventLog{"s:begin", "nowait:ran"}));
  EXPECT_EQ(rt.sequences().running(), 1u);
}

TEST_F(TimedSequences, S2_WaitResumesOnTheFirstFrameTheWaitedTimeIsReached) {
  struct Case {
    float delta, seconds;
    bool startInFrame;
    int warmup;  // frames run before, so the wait starts late in the clock
    int frames;  // frames after the one it began in (or after the call)
  };
  // The frame counts are the wait divided by the delta: 0.1 s at 1/50 s takes 5 frames, and 0.3 s
  // at 0.1 s takes 3. The rounding in the summed steps must not cost an extra frame, even after
  // 10000 frames of warmup. A wait of 0 still takes one frame.
  const Case cases[] = {
      {kStep, 0.5f, false, 0, 30},    {kStep, 0.5f, true, 0, 30},     {kStep, 0.5f, false, 10000, 30},
      {kStep, 1.0f, false, 0, 60},    {kStep, 2.0f, true, 7, 120},    {kStep, 0.1f, false, 0, 6},
      {1 / 50.0f, 0.1f, false, 3, 5}, {1 / 30.0f, 1.0f, true, 0, 30}, {0.1f, 0.3f, false, 0, 3},
      {kStep, kStep, false, 0, 1},    {kStep, 0, false, 0, 1},        {kStep, 0, true, 0, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delta " << c.delta << " wait " << c.seconds << " in frame " << c.startInFrame
                                    << " warmup " << c.warmup);
    // The log is not emptied between cases, so each one needs its own label. Otherwise an earlier
    // "resumed" entry would end the count at once.
    const std::string label = "w" + std::to_string(n++);
    Probe& p = probe(spawn(label), label);
    // Runs one frame even without warmup, so the probe has started before the sequence does.
    frames(c.warmup + 1, c.delta);
    if (c.startInFrame) {
      p.on(Step::Frame, [&, label] {
        p.startSequence(waitThenNote(events, label, c.seconds));
        // Keeps the handler from starting a second sequence on the next frame.
        p.on(Step::Frame, nullptr);
      });
      // This is the frame the wait begins in. It is not part of the expected count, and even a
      // wait of 0 must not resume in it.
      rt.frame(c.delta);
      ASSERT_TRUE(has(events, label + ":begin"));
      EXPECT_FALSE(has(events, label + ":resumed")) << "resumed in the frame the wait began";
    } else {
      p.startSequence(waitThenNote(events, label, c.seconds));
    }
    EXPECT_EQ(test::framesUntil(
                  rt, [&] { return has(events, label + ":resumed"); }, 1000, c.delta),
              c.frames);
    rt.destroyNow(p.object());
  }
}

TEST_F(TimedSequences, S2_ZeroWaitLastsExactlyOneFrame) {
  Probe& p = probe(spawn("A"), "A");
  p.startSequence(zeroWaits(events, 3));
  // Ticks go 1, 2, 3 and then stay at 3: the fourth frame shows that the loop has ended.
  for (std::size_t f = 1; f <= 4; ++f) {
    frames(1);
    EXPECT_EQ(test::countOf(events, "zero:tick"), std::min<std::size_t>(f, 3));
  }
}

TEST_F(TimedSequences, S3_AtTimeScaleZeroOnlyNextFrameAndUnscaledWaitsResume) {
  Probe& p = probe(spawn("A"), "A");
  rt.clock().setTimeScale(0);
  p.startSequence(waitThenNote(events, "scaled", 0.1f));
  p.startSequence(nextFrameThenNote(events, "next"));
  p.startSequence(waitUnscaledThenNote(events, "unscaled", 0.1f));
  // A zero wait is not the same as nextFrame: it needs a frame in which scaled time moves on, so
  // it hangs for as long as the scale is 0.
  p.startSequence(waitThenNote(events, "zero", 0));
  frames(1);
  EXPECT_TRUE(has(events, "next:resumed"));
  EXPECT_EQ(test::framesUntil(rt, [&] { return has(events, "unscaled:resumed"); }), 5);  // 6 frames in all
  // More than 3 s of real time pass here, which must not count towards the scaled wait of 0.1 s.
  frames(200);
  EXPECT_FALSE(has(events, "scaled:resumed"));
  EXPECT_FALSE(has(events, "zero:resumed"));
  rt.clock().setTimeScale(1);
  // The first frame with moving time releases the zero wait and pays 1/60 s of the scaled one.
  // Five more frames complete its 0.1 s.
  frames(1);
  EXPECT_TRUE(has(events, "zero:resumed"));
  EXPECT_EQ(test::framesUntil(rt, [&] { return has(events, "scaled:resumed"); }), 5);  // owes 0.1 s of scaled time
}

TEST_F(TimedSequences, S3_UnscaledWaitIgnoresTheTimeScale) {
  Probe& p = probe(spawn("A"), "A");
  rt.clock().setTimeScale(0.5f);
  p.startSequence(waitThenNote(events, "scaled", 0.1f));
  p.startSequence(waitUnscaledThenNote(events, "unscaled", 0.1f));
  // 0.1 s takes 6 frames of real time. Scaled time runs at half speed, so that wait needs 12
  // frames, 6 of which have passed by then.
  EXPECT_EQ(test::framesUntil(rt, [&] { return has(events, "unscaled:resumed"); }), 6);
  EXPECT_EQ(test::framesUntil(rt, [&] { return has(events, "scaled:resumed"); }), 6);  // 12 in all
}

// Two runtimes, the other one current (it is the newest): each scheduler's
// waits count on its own clock, whether the other clock is behind or ahead.
TEST_F(TimedSequences, S2_S3_WaitsCountOnTheClockOfTheSchedulerRunningThem) {
  struct Case {
    const char* kind;
    bool otherAhead;  // the other runtime ran 600 frames more than this one; else none
    int frames;       // frames of this runtime until the wait is over
  };
  const Case cases[] = {
      {"scaled", false, 30},  {"scaled", true, 30}, {"unscaled", false, 30},
      {"unscaled", true, 30}, {"next", false, 1},   {"next", true, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " wait, other runtime " << (c.otherAhead ? "ahead" : "behind"));
    const std::string label = "r" + std::to_string(n++);
    Probe& p = probe(spawn(label), label);
    // The lead makes a mixed-up clock visible. With this clock at 2 s and the other at 0, a wait
    // until 0.5 s on the other clock would already be over. With the other 600 frames ahead, the
    // wait would take 630 frames instead of 30.
    frames(120);  // this clock stands at least 2 s in
    // Has to be built before the sequence is made and started, so that it is the current runtime
    // at that moment.
    Runtime other;
    ASSERT_EQ(&Runtime::current(), &other);
    const std::uint64_t otherFrames = c.otherAhead ? rt.clock().frameCount() + 600 : 0;
    for (std::uint64_t i = 0; i < otherFrames; ++i) other.frame(kStep);
    const std::string kind = c.kind;
    Sequence seq = kind == "scaled"     ? waitThenNote(events, label, 0.5f)
                   : kind == "unscaled" ? waitUnscaledThenNote(events, label, 0.5f)
                                        : nextFrameThenNote(events, label);
    // Started directly on this runtime's scheduler, which is not the current one here.
    rt.sequences().start(p, std::move(seq), label);
    EXPECT_EQ(test::framesUntil(
                  rt, [&] { return has(events, label + ":resumed"); }, 1000),
              c.frames);
    rt.destroyNow(p.object());
  }
}

TEST_F(TimedSequences, S4_SequenceGoesOnWhileItsComponentIsOff) {
  Probe& p = probe(spawn("A"), "A");
  p.startSequence(tickEveryFrame(events, "s"));
  // Switching off the component alone does not stop its sequences, unlike hiding its object, which
  // the next test covers.
  p.setEnabled(false);
  frames(3);
  EXPECT_EQ(test::countOf(events, "s:tick"), 3u);
}

TEST_F(TimedSequences, S4_SequenceStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& obj, SceneObject& parent, Probe& p)> act;
    std::size_t ticksBeforeItLands;  // a deferred destroy lets this frame's sequences run
  };
  // Hiding and immediate destruction stop the sequence inside the call, so it does not tick again.
  // A deferred destroy lands after the frame's sequences have run, so one more tick gets through.
  const Case cases[] = {
      {"object hidden", [](SceneObject& o, SceneObject&, Probe&) { o.setActive(false); }, 0},
      {"parent hidden", [](SceneObject&, SceneObject& parent, Probe&) { parent.setActive(false); }, 0},
      {"moved under a hidden parent",
       [&](SceneObject& o, SceneObject&, Probe&) {
         SceneObject& hidden = spawn("HiddenParent");
         hidden.setActive(false);
         o.setParent(&hidden);
       },
       0},
      {"object destroyed", [&](SceneObject& o, SceneObject&, Probe&) { rt.destroy(o); }, 1},
      {"object destroyed at once", [&](SceneObject& o, SceneObject&, Probe&) { rt.destroyNow(o); }, 0},
      {"parent destroyed", [&](SceneObject&, SceneObject& parent, Probe&) { rt.destroy(parent); }, 1},
      {"component destroyed", [&](SceneObject&, SceneObject&, Probe& p) { rt.destroy(p); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& parent = spawn("Parent");
    SceneObject& obj = parent.createChild("Obj");
    Probe& p = probe(obj, "P");
    // Some of the cases destroy the object or its parent. The references may only be used again
    // after these handles have been asked.
    Handle<SceneObject> parentAlive(&parent), objAlive(&obj);
    p.startSequence(tickEveryFrame(events, "s"));
    frames(2);
    // Drops the ticks of the two frames before the action, so the count below covers only what
    // came after it.
    drain();
    c.act(obj, parent, p);
    frames(1);  // deferred destroys land at this frame's structural point
    EXPECT_EQ(test::countOf(events, "s:tick"), c.ticksBeforeItLands);
    // Exactly one entry: none would mean a leaked coroutine frame, and two that it was torn down
    // twice.
    EXPECT_EQ(test::countOf(events, "s:cleanup"), 1u);  // the coroutine frame was torn down
    drain();
    frames(3);
    EXPECT_EQ(test::countOf(events, "s:tick"), 0u);
    EXPECT_EQ(rt.sequences().running(), 0u);
    if (parentAlive) {
      parent.setActive(true);
      if (objAlive) {
        obj.setActive(true);
        // Brings the object back in the case that moved it away, so that destroying the parent
        // also removes it.
        obj.setParent(&parent);
      }
      frames(2);
      EXPECT_EQ(test::countOf(events, "s:tick"), 0u) << "showing again must not restart it";
      rt.destroyNow(parent);
    }
  }
}

TEST_F(TimedSequences, S5_StopByIdByNameOrAll) {
  Probe& p = probe(spawn("A"), "A");
  // Three sequences share a name, so only the id can pick out one of them.
  const std::uint64_t first = p.startSequence(tickEveryFrame(events, "t1"), "tick");
  p.startSequence(tickEveryFrame(events, "t2"), "tick");
  p.startSequence(tickEveryFrame(events, "t3"), "tick");
  p.startSequence(tickEveryFrame(events, "other"), "other");
  Probe& q = probe(spawn("B"), "B");
  // Same name on another component. Stopping by name or stopping all on p must leave it running.
  q.startSequence(tickEveryFrame(events, "elsewhere"), "tick");
  auto tickedOnce = [&] {
    drain();
    frames(1);
    EventLog ticks = test::withSuffix(events, ":tick");
    // Sorted because the order in which sequences tick is not what this test is about.
    std::sort(ticks.begin(), ticks.end());
    return ticks;
  };
  EXPECT_EQ(tickedOnce(), (EventLog{"elsewhere:tick", "other:tick", "t1:tick", "t2:tick", "t3:tick"}));
  p.stopSequence(first);
  EXPECT_EQ(tickedOnce(), (EventLog{"elsewhere:tick", "other:tick", "t2:tick", "t3:tick"}));
  p.stopSequence("tick");  // only this component's
  EXPECT_EQ(tickedOnce(), (EventLog{"elsewhere:tick", "other:tick"}));
  p.stopAllSequences();
  EXPECT_EQ(tickedOnce(), (EventLog{"elsewhere:tick"}));
  EXPECT_EQ(rt.sequences().runningOf(p), 0u);
  EXPECT_EQ(rt.sequences().runningOf(q), 1u);
}

enum class StopBy { Id, Name, All };

// The id comes in through a pointer because startSequence returns it only after the sequence has
// run up to its first wait. It may be read only after a wait, which is why there is no case that
// stops by id inside start.
Sequence stopsItself(Probe& p, EventLog& log, StopBy how, bool waitFirst, const std::uint64_t* id) {
  Cleanup guard{&log, "self:cleanup"};
  if (waitFirst) co_await nextFrame();
  log.push_back("self:stopping");
  switch (how) {
    case StopBy::Id: p.stopSequence(*id); break;
    case StopBy::Name: p.stopSequence("self"); break;
    case StopBy::All: p.stopAllSequences(); break;
  }
  // A stop does not cut off running code. The sequence goes on to its next wait and is torn down
  // there, so this entry appears and the one after the wait does not.
  log.push_back("self:goes on");
  co_await nextFrame();
  log.push_back("self:never");
}

TEST_F(TimedSequences, S5_SequenceThatStopsItselfEndsAtItsNextWait) {
  struct Case {
    const char* name;
    StopBy how;
    bool waitFirst;  // false: stops inside startSequence, before its first wait
  };
  const Case cases[] = {
      {"by id, resumed by the frame", StopBy::Id, true},     {"by name, inside start", StopBy::Name, false},
      {"by name, resumed by the frame", StopBy::Name, true}, {"all, inside start", StopBy::All, false},
      {"all, resumed by the frame", StopBy::All, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probe& p = probe(spawn("A"), "A");
    drain();
    // Started first, so it also runs first in a frame. That decides its count when everything is
    // stopped.
    p.startSequence(tickEveryFrame(events, "sibling"), "sibling");
    std::uint64_t id = 0;
    id = p.startSequence(stopsItself(p, events, c.how, c.waitFirst, &id), "self");
    frames(3);
    EXPECT_EQ(test::countOf(events, "self:stopping"), 1u);
    EXPECT_EQ(test::countOf(events, "self:goes on"), 1u);
    EXPECT_EQ(test::countOf(events, "self:never"), 0u);
    EXPECT_EQ(test::countOf(events, "self:cleanup"), 1u);
    // Stopping all inside start ends the sibling before any frame, giving 0 ticks. Stopping all
    // from the first frame comes just after the sibling's tick, giving 1. Stopping by id or name
    // leaves it all 3 frames.
    EXPECT_EQ(test::countOf(events, "sibling:tick"), c.how == StopBy::All ? (c.waitFirst ? 1u : 0u) : 3u);
    rt.destroyNow(p.object());
  }
}

Sequence destroysOwnObject(Component& c, EventLog& log, bool waitFirst, bool atOnce) {
  Cleanup guard{&log, "s:cleanup"};
  if (waitFirst) co_await nextFrame();
  // The object is fetched first because the component cannot be asked for it after the destroy.
  SceneObject& obj = c.object();
  if (atOnce) {
    runtime().destroyNow(obj);
  } else {
    runtime().destroy(obj);
  }
  log.push_back("s:asked");  // `c` may be gone now: not touched again
  co_await nextFrame();
  log.push_back("s:never");
}

Sequence destroysOwnObjectAndEnds(Component& c, EventLog& log) {
  co_await nextFrame();
  runtime().destroyNow(c.object());
  log.push_back("s:asked");
}

TEST_F(TimedSequences, S5_SequenceThatDestroysItsOwnObjectMidRunEndsCleanly) {
  struct Case {
    const char* name;
    bool waitFirst, atOnce;
    std::size_t resumesAgain;
  };
  // The last case asks during the first frame, and the destroy lands at that frame's structural
  // point. The second wait is therefore cut off before it can resume.
  const Case cases[] = {
      {"at once, inside start", false, true, 0},
      {"at once, resumed by the frame", true, true, 0},
      // Asked between frames: the object lives until the next structural point, after the sequences.
      {"deferred, inside start", false, false, 1},
      {"deferred, resumed by the frame", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probe& p = probe(spawn("A"), "A");
    // p may dangle after the call below, so only the handle is asked from then on.
    Handle<Component> h(&p);
    p.startSequence(destroysOwnObject(p, events, c.waitFirst, c.atOnce));
    frames(3);
    EXPECT_FALSE(h);
    EXPECT_EQ(test::countOf(events, "A:destroy"), 1u);
    EXPECT_EQ(test::countOf(events, "s:asked"), 1u);
    EXPECT_EQ(test::countOf(events, "s:never"), c.resumesAgain);
    EXPECT_EQ(test::countOf(events, "s:cleanup"), 1u);
    EXPECT_EQ(rt.sequences().running(), 0u);
    drain();
  }
  Probe& last = probe(spawn("B"), "B");
  // This one has no wait after the destroy, so it reaches its end by itself while its owner is
  // already destroyed. It still has to leave the running count at 0.
  last.startSequence(destroysOwnObjectAndEnds(last, events));
  frames(2);
  EXPECT_EQ(test::countOf(events, "s:asked"), 1u);
  EXPECT_EQ(rt.sequences().running(), 0u);
}

Sequence child(EventLog& log, float seconds) {
  Cleanup guard{&log, "child:cleanup"};
  log.push_back("child:begin");
  co_await wait(seconds);
  log.push_back("child:end");
}

Sequence grandchildThenChild(EventLog& log) {
  co_await child(log, 0.1f);
  // Puts the end of the middle sequence one frame after the end of its child.
  co_await nextFrame();
  log.push_back("middle:end");
}

Sequence parent(EventLog& log, bool nested) {
  Cleanup guard{&log, "parent:cleanup"};
  log.push_back("parent:begin");
  if (nested) {
    // Three levels deep: only the innermost sequence waits on time, and the outer two wait for the
    // one they started.
    co_await grandchildThenChild(log);
  } else {
    co_await child(log, 0.1f);
  }
  log.push_back("parent:end");
  co_await nextFrame();
  log.push_back("parent:last");
}

Sequence instantChild(EventLog& log) {
  log.push_back("instant:ran");
  co_return;
}

Sequence parentOfInstant(EventLog& log) {
  co_await instantChild(log);
  log.push_back("parent:after instant");
  co_await nextFrame();
}

TEST_F(TimedSequences, S6_AwaitingASequenceRunsItToItsEndFirst) {
  Probe& p = probe(spawn("A"), "A");
  drain();
  p.startSequence(parent(events, false));
  EXPECT_EQ(sequenceEntries(events), (EventLog{"parent:begin", "child:begin"}));
  EXPECT_EQ(test::framesUntil(rt, [&] { return has(events, "child:end"); }), 6);
  // The parent goes on in the same frame the child ends.
  EXPECT_EQ(sequenceEntries(events),
            (EventLog{"parent:begin", "child:begin", "child:end", "child:cleanup", "parent:end"}));
  // Releases the parent's last nextFrame. Its guard goes when the body ends, so the cleanup is the
  // final entry.
  frames(1);
  EXPECT_EQ(sequenceEntries(events).back(), "parent:cleanup");
  EXPECT_EQ(test::countOf(events, "parent:last"), 1u);

  drain();
  p.startSequence(parent(events, true));
  // The child's 0.1 s are over after 6 frames, but the middle sequence still waits for one more.
  // In the seventh frame it ends, and the parent goes on within that same frame.
  frames(6);
  EXPECT_EQ(sequenceEntries(events), (EventLog{"parent:begin", "child:begin", "child:end", "child:cleanup"}));
  frames(1);
  EXPECT_TRUE(test::appearInOrder(events, {"middle:end", "parent:end"}));

  drain();
  p.startSequence(parentOfInstant(events));
  // A child that never waits hands control straight back, so both entries are there without a
  // frame.
  EXPECT_EQ(sequenceEntries(events), (EventLog{"instant:ran", "parent:after instant"}));
}

TEST_F(TimedSequences, S6_StoppingTheParentEndsTheAwaitedChildToo) {
  Probe& p = probe(spawn("A"), "A");
  const std::uint64_t id = p.startSequence(parent(events, false));
  // Stops the child 2 frames into a wait of 6. The 10 frames after the stop would be enough for it
  // to end if it were still running.
  frames(2);
  p.stopSequence(id);
  frames(10);
  EXPECT_EQ(test::countOf(events, "child:end"), 0u);
  EXPECT_EQ(test::countOf(events, "child:cleanup"), 1u);
  EXPECT_EQ(test::countOf(events, "parent:cleanup"), 1u);
}

Sequence throwsAt(EventLog& log, bool beforeFirstWait) {
  Cleanup guard{&log, "thrower:cleanup"};
  // 0.05 s is 3 frames, so the late throws happen while the scheduler is resuming sequences, not
  // inside startSequence.
  if (!beforeFirstWait) co_await wait(0.05f);
  throw std::runtime_error("bad input");
  co_return;
}

Sequence catchesChild(EventLog& log) {
  try {
    co_await throwsAt(log, false);
  } catch (const std::exception& e) {
    log.push_back(std::string("catcher:caught ") + e.what());
  }
  // Stands outside the handler because C++ does not allow co_await inside a catch block.
  co_await nextFrame();
  log.push_back("catcher:end");
}

Sequence letsChildThrow(EventLog& log) {
  co_await throwsAt(log, false);
  log.push_back("uncaught:never");
}

TEST_F(TimedSequences, S7_ExceptionEndsTheSequenceWithAnErrorLine) {
  Probe& p = probe(spawn("A"), "A");
  p.startSequence(tickEveryFrame(events, "other"));
  // The exception does not reach the caller. It ends the sequence inside the call, which returns 0
  // as it does for one that has finished.
  EXPECT_EQ(p.startSequence(throwsAt(events, true), "early"), 0u);
  EXPECT_TRUE(logLines.contains(log::Level::Error, "'early'"));
  EXPECT_TRUE(logLines.contains(log::Level::Error, "bad input"));
  p.startSequence(throwsAt(events, false), "late");
  // The child's exception passes through the await into the parent, so the error line carries the
  // name of the started sequence.
  p.startSequence(letsChildThrow(events), "uncaught");
  p.startSequence(catchesChild(events), "catcher");
  // The throws come in frame 3, and the catcher needs frame 4 to end. The remaining frame shows
  // that the other sequence keeps ticking.
  frames(5);
  EXPECT_TRUE(logLines.contains(log::Level::Error, "'late'"));
  EXPECT_TRUE(logLines.contains(log::Level::Error, "'uncaught'"));
  // A caught exception is not an error of the sequence and leaves no line.
  EXPECT_FALSE(logLines.contains("'catcher'"));
  EXPECT_EQ(test::countOf(events, "uncaught:never"), 0u);
  EXPECT_EQ(test::countOf(events, "catcher:caught bad input"), 1u);
  EXPECT_EQ(test::countOf(events, "catcher:end"), 1u);
  // One guard each for early and late, and one for each of the two awaited children.
  EXPECT_EQ(test::countOf(events, "thrower:cleanup"), 4u);
  EXPECT_EQ(test::countOf(events, "other:tick"), 5u);  // the rest go on
  EXPECT_EQ(rt.sequences().running(), 1u);
}

}  // namespace
}  // namespace veld
