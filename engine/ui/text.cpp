#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/utf8.h"

namespace veld {

namespace {
constexpr float kGlyphAdvance = 0.5f;  // of the font size, a rough average
constexpr float kLineSpacing = 1.15f;  // of the line's largest font size

int horizontal(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int vertical(TextAlign a) { return static_cast<int>(a) / 3; }    // 0 top, 1 middle, 2 bottom
}  // namespace

void Text::setText(std::string text) {
  text_ = std::move(text);
  parse();
}

void Text::setRichText(bool on) {
  richText_ = on;
  parse();
}

void Text::parse() { lines_ = richText_ ? parseRichText(text_) : plainTextLines(text_); }

void Text::draw(DrawList& out) const {
  const UiPlacement at = placeUi(object());
  if (!at.shown) return;
  const float groupA = groupAlpha(object());
  // In draw units; world items have y up, screen items y down.
  const float down = at.space == DrawSpace::World ? -1.0f : 1.0f;
  auto runSize = [&](const TextRun& r) { return (r.size > 0 ? r.size : fontSize) * at.unit; };
  auto lineHeight = [&](const TextLine& l) {
    float h = fontSize * at.unit;
    if (!l.runs.empty()) {
      h = 0;
      for (const TextRun& r : l.runs) h = std::max(h, runSize(r));
    }
    return h * kLineSpacing;
  };

  float total = 0;
  for (const TextLine& l : lines_) total += lineHeight(l);
  const int v = vertical(alignment), h = horizontal(alignment);
  const float top = -at.size.y * 0.5f;  // offsets from the centre, measured downwards
  float y = v == 0 ? top : v == 1 ? -total * 0.5f : -top - total;

  for (const TextLine& l : lines_) {
    const float lh = lineHeight(l);
    const float lineMid = y + lh * 0.5f;
    y += lh;
    if (l.runs.empty()) continue;
    auto emit = [&](const TextRun& r, float centerX, float width, int align) {
      Color c = color;
      if (r.color) c = {r.color->r, r.color->g, r.color->b, r.color->a * color.a};
      c.a *= groupA;
      if (c.a <= 0) return;
      DrawItem item;
      item.kind = DrawKind::Text;
      item.space = at.space;
      item.center = {at.center.x + centerX, at.center.y + lineMid * down};
      item.size = {width, lh};
      item.color = c;
      item.text = r.text;
      item.fontSize = runSize(r);
      item.align = align;
      out.add(std::move(item));
    };
    if (l.runs.size() == 1) {
      emit(l.runs[0], 0, at.size.x, h);
      continue;
    }
    float width = 0;
    for (const TextRun& r : l.runs) width += static_cast<float>(utf8::count(r.text)) * runSize(r) * kGlyphAdvance;
    float x = h == 0 ? -at.size.x * 0.5f : h == 1 ? -width * 0.5f : at.size.x * 0.5f - width;
    for (const TextRun& r : l.runs) {
      const float w = static_cast<float>(utf8::count(r.text)) * runSize(r) * kGlyphAdvance;
      emit(r, x + w * 0.5f, w, 0);
      x += w;
    }
  }
}

}  // namespace veld
