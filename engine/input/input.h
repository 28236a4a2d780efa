#pragma once
// Pointer, key and typed-text state of one runtime. The platform (headless
// script or desktop window) feeds it with plain calls before each frame;
// the game and the UI read it during the frame.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace veld {

// The keys the game reads. Escape is the back key.
enum class Key : std::uint8_t { Escape, Space, R, Left, Right, Up, Down, W, A, S, D, F11, Enter, Backspace, Count };

// One press or release of the pointer inside a frame, in the order fed.
struct PointerEvent {
  enum class Kind : std::uint8_t { Down, Up };
  Kind kind = Kind::Down;
  Vec2 position;  // canvas pixels of the reference screen, origin top-left, y down
};

// Kept by the runtime as a system so it lives and dies with it; it has no frame work.
class Input : public System {
 public:
  // ---- the platform side ----
  // Clears what happened "this frame"; call before feeding a frame's events.
  void beginFrame();
  // The one pointer (a touch or the left mouse button), in canvas pixels.
  // A down while already held first releases the lost press where it is.
  void pointerDown(Vec2 position);
  void pointerMove(Vec2 position);
  // Ignored when the pointer is not held.
  void pointerUp(Vec2 position);
  // Repeats of a held key are ignored; an up without a down is ignored.
  void keyDown(Key k);
  void keyUp(Key k);
  // UTF-8 text typed this frame, for a focused input field.
  void typeText(std::string_view utf8);
  // A stick's deflection of "Horizontal" or "Vertical" (clamped to -1..1),
  // kept until it is set again; the keys win when they push further.
  void setAxis(std::string_view name, float value);

  // ---- the game side ----
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return held_; }
  bool pointerPressed() const;   // went down this frame
  bool pointerReleased() const;  // went up this frame
  const std::vector<PointerEvent>& pointerEvents() const { return events_; }
  // Uses up the press that went down this frame (each of them, if several
  // did), say because it closed a pop-up: the UI system lets it reach no
  // control, and the release that ends it clicks nothing. Nothing happens
  // when no press went down this frame. The pointer state above is unchanged.
  void consumePress();
  // A press went down this frame and was used up.
  bool pressConsumed() const { return consumed_; }

  bool keyHeld(Key k) const { return valid(k) && keys_[index(k)].held; }
  bool keyPressed(Key k) const { return valid(k) && keys_[index(k)].pressed; }
  bool keyReleased(Key k) const { return valid(k) && keys_[index(k)].released; }

  // "Horizontal" (right/D +1, left/A -1) or "Vertical" (up/W +1, down/S -1):
  // -1, 0 or 1, opposite keys cancel, or a stick's deflection when it is
  // larger. Any other name reads 0.
  float axis(std::string_view name) const;
  // Every axis reads 0 for the rest of this frame, so a control that re-arms
  // on a falling deflection cannot also fire on it in the same frame.
  void resetAxes() { axesReset_ = true; }
  const std::string& typedText() const { return typed_; }

 private:
  struct KeyState {
    bool held = false, pressed = false, released = false;
  };
  static constexpr std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  static constexpr bool valid(Key k) { return k < Key::Count; }
  float keyPair(Key plus, Key plusAlt, Key minus, Key minusAlt) const;

  Vec2 pointer_;
  bool held_ = false;
  float stickHorizontal_ = 0;
  float stickVertical_ = 0;
  bool axesReset_ = false;
  std::vector<PointerEvent> events_;
  bool consumed_ = false;
  std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
  std::string typed_;
};

// The live runtime's input (made on first use; call it outside a frame first,
// as the platform does when it starts feeding).
Input& input();

}  // namespace veld
