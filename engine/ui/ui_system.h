#pragma once
// Pointer dispatch for every canvas, once per frame in the systems phase
// (after input has been fed and the components' frame steps have run).
//
// The hit is the topmost raycast target under the pointer, stacked as it is
// drawn (screen overlays above world canvases; inside a canvas by UiLayer,
// then later siblings above earlier ones and children above parents): an
// enabled Image with its raycast flag, or a Joystick. From the
// hit, the press goes to the nearest object at or above it that carries a
// control (Button, Toggle, HoldTrigger, InputField, Joystick), and a drag to
// the nearest ScrollView. A control that is not interactable still takes the
// press, so nothing below it reacts.
//   - Button: a click when the pointer comes up over the same control object.
//   - HoldTrigger: press on the way down, release on the way up wherever it is.
//   - Toggle: a click flips it. InputField: a click focuses it.
//   - ScrollView: once the pointer has moved dragThreshold pixels the drag
//     begins; the press on a control inside it is then cancelled (a trigger
//     hears its release, a button gives no click).
//   - Joystick: held while the pointer is down, steered by its position.
//
// A press a step has used up (Input::consumePress) reaches no control. Used
// up before this delivery, nothing of it is delivered; used up later in the
// frame (an after-frame step, a listener), it is withdrawn at the end of the
// frame as a drag withdraws it, and gives no click. That is why the click of
// a press that went down in this same frame waits for the end of the frame.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace veld {

class Input;
class InputField;
class Joystick;
class SceneObject;

class UiSystem : public System {
 public:
  float dragThreshold = 10;  // screen pixels a press moves before it becomes a drag

  void frame(float dt) override;
  void afterFrame() override;
  void sceneUnloaded() override;

  // The view world canvases are seen through (default: a camera at the origin).
  void setCamera(std::function<CameraView()> source) { camera_ = std::move(source); }
  CameraView camera() const { return camera_ ? camera_() : CameraView{}; }

  // The topmost object with a raycast target under the point, or nullptr.
  SceneObject* pick(Vec2 screen) const;

  InputField* focusedField() const;
  // Ends the edit of the field focused before (its listeners hear it).
  void focus(InputField* field);

  // Joysticks join when created; destroyed ones drop out.
  void addJoystick(Joystick& j);

 private:
  void press(Vec2 at);
  void hold(Vec2 at);
  void release(Vec2 at);
  // Ends the press on that object without a click.
  static void releaseControls(const Handle<SceneObject>& obj);
  void click(const Handle<SceneObject>& target);
  // Forgets the press held now, without a click (a used-up press).
  void withdraw();
  void edit(const Input& in);

  std::function<CameraView()> camera_;
  Handle<SceneObject> pressed_;  // the control object the pointer went down on
  Handle<SceneObject> dragged_;  // the scroll view object that may be dragged
  bool dragging_ = false;
  bool clickable_ = false;  // false once a drag took the press over
  Vec2 pressAt_;
  bool pressedThisFrame_ = false;                // the held or last press went down in this frame
  std::vector<Handle<SceneObject>> heldClicks_;  // clicks of this frame's presses, due at its end
  Handle<InputField> focused_;
  std::vector<Handle<Joystick>> joysticks_;
};

// The live runtime's UI system (made on first use).
UiSystem& ui();
// Its camera, or a default view when there is no UI system; never makes one.
CameraView uiCamera();

}  // namespace veld
