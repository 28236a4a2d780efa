#pragma once
// The null backend: the same frames as the desktop, at a fixed 1/60 s step
// with no window, for tests and tools.
#include <cstdint>
#include <functional>

namespace veld {

class Runtime;

struct HeadlessOptions {
  // Stop after this many frames (0: no frame limit).
  std::uint64_t frames = 0;
  // Stop after this much unscaled time (0: no time limit).
  double seconds = 0;
  // Fixed unscaled delta of every frame.
  float step = 1.0f / 60.0f;
  // Called before each frame, after Input::beginFrame (scripted input goes here).
  std::function<void(Runtime&)> beforeFrame;
};

// Runs frames until a limit is reached or the game asks to quit; returns the frames run.
std::uint64_t runHeadless(Runtime& rt, const HeadlessOptions& options);

}  // namespace veld
