#pragma once
// A label in its UI rectangle. The text may carry the small markup of
// rich_text.h; it is parsed when set, laid out for the rectangle
// (text_layout.h) and drawn as one item per styled run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace veld {

enum class TextAlign : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Component, public Drawable {
  VELD_TYPE("veld.Text")

 public:
  float fontSize = 24;  // canvas units
  Color color;          // tagged runs replace red, green and blue; alpha always multiplies
  TextAlign alignment = TextAlign::Center;
  bool wrap = false;      // breaks lines at spaces to keep them inside the rectangle's width
  float minFontSize = 0;  // > 0: a text too big for its rectangle shrinks, down to this size

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool richText() const { return richText_; }
  void setRichText(bool on);
  const std::vector<TextLine>& lines() const { return lines_; }

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  // The lines as they are drawn now, in canvas units (empty when not under a canvas).
  TextLayout layout() const;

  // Runs are placed by their measured widths; a line of one run is handed
  // over whole, aligned, for the renderer to place exactly.
  void draw(DrawList& out) const override;

 private:
  void parse();
  const TextLayout& layoutFor(const TextLayoutOptions& options) const;
  std::string text_;
  bool richText_ = true;
  std::vector<TextLine> lines_{TextLine{}};
  // The last layout and what it was made for; drawing does not change what the label shows.
  mutable bool cached_ = false;
  mutable TextLayoutOptions cachedFor_;
  mutable TextLayout cache_;
};

}  // namespace veld
