#pragma once
// Where a scene object's drawing lands in the world: centre, scale, turn
// and whether its transform mirrors (a 180 degree turn about y or a
// negative scale), shared by every world-space drawable.
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace veld {

class SceneObject;

struct WorldPlacement {
  Vec2 center{};       // the object's world origin
  Vec2 scale{1, 1};    // lengths of its world x and y axes
  float rotation = 0;  // degrees, counter-clockwise, as a DrawItem wants it
  bool mirrored = false;
};

WorldPlacement placementOf(const SceneObject& obj);

// The transform's x-y part turns left-handed.
bool mirrors(const Mat34& m);

// The DrawItem rotation that lays an item's x axis along `axis`. A mirrored
// item is drawn flipped, so its image's x axis runs opposite to `axis`.
float itemRotation(Vec2 axis, bool mirrored);

}  // namespace veld
