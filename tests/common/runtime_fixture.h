#pragma once
// Shared harness for runtime tests: a probe component that writes every
// lifecycle step into one event log ("A:create", "A:frame", ...), and helpers
// that drive frames at the headless 1/60 s step.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace veld::test {

using EventLog = std::vector<std::string>;

inline constexpr float kStep = 1.0f / 60.0f;

// Steps a probe records, by the word it logs.
enum class Step { Create, Enable, Disable, First, Fixed, Frame, After, Destroy };
const char* stepWord(Step s);

// Records each step as "<label>:<word>"; a hook per step runs after the record,
// and a step can be told to throw (after recording) to exercise error handling.
// The destructor records "<label>:deleted" so tests can see when memory goes.
class Probe : public Component {
  VELD_TYPE("Veldrun.Test.Probe")

 public:
  Probe(EventLog& log, std::string label, bool startEnabled = true);
  ~Probe() override;

  const std::string& label() const { return label_; }
  EventLog& log() const { return *log_; }
  void on(Step s, std::function<void()> hook) { hooks_[s] = std::move(hook); }
  void throwIn(Step s) { throws_[s] = true; }
  // Writes "<label>:<what>" into the shared log.
  void note(std::string_view what) const;

 protected:
  void onCreate() override { step(Step::Create); }
  void onEnable() override { step(Step::Enable); }
  void onDisable() override { step(Step::Disable); }
  void onFirstFrame() override { step(Step::First); }
  void onFixedStep() override { step(Step::Fixed); }
  void onFrame() override { step(Step::Frame); }
  void onAfterFrame() override { step(Step::After); }
  void onDestroy() override { step(Step::Destroy); }

 private:
  void step(Step s);

  EventLog* log_;
  std::string label_;
  std::map<Step, std::function<void()>> hooks_;
  std::map<Step, bool> throws_;
};

// A system that records its calls as "<label>:fixed", "<label>:frame", "<label>:after".
class ProbeSystem : public System {
 public:
  ProbeSystem(EventLog& log, std::string label) : log_(&log), label_(std::move(label)) {}
  void fixedStep(float dt) override;
  void frame(float dt) override;
  void afterFrame() override;
  void sceneUnloaded() override;
  std::vector<float> frameDeltas;
  std::vector<float> fixedDeltas;

 private:
  EventLog* log_;
  std::string label_;
};

// Entries of `log` that end with `suffix` (":frame") or start with `prefix` ("A:").
EventLog withSuffix(const EventLog& log, std::string_view suffix);
EventLog without(const EventLog& log, std::string_view suffix);
EventLog withPrefix(const EventLog& log, std::string_view prefix);
std::size_t countOf(const EventLog& log, std::string_view entry);
// Index of the first (or last) entry equal to `entry`; -1 when absent.
long indexOf(const EventLog& log, std::string_view entry);
long lastIndexOf(const EventLog& log, std::string_view entry);
// Success when every entry of `expected` appears in `log` in that order (others may come between).
::testing::AssertionResult appearInOrder(const EventLog& log, const EventLog& expected);

void runFrames(Runtime& rt, int frames, float delta = kStep);
// Runs frames until `done` holds after a frame; returns how many ran, or -1
// when it still does not hold after `limit` frames.
int framesUntil(Runtime& rt, const std::function<bool()>& done, int limit = 1000, float delta = kStep);

// Members are ordered so the runtime (whose teardown runs destroy steps into
// the log) goes first; log lines stay quiet on stderr but are captured.
class RuntimeFixture : public ::testing::Test {
 protected:
  RuntimeFixture();

  // A new root object in the active scene with probes labelled `labels`.
  SceneObject& spawn(const std::string& name, const std::vector<std::string>& labels = {});
  Probe& probe(SceneObject& obj, const std::string& label, bool startEnabled = true);
  // A detached object built inactive (no step runs until it is placed and shown).
  std::unique_ptr<SceneObject> detached(const std::string& name, const std::vector<std::string>& labels = {});
  void frames(int n, float delta = kStep) { runFrames(rt, n, delta); }
  // Takes the log written so far and starts a fresh one.
  EventLog drain();

  EventLog events;
  log::Capture logLines;
  Runtime rt;
};

}  // namespace veld::test
