#pragma once
// Calls a control's listeners. The list is copied first, so a listener may
// add or clear listeners; a listener that throws is logged and the rest run.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"

namespace veld::detail {

template <class... Args>
void callListeners(std::string_view what, std::vector<std::function<void(Args...)>> listeners, const Args&... args) {
  for (auto& fn : listeners) {
    if (!fn) continue;
    try {
      fn(args...);
    } catch (const std::exception& e) {
      log::error(std::string(what) + " listener failed: " + e.what());
    } catch (...) {
      log::error(std::string(what) + " listener failed");
    }
  }
}

}  // namespace veld::detail
