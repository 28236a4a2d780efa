// Text measured as the desktop draws it, broken into lines for a box and
// shrunk to fit; and the label that draws the result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_rect.h"

namespace veld {
namespace {

std::vector<std::string> texts(const TextLayout& l) {
  std::vector<std::string> out;
  for (const TextLayoutLine& line : l.lines) {
    std::string s;
    for (const TextLayoutRun& r : line.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

// Width in canvas units of plain text at `size` on the reference screen.
float w(const std::string& text, float size = 20) { return textWidthPixels(text, size); }

TextLayoutOptions box(float width, float height = 0, float size = 20) {
  TextLayoutOptions s;
  s.fontSize = size;
  s.box = {width, height};
  s.wrap = true;
  return s;
}

TEST(TextWidth, GlyphByGlyphAtTheDrawnSizeAndBoldFromItsThreshold) {
  // Advances are rounded per glyph at the whole pixel size the font is drawn at.
  EXPECT_EQ(textWidthPixels("iiii", 10), 4 * textWidthPixels("i", 10));
  EXPECT_EQ(textWidthPixels("ab", 20.3f), textWidthPixels("ab", 20));
  // Wider letters are wider, and the same text grows with its size.
  EXPECT_GT(textWidthPixels("W", 20), textWidthPixels("i", 20));
  EXPECT_GT(textWidthPixels("GOLD", 30), textWidthPixels("GOLD", 20));
  // From the bold threshold on the glyphs are the bold ones: wider than the
  // regular ones scaled up to the same size.
  const float below = textWidthPixels("DOWNLOAD", kBoldFromPixels - 1);
  const float at = textWidthPixels("DOWNLOAD", kBoldFromPixels);
  EXPECT_GT(at / kBoldFromPixels, below / (kBoldFromPixels - 1) * 1.05f);
  // Nothing for nothing, and a code point outside ASCII is one glyph, not one per byte.
  EXPECT_EQ(textWidthPixels("", 20), 0);
  EXPECT_EQ(textWidthPixels("abc", 0), 0);
  EXPECT_EQ(textWidthPixels("\xC3\xA9", 20), textWidthPixels("\xE1\xBA\xBF", 20));  // e-acute, e-circumflex-acute
  EXPECT_GT(textWidthPixels("\xC3\xA9", 20), 0);
}

TEST(TextWrap, BreaksAtSpacesToFitTheWidth) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"fits as it is", "aaa bbb ccc", w("aaa bbb ccc"), {"aaa bbb ccc"}},
      {"the last word that fits stays", "aaa bbb ccc", w("aaa bbb") + 1, {"aaa bbb", "ccc"}},
      {"spaces at a break are dropped", "aaa   bbb", w("bbb") + 1, {"aaa", "bbb"}},
      {"one word a line", "aaa bbb ccc", w("bbb") + 1, {"aaa", "bbb", "ccc"}},
      {"a word too wide alone is cut", "abcdefgh", w("abc") + 0.5f, {"abc", "def", "gh"}},
      {"a long word starts on its own line", "ab abcdefgh", w("abcd") + 0.5f, {"ab", "abcd", "efgh"}},
      {"line breaks are kept", "aaa bbb\nccc", w("aaa bbb ccc"), {"aaa bbb", "ccc"}},
      {"a blank line stays", "aaa\n\nbbb", 500, {"aaa", "", "bbb"}},
      {"leading spaces stay", "  aaa bbb", w("  aaa") + 1, {"  aaa", "bbb"}},
  };
  for (const Case& c : cases) {
    const TextLayout l = layoutText(plainTextLines(c.text), box(c.width));
    EXPECT_EQ(texts(l), c.lines) << c.name;
    EXPECT_TRUE(l.fits) << c.name;
    for (const TextLayoutLine& line : l.lines) EXPECT_LE(line.width, c.width) << c.name;
  }
}

TEST(TextWrap, StyledRunsWrapTogetherAndKeepTheirStyle) {
  // "CLAIM" is one word across two colours: it is never split between them.
  const std::string text = "DOWNLOAD <color=red>NEW</color> GAME CL<color=red>AIM</color> NOW";
  const TextLayout l = layoutText(parseRichText(text), box(w("DOWNLOAD NEW GAME") + 1));
  ASSERT_EQ(texts(l), (std::vector<std::string>{"DOWNLOAD NEW GAME", "CLAIM NOW"}));
  ASSERT_EQ(l.lines[0].runs.size(), 3u);
  EXPECT_EQ(l.lines[0].runs[1].text, "NEW");
  EXPECT_TRUE(l.lines[0].runs[1].color.has_value());
  EXPECT_FALSE(l.lines[0].runs[0].color.has_value());
  ASSERT_EQ(l.lines[1].runs.size(), 3u);
  EXPECT_EQ(l.lines[1].runs[0].text, "CL");
  EXPECT_EQ(l.lines[1].runs[1].text, "AIM");
  // The runs' widths make up the line's.
  float sum = 0;
  for (const TextLayoutRun& r : l.lines[1].runs) sum += r.width;
  EXPECT_FLOAT_EQ(sum, l.lines[1].width);
  EXPECT_FLOAT_EQ(l.lines[1].width, w("CLAIM NOW"));
}

TEST(TextWrap, OffOrWithoutAWidthItKeepsTheLineAndSaysItDoesNotFit) {
  TextLayoutOptions s = box(w("aaa") + 1);
  s.wrap = false;
  const TextLayout off = layoutText(plainTextLines("aaa bbb"), s);
  EXPECT_EQ(texts(off), (std::vector<std::string>{"aaa bbb"}));
  EXPECT_FALSE(off.fits);
  const TextLayout unbounded = layoutText(plainTextLines("aaa bbb"), box(0));
  EXPECT_EQ(texts(unbounded), (std::vector<std::string>{"aaa bbb"}));
  EXPECT_TRUE(unbounded.fits);
}

TEST(TextFit, ShrinksToTheLargestSizeThatFits) {
  struct Case {
    const char* name;
    std::string text;
    TextLayoutOptions options;
  };
  TextLayoutOptions wide = box(300, 0, 40);
  wide.wrap = false;
  wide.minFontSize = 10;
  TextLayoutOptions tall = box(300, 80, 40);
  tall.minFontSize = 10;
  const std::vector<Case> cases{
      {"one line too wide", "DOWNLOAD NEW GAME AND CLAIM", wide},
      {"wrapped lines too tall", "DOWNLOAD NEW GAME AND CLAIM 5000 GOLD", tall},
  };
  for (const Case& c : cases) {
    const TextLayout l = layoutText(plainTextLines(c.text), c.options);
    EXPECT_TRUE(l.fits) << c.name;
    EXPECT_LT(l.scale, 1) << c.name;
    EXPECT_LE(l.width, c.options.box.x) << c.name;
    if (c.options.box.y > 0) {
      EXPECT_LE(l.height, c.options.box.y) << c.name;
    }
    // One size larger would not have fitted.
    TextLayoutOptions larger = c.options;
    larger.fontSize = c.options.fontSize * l.scale + 1;
    larger.minFontSize = 0;
    EXPECT_FALSE(layoutText(plainTextLines(c.text), larger).fits) << c.name;
  }
}

TEST(TextFit, SizesShrinkTogetherAndStopAtTheSmallest) {
  TextLayoutOptions s = box(w("AAAAAAAAAA", 20), 0, 20);
  s.wrap = false;
  s.minFontSize = 10;
  // Marked-up sizes keep their proportion to the text's own.
  const TextLayout l = layoutText(parseRichText("<size=40>AAAA</size>AAAAAAAA"), s);
  ASSERT_TRUE(l.fits);
  ASSERT_EQ(l.lines[0].runs.size(), 2u);
  EXPECT_FLOAT_EQ(l.lines[0].runs[0].size, 2 * l.lines[0].runs[1].size);
  EXPECT_FLOAT_EQ(l.lines[0].runs[1].size, 20 * l.scale);
  // When the smallest size is still too big, the smallest is used and the text says so.
  const TextLayout tooLong = layoutText(plainTextLines(std::string(60, 'A')), s);
  EXPECT_FALSE(tooLong.fits);
  EXPECT_FLOAT_EQ(tooLong.lines[0].runs[0].size, 10);
  // A text that fits keeps its size.
  EXPECT_EQ(layoutText(plainTextLines("AAA"), s).scale, 1);
  // Sizes no label has end too, at a size that fits or the smallest.
  for (float absurd : {1e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    TextLayoutOptions huge = s;
    huge.fontSize = absurd;
    const TextLayout l2 = layoutText(plainTextLines("AAAA"), huge);
    if (std::isfinite(absurd)) {
      EXPECT_TRUE(l2.fits) << absurd;
    }
  }
}

// ---------------------------------------------------------------- the label

class WrappedLabel : public ::testing::Test {
 public:
  WrappedLabel() {
    log::setStderr(false);
    SceneObject& canvasObj = rt.createObject("Canvas");
    canvasObj.addComponent<Canvas>();
    SceneObject& o = canvasObj.createChild("label");
    rect = &o.addComponent<UIRect>();
    rect->sizeDelta = {300, 200};  // screen x 490..790, y 260..460
    label = &o.addComponent<Text>();
    label->fontSize = 20;
    label->wrap = true;
  }
  std::vector<DrawItem> drawn() {
    DrawList list;
    collectDrawList(list);
    return list.items();
  }
  log::Capture logLines;
  Runtime rt;
  UIRect* rect = nullptr;
  Text* label = nullptr;
};

TEST_F(WrappedLabel, DrawsOneItemPerLineStackedInsideItsRectangle) {
  label->alignment = TextAlign::Top;
  label->setText("NOT ENOUGH GOLD FOR THIS SKILL, WATCH A VIDEO");
  const std::vector<DrawItem> items = drawn();
  ASSERT_GE(items.size(), 2u);
  const TextLayout l = label->layout();
  ASSERT_EQ(items.size(), l.lines.size());
  float y = 260;
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].text, texts(l)[i]);
    EXPECT_FLOAT_EQ(items[i].center.y, y + items[i].size.y * 0.5f) << i;
    EXPECT_EQ(items[i].size.x, 300) << "a single run goes over whole, aligned in the rectangle";
    EXPECT_EQ(items[i].align, 1);
    EXPECT_LE(textWidthPixels(items[i].text, items[i].fontSize), 300) << items[i].text;
    y += items[i].size.y;
  }
  EXPECT_LE(y, 460);
}

TEST_F(WrappedLabel, FollowsItsTextAndItsRectangle) {
  label->setText("aaa");
  ASSERT_EQ(drawn().size(), 1u);
  label->setText("aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk lll mmm nnn");
  const std::size_t lines = drawn().size();
  EXPECT_GT(lines, 1u) << "a new text is laid out again";
  rect->sizeDelta = {1200, 200};
  EXPECT_EQ(drawn().size(), 1u) << "a wider rectangle is laid out again";
  label->wrap = false;
  rect->sizeDelta = {300, 200};
  EXPECT_EQ(drawn().size(), 1u);
  label->minFontSize = 8;
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_LT(drawn()[0].fontSize, 20) << "shrunk to fit once asked to";
  EXPECT_LE(textWidthPixels(drawn()[0].text, drawn()[0].fontSize), 300);
}

}  // namespace
}  // namespace veld
