#pragma once
// Attaches callbacks to control events. Listeners are only ever added: the
// same callback added twice runs twice per event.
#include <functional>
#include <string>

namespace veld {
class Button;
class InputField;
class Slider;
class Toggle;
}  // namespace veld

class EventListener {
 public:
  // The control event a callback is added to.
  struct ButtonClick {
    veld::Button& button;
  };
  struct InputSubmit {
    veld::InputField& field;
  };
  struct InputChange {
    veld::InputField& field;
  };
  struct SliderChange {
    veld::Slider& slider;
  };
  struct ToggleChange {
    veld::Toggle& toggle;
  };

  static void AddEvent(ButtonClick evt, std::function<void()> callback);
  static void AddEvent(InputSubmit evt, std::function<void(const std::string&)> callback);
  static void AddEvent(InputChange evt, std::function<void(const std::string&)> callback);
  static void AddEvent(SliderChange evt, std::function<void(float)> callback);
  static void AddEvent(ToggleChange evt, std::function<void(bool)> callback);

 private:
  static void AddButtonEvent(veld::Button& button, std::function<void()> callback);
  static void AddInputSunmitEvent(veld::InputField& field, std::function<void(const std::string&)> callback);
  static void AddInputChangeEvent(veld::InputField& field, std::function<void(const std::string&)> callback);
  static void AddSliderEvent(veld::Slider& slider, std::function<void(float)> callback);
  static void AddToggleEvent(veld::Toggle& toggle, std::function<void(bool)> callback);
};
