#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace veld {

void GridLayout::rebuild() {
  const int cols = std::max(1, columns);
  int index = 0;
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    SceneObject* child = object().child(i);
    if (!child->activeSelf()) continue;
    UIRect* r = child->getComponent<UIRect>();
    if (!r) continue;
    const int col = index % cols, row = index / cols;
    ++index;
    r->anchorMin = r->anchorMax = {0, 1};
    r->sizeDelta = cellSize;
    const float left = static_cast<float>(col) * (cellSize.x + spacing.x);
    const float top = static_cast<float>(row) * (cellSize.y + spacing.y);
    r->anchoredPosition = {left + cellSize.x * r->pivot.x, -(top + cellSize.y * (1 - r->pivot.y))};
  }
}

}  // namespace veld
