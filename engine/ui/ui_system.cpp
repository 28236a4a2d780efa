/*
 * Turns the frame's pointer events into presses, drags and clicks on canvas objects, and typed
 * keys into edits of the focused field. A press runs pick to find the hit, then climbs from it to
 * a control (pressed_) and, unless that is a joystick, to a scroll view (dragged_); hold and
 * release work from those two handles. Targets are kept as handles because callbacks may destroy
 * the objects. frame has to run before afterFrame, which delivers or drops the clicks that frame
 * queued in heldClicks_.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace veld {

namespace {

bool catchesPointer(const SceneObject& o) {
  for (const Image* img : o.getComponents<Image>())
    if (img->raycastTarget && img->isActiveAndEnabled()) return true;
  for (const Joystick* j : o.getComponents<Joystick>())
    if (j->isActiveAndEnabled()) return true;
  return false;
}

// A disabled control does not count, so the climb passes it and may settle on one higher up.
// ScrollView is not in this list; scrollAbove looks for it separately.
bool isControl(const Component& c) {
  if (!c.isActiveAndEnabled()) return false;
  return dynamic_cast<const Button*>(&c) || dynamic_cast<const Toggle*>(&c) || dynamic_cast<const HoldTrigger*>(&c) ||
         dynamic_cast<const InputField*>(&c) || dynamic_cast<const Joystick*>(&c) || dynamic_cast<const Slider*>(&c);
}

// Walks from the hit up to its canvas for the first object that `has`.
template <class Pred>
SceneObject* nearestAbove(SceneObject* hit, Pred&& has) {
  // The object carrying the Canvas is itself tested before the climb stops there. A null hit skips
  // the loop, so callers may pass the result of pick unchecked.
  for (SceneObject* o = hit; o; o = o->parent()) {
    if (has(*o)) return o;
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}

SceneObject* controlAbove(SceneObject* hit) {
  return nearestAbove(hit, [](const SceneObject& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](auto& c) { return isControl(*c); });
  });
}

SceneObject* scrollAbove(SceneObject* hit) {
  return nearestAbove(hit, [](const SceneObject& o) {
    const ScrollView* s = o.getComponent<ScrollView>();
    return s && s->isActiveAndEnabled();
  });
}

// Handles first, so a callback that adds or destroys components is safe.
template <class T, class F>
void forEachOn(const Handle<SceneObject>& obj, F&& fn) {
  // An empty handle is a no-op, which lets release and withdraw run with nothing pressed.
  if (!obj) return;
  std::vector<Handle<T>> found;
  for (T* t : obj->getComponents<T>()) found.emplace_back(t);
  for (auto& h : found)
    if (T* t = h.get()) fn(*t);
}

}  // namespace

SceneObject* UiSystem::pick(Vec2 screen) const {
  struct Hit {
    SceneObject* obj = nullptr;
    UiStacking::Key key;
  };
  Hit overlay, world;
  UiStacking stacking;
  Runtime::current().forEachObject(false, [&](SceneObject& o) {
    // One stacking object serves the whole walk, and it is shown each object before the filters
    // below, including those that catch nothing.
    const UiStacking::Key key = stacking.visit(o);
    if (!catchesPointer(o)) return true;
    const Canvas* c = canvasOf(o);
    if (!c || !c->isActiveAndEnabled() || !containsScreenPoint(o, screen)) return true;
    // Stacked as drawn: among equal keys the one visited last is on top.
    Hit& best = c->mode == CanvasMode::World ? world : overlay;
    if (!best.obj || !(key < best.key)) best = {&o, key};
    return true;
  });
  // An overlay hit wins whatever its key; overlay and world keys are not compared with each other.
  return overlay.obj ? overlay.obj : world.obj;
}

void UiSystem::addJoystick(Joystick& j) { joysticks_.emplace_back(&j); }

InputField* UiSystem::focusedField() const { return focused_.get(); }

void UiSystem::focus(InputField* field) {
  InputField* before = focused_.get();
  // A field that is not interactable is treated as null, so asking for it still ends the current
  // edit.
  if (field && !field->interactable()) field = nullptr;
  if (before == field) return;
  // Stored before endEdit, so a listener that asks for focusedField already gets the new one.
  focused_ = field;
  if (before) before->endEdit();
}

void UiSystem::frame(float) {
  Runtime& rt = Runtime::current();
  // Input is made by the platform before it feeds a frame; none means no pointer.
  Input* in = rt.system<Input>();
  if (in) {
    const std::vector<PointerEvent> events = in->pointerEvents();
    for (const PointerEvent& e : events) {
      if (e.kind != PointerEvent::Kind::Down)
        release(e.position);
      else if (in->pressConsumed())
        withdraw();  // used up: it presses nothing
      else
        press(e.position);
    }
    // Runs after the events, so a press from this frame that is still down gets its first hold at
    // the current position.
    if (in->pointerHeld()) hold(in->pointerPosition());
    edit(*in);
  }
  std::erase_if(joysticks_, [](const Handle<Joystick>& h) { return !h; });
  // Steps a copy because a step that leads to addJoystick could reallocate joysticks_; a stick
  // added that way waits for the next frame. Sticks are stepped even when there is no input, with
  // a null pointer.
  const std::vector<Handle<Joystick>> sticks = joysticks_;
  for (auto& h : sticks)
    if (Joystick* j = h.get()) j->step(in);
}

void UiSystem::afterFrame() {
  Input* in = Runtime::current().system<Input>();
  std::vector<Handle<SceneObject>> clicks = std::move(heldClicks_);
  heldClicks_.clear();
  if (in && in->pressConsumed()) {
    // Used up after it was delivered: it still reaches nothing.
    if (pressedThisFrame_) withdraw();
  } else {
    for (const auto& target : clicks) click(target);
  }
  pressedThisFrame_ = false;
}

void UiSystem::sceneUnloaded() {
  // Drops the state silently: no release, endDrag or endEdit is sent. joysticks_ and camera_ stay,
  // and frame erases the handles of destroyed sticks.
  heldClicks_.clear();
  pressedThisFrame_ = false;
  pressed_.reset();
  dragged_.reset();
  dragging_ = false;
  clickable_ = false;
  focused_.reset();
}

void UiSystem::press(Vec2 at) {
  SceneObject* hit = pick(at);
  SceneObject* target = controlAbove(hit);
  // A press on anything but the focused field's own object ends its edit, including a press that
  // hits nothing and leaves target null.
  if (InputField* f = focused_.get(); f && &f->object() != target) focus(nullptr);

  pressed_ = target;
  dragged_.reset();
  dragging_ = false;
  clickable_ = target != nullptr;
  pressAt_ = at;
  pressedThisFrame_ = true;
  forEachOn<Button>(pressed_, [](Button& b) { b.press(); });
  forEachOn<HoldTrigger>(pressed_, [](HoldTrigger& t) { t.press(); });
  forEachOn<Slider>(pressed_, [&](Slider& sl) { sl.dragTo(at); });
  bool stick = false;
  forEachOn<Joystick>(pressed_, [&](Joystick& j) {
    stick = true;
    j.press(at);
  });
  // A joystick keeps the pointer to itself.
  if (!stick) dragged_ = scrollAbove(hit);
}

void UiSystem::hold(Vec2 at) {
  forEachOn<Joystick>(pressed_, [&](Joystick& j) { j.drag(at); });
  forEachOn<Slider>(pressed_, [&](Slider& sl) { sl.dragTo(at); });
  ScrollView* s = dragged_ ? dragged_->getComponent<ScrollView>() : nullptr;
  if (!s) return;
  // With the default threshold of 10, a press at (100, 100) and a pointer at (106, 108) are
  // exactly 10 apart, which is enough to start.
  if (!dragging_ && distance(at, pressAt_) >= dragThreshold && s->usable()) {
    dragging_ = true;
    s->beginDrag(pressAt_);
    // When the control and the scroll view share one object, the press is kept and can still end
    // in a click.
    if (dragged_.get() != pressed_.get()) {
      releaseControls(pressed_);
      pressed_.reset();
      clickable_ = false;
    }
  }
  if (dragging_) s->dragTo(at);
}

void UiSystem::releaseControls(const Handle<SceneObject>& obj) {
  forEachOn<HoldTrigger>(obj, [](HoldTrigger& t) { t.release(); });
  forEachOn<Button>(obj, [](Button& b) { b.cancel(); });
  forEachOn<Joystick>(obj, [](Joystick& j) { j.release(); });
}

void UiSystem::release(Vec2 at) {
  if (dragging_)
    if (ScrollView* s = dragged_ ? dragged_->getComponent<ScrollView>() : nullptr) s->endDrag();
  // The press is copied and the members cleared before callbacks run, so they find no press in
  // progress.
  const Handle<SceneObject> target = pressed_;
  const bool clickable = clickable_;
  pressed_.reset();
  dragged_.reset();
  dragging_ = false;
  clickable_ = false;

  releaseControls(target);
  // The pick comes after releaseControls, so it sees the scene as those callbacks left it.
  if (!clickable || !target || controlAbove(pick(at)) != target.get()) return;
  // A step later in this frame may still use up a press that went down in it.
  if (pressedThisFrame_)
    heldClicks_.push_back(target);
  else
    click(target);
}

void UiSystem::click(const Handle<SceneObject>& target) {
  // Each pass checks the handle again, so if a Button listener destroys the target, the later
  // passes do nothing.
  forEachOn<Button>(target, [](Button& b) { b.click(); });
  forEachOn<Toggle>(target, [](Toggle& t) { t.click(); });
  forEachOn<InputField>(target, [&](InputField& f) { focus(&f); });
}

// Leaves pressedThisFrame_ alone; afterFrame reads it and clears it.
void UiSystem::withdraw() {
  if (dragging_)
    if (ScrollView* s = dragged_ ? dragged_->getComponent<ScrollView>() : nullptr) s->endDrag();
  releaseControls(pressed_);
  pressed_.reset();
  dragged_.reset();
  dragging_ = false;
  clickable_ = false;
}

void UiSystem::edit(const Input& in) {
  InputField* f = focused_.get();
  if (!f) return;
  if (!f->interactable()) {
    focus(nullptr);
    return;
  }
  if (!in.typedText().empty()) f->type(in.typedText());
  if (in.keyPressed(Key::Backspace)) f->backspace();
  // Enter comes last, so text typed in the same frame reaches the field before its edit ends.
  if (in.keyPressed(Key::Enter)) focus(nullptr);
}

UiSystem& ui() {
  Runtime& rt = Runtime::current();
  if (UiSystem* s = rt.system<UiSystem>()) return *s;
  return rt.addSystem<UiSystem>();
}

CameraView uiCamera() {
  Runtime* rt = Runtime::currentOrNull();
  const UiSystem* s = rt ? rt->system<UiSystem>() : nullptr;
  return s ? s->camera() : CameraView{};
}

}  // namespace veld
