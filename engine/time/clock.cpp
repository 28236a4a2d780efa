#include "engine/time/clock.h"

#include <algorithm>

namespace veld {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;  // a long hitch must not spiral
}

void Clock::beginFrame(float rawDelta) {
  // The one clamp on a frame's delta, for every loop: a stall (a dragged
  // window, a debugger) must not become one huge step.
  rawDelta = std::clamp(rawDelta, 0.0f, 0.25f);
  ++frame_;
  unscaledDelta_ = rawDelta;
  unscaledTime_ += rawDelta;
  delta_ = rawDelta * timeScale_;
  time_ += delta_;
  fixedAccumulator_ += delta_;
}

int Clock::takeFixedSteps() {
  // Time stands still at scale 0: a backlog left by a capped hitch waits too.
  if (timeScale_ <= 0) return 0;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from drifting a step late.
  while (fixedAccumulator_ + 1e-7 >= fixedDelta_ && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixedDelta_;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, fixedDelta_);
  return steps;
}

}  // namespace veld
