#include "engine/platform/sdl/windowed_loop.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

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
  std::FILE* stats = nullptr;
  if (!o.frameStats.empty()) {
    stats = std::fopen(o.frameStats.c_str(), "w");
    if (!stats) {
      log::error("Cannot write the frame statistics to '" + o.frameStats + "': " + std::strerror(errno));
      return 1;
    }
    std::fputs("frame\ttime_s\tupdate_ms\tdraw_list_ms\trender_ms\tpresent_ms\tinterval_ms\n", stats);
  }
  // Closes the statistics file however the loop ends; false when its writes failed.
  const auto closeStats = [&] {
    if (!stats) return true;
    const bool ok = !std::ferror(stats);
    const bool closed = std::fclose(stats) == 0;
    stats = nullptr;
    if (!(ok && closed)) log::error("Cannot write the frame statistics to '" + o.frameStats + "'");
    return ok && closed;
  };
  Input& in = input();
  DrawList list;
  const double start = window->now();
  double lastPresent = start;
  std::uint64_t n = 0;
  double elapsed = 0;
  double last = window->now();
  double deadline = last;
  bool shot = false;
  const auto limitReached = [&] {
    return (o.frames && n >= o.frames) || (o.seconds > 0 && elapsed + 1e-9 >= o.seconds);
  };
  // A frame drawn and not yet presented, with its timings for the statistics.
  struct Drawn {
    std::uint64_t frame = 0;
    double update = 0, build = 0, draw = 0;
  };
  std::optional<Drawn> pending;
  const auto presentPending = [&] {
    if (!pending) return;
    const double beforePresent = window->now();
    window->present();
    const double presented = window->now();
    if (stats)
      std::fprintf(stats, "%llu\t%.6f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\n", static_cast<unsigned long long>(pending->frame),
                   presented - start, pending->update * 1e3, pending->build * 1e3, pending->draw * 1e3,
                   (presented - beforePresent) * 1e3, (presented - lastPresent) * 1e3);
    lastPresent = presented;
    pending.reset();
  };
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
    const double updated = window->now();
    ++n;
    // Frame time as the clock counted it (a stall counts as the clock's clamp).
    elapsed += rt.clock().unscaledDeltaTime();

    list.clear();
    list.camera = CameraView{};
    collectDrawList(list);
    const double built = window->now();
    // Uncapped, the frame before is shown only now: it was shaded while
    // this one was updated. Capped, each frame is shown as soon as it is
    // drawn, a frame's wait sooner.
    if (o.uncapped) presentPending();
    const double drawing = window->now();
    window->render(list);
    const double drawn = window->now();
    pending = Drawn{n - 1, updated - now, built - updated, drawn - drawing};
    if (!o.screenshot.empty() && limitReached()) {
      if (!window->saveScreenshot(o.screenshot, error)) {
        log::error("Screenshot failed: " + error);
        closeStats();
        return 1;
      }
      shot = true;
    }
    if (o.uncapped) continue;
    presentPending();

    // Cap the rate: sleep to the next frame's deadline, or start over when far behind.
    deadline += period;
    const double after = window->now();
    if (after > deadline + period)
      deadline = after;
    else
      Window::sleep(deadline - after);
  }
  presentPending();
  if (!closeStats()) return 1;
  if (!o.screenshot.empty() && !shot) {
    log::error("No screenshot: the program stopped before the frame limit");
    return 1;
  }
  return 0;
}

}  // namespace veld
