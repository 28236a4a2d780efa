#include "tests/common/scene_harness.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_backend.h"
#include "engine/ui/joystick.h"
#include "engine/platform/systems.h"
#include "engine/random/random.h"

namespace veld::test {

namespace {

// No action of the runner takes more frames than this; more means it is stuck.
constexpr int kActionFrameLimit = 8;

// The path a script would write for `obj`: its root's name, then its
// ancestors' and its own names.
std::string namePathOf(const SceneObject& obj) {
  std::string path = obj.name();
  for (const SceneObject* p = obj.parent(); p; p = p->parent()) path.insert(0, p->name() + "/");
  return path;
}

int framesIn(double seconds) { return static_cast<int>(std::lround(seconds / SceneHarness::kStep)); }

}  // namespace

SceneHarness::Globals::Globals() {
  log::setStderr(false);  // the capture keeps every line for the test to read
  random().seed(kSeed);
  calendar().inject([] { return kDate; });
  setAudioBackend(nullptr);  // a fresh recording backend: nothing plays, nothing carries over
}

SceneHarness::Globals::~Globals() {
  setAudioBackend(nullptr);
  calendar().inject({});
  log::setStderr(true);
}

SceneHarness::SceneHarness() { installRuntimeSystems(rt); }

SceneHarness::~SceneHarness() = default;

void SceneHarness::step() {
  rt.frame(kStep);
  // What was fed for this frame is gone; the next frame's input starts here.
  input().beginFrame();
}

void SceneHarness::frames(int n) {
  for (int i = 0; i < n; ++i) step();
}

void SceneHarness::runFor(double seconds) { frames(framesIn(seconds)); }

::testing::AssertionResult SceneHarness::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
  if (done()) return ::testing::AssertionSuccess();
  const int limit = framesIn(timeoutSeconds);
  for (int i = 0; i < limit; ++i) {
    step();
    if (done()) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "still not so after " << timeoutSeconds << " s (" << limit << " frames)";
}

void SceneHarness::setDate(const LocalTime& t) {
  calendar().inject([t] { return t; });
}

bool SceneHarness::play(ScriptAction action, CallSite where) {
  const auto fail = [&](const std::string& why) {
    ADD_FAILURE_AT(where.file, where.line) << why;
    return false;
  };
  // The runner names objects as scripts do, by names from the root. That
  // name must find the object the path reads (when it is shown) or nothing
  // (when it is not, so the runner reports it); else the press would land
  // on another object of the same name.
  if (!action.path.empty()) {
    if (const SceneObject* obj = findPath(rt, action.path)) {
      const std::string named = namePathOf(*obj);
      const SceneObject* found = rt.find(named);
      if (found != (obj->activeInHierarchy() ? obj : nullptr))
        return fail("'" + action.path + "' is " + indexPathOf(*obj) + ", but a script's '" + named + "' finds " +
                    (found ? indexPathOf(*found) : std::string("no shown object")) +
                    ": give the object a name of its own");
      action.path = named;
    }
  }
  ScriptRunner runner({std::move(action)}, "scene harness");
  for (int i = 0; i < kActionFrameLimit; ++i) {
    runner.beforeFrame(rt);
    if (runner.failed()) return fail(runner.error());
    step();
    if (runner.finished()) return true;
  }
  return fail("the scripted action did not finish in " + std::to_string(kActionFrameLimit) + " frames");
}

bool SceneHarness::tap(std::string_view path, CallSite where) {
  ScriptAction a;
  a.kind = ScriptAction::Kind::Tap;
  a.path = path;
  return play(std::move(a), where);
}

bool SceneHarness::tap(const SceneObject& obj, CallSite where) { return tap(indexPathOf(obj), where); }

bool SceneHarness::hold(std::string_view path, CallSite where) {
  ScriptAction a;
  a.kind = ScriptAction::Kind::Hold;
  a.path = path;
  return play(std::move(a), where);
}

bool SceneHarness::release(std::string_view path, CallSite where) {
  ScriptAction a;
  a.kind = ScriptAction::Kind::Release;
  a.path = path;
  return play(std::move(a), where);
}

bool SceneHarness::joystick(float x, float y, CallSite where) {
  ScriptAction a;
  a.kind = ScriptAction::Kind::Joystick;
  a.stick = {x, y};
  return play(std::move(a), where);
}

bool SceneHarness::joystickRelease(CallSite where) {
  // A runner made for this one action never held the stick, so its own
  // release would lift nothing: the pointer goes up over the stick instead.
  const Joystick* stick = rt.findComponent<Joystick>();
  if (!stick) {
    ADD_FAILURE_AT(where.file, where.line) << "no active Joystick in the scene";
    return false;
  }
  return release(indexPathOf(stick->object()), where);
}

bool SceneHarness::key(Key k, CallSite where) {
  ScriptAction a;
  a.kind = ScriptAction::Kind::Key;
  a.key = k;
  return play(std::move(a), where);
}

void SceneHarness::tapAt(Vec2 screen) {
  input().pointerDown(screen);
  step();
  input().pointerUp(screen);
  step();
}

}  // namespace veld::test
