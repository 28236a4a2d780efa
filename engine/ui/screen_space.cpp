#include "engine/ui/screen_space.h"

#include <algorithm>

namespace veld {

namespace {
// Screen pixels per world unit along x and y; a degenerate view gets a tiny
// positive extent instead of a division by zero.
Vec2 pixelsPerUnit(const CameraView& c) {
  const float halfHeight = std::max(c.orthographicSize, 1e-6f);
  const float aspect = std::max(c.aspect, 1e-6f);
  return {kReferenceScreen.x / (2 * halfHeight * aspect), kReferenceScreen.y / (2 * halfHeight)};
}
}  // namespace

Vec2 worldToScreen(const CameraView& camera, Vec3 world) {
  const Vec2 ppu = pixelsPerUnit(camera);
  return {kReferenceScreen.x * 0.5f + (world.x - camera.position.x) * ppu.x,
          kReferenceScreen.y * 0.5f - (world.y - camera.position.y) * ppu.y};
}

Vec3 screenToWorld(const CameraView& camera, Vec2 screen) {
  const Vec2 ppu = pixelsPerUnit(camera);
  return {camera.position.x + (screen.x - kReferenceScreen.x * 0.5f) / ppu.x,
          camera.position.y - (screen.y - kReferenceScreen.y * 0.5f) / ppu.y, 0};
}

}  // namespace veld
