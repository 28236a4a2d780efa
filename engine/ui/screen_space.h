#pragma once
// The reference screen the UI is laid out on, and conversions between
// world points and its pixels through a camera view.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

// Canvas pixels of the reference screen; origin top-left, y down.
inline constexpr Vec2 kReferenceScreen{1280, 720};

// An axis-aligned rectangle in screen pixels (y down).
struct ScreenRect {
  Vec2 min;   // top-left corner
  Vec2 size;  // width and height, never negative
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside, so neighbouring buttons share their border.
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

// A world point (z ignored) to screen pixels of the reference screen.
Vec2 worldToScreen(const CameraView& camera, Vec3 world);
// A screen pixel to the world point on z = 0 that shows there.
Vec3 screenToWorld(const CameraView& camera, Vec2 screen);

}  // namespace veld
