#pragma once
// The arena (three background layers, side limits, walls, floor, one effect
// set per arena) and the fight camera with its marker children.
#include <array>

#include "content/builder.h"

namespace content::gameplay {

// Arena geometry, world units; fighters stand with their feet at y.
struct ArenaSize {
  static constexpr float kHalfWidth = 16;  // background layers span -16..16
  static constexpr float kLimitX = 14.2f;  // the dash's edge stop
  // Centre of the side walls ("Limited"), 1 wide: their inner faces stand at
  // +-15, past a dashing hero's body (radius 0.75) while it is still short of
  // the limits, so a dash stops at a limit and the walls only meet a fighter
  // that is beyond one.
  static constexpr float kWallX = 15.5f;
  static constexpr float kFloorY = -4.8f;     // centre of the floor a knocked-out fighter falls onto (top -4.4)
  static constexpr float kCameraXLimit = 7;   // the camera's x stays within +-7
  static constexpr float kTopMarkerY = 4.4f;  // the hero walks up to 3.4 below it
  static constexpr float kBottomMarkerY = -4.6f;
};

struct Arena {
  Node background;             // the left and right limits first (Veldrun::Fight::BackgroundChild)
  std::array<Node, 3> layers;  // the background layers (sky, far, ground)
  Node effMap;                 // one effect set per arena (Veldrun::Fight::EffMapChild)
};

struct FightCamera {
  Node object;  // its markers and overlay at Veldrun::Fight::CameraChild
};

Arena buildArena(veld::Runtime& rt);
FightCamera buildFightCamera(veld::Runtime& rt);

}  // namespace content::gameplay
