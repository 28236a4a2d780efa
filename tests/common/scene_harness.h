#pragma once
// The scene-level harness: the runtime headless at the fixed 1/60 s step
// with the program's systems, the random source seeded, the store in a file
// of a folder of its own, the date fixed, and the player's input fed through
// the program's own script runner, so a test presses things exactly as a
// --script does: at the centre of the object's screen rectangle, where
// whatever is shown on top takes the press.
//
// Paths are read as findPath reads them ("HUD/Canvas/#2/Title"). A press on
// an object that is missing or not shown fails the test with the runner's
// error, at the line of the test that asked for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/calendar/calendar.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/script.h"
#include "engine/store/preference_store.h"
#include "tests/common/store_file.h"

namespace veld::test {

// Where a test called a helper, so a failure points at the test's own line.
// (clang 14 with libstdc++ 12 has no std::source_location; the builtins serve both compilers.)
struct CallSite {
  const char* file;
  int line;
  constexpr CallSite(const char* f = __builtin_FILE(), int l = __builtin_LINE()) : file(f), line(l) {}
};

class SceneHarness : public ::testing::Test {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr std::uint64_t kSeed = 1234;
  // The day every harness starts on, so nothing depends on the machine's clock.
  static constexpr LocalTime kDate{1, 12, 0, 0, 1, 1, 2026};

 protected:
  SceneHarness();
  ~SceneHarness() override;

 public:
  // ---- time: every frame is one fixed step of unscaled time ----
  void frames(int n);
  // The whole frames nearest to `seconds` of unscaled time.
  void runFor(double seconds);
  // Runs frames until `done` holds (none when it holds already); a failure
  // naming the time waited when it still does not after `timeoutSeconds`.
  [[nodiscard]] ::testing::AssertionResult runUntil(const std::function<bool()>& done, double timeoutSeconds);

  // ---- the player's input, one scripted action at a time ----
  // Each runs the frames its action takes (a tap: the press frame and the
  // release frame) and returns whether it ran; a failure is already reported.
  bool tap(std::string_view path, CallSite where = {});
  bool tap(const SceneObject& obj, CallSite where = {});
  bool hold(std::string_view path, CallSite where = {});
  bool release(std::string_view path, CallSite where = {});
  // Presses the scene's shown joystick afresh and pushes it to axes x, y (-1..1, y up); it stays held.
  bool joystick(float x, float y, CallSite where = {});
  // Lifts the pointer off the joystick.
  bool joystickRelease(CallSite where = {});
  // Presses a key for one frame and releases it the next.
  bool key(Key k, CallSite where = {});
  // A tap at a screen point rather than on an object (a click beside a
  // panel), fed as the runner feeds its taps.
  void tapAt(Vec2 screen);

  // ---- the scene ----
  SceneObject* at(std::string_view path) const { return findPath(rt, path); }
  template <class T>
  T* comp(std::string_view path) const {
    SceneObject* o = at(path);
    return o ? o->getComponent<T>() : nullptr;
  }

  // ---- the store ----
  // What a fresh start would read back from the file (empty before any save).
  PreferenceStore saved() const { return file_.saved(); }
  // Forgets every save so far; the live store keeps its values.
  void discardSaved() { file_.discardSaved(); }

  // ---- the date ----
  void setDate(const LocalTime& t);

 private:
  // Process-wide settings, made before the store and the runtime and put
  // back after they are gone.
  struct Globals {
    Globals();
    ~Globals();
  };
  Globals globals_;
  StoreFile file_;

 public:
  PreferenceStore& store = file_.store;
  log::Capture lines;
  Runtime rt;

 private:
  bool play(ScriptAction action, CallSite where);
  void step();
};

}  // namespace veld::test
