#pragma once
// The root of a UI tree. Everything below it is laid out in canvas units:
// on the screen overlay they are the pixels of the reference screen; on a
// world canvas the canvas object's transform carries them into the world.
//
// What a canvas draws, and what the pointer hits, goes in tree order
// (children above their parent, later siblings above earlier ones), except
// that a subtree carrying a UiLayer is stacked by its layer (docs/runtime.md,
// U1 to U3).
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/screen_space.h"

namespace veld {

class SceneObject;

enum class CanvasMode : std::uint8_t {
  ScreenOverlay,  // drawn over the world in screen pixels
  World,          // a rectangle in the world, seen through the UI system's camera
};

class Canvas : public Component {
  VELD_TYPE("veld.Canvas")

 public:
  CanvasMode mode = CanvasMode::ScreenOverlay;
  // World mode only: the canvas's width and height in canvas units, centred on
  // its object; the object's scale turns them into world units (0.01: 100 a unit).
  Vec2 worldSize = kReferenceScreen;

  // The canvas rectangle's size in canvas units.
  Vec2 size() const { return mode == CanvasMode::ScreenOverlay ? kReferenceScreen : worldSize; }

 protected:
  // A canvas needs the UI system to receive pointer events.
  void onCreate() override;
};

// Stacks a UI subtree within its (outermost) canvas: it is drawn, and hit,
// above everything of that canvas in a lower order, wherever it sits in the
// tree. Objects in no layer are in order 0; the nearest layer above an
// object decides. Pop-ups raise themselves when shown, so the last one
// opened is on top.
class UiLayer : public Component {
  VELD_TYPE("veld.UiLayer")

 public:
  int order = 0;             // higher is drawn later, so on top
  bool raiseOnShow = false;  // each time it is shown, above the layers of its order shown in earlier frames

  // The frame it was last shown in (raising layers; 0 for the others).
  std::uint64_t shownAt() const { return shownAt_; }

 protected:
  void onEnable() override;

 private:
  std::uint64_t shownAt_ = 0;
};

// The stacking of objects visited in tree order (Runtime::forEachObject):
// sorting by key (stably, in visit order) gives the drawing order; the
// largest key under a point, the latest visited among equals, is on top.
class UiStacking {
 public:
  struct Key {
    std::size_t block = 0;      // the visit index of the outermost canvas (of the object itself when under none)
    int order = 0;              // of the nearest layer
    std::uint64_t shownAt = 0;  // of the nearest layer
    auto operator<=>(const Key&) const = default;
  };
  // Every object must be visited after its parent.
  Key visit(const SceneObject& obj);

 private:
  struct Context {
    bool inCanvas = false;
    Key key;
  };
  std::unordered_map<const SceneObject*, Context> seen_;
  std::size_t visits_ = 0;
};

}  // namespace veld
