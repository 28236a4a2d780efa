#pragma once
// How wide UI text is, and how a label's lines are broken and sized to its
// rectangle. Widths are those of the desktop's font (DejaVu Sans, bold from
// kBoldFromPixels screen pixels), glyph by glyph as the font's hinting
// rounds them, so a headless run lays text out exactly as the window does
// (tests/e2e compares the two).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rich_text.h"

namespace veld {

// Text this large (screen pixels) is drawn bold.
inline constexpr float kBoldFromPixels = 22;
// Lines are this many times their largest font size apart.
inline constexpr float kLineSpacing = 1.15f;

// Width in screen pixels of one line of UTF-8 text drawn `pixels` high.
float textWidthPixels(std::string_view text, float pixels);

struct TextLayoutRun {
  std::string text;
  float size = 0;              // canvas units, best fit applied
  std::optional<Color> color;  // empty: the label's own colour
  float width = 0;             // canvas units
};

struct TextLayoutLine {
  std::vector<TextLayoutRun> runs;  // empty for a blank line
  float width = 0;                  // canvas units
  float height = 0;                 // canvas units, spacing included
};

struct TextLayout {
  std::vector<TextLayoutLine> lines;
  float scale = 1;   // what best fit multiplied every size by
  float width = 0;   // the widest line
  float height = 0;  // all lines
  bool fits = true;  // within the box it was laid out for
};

struct TextLayoutOptions {
  float fontSize = 24;      // canvas units, for runs without their own size
  float pixelsPerUnit = 1;  // screen pixels per canvas unit (decides widths and boldness)
  Vec2 box;                 // canvas units the lines must fit in
  bool wrap = false;        // break lines at spaces to fit the box's width
  float minFontSize = 0;    // > 0: shrink every size until the lines fit, the own size not below this
};

// Lines of markup (rich_text.h) laid out for a box. Wrapping breaks at
// spaces (the spaces at a break are dropped), and inside a word only when
// the word alone is wider than the box. Best fit tries the own size and
// then one canvas unit less at a time; when even the smallest does not fit,
// the smallest is used and `fits` is false.
TextLayout layoutText(const std::vector<TextLine>& lines, const TextLayoutOptions& options);

}  // namespace veld
