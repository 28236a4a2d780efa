#pragma once
// Lays the object's active children with a UIRect out in rows of cells,
// left to right and top to bottom from the top-left corner. It lays out when
// enabled and when asked (after adding or removing children).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace veld {

class GridLayout : public Component {
  VELD_TYPE("veld.GridLayout")

 public:
  int columns = 1;          // cells in a row (values below 1 count as 1)
  Vec2 cellSize{100, 100};  // canvas units; every child gets this size
  Vec2 spacing;             // canvas units between neighbouring cells

  void rebuild();

 protected:
  void onEnable() override { rebuild(); }
};

}  // namespace veld
