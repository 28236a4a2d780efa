#pragma once
// Interface objects with triggers. The interface lays objects out by their
// rectangles and ignores their transforms, while triggers follow transforms;
// these two keep them together, in a lane of the world away from the stages.
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace content::menu {

// Where the menu's interface triggers live in the world.
inline constexpr float kTriggerLaneX = 200;
inline constexpr float kUiPixelsPerUnit = 72;

// The transform follows the rectangle: a scrolled item's trigger moves with it.
class FollowUiRect : public veld::Component {
  VELD_TYPE("content.FollowUiRect")

 protected:
  void onFrame() override {
    const veld::Vec2 c = veld::screenRectOf(object()).center();
    object().setPosition({kTriggerLaneX + (c.x - 640) / kUiPixelsPerUnit, (360 - c.y) / kUiPixelsPerUnit, 0});
  }
};

// The rectangles follow the transform: each segment child of a turning
// wheel is drawn where its trigger is, around the wheel's centre.
class WheelFace : public veld::Component {
  VELD_TYPE("content.WheelFace")

 public:
  void place() {
    const float a = object().localEulerAngles().z * 3.14159265f / 180;
    const float c = std::cos(a), s = std::sin(a);
    for (std::size_t i = 0; i < object().childCount(); ++i) {
      veld::SceneObject* seg = object().child(i);
      auto* rect = seg->getComponent<veld::UIRect>();
      if (!rect) continue;
      const veld::Vec3 p = seg->localPosition();
      rect->anchoredPosition = {(p.x * c - p.y * s) * kUiPixelsPerUnit, (p.x * s + p.y * c) * kUiPixelsPerUnit};
    }
  }

 protected:
  void onFrame() override { place(); }
};

}  // namespace content::menu
