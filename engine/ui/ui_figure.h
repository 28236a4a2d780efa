#pragma once
// A skeletal figure shown on an interface rectangle: the skeleton on the
// same object is posed and animated as usual, and drawn here in screen
// space at the rectangle's centre, so it scrolls, fades and clips with the
// interface around it.
#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace veld {

class UiFigure final : public Component, public Drawable {
  VELD_TYPE("veld.UiFigure")

 public:
  float pixelsPerUnit = 40;  // canvas units per skeleton unit
  Vec2 offset;               // canvas units from the rectangle's centre to the skeleton's origin (y up)

  void draw(DrawList& out) const override;

 protected:
  void onCreate() override;
};

}  // namespace veld
