#pragma once
// The on-screen stick. A touch that goes down on its rectangle holds it;
// while held it reports a move every frame with its axes (the drag from the
// centre over the radius, clamped to the unit circle, y up), and once the
// touch lifts it reports one move end. When no touch holds it, the keyboard
// axes "Horizontal" and "Vertical" steer it the same way (desktop play): it
// reports moves while a key is down and one move end when they are all up.
// A touch takes over from the keys without a move end in between.
//
// While not activated it ignores touches and keys; switching it off (or
// hiding it) mid-move reports the move end at the next frame, never from
// inside the call that switched it. Reports go to methods of a target
// component registered by name with VELD_NAMED; a target that is gone
// gets nothing (one error line names the method).
#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/named.h"
#include "engine/render/draw_list.h"

namespace veld {

class Input;

class Joystick : public Component, public Drawable {
  VELD_TYPE("veld.Joystick")

 public:
  // Look: the zone fills the rectangle; the knob follows the drag.
  std::string zoneSprite;           // empty: a plain circle in zoneColor
  std::string zoneHighlightSprite;  // shown instead while `moving` is set (when not empty)
  std::string knobSprite;           // empty: a plain circle in knobColor
  Color zoneColor{1, 1, 1, 0.35f};
  Color knobColor{1, 1, 1, 0.8f};
  Vec2 knobSize{90, 90};  // canvas units
  float radius = 0;       // canvas units of drag for a full axis; 0: half the shorter side
  bool keyboard = true;   // keyboard axes steer it when no touch holds it

  // Set by the game: selects the zone highlight.
  bool moving = false;

  // joystick.onMove(*this, VELD_NAMED(OnJoystickMove)) from inside the target.
  template <class F>
  void onMove(Component& target, Named<F> named) {
    move_ = {Handle<Component>(&target), named.name, std::function<void(Vec2)>(std::move(named.fn))};
  }
  template <class F>
  void onMoveEnd(Component& target, Named<F> named) {
    moveEnd_ = {Handle<Component>(&target), named.name, std::function<void(Vec2)>(std::move(named.fn))};
  }
  const std::string& moveName() const { return move_.name; }
  const std::string& moveEndName() const { return moveEnd_.name; }

  bool activated() const { return activated_; }
  void setActivated(bool on);
  // A touch holds it now.
  bool touched() const { return touch_; }
  // The axes of the last move; zero at rest.
  Vec2 axes() const { return axes_; }
  const std::string& shownZoneSprite() const;

  void draw(DrawList& out) const override;

 protected:
  void onCreate() override;
  void onDisable() override { touch_ = false; }

 private:
  friend class UiSystem;
  struct Callback {
    Handle<Component> target;
    std::string name;
    std::function<void(Vec2)> fn;
  };
  void press(Vec2 screen);
  void drag(Vec2 screen) { touchAt_ = screen; }
  void release() { touch_ = false; }
  void step(const Input* in);
  void report(Callback& cb, Vec2 axes);
  Vec2 touchAxes() const;

  bool activated_ = true;
  bool touch_ = false;
  bool reporting_ = false;  // moves were reported since the last move end
  Vec2 touchAt_;
  Vec2 axes_;
  Callback move_;
  Callback moveEnd_;
};

}  // namespace veld
