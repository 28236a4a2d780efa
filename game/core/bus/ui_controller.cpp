/*
 * Keeps a controller's handlers in a map by name and runs the one a command asks for, passing the
 * parameters straight through.
 */
#include "game/core/bus/ui_controller.h"

namespace Core::Controller {

void UIController::RegisterHandlerEvent(HandlerEvent evt) {
  if (listHandlerEvent.count(evt.name))
    throw DuplicateHandler("An item with the same key has already been added. Key: " + evt.name);
  std::string key = evt.name;
  listHandlerEvent.emplace(std::move(key), std::move(evt));
}

// Matches by name alone: the callable itself is not compared, and an absent name is no error.
void UIController::UnRegisterHandlerEvent(const HandlerEvent& function) { listHandlerEvent.erase(function.name); }

void UIController::OnHandlerEvent(const std::string& function, const ParamDict& param) {
  auto it = listHandlerEvent.find(function);
  if (it == listHandlerEvent.end()) return;
  auto fn = it->second.fn;  // the handler may unregister itself
  fn(param);
}

}  // namespace Core::Controller
