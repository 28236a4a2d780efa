#pragma once
// The view end of the message bus: a component with named updaters that
// change the scene when the controller answers.
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/named.h"
#include "game/core/bus/param_dict.h"

namespace Core::View {

using UpdateHandler = veld::NamedCall<void(const ParamDict&)>;

class IView {
 public:
  virtual ~IView() = default;
  virtual void OnUpdateUI(const std::string& function, const ParamDict& param) = 0;
};

class ViewScript : public veld::Component, public IView {
  VELD_TYPE("Core.View.ViewScript")
 public:
  std::map<std::string, UpdateHandler> listUpdateHandler;

  // Looks first: a second updater of one name is ignored.
  void RegisterUpdater(UpdateHandler handler);
  void UnRegisterUpdater(const UpdateHandler& handler);
  // Runs the updater of that name, or logs "Not Register delegate <name>".
  void OnUpdateUI(const std::string& command, const ParamDict& param) override;
};

}  // namespace Core::View
