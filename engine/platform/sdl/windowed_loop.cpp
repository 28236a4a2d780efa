#include "engine/platform/sdl/windowed_loop.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"

namespace veld {

int runWindowed(Runtime& rt, const WindowedOptions& o) {
  std::string error;
  std::unique_ptr<Window> window = Window::open(o.window, error);
  if (!window) {
    log::error("No window: " + error + " (use --headless to run without one)");
    return 1;
  }
  Input& in = input();
  DrawList list;
  std::uint64_t n = 0;
  double elapsed = 0;
  double last = window->now();
  double deadline = last;
  bool shot = false;
  const auto limitReached = [&] { return (o.frames && n >= o.frames) || (o.seconds > 0 && elapsed + 1e-9 >= o.seconds); };
  while (!rt.quitRequested() && !limitReached()) {
    const int fps = rt.clock().targetFrameRate() > 0 ? rt.clock().targetFrameRate() : 60;
    const double period = 1.0 / fps;
    in.beginFrame();
    window->pollEvents(in, rt);
    if (o.beforeFrame) o.beforeFrame(rt);
    const double now = window->now();
    const double dt = windowedFrameDelta(n, now, last, period);
    last = now;
    rt.frame(static_cast<float>(dt));
    ++n;
    // Frame time as the clock counted it (a stall counts as the clock's clamp).
    elapsed += rt.clock().unscaledDeltaTime();

    list.clear();
    list.camera = CameraView{};
    collectDrawList(list);
    window->render(list);
    if (!o.screenshot.empty() && limitReached()) {
      if (!window->saveScreenshot(o.screenshot, error)) {
        log::error("Screenshot failed: " + error);
        return 1;
      }
      shot = true;
    }
    window->present();

    // Cap the rate: sleep to the next frame's deadline, or start over when far behind.
    deadline += period;
    const double after = window->now();
    if (after > deadline + period)
      deadline = after;
    else
      Window::sleep(deadline - after);
  }
  if (!o.screenshot.empty() && !shot) {
    log::error("No screenshot: the program stopped before the frame limit");
    return 1;
  }
  return 0;
}

}  // namespace veld
