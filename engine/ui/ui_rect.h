#pragma once
// Rectangle layout of UI objects. Layout values use y up, as a designer
// thinks of them: anchor (0,0) is the parent's bottom-left corner and a
// positive anchored y moves up. Computed screen rectangles are in screen
// pixels, y down. The object's local scale (x, y) scales its rectangle and
// everything below it about its pivot; its local position and rotation
// are not used.
// An object below a canvas without a UIRect takes its parent's rectangle.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/screen_space.h"

namespace veld {

class Canvas;
class SceneObject;

class UIRect : public Component {
  VELD_TYPE("veld.UIRect")

 public:
  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent rectangle: (0,0) bottom-left, (1,1) top-right
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};    // the point of this rectangle that anchoredPosition places, as fractions
  Vec2 anchoredPosition;     // canvas units from the anchors' reference point to the pivot
  Vec2 sizeDelta{100, 100};  // canvas units added to the span between the anchors

  // Width and height in canvas units, before scale.
  Vec2 size() const;
  // Keeps the anchors and the pivot; changes sizeDelta.
  void setSize(Vec2 size);
  ScreenRect screenRect() const;
  bool containsScreenPoint(Vec2 screen) const;
};

// Where an object's rectangle lies: its own rectangle in its local layout
// space, and the map from that space to canvas units (offset + scale * p).
struct UiLayout {
  const Canvas* canvas = nullptr;  // null when no canvas is above the object
  Vec2 min;                        // canvas units, y up
  Vec2 size;
  Vec2 offset;
  Vec2 scale{1, 1};
  Vec2 toCanvas(Vec2 local) const { return {offset.x + scale.x * local.x, offset.y + scale.y * local.y}; }
  // Corners in canvas units, ordered even under a mirroring scale.
  Vec2 canvasMin() const;
  Vec2 canvasMax() const;
};

// The nearest canvas at or above the object (nullptr: none).
Canvas* canvasOf(const SceneObject& obj);
UiLayout layoutOf(const SceneObject& obj);
// The rectangle on the reference screen; world canvases go through the UI camera.
ScreenRect screenRectOf(const SceneObject& obj);
// Respects the canvas mode: a world canvas maps the point into the world first.
bool containsScreenPoint(const SceneObject& obj, Vec2 screen);
// A screen point in the object's local layout space (canvas units, y up).
Vec2 screenToLocal(const SceneObject& obj, Vec2 screen);

// What a UI drawable needs to emit its item.
struct UiPlacement {
  bool shown = false;  // under an active, enabled canvas
  DrawSpace space = DrawSpace::Screen;
  Vec2 center;  // screen pixels or world units
  Vec2 size;
  float unit = 1;  // draw units per canvas unit (for font sizes)
};
UiPlacement placeUi(const SceneObject& obj);

}  // namespace veld
