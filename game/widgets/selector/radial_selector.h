#pragma once
// The selector that sets its items on a circle, `spacing` degrees apart
// about an axis, and steps by turning the circle (`slideItems`) or by moving
// the selection over the still circle within one frame. A selection-moving
// step goes the other way round from a turning one: a forward step selects
// the item before the selected one in the list.
#include "game/widgets/selector/selector.h"

namespace Trelling {

class RadialSelector final : public Selector {
  VELD_TYPE("Trelling.RadialSelector")

 public:
  enum class eVisibilityAnchor { Clockwise = 0, CounterClockwise = 1, None = 2 };

  float radius = 0;         // circle radius, scene units
  veld::Vec3 circleCenter;  // in the container's local space, set by InitMenuPosition
  eVisibilityAnchor visibilityAnchor = eVisibilityAnchor::None;

  void Add(veld::SceneObject& item) override;
  void OnSelect() override {}
  void OnDeselect() override {}
  veld::Sequence NextItem(bool forward) override;
  bool SlideItems(bool forward, bool slideToNext) override;
  bool ScaleItems(bool forward, bool slide) override;
  void FirstToLast() override;
  void LastToFirst() override;
  void MoveTracker(bool forward) override;
  void UpdateVisibility() override;
  void InitMenuPosition() override;

  // The circle's axis: SphericalToCartesian(radius, rotateHorizontally, rotateVertically), normalised.
  veld::Vec3 Axis() const;
  // itemPosition turned by direction * distance degrees about the axis through circleCenter.
  veld::Vec3 CalculatePosition(veld::Vec3 itemPosition, float distance, int direction) const;

  // Radians in, a point out: (r cos p cos e, r sin e, r sin p cos e).
  static veld::Vec3 SphericalToCartesian(float r, float polar, float elevation);
  // up x v, with left in place of up when v points straight up.
  static veld::Vec3 FindPerpendicular(veld::Vec3 v);
  // The angle at p3 between p1 and p2, radians (0 when p1 or p2 sits on p3).
  static float CalculateAngle(veld::Vec3 p1, veld::Vec3 p2, veld::Vec3 p3);
  // The angle of the chord p1..p2 on a circle of radius r, radians.
  static float CalculateAngle(veld::Vec3 p1, veld::Vec3 p2, float r);

 protected:
  void onCreate() override;

 private:
  // Turns `v` (from the turning point) by `degrees` about the axis.
  veld::Vec3 Turn(veld::Vec3 v, float degrees) const;
  float TurnPerFrame() const;
};

}  // namespace Trelling
