#pragma once
// An on-screen log viewer for developers: the last log lines, drawn over the
// game in the top-left corner while its object is shown. Scenes keep it
// hidden; developer mode shows it.
#include <cstddef>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace veld {

class LogViewer : public Component, public Drawable {
  VELD_TYPE("veld.LogViewer")

 public:
  std::size_t lines = 12;
  float fontSize = 16;

  void draw(DrawList& out) const override;
};

}  // namespace veld
