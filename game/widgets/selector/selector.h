#pragma once
// The abstract item selector of the widget library: a component whose child
// "Items" holds the selectable items. It keeps one selected item, steps one
// item forward or backward when the player drags the primary pointer or
// pushes a named axis (and again while held, when asked), runs to an item by
// index, and raises onDeselect when a step begins and onSelect when it
// arrives. The layouts, the step animation and what stays shown are the
// subclasses' (LinearSelector, RadialSelector, GridSelector).
//
// Positions are the items' local positions; an item with a UI rectangle
// uses its anchored position instead, so the same selectors serve world
// sprites and UI.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/math.h"
#include "engine/time/sequence.h"
#include "game/widgets/selector/selector_event.h"

namespace veld {
class SceneObject;
}

namespace Trelling {

class Selector : public veld::Component {
  VELD_TYPE("Trelling.Selector")

 public:
  enum class eSelectionAxis { Horizontal = 0, Vertical = 1 };
  enum class eDirection { None = 0, Forward = 1, Backward = 2 };

  // ---- input, set in the scene ----
  bool mouse = true;       // pointer input (the pointer path runs when mouse or touch is set)
  bool touch = true;       // pointer input, same path as mouse
  bool controller = true;  // named-axis input
  bool is2D = false;       // reported by Is2D; nothing in the library reads it
  eSelectionAxis selectionAxis = eSelectionAxis::Horizontal;  // the drag axis that steps, and the axis read
  bool flippedControls = false;                               // reverses every input-driven step (not on a grid)

  // ---- layout and motion, set in the scene ----
  float spacing = 0;             // between neighbours: scene units (linear), degrees (radial), cell gap (grid); above 0
  float selectorSpeed = 1;       // linear: selectorSpeed/10 units a frame; radial: degrees a frame; grid: units a frame
  bool loopItems = false;        // stepping past the last item wraps to the first and back
  bool slideItems = false;       // true: the items move under a fixed centre; false: a tracker moves over them
  bool scrollOnHold = false;     // an input step also starts ScrollOnHold
  int visibility = 0;            // neighbours shown on each side (when sliding)
  int selectedItemIndex = 0;     // item selected at start-up; steps never change it
  float rotateVertically = 0;    // row direction, degrees
  float rotateHorizontally = 0;  // row direction, degrees
  veld::Vec3 angle;              // step vector from one item to the next (set at creation)
  float maxScale = 1.4f;         // scale factor of the selected item
  float minScale = 0.7f;         // scale factor of the others

  // ---- state ----
  veld::Handle<veld::SceneObject> selectedItem;
  veld::Handle<veld::SceneObject> priorSelectedItem;   // selected before the last completed step
  std::vector<veld::Handle<veld::SceneObject>> items;  // in selector order
  veld::Handle<veld::SceneObject> itemsTransform;      // the container "Items"
  veld::Vec3 mousePosition;                            // pointer at the last press, screen pixels with y up
  veld::Vec3 trackerPosition;                          // in the container's local space
  veld::Vec3 initialItemPosition;                      // selected item's local position when the running step began
  veld::Vec3 initialItemScale;                         // and its local scale
  float controllerPressValue = 0;                      // axis value at the last controller step
  float controllerHoldValue = 0;                       // axis value of the previous frame
  bool mouseDisabled = false;                          // the current press has been used
  bool controllerDisabled = false;                     // the controller stepped and waits to be re-armed
  Event<> onSelect;                                    // a step arrived (and once on the first frame)
  Event<> onDeselect;                                  // a step began
  bool itemIsReady = true;                             // no step is running

  // ---- overridable operations ----
  // Children of the child "Items", looked up at each call.
  virtual int GetItemCount();
  virtual void Add(veld::SceneObject& item) = 0;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
  // One step; keeps the step contract (see StepGuard).
  virtual veld::Sequence NextItem(bool forward) = 0;
  // One frame of a sliding step; true while it goes on.
  virtual bool SlideItems(bool forward, bool slideToNext) = 0;
  // One frame of scaling and the arrival test; true while not arrived.
  virtual bool ScaleItems(bool forward, bool slide) = 0;
  virtual void FirstToLast() = 0;
  virtual void LastToFirst() = 0;
  virtual void MoveTracker(bool forward) = 0;
  virtual void UpdateVisibility() = 0;
  virtual void InitItems();
  // Shifts every item so the selected one sits on the centre point.
  virtual void InitMenuPosition();
  virtual float ControllerAxis();
  virtual bool ControllerIsSelecting();
  virtual bool ControllerIsNotHolding();
  virtual veld::Sequence ScrollTo(int index);
  virtual veld::Sequence ScrollOnHold(bool forward);

  // Not overridden by the linear and radial selectors; the grid hides these
  // two with four-way forms of its own, which is why they are not virtual.
  eDirection GetControllerDirection();
  eDirection GetDragDirection(veld::Vec3 dragVector);

  // ---- operations ----
  void MoveTo(int index);
  // Does nothing for an item that is not listed.
  void MoveTo(veld::SceneObject& item);
  void MoveToBeginning();
  void MoveToEnd();
  veld::SceneObject* GetSelectedItem() const { return selectedItem.get(); }
  veld::SceneObject* GetPriorSelectedItem() const { return priorSelectedItem.get(); }
  veld::Vec3 TrackerPosition() const { return trackerPosition; }
  bool Is2D() const { return is2D; }
  eSelectionAxis GetDragAxis(veld::Vec3 dragVector);
  veld::Vec3 GetSelectorAngle() const;

  static float MapValues(float value, float low1, float high1, float low2, float high2);
  static veld::Vec3 MultiplyVector(veld::Vec3 lh, veld::Vec3 rh);

  // An item's position as the selectors move it: the anchored position of a
  // UI rectangle (its z from the transform), else the local position.
  static veld::Vec3 ItemPosition(const veld::SceneObject& obj);
  static void SetItemPosition(veld::SceneObject& obj, veld::Vec3 p);

  // The item's renderer as visibility switches it: a skinned figure (the
  // engine's mesh), a sprite, a particle system (its billboards), in that
  // order; null when it has none of them.
  static veld::Component* RendererOf(const veld::SceneObject& item);
  // Switches the item's renderer, else its UI image; false when it has neither.
  static bool SwitchRenderer(veld::SceneObject& item, bool shown);

  // The log lines the selectors write, kept here so tests read the same text.
  static constexpr const char* kNoItemsLine = "The selector must have a child named `Items`.";
  static std::string VisibilityWarning(const veld::SceneObject& item);

 protected:
  Selector() = default;

  // Creation as every layout does it: InitItems, then (with items) the
  // start item selected, the menu positioned (unless the grid asks not to),
  // the tracker on it and, when sliding, visibility applied.
  void CreateItems(bool initMenuPosition);
  void SelectStartItem(bool initMenuPosition);
  // Keeps the start-up index on an item when the scene set it past the list.
  void ClampStartIndex(int count);

  void onEnable() override;
  void onDisable() override;
  void onFirstFrame() override { onSelect.Invoke(); }
  void onFrame() override { UpdateInput(); }

  // The input of every frame: pointer path, then controller path.
  void UpdateInput();
  // What a usable drag steps: forward or back, or nothing (-1) when it runs
  // across the selection axis. The grid replaces it with its four directions.
  virtual int PointerStep(veld::Vec3 drag);
  // The direction of a controller step (the grid also records it).
  virtual bool ControllerStep();
  void StartStep(bool forward);

  // The arrival every step ends with: prior item recorded, the two scales
  // set, `next` selected, onSelect raised, the tracker on it.
  void Arrive(veld::SceneObject& next, veld::Vec3 unit);
  // initialItemScale / maxScale: the selected item's scale at factor 1.
  veld::Vec3 UnitScale() const;
  void RecordStepStart();

  // Index of the item in `items`, or -1.
  int IndexOf(const veld::SceneObject* item) const;
  veld::SceneObject* ItemAt(int index) const;
  // The item a step from `item` leads to; past an end of a looping list the
  // other end, with `wrapped` set. Null where the step leads nowhere.
  veld::SceneObject* NeighbourOf(const veld::SceneObject* item, bool forward, bool& wrapped) const;
  // The container's local position (the centre point).
  veld::Vec3 CentrePoint() const;
  // Pointer in screen pixels with y up, as the drag is measured.
  static veld::Vec3 PointerScreen();
  veld::Vec3 ContainerRight() const;

  // A step length that cannot be divided by, or a speed that never arrives,
  // is refused: the step ends at once, and one error line says why.
  bool RefuseSteps(float stepLength, float perFrame, const char* lengthName = "spacing");

  // Watches a run's own steps (ScrollTo): it cannot reach its target once a
  // step of the run ends where it began (the end of a row that does not
  // loop), the target is gone, or it has taken a step per item.
  class RunWatch {
   public:
    bool CannotReach(const Selector& s, const veld::Handle<veld::SceneObject>& target) const;
    void Stepping(const Selector& s);

   private:
    veld::Handle<veld::SceneObject> before_;
    bool stepped_ = false;
    std::size_t steps_ = 0;
  };
  void WarnRunEnds(int index);

  // Sets itemIsReady again when the step ends, however it ends (also when
  // the step is dropped because its object was switched off).
  class StepGuard {
   public:
    explicit StepGuard(Selector& s);
    ~StepGuard();
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

   private:
    veld::Handle<Selector> selector_;
  };

  // Passes of a one-frame tracker loop before it gives up; a step that
  // cannot arrive would otherwise hold the frame for ever.
  void WarnStepGaveUp(const char* why);

 private:
  bool refusalLogged_ = false;
  bool gaveUpLogged_ = false;
};

}  // namespace Trelling
