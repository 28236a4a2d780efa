#pragma once
// The desktop frame loop: events, scripted input, a frame of the runtime on
// the real elapsed time, drawing, presenting, and a cap at the clock's
// target frame rate (60 when unset).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/sdl/window.h"

namespace veld {

struct WindowedOptions {
  // Stop after this many frames (0: no frame limit).
  std::uint64_t frames = 0;
  // Stop after this much frame time (0: no time limit).
  double seconds = 0;
  // When set: the last frame before a limit is also written to this PNG file.
  std::string screenshot;
  WindowSettings window;
  // Called before each frame, after the window's events were fed (scripted input goes here).
  std::function<void(Runtime&)> beforeFrame;
};

// The raw delta the loop hands frame `index` (0-based): the first frame has
// no frame before it and gets one period; later ones get the time since the
// last (never negative). Long stalls are left to the clock's clamp.
inline double windowedFrameDelta(std::uint64_t index, double now, double last, double period) {
  if (index == 0) return period;
  return now > last ? now - last : 0.0;
}

// Runs until a limit is reached, the window is closed or the game quits.
// 0 when it ran; 1 (with an error line) when the window could not open or
// the screenshot could not be written.
int runWindowed(Runtime& rt, const WindowedOptions& options);

}  // namespace veld
