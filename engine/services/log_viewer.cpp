/*
 * Draws the latest log lines over a dark box, from the top down. With the default 12 lines at font
 * size 16 a row is 20 high, the box 248, and the first row is centred at y 54.
 */
#include "engine/services/log_viewer.h"

#include "engine/log/log.h"

namespace veld {

void LogViewer::draw(DrawList& out) const {
  const auto recent = log::recentLines(lines);
  const float top = 40;
  const float height = fontSize * 1.25f;
  DrawItem back;
  back.kind = DrawKind::Rect;
  back.space = DrawSpace::Screen;
  back.layer = 1000;
  // Sized for the full count, so the box keeps its height while the log is still short.
  back.size = {900, height * static_cast<float>(lines) + 8};
  back.center = {450, top + back.size.y / 2};
  back.color = {0, 0, 0, 0.6f};
  out.add(back);
  float y = top + 4 + height / 2;
  for (const log::Line& l : recent) {
    DrawItem t;
    t.kind = DrawKind::Text;
    t.space = DrawSpace::Screen;
    t.layer = 1000;
    t.align = 0;
    t.fontSize = fontSize;
    t.center = {450, y};
    t.size = {880, height};
    t.color = l.level == log::Level::Log ? Color{1, 1, 1, 1} : Color{1, 0.8f, 0.3f, 1};
    t.text = l.text.substr(0, 110);
    out.add(t);
    y += height;
  }
}

}  // namespace veld
