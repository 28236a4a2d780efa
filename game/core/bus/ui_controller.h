#pragma once
// The controller end of the message bus: named handlers that answer a
// view's commands, usually by posting an updater back to it.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/named.h"
#include "game/core/bus/param_dict.h"

namespace Core::View {
class IView;
}

namespace Core::Controller {

// A second handler under a name already registered.
struct DuplicateHandler : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// A callable with the name of the method it calls (made with VELD_NAMED).
using HandlerEvent = veld::NamedCall<void(const ParamDict&)>;

class IController {
 public:
  virtual ~IController() = default;
  virtual void StartController(Core::View::IView* view) = 0;
};

class UIController : public IController {
 public:
  ~UIController() override = default;

  Core::View::IView* View = nullptr;
  std::map<std::string, HandlerEvent> listHandlerEvent;

  void StartController(Core::View::IView* view) override { View = view; }
  // Adds without looking first: a second handler of one name throws and the first stays.
  void RegisterHandlerEvent(HandlerEvent evt);
  void UnRegisterHandlerEvent(const HandlerEvent& function);
  // Runs the handler of that name; an unknown name does nothing.
  void OnHandlerEvent(const std::string& function, const ParamDict& param);
};

}  // namespace Core::Controller
