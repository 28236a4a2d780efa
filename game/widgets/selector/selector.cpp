/*
 * Holds what the row and circle selectors share: the item list, the selection, input handling and
 * runs of several steps. UpdateInput turns a drag or controller push into StartStep, which starts
 * the subclass's NextItem; that step holds a StepGuard, records its start and ends in Arrive,
 * where the selection changes and onSelect fires. ScrollTo and ScrollOnHold poll `itemIsReady` and
 * start a further NextItem when the last one is over. At creation the start index must be clamped
 * before items are added, and items added before one is selected.
 */
#include "game/widgets/selector/selector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/ui_rect.h"
#include "game/widgets/selector/selector_math.h"

namespace Trelling {

using veld::SceneObject;
using veld::Vec3;

// ---------------------------------------------------------------- positions

Vec3 Selector::ItemPosition(const SceneObject& obj) {
  // UI items are placed by their anchored position and other objects by their local one.
  // SetItemPosition makes the same choice, so a position read here can be changed and written
  // back.
  if (const auto* r = obj.getComponent<veld::UIRect>())
    return {r->anchoredPosition.x, r->anchoredPosition.y, obj.localPosition().z};
  return obj.localPosition();
}

void Selector::SetItemPosition(SceneObject& obj, Vec3 p) {
  if (auto* r = obj.getComponent<veld::UIRect>()) {
    r->anchoredPosition = {p.x, p.y};
    obj.setLocalPosition({obj.localPosition().x, obj.localPosition().y, p.z});
    return;
  }
  obj.setLocalPosition(p);
}

// The first match wins, so an item with both a skeleton and a sprite has just its skeleton
// switched. SwitchRenderer falls back to an Image after these.
veld::Component* Selector::RendererOf(const SceneObject& item) {
  if (auto* figure = item.getComponent<veld::Skeleton>()) return figure;
  if (auto* sprite = item.getComponent<veld::SpriteRenderer>()) return sprite;
  if (auto* particles = item.getComponent<veld::ParticleSystem>()) return particles;
  return nullptr;
}

bool Selector::SwitchRenderer(SceneObject& item, bool shown) {
  veld::Component* renderer = RendererOf(item);
  if (!renderer) renderer = item.getComponent<veld::Image>();
  if (!renderer) return false;
  renderer->setEnabled(shown);
  return true;
}

std::string Selector::VisibilityWarning(const SceneObject& item) {
  return "Visibility setting failed to find " + item.name() + "'s renderer";
}

int Selector::IndexOf(const SceneObject* item) const {
  // Without this test a null item would match a handle in the list whose object is gone.
  if (!item) return -1;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == item) return static_cast<int>(i);
  return -1;
}

SceneObject* Selector::ItemAt(int index) const {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(index)].get();
}

// `wrapped` tells the caller that the neighbour is at the other end of the list, so its distance
// is no measure of progress. Of 4 items, index 3 going forward gives item 0 when looping and null
// otherwise.
SceneObject* Selector::NeighbourOf(const SceneObject* item, bool forward, bool& wrapped) const {
  wrapped = false;
  const int at = IndexOf(item);
  if (SceneObject* next = ItemAt(forward ? at + 1 : at - 1)) return next;
  if (!loopItems || items.empty()) return nullptr;
  wrapped = true;
  return forward ? items.front().get() : items.back().get();
}

Vec3 Selector::CentrePoint() const {
  const SceneObject* c = itemsTransform.get();
  return c ? ItemPosition(*c) : Vec3{};
}

Vec3 Selector::PointerScreen() {
  const veld::Vec2 p = veld::input().pointerPosition();
  // Turns y over so that a move from 300 to 200 gives a drag of +100, matching the upward
  // reference in GetDragDirection.
  return {p.x, veld::kReferenceScreen.y - p.y, 0};
}

Vec3 Selector::ContainerRight() const {
  const SceneObject* c = itemsTransform.get();
  if (!c) return {1, 0, 0};
  const Vec3 r = Normalized(c->worldMatrix().applyLinear({1, 0, 0}));
  return r == Vec3{} ? Vec3{1, 0, 0} : r;
}

// ---------------------------------------------------------------- small operations

float Selector::MapValues(float value, float low1, float high1, float low2, float high2) {
  // Linear mapping: 5 from 0..10 to 0..100 gives 50. low1 and high1 must differ, since their
  // difference is the divisor.
  return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

Vec3 Selector::MultiplyVector(Vec3 lh, Vec3 rh) { return {lh.x * rh.x, lh.y * rh.y, lh.z * rh.z}; }

// One spacing long whatever the rotation: (spacing, 0, 0) with both at 0, (0, spacing, 0) with
// vertical 90, (0, 0, spacing) with horizontal 90.
Vec3 Selector::GetSelectorAngle() const {
  const float v = rotateVertically * kDegToRad;
  const float h = rotateHorizontally * kDegToRad;
  return Normalized({std::cos(v) * std::cos(h), std::sin(v) * std::cos(h), std::sin(h)}) * spacing;
}

Selector::eSelectionAxis Selector::GetDragAxis(Vec3 dragVector) {
  const float d = Dot(Normalized(dragVector), ContainerRight());
  // A cosine of 0.5 is 60 degrees, so a drag counts as vertical from 60 to 120 degrees off the
  // container's right. Against (1, 0, 0), a drag (1, 1) gives 0.71, horizontal, and (1, 2) gives
  // 0.45, vertical.
  return d >= -0.5f && d <= 0.5f ? eSelectionAxis::Vertical : eSelectionAxis::Horizontal;
}

Selector::eDirection Selector::GetDragDirection(Vec3 dragVector) {
  // Dragging left or up is Forward; a dot product of exactly 0 is Forward too.
  const Vec3 reference = GetDragAxis(dragVector) == eSelectionAxis::Horizontal ? Vec3{-1, 0, 0} : Vec3{0, 1, 0};
  return Dot(Normalized(dragVector), reference) < 0 ? eDirection::Backward : eDirection::Forward;
}

float Selector::ControllerAxis() {
  return veld::input().axis(selectionAxis == eSelectionAxis::Horizontal ? "Horizontal" : "Vertical");
}

bool Selector::ControllerIsSelecting() { return ControllerAxis() != 0; }

// Full deflection alone counts as holding; at 0.99 a hold scroll ends.
bool Selector::ControllerIsNotHolding() {
  const float a = ControllerAxis();
  return a != 1 && a != -1;
}

Selector::eDirection Selector::GetControllerDirection() {
  return ControllerAxis() < 0 ? eDirection::Backward : eDirection::Forward;
}

// Counts the container's children and not `items`, so it gives the right number before InitItems
// has run.
int Selector::GetItemCount() {
  const SceneObject* c = object().findChild("Items");
  return c ? static_cast<int>(c->childCount()) : 0;
}

// ---------------------------------------------------------------- creation

void Selector::InitItems() {
  items.clear();
  itemsTransform = object().findChild("Items");
  SceneObject* container = itemsTransform.get();
  if (!container) {
    veld::log::error(kNoItemsLine);
    return;
  }
  std::vector<SceneObject*> children;
  // The children are copied first, so an Add that changes the container's child list cannot
  // disturb the walk.
  for (std::size_t i = 0; i < container->childCount(); ++i) children.push_back(container->child(i));
  for (SceneObject* child : children) Add(*child);
}

void Selector::InitMenuPosition() {
  SceneObject* start = ItemAt(selectedItemIndex);
  if (!start) return;
  const Vec3 offset = CentrePoint() - ItemPosition(*start);
  for (const auto& h : items)
    if (SceneObject* item = h.get()) SetItemPosition(*item, ItemPosition(*item) + offset);
}

// With 5 items, 7 becomes 4 and -2 becomes 0. An empty container leaves the index alone, as there
// is nothing to clamp to.
void Selector::ClampStartIndex(int count) {
  if (count <= 0 || (selectedItemIndex >= 0 && selectedItemIndex < count)) return;
  const int clamped = std::clamp(selectedItemIndex, 0, count - 1);
  veld::log::warning(std::string(typeName()) + " on \"" + object().name() + "\": start item " +
                     std::to_string(selectedItemIndex) + " is not among its " + std::to_string(count) +
                     " items; item " + std::to_string(clamped) + " is selected");
  selectedItemIndex = clamped;
}

void Selector::SelectStartItem(bool initMenuPosition) {
  SceneObject* start = ItemAt(selectedItemIndex);
  if (!start) return;
  // Set before UpdateVisibility, which looks up the selected item's index. The tracker is read
  // after InitMenuPosition because that call moves the item. onSelect is not fired here.
  selectedItem = start;
  if (initMenuPosition) InitMenuPosition();
  trackerPosition = ItemPosition(*start);
  if (slideItems) UpdateVisibility();
}

void Selector::CreateItems(bool initMenuPosition) {
  ClampStartIndex(GetItemCount());
  InitItems();
  SelectStartItem(initMenuPosition);
}

void Selector::onEnable() {
  onSelect.AddListener(VELD_NAMED(OnSelect));
  onDeselect.AddListener(VELD_NAMED(OnDeselect));
}

void Selector::onDisable() {
  onSelect.RemoveListener("OnSelect");
  onDeselect.RemoveListener("OnDeselect");
}

// ---------------------------------------------------------------- input

int Selector::PointerStep(Vec3 drag) {
  // -1 means the drag runs along the other axis and no step follows; 1 is forward and 0 backward,
  // swapped by flippedControls.
  if (GetDragAxis(drag) != selectionAxis) return -1;
  return (GetDragDirection(drag) == eDirection::Forward) != flippedControls ? 1 : 0;
}

bool Selector::ControllerStep() { return (GetControllerDirection() == eDirection::Forward) != flippedControls; }

void Selector::StartStep(bool forward) {
  startSequence(NextItem(forward), "NextItem");
  if (scrollOnHold) startSequence(ScrollOnHold(forward), "ScrollOnHold");
}

void Selector::UpdateInput() {
  veld::Input& in = veld::input();
  if (mouse || touch) {
    if (in.pointerPressed()) mousePosition = PointerScreen();
    if (!in.pointerHeld()) {
      mouseDisabled = false;
    } else if (!mouseDisabled) {
      const Vec3 drag = PointerScreen() - mousePosition;
      if (Dot(drag, drag) > 0) {
        // Set even when the drag turns out to be off the axis: the first movement settles the
        // press, and nothing more is read from it until release.
        mouseDisabled = true;
        const int step = PointerStep(drag);
        if (step >= 0) StartStep(step == 1);
      }
    }
  }
  if (!controller) return;
  if (controllerDisabled) {
    if (!itemIsReady) {
      controllerHoldValue = ControllerAxis();
      return;
    }
    const float a = std::fabs(ControllerAxis());
    // After a step the controller is armed again when it eases off: either it drops from the last
    // reading while still at 0.7 or more, or it falls below the value that started the step.
    // Started at 0.3 and pushed to 1, it is armed again at 0.9; easing from 0.65 to 0.6 does not
    // do it, falling under 0.3 does.
    if ((a >= 0.7f && a < std::fabs(controllerHoldValue)) || a < std::fabs(controllerPressValue)) {
      in.resetAxes();
      controllerDisabled = false;
    } else {
      controllerHoldValue = ControllerAxis();
      return;
    }
  }
  if (std::fabs(ControllerAxis()) >= 0.1f && itemIsReady) {
    controllerPressValue = ControllerAxis();
    controllerDisabled = true;
    StartStep(ControllerStep());
  }
  controllerHoldValue = ControllerAxis();
}

// ---------------------------------------------------------------- steps

Selector::StepGuard::StepGuard(Selector& s) : selector_(&s) { s.itemIsReady = false; }

// Runs however the step's sequence ends, so no exit from NextItem can leave the selector locked.
// The handle covers a selector that is gone by then.
Selector::StepGuard::~StepGuard() {
  if (Selector* s = selector_.get()) s->itemIsReady = true;
}

// True means the step must not run. NaN and infinity are refused along with 0 and negative values,
// and the error is logged once per selector, although the check is repeated at every step.
bool Selector::RefuseSteps(float stepLength, float perFrame, const char* lengthName) {
  const bool lengthOk = std::isfinite(stepLength) && stepLength > 0;
  const bool speedOk = std::isfinite(perFrame) && perFrame > 0;
  if (lengthOk && speedOk) return false;
  if (!refusalLogged_) {
    refusalLogged_ = true;
    veld::log::error(std::string(typeName()) + " on \"" + object().name() +
                     "\": " + (lengthOk ? "selectorSpeed" : lengthName) + " must be above 0; it takes no steps");
  }
  return true;
}

void Selector::WarnStepGaveUp(const char* why) {
  if (gaveUpLogged_) return;
  gaveUpLogged_ = true;
  veld::log::warning(std::string(typeName()) + " on \"" + object().name() + "\": a step cannot reach the next item (" +
                     why + "); the step ends where it is");
}

void Selector::RecordStepStart() {
  if (SceneObject* s = selectedItem.get()) {
    initialItemPosition = ItemPosition(*s);
    initialItemScale = s->localScale();
  }
}

// The selected item starts a step at maxScale, so dividing its recorded scale by that gives the
// scale for factor 1: (3, 3, 3) with maxScale 1.5 gives (2, 2, 2).
Vec3 Selector::UnitScale() const { return maxScale != 0 ? initialItemScale * (1.0f / maxScale) : initialItemScale; }

// Writes the exact end scales in place of the last interpolated ones. The selection changes before
// onSelect fires, so listeners see the new item. The handle is checked again afterwards because a
// listener may have destroyed that item, and the tracker is set last, from wherever the listeners
// left it.
void Selector::Arrive(SceneObject& next, Vec3 unit) {
  veld::Handle<SceneObject> nextHandle(&next);
  if (SceneObject* s = selectedItem.get()) {
    priorSelectedItem = s;
    s->setLocalScale(unit * minScale);
  }
  selectedItem = nextHandle;
  next.setLocalScale(unit * maxScale);
  onSelect.Invoke();
  if (SceneObject* n = nextHandle.get()) trackerPosition = ItemPosition(*n);
}

// ---------------------------------------------------------------- runs

void Selector::MoveTo(int index) { startSequence(ScrollTo(index), "ScrollTo"); }

void Selector::MoveTo(SceneObject& item) {
  const int i = IndexOf(&item);
  if (i >= 0) MoveTo(i);
}

void Selector::MoveToBeginning() { MoveTo(0); }

void Selector::MoveToEnd() { MoveTo(static_cast<int>(items.size()) - 1); }

// A run is stuck if its last step left the selection unchanged, if the target is gone, or if it
// has made as many steps as there are items: with 5 items, after 5 steps. Before the first step
// the answer is false.
bool Selector::RunWatch::CannotReach(const Selector& s, const veld::Handle<SceneObject>& target) const {
  return stepped_ && (s.selectedItem == before_ || !target || steps_ >= s.items.size());
}

void Selector::RunWatch::Stepping(const Selector& s) {
  before_ = s.selectedItem;
  stepped_ = true;
  ++steps_;
}

void Selector::WarnRunEnds(int index) {
  veld::log::warning(std::string(typeName()) + " on \"" + object().name() + "\": cannot reach item " +
                     std::to_string(index) + " from here; the run ends");
}

veld::Sequence Selector::ScrollTo(int index) {
  if (index < 0 || index >= GetItemCount() || index >= static_cast<int>(items.size())) co_return;
  const bool forward = selectedItemIndex < index;
  // Held as an object and not as an index, because looping steps rotate the list under the run.
  const veld::Handle<SceneObject> target = items[static_cast<std::size_t>(index)];
  RunWatch watch;
  for (;;) {
    if (selectedItem == target) co_return;
    if (itemIsReady) {
      // Tested between steps, since an unchanged selection is normal while one is still moving.
      if (watch.CannotReach(*this, target)) {
        WarnRunEnds(index);
        co_return;
      }
      watch.Stepping(*this);
      startSequence(NextItem(forward), "NextItem");
    }
    co_await veld::wait(0.1f);
  }
}

veld::Sequence Selector::ScrollOnHold(bool forward) {
  // A press released within this second gives the single step from StartStep.
  co_await veld::wait(1.0f);
  const eDirection expected = forward ? eDirection::Forward : eDirection::Backward;
  const bool pointer = mouse || touch;
  // Re-reads the direction, which may have turned during the wait. Unflipped with forward true, a
  // drag now Backward makes false == false, so forward is reversed. Flipped, forward true came
  // from a Backward drag; if it is still Backward, false == true fails and forward stays.
  if (pointer && (GetDragDirection(PointerScreen() - mousePosition) == expected) == flippedControls) forward = !forward;
  if (controller && (GetControllerDirection() == expected) == flippedControls) forward = !forward;
  for (;;) {
    const int at = IndexOf(selectedItem.get());
    const bool atEdge = forward ? at == static_cast<int>(items.size()) - 1 : at == 0;
    if ((atEdge && !loopItems) || (pointer && !veld::input().pointerHeld()) || (controller && ControllerIsNotHolding()))
      co_return;
    if (itemIsReady) startSequence(NextItem(forward), "NextItem");
    co_await veld::wait(0.1f);
  }
}

}  // namespace Trelling
