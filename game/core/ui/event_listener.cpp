/*
 * Routes each callback to the matching registration call of a control: the event struct given to
 * AddEvent picks the overload at compile time, and the control keeps the callback from then on.
 * The structs hold references, so passing one by value still reaches the caller's own control.
 */
#include "game/core/ui/event_listener.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

void EventListener::AddEvent(ButtonClick evt, std::function<void()> callback) {
  evt.button.onClick(std::move(callback));
}
// InputSubmit and InputChange take the same callback type, so only the struct tells them apart:
// this one ends in onEndEdit, the other in onValueChanged.
void EventListener::AddEvent(InputSubmit evt, std::function<void(const std::string&)> callback) {
  AddInputSunmitEvent(evt.field, std::move(callback));
}
void EventListener::AddEvent(InputChange evt, std::function<void(const std::string&)> callback) {
  AddInputChangeEvent(evt.field, std::move(callback));
}
// The callback receives a float, while the toggle overload passes a bool.
void EventListener::AddEvent(SliderChange evt, std::function<void(float)> callback) {
  AddSliderEvent(evt.slider, std::move(callback));
}
void EventListener::AddEvent(ToggleChange evt, std::function<void(bool)> callback) {
  AddToggleEvent(evt.toggle, std::move(callback));
}

void EventListener::AddButtonEvent(veld::Button& button, std::function<void()> callback) {
  button.onClick(std::move(callback));
}
void EventListener::AddInputSunmitEvent(veld::InputField& field, std::function<void(const std::string&)> callback) {
  field.onEndEdit(std::move(callback));
}
void EventListener::AddInputChangeEvent(veld::InputField& field, std::function<void(const std::string&)> callback) {
  field.onValueChanged(std::move(callback));
}
void EventListener::AddSliderEvent(veld::Slider& slider, std::function<void(float)> callback) {
  slider.onValueChanged(std::move(callback));
}
void EventListener::AddToggleEvent(veld::Toggle& toggle, std::function<void(bool)> callback) {
  toggle.onValueChanged(std::move(callback));
}
