/*
 * Parses a label's string into styled lines, has them laid out for the rectangle it occupies at
 * the moment and emits text items for the visible runs. Setting the text or the markup switch
 * reparses at once and drops the cached layout; layout() and draw() fetch the placement afresh and
 * share that cache. Layout works in canvas units, so draw() multiplies its results by the
 * placement's unit.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace veld {

namespace {
// The enum lists three columns per row, top row first: Right is 5, so 5 % 3 gives column 2 and 5 /
// 3 gives row 1. Reordering TextAlign breaks both helpers.
int horizontal(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int vertical(TextAlign a) { return static_cast<int>(a) / 3; }    // 0 top, 1 middle, 2 bottom

bool sameOptions(const TextLayoutOptions& a, const TextLayoutOptions& b) {
  return a.fontSize == b.fontSize && a.pixelsPerUnit == b.pixelsPerUnit && a.box == b.box && a.wrap == b.wrap &&
         a.minFontSize == b.minFontSize;
}

// The layout input for a label placed at `at`, sizes in canvas units.
TextLayoutOptions optionsAt(const UiPlacement& at, float fontSize, bool wrap, float minFontSize) {
  TextLayoutOptions options;
  options.fontSize = fontSize;
  options.wrap = wrap;
  options.minFontSize = minFontSize;
  const float unit = at.unit > 0 ? at.unit : 1;
  // The placed size already includes scale, so it is divided back: 200 draw units at 2 per canvas
  // unit make a box 100 wide.
  options.box = at.size * (1 / unit);
  options.pixelsPerUnit = at.unit;
  if (at.space == DrawSpace::World) {
    // World units to the reference screen's pixels, through the camera world canvases are seen with.
    const CameraView cam = uiCamera();
    // An orthographic size of 5 spreads the screen's height over 10 world units. A size of 0 gives
    // 0 pixels per unit, and runs then measure 0 wide.
    options.pixelsPerUnit *= cam.orthographicSize > 0 ? kReferenceScreen.y / (2 * cam.orthographicSize) : 0;
  }
  return options;
}
}  // namespace

void Text::setText(std::string text) {
  text_ = std::move(text);
  parse();
}

void Text::setRichText(bool on) {
  richText_ = on;
  parse();
}

void Text::parse() {
  lines_ = richText_ ? parseRichText(text_) : plainTextLines(text_);
  cached_ = false;
}

const TextLayout& Text::layoutFor(const TextLayoutOptions& options) const {
  // The options do not cover the text itself; parse() clears cached_ for that.
  if (!cached_ || !sameOptions(options, cachedFor_)) {
    cache_ = layoutText(lines_, options);
    cachedFor_ = options;
    cached_ = true;
  }
  return cache_;
}

TextLayout Text::layout() const {
  const UiPlacement at = placeUi(object());
  if (!at.shown) return {};
  return layoutFor(optionsAt(at, fontSize, wrap, minFontSize));
}

void Text::draw(DrawList& out) const {
  const UiPlacement at = placeUi(object());
  if (!at.shown) return;
  const float groupA = groupAlpha(object());
  const TextLayout& laid = layoutFor(optionsAt(at, fontSize, wrap, minFontSize));
  // In draw units; world items have y up, screen items y down.
  const float down = at.space == DrawSpace::World ? -1.0f : 1.0f;
  const float unit = at.unit;

  const float total = laid.height * unit;
  const int v = vertical(alignment), h = horizontal(alignment);
  const float top = -at.size.y * 0.5f;  // offsets from the centre, measured downwards
  // Bottom alignment starts at -top - total: in a box 100 high, 30 of text begins 20 below the
  // centre.
  float y = v == 0 ? top : v == 1 ? -total * 0.5f : -top - total;

  for (const TextLayoutLine& l : laid.lines) {
    const float lh = l.height * unit;
    const float lineMid = y + lh * 0.5f;
    y += lh;
    if (l.runs.empty()) continue;
    auto emit = [&](const TextLayoutRun& r, float centerX, float width, int align) {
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
      item.fontSize = r.size * unit;
      item.align = align;
      out.add(std::move(item));
    };
    if (l.runs.size() == 1) {
      emit(l.runs[0], 0, at.size.x, h);
      continue;
    }
    const float width = l.width * unit;
    // Runs of a mixed line are placed one after another from its left edge, so each is emitted
    // left-aligned in a box of its own width.
    float x = h == 0 ? -at.size.x * 0.5f : h == 1 ? -width * 0.5f : at.size.x * 0.5f - width;
    for (const TextLayoutRun& r : l.runs) {
      const float w = r.width * unit;
      emit(r, x + w * 0.5f, w, 0);
      x += w;
    }
  }
}

}  // namespace veld
