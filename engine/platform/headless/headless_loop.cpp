#include "engine/platform/headless/headless_loop.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace veld {

std::uint64_t runHeadless(Runtime& rt, const HeadlessOptions& o) {
  std::uint64_t n = 0;
  double elapsed = 0;
  Input& in = input();
  // Without any limit the loop runs until the game quits.
  while (!rt.quitRequested()) {
    if (o.frames && n >= o.frames) break;
    if (o.seconds > 0 && elapsed + 1e-9 >= o.seconds) break;
    // Each frame starts with no pointer or key event; scripted input is fed after.
    in.beginFrame();
    if (o.beforeFrame) o.beforeFrame(rt);
    rt.frame(o.step);
    elapsed += o.step;
    ++n;
  }
  return n;
}

}  // namespace veld
