/*
 * Turns platform calls into the state that a frame reads. beginFrame drops the per-frame records
 * (events, key edges, text, the consumed and axis-reset marks), while held keys, the pointer and
 * stick values carry over. A tap that starts and ends within one frame still shows, as its down
 * and up are recorded apart from the held state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace veld {

void Input::beginFrame() {
  events_.clear();
  consumed_ = false;
  for (KeyState& k : keys_) k.pressed = k.released = false;
  typed_.clear();
  axesReset_ = false;
}

void Input::pointerDown(Vec2 position) {
  // Must run before pointer_ changes, so that the Up lands at the old position and precedes the
  // new Down.
  if (held_) pointerUp(pointer_);
  pointer_ = position;
  held_ = true;
  events_.push_back({PointerEvent::Kind::Down, position});
}

void Input::pointerMove(Vec2 position) { pointer_ = position; }

void Input::pointerUp(Vec2 position) {
  pointer_ = position;
  if (!held_) return;
  held_ = false;
  events_.push_back({PointerEvent::Kind::Up, position});
}

bool Input::pointerPressed() const {
  return std::any_of(events_.begin(), events_.end(),
                     [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::Down; });
}

void Input::consumePress() {
  if (pointerPressed()) consumed_ = true;
}

bool Input::pointerReleased() const {
  return std::any_of(events_.begin(), events_.end(),
                     [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::Up; });
}

void Input::keyDown(Key k) {
  if (!valid(k)) return;
  KeyState& s = keys_[index(k)];
  // A repeat must not set pressed again, or holding a key would read as a new press in later
  // frames.
  if (s.held) return;
  s.held = true;
  s.pressed = true;
}

void Input::keyUp(Key k) {
  if (!valid(k)) return;
  KeyState& s = keys_[index(k)];
  if (!s.held) return;
  s.held = false;
  s.released = true;
}

void Input::typeText(std::string_view utf8) { typed_.append(utf8); }

void Input::setAxis(std::string_view name, float value) {
  // clamp would let NaN through; an infinite value also becomes 0, not 1.
  if (!std::isfinite(value)) value = 0;
  value = std::clamp(value, -1.0f, 1.0f);
  if (name == "Horizontal")
    stickHorizontal_ = value;
  else if (name == "Vertical")
    stickVertical_ = value;
}

float Input::keyPair(Key plus, Key plusAlt, Key minus, Key minusAlt) const {
  // Alternates count once: Right and D together give 1, and adding A gives 0.
  const bool p = keyHeld(plus) || keyHeld(plusAlt);
  const bool m = keyHeld(minus) || keyHeld(minusAlt);
  return static_cast<float>(p) - static_cast<float>(m);
}

float Input::axis(std::string_view name) const {
  if (axesReset_) return 0;
  // Ties go to the keys: Right against a stick at -1 reads 1, while a stick at 0.5 with no key
  // held reads 0.5.
  const auto stronger = [](float keys, float stick) { return std::fabs(keys) >= std::fabs(stick) ? keys : stick; };
  if (name == "Horizontal") return stronger(keyPair(Key::Right, Key::D, Key::Left, Key::A), stickHorizontal_);
  if (name == "Vertical") return stronger(keyPair(Key::Up, Key::W, Key::Down, Key::S), stickVertical_);
  return 0;
}

Input& input() {
  Runtime& rt = Runtime::current();
  // Looks first, so that repeated calls share one Input per runtime.
  if (Input* in = rt.system<Input>()) return *in;
  return rt.addSystem<Input>();
}

}  // namespace veld
