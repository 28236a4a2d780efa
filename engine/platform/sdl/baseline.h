#pragma once
// The bare SDL window the desktop benchmarks compare against: video only,
// the same window and renderer flags as Window, frames that only clear and
// present. Nothing else of the runtime is touched.
#include <functional>
#include <string>

namespace veld {

// Presents `frames` cleared frames (at least one) at up to 60 a second, then
// closes; `presented` runs after the first present. False, with `error` set,
// when SDL cannot open the window.
bool runBareWindow(int frames, std::string& error, const std::function<void()>& presented = {});

}  // namespace veld
