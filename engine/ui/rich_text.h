#pragma once
// The small markup of UI texts: <size=N>...</size>, <color=name>...</color>
// or <color=#rrggbb[aa]>...</color>, and line breaks. Tags nest; a tag that
// is not understood, or a closing tag without its opening, stays as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace veld {

struct TextRun {
  std::string text;
  float size = 0;              // 0: the text's own font size
  std::optional<Color> color;  // empty: the text's own colour
  bool operator==(const TextRun&) const = default;
};

struct TextLine {
  std::vector<TextRun> runs;  // empty for a blank line
  bool operator==(const TextLine&) const = default;
};

// Runs of one style are merged; "\r" is dropped; every "\n" starts a line.
std::vector<TextLine> parseRichText(std::string_view text);
// The same lines with no markup read (every character is text).
std::vector<TextLine> plainTextLines(std::string_view text);
// "red", "white", ... (a fixed table of common names) or "#rrggbb" / "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace veld
