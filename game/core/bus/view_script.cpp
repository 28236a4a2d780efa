/*
 * Keeps a view's updaters by name and runs the one a command names, reporting an unknown name in
 * the log instead of throwing.
 */
#include "game/core/bus/view_script.h"

#include "engine/log/log.h"

namespace Core::View {

void ViewScript::RegisterUpdater(UpdateHandler handler) {
  if (listUpdateHandler.count(handler.name)) return;
  std::string key = handler.name;
  listUpdateHandler.emplace(std::move(key), std::move(handler));
}

void ViewScript::UnRegisterUpdater(const UpdateHandler& handler) { listUpdateHandler.erase(handler.name); }

void ViewScript::OnUpdateUI(const std::string& command, const ParamDict& param) {
  auto it = listUpdateHandler.find(command);
  if (it == listUpdateHandler.end()) {
    veld::log::error("Not Register delegate " + command);
    return;
  }
  // Run from a copy, so an updater may unregister itself without destroying the callable in use.
  auto fn = it->second.fn;
  fn(param);
}

}  // namespace Core::View
