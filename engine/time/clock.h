#pragma once
// The one game clock. The loop hands each frame its raw delta; everything
// else reads time from here, never from the OS.
#include <cstdint>

namespace veld {

class Clock {
 public:
  // Scaled seconds since the runtime started (scene loads do not reset it).
  float time() const { return static_cast<float>(time_); }
  double timePrecise() const { return time_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  double unscaledTimePrecise() const { return unscaledTime_; }
  // This frame's scaled delta (0 while the time scale is 0); inside a fixed
  // step it is the fixed delta.
  float deltaTime() const { return inFixedStep_ ? fixedDelta_ : delta_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  float timeScale() const { return timeScale_; }
  // Negative scales are treated as 0.
  void setTimeScale(float s) { timeScale_ = s > 0 ? s : 0; }
  float fixedDeltaTime() const { return fixedDelta_; }
  void setFixedDeltaTime(float d) { fixedDelta_ = d > 0 ? d : fixedDelta_; }
  std::uint64_t frameCount() const { return frame_; }
  // The desktop loop caps presented frames at this rate (setting only; headless ignores it).
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Loop side.
  void beginFrame(float rawDelta);
  // Number of fixed steps due this frame (none at time scale 0), capped.
  int takeFixedSteps();
  void setInFixedStep(bool on) { inFixedStep_ = on; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  float fixedDelta_ = 1.0f / 50.0f;
  double fixedAccumulator_ = 0;
  std::uint64_t frame_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
};

}  // namespace veld
