#pragma once
// Base of the menu's panels: open/close, tweens of a rectangle with a
// completion action, and completion actions registered by method name.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/named.h"

namespace veld {
class UIRect;
}

class DialogHandler : public veld::Component {
  VELD_TYPE("DialogHandler")
 public:
  static constexpr const char* KEY_RESUME = "resume";
  static constexpr const char* KEY_QUIT = "quit";
  static constexpr const char* KEY_RETRY = "retry";

  using Action = std::function<void()>;
  // An action with the name of the method it calls (made with VELD_NAMED).
  using HandlerEvent = veld::NamedCall<void()>;
  struct DuplicateAction : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
  };

  veld::Handle<veld::UIRect> rectTransform;
  Action _okCallback;
  std::map<std::string, HandlerEvent> listHandler;

  virtual void Close() {}
  virtual void Open() {}

  // Refuses a name already registered (the first stays).
  void AddAction(HandlerEvent evt);
  void RemoveAction(const HandlerEvent& evt);

  void RunScaleY(float end, float duration, Action action = {});
  void RunScaleXObject(veld::UIRect& rec, float end, float duration, Action action = {});
  void RunAnimation(veld::Vec2 end, float duration, Action action = {});
  void RunAnimationX(float end, float duration, Action action = {});
  void RunAnimationY(float end, float duration, Action action = {});
  void RunAnimationYObject(veld::UIRect& rec, float end, float duration, Action action = {});
  void RunAnimationXObject(veld::UIRect& rec, float end, float duration, Action action = {});
  // The same with a named completion: Run(key) when the tween ends.
  void RunAni(veld::Vec2 end, float duration, const std::string& key);
  void RunAniX(float end, float duration, const std::string& key);
  void RunAniY(float end, float duration, const std::string& key);

 protected:
  void onCreate() override;

 private:
  void Run(const std::string& key);
  Action named(const std::string& key);
};
