#pragma once
// The root of a UI tree. Everything below it is laid out in canvas units:
// on the screen overlay they are the pixels of the reference screen; on a
// world canvas the canvas object's transform carries them into the world.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/screen_space.h"

namespace veld {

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

}  // namespace veld
