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
  // When set: one line per frame to this file (tab-separated, a header
  // first): the frame, its present's time since the loop began, and the
  // milliseconds of the update, the draw list's build, the drawing, the
  // present, and since the frame before's present.
  std::string frameStats;
  // No 60 fps sleep (and, through `window.vsync`, no vertical sync): frames
  // as fast as they go, for benchmarks. Each frame is then presented after
  // the next one's update, which runs while the renderer shades it.
  bool uncapped = false;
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
// 0 when it ran; 1 (with an error line) when the window could not open, or
// the screenshot or the frame statistics could not be written.
int runWindowed(Runtime& rt, const WindowedOptions& options);

}  // namespace veld
