#pragma once
// A label in its UI rectangle. The text may carry the small markup of
// rich_text.h; it is parsed when set, and drawn as one item per styled run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rich_text.h"

namespace veld {

enum class TextAlign : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Component, public Drawable {
  VELD_TYPE("veld.Text")

 public:
  float fontSize = 24;                 // canvas units
  Color color;                         // tagged runs replace red, green and blue; alpha always multiplies
  TextAlign alignment = TextAlign::Center;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool richText() const { return richText_; }
  void setRichText(bool on);
  const std::vector<TextLine>& lines() const { return lines_; }

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  // Runs are placed with an estimated glyph advance (half the font size);
  // a line of one run is handed over whole, aligned, for exact rendering.
  void draw(DrawList& out) const override;

 private:
  void parse();
  std::string text_;
  bool richText_ = true;
  std::vector<TextLine> lines_{TextLine{}};
};

}  // namespace veld
