/*
 * Measures text from fixed glyph tables and breaks, sizes and shrinks a label's lines to fit a
 * box. layoutText runs layoutAt at full size and, where shrinking is allowed, again at smaller
 * scales until the result fits. For each source line layoutAt builds a LineLayout, which splits it
 * into pieces, wrapped or whole, and finishes them into runs with a width and height. Sizes stay
 * in canvas units; only the measuring goes through screen pixels.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/utf8.h"

namespace veld {

namespace {

// Advance widths of the printable ASCII glyphs (space to '~') of DejaVu Sans
// and DejaVu Sans Bold, in 1/2048 of the font size (the fonts' units per em).
constexpr std::array<short, 95> kRegular{
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,  1303, 1303, 1303,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430, 1577, 1294,
    1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403,
    1251, 1403, 799,  690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186,
    569,  1995, 1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr std::array<short, 95> kBold{
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,  1425, 1425, 1425,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188, 2048, 1585, 1561, 1503, 1700, 1399,
    1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741, 1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579,
    1483, 1485, 936,  748,  936,  1716, 1024, 1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362,
    702,  2134, 1458, 1407, 1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};
// Anything else (accented letters, other scripts) counts as a lower-case "d".
constexpr short kOtherRegular = 1300, kOtherBold = 1466;
constexpr float kMaxPixels = 512;  // the desktop draws no larger text
// Slack for float sums, so that a line filling its box exactly is neither broken nor reported as
// too big.
constexpr float kEpsilon = 0.01f;  // canvas units

short advance(std::string_view point, bool bold) {
  if (point.size() == 1) {
    const auto c = static_cast<unsigned char>(point[0]);
    if (c < 0x20 || c == 0x7F) return 0;
    if (c < 0x7F) return (bold ? kBold : kRegular)[c - 0x20];
  }
  return bold ? kOtherBold : kOtherRegular;
}

// A stretch of one run's text placed on a line.
struct Piece {
  std::size_t run = 0;
  std::string text;
  float width = 0;
};

// A word or the spaces between words, possibly across runs.
struct Token {
  std::vector<Piece> pieces;
  bool space = false;
  float width = 0;
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Lays out one source line at one scale. It keeps references to the line and the options, so both
// must outlive it.
class LineLayout {
 public:
  LineLayout(const TextLine& source, const TextLayoutOptions& options, float scale)
      : source_(source), options_(options) {
    for (const TextRun& r : source.runs) sizes_.push_back((r.size > 0 ? r.size : options.fontSize) * scale);
  }

  // Measured at the size in pixels, then divided back, because glyphs round to whole pixels: the
  // same text can be relatively wider or narrower at another scale. With no pixels per unit the
  // width is 0.
  float width(std::size_t run, std::string_view text) const {
    return options_.pixelsPerUnit > 0
               ? textWidthPixels(text, sizes_[run] * options_.pixelsPerUnit) / options_.pixelsPerUnit
               : 0;
  }

  // Splits the line wherever spaces and other characters meet, but not where only the run changes.
  // Runs "foo" and "bar baz" give the word "foobar" in two pieces, a space, then "baz", so a style
  // change inside a word is no place to break.
  std::vector<Token> tokens() const {
    std::vector<Token> out;
    for (std::size_t r = 0; r < source_.runs.size(); ++r) {
      const std::string& t = source_.runs[r].text;
      std::size_t i = 0;
      while (i < t.size()) {
        const bool space = isSpace(t[i]);
        std::size_t j = i;
        while (j < t.size() && isSpace(t[j]) == space) ++j;
        Piece p{r, t.substr(i, j - i), width(r, std::string_view(t).substr(i, j - i))};
        if (out.empty() || out.back().space != space) out.push_back({{}, space, 0});
        out.back().width += p.width;
        out.back().pieces.push_back(std::move(p));
        i = j;
      }
    }
    return out;
  }

  // Rejoins neighbouring pieces of one run, so a line ends up with one piece per styled stretch.
  // Adding the widths is exact enough because text is measured glyph by glyph.
  void append(std::vector<Piece>& line, const Piece& p) const {
    if (!line.empty() && line.back().run == p.run) {
      line.back().text += p.text;
      line.back().width += p.width;
    } else {
      line.push_back(p);
    }
  }

  // Fills lines greedily, word by word. With a box of 100, words of 60 and 30 and a space of 10
  // share a line, since 60 + 10 + 30 is 100; a following word of 20 starts the next line, and the
  // space before it is dropped.
  std::vector<std::vector<Piece>> wrap(float maxWidth) const {
    std::vector<std::vector<Piece>> lines(1);
    float used = 0;
    bool hasWord = false;  // the line being filled holds a word
    const Token* gap = nullptr;
    auto put = [&](const Token& t) {
      for (const Piece& p : t.pieces) append(lines.back(), p);
      used += t.width;
    };
    auto breakLine = [&] {
      lines.emplace_back();
      used = 0;
      hasWord = false;
    };
    // Kept in a local because gap points into it while the loop runs.
    const std::vector<Token> all = tokens();
    for (const Token& t : all) {
      if (t.space) {
        // The source line's leading spaces are kept; the others wait for the next word.
        if (lines.size() == 1 && !hasWord)
          put(t);
        else
          gap = &t;
        continue;
      }
      if (hasWord && used + (gap ? gap->width : 0) + t.width > maxWidth + kEpsilon)
        breakLine();
      else if (gap && hasWord)
        put(*gap);
      gap = nullptr;
      // When hasWord is still set, the check above has already found room for the word. Otherwise
      // the line has no word yet and the word must fit beside what is there.
      if (hasWord || used + t.width <= maxWidth + kEpsilon) {
        put(t);
        hasWord = true;
        continue;
      }
      // Wider than the box on its own: as many characters as fit on each line.
      for (const Piece& p : t.pieces)
        for (std::size_t i = 0; i < p.text.size();) {
          const std::size_t n = utf8::pointLength(p.text, i);
          const Piece ch{p.run, p.text.substr(i, n), width(p.run, std::string_view(p.text).substr(i, n))};
          // Only a line that already holds a character is broken, so each line takes at least one,
          // even when that is wider than the box, and the loop always advances.
          if (hasWord && used + ch.width > maxWidth + kEpsilon) breakLine();
          append(lines.back(), ch);
          used += ch.width;
          hasWord = true;
          i += n;
        }
    }
    return lines;
  }

  std::vector<std::vector<Piece>> whole() const {
    std::vector<std::vector<Piece>> lines(1);
    for (std::size_t r = 0; r < source_.runs.size(); ++r)
      if (!source_.runs[r].text.empty()) lines[0].push_back({r, source_.runs[r].text, width(r, source_.runs[r].text)});
    return lines;
  }

  // Turns pieces into the public runs. The tallest run sets the line's height; a line without
  // pieces falls back to the label's own size, so blank lines still take up space.
  TextLayoutLine finish(const std::vector<Piece>& pieces, float scale) const {
    TextLayoutLine line;
    float tallest = 0;
    for (const Piece& p : pieces) {
      line.runs.push_back({p.text, sizes_[p.run], source_.runs[p.run].color, p.width});
      line.width += p.width;
      tallest = std::max(tallest, sizes_[p.run]);
    }
    line.height = (line.runs.empty() ? options_.fontSize * scale : tallest) * kLineSpacing;
    return line;
  }

 private:
  const TextLine& source_;
  const TextLayoutOptions& options_;
  std::vector<float> sizes_;
};

TextLayout layoutAt(const std::vector<TextLine>& lines, const TextLayoutOptions& options, float scale) {
  TextLayout out;
  out.scale = scale;
  const bool wrap = options.wrap && options.box.x > 0;
  for (const TextLine& source : lines) {
    const LineLayout l(source, options, scale);
    for (const auto& pieces : wrap ? l.wrap(options.box.x) : l.whole()) {
      out.lines.push_back(l.finish(pieces, scale));
      out.width = std::max(out.width, out.lines.back().width);
      out.height += out.lines.back().height;
    }
  }
  // A box side of 0 or less sets no limit on that axis.
  out.fits = (options.box.x <= 0 || out.width <= options.box.x + kEpsilon) &&
             (options.box.y <= 0 || out.height <= options.box.y + kEpsilon);
  return out;
}

}  // namespace

float textWidthPixels(std::string_view text, float pixels) {
  // Written as a negation so that NaN also returns 0.
  if (!(pixels > 0)) return 0;
  const bool bold = pixels >= kBoldFromPixels;
  const auto drawn = static_cast<long>(std::lround(std::min(pixels, kMaxPixels)));
  long total = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8::pointLength(text, i);
    // As the font's hinting does: the advance at the drawn size to 1/64 pixel, then to whole pixels.
    const long sixtyFourths = (advance(text.substr(i, n), bold) * drawn + 16) / 32;
    // A regular 'A' at 16 pixels: (1401 * 16 + 16) / 32 is 701 sixty-fourths, and (701 + 32) / 64
    // gives 11 pixels.
    total += (sixtyFourths + 32) / 64;
    i += n;
  }
  return static_cast<float>(total);
}

TextLayout layoutText(const std::vector<TextLine>& lines, const TextLayoutOptions& options) {
  TextLayout out = layoutAt(lines, options, 1);
  // Shrinking needs a minimum above 0 and below the label's size; the finite check keeps an
  // infinite size out of the loop, where the steps could not bring it down.
  if (out.fits || !(options.minFontSize > 0) || !(options.fontSize > options.minFontSize) ||
      !std::isfinite(options.fontSize))
    return out;
  // One unit at a time; an absurd size in at most a few hundred steps.
  const float step = std::max(1.0f, (options.fontSize - options.minFontSize) / 256);
  for (float size = options.fontSize - step;; size -= step) {
    // The last try is at exactly the minimum: from 24 down to 20.5 the sizes are 23, 22, 21 and
    // 20.5. That is also what ends the loop when nothing fits.
    const float s = std::max(size, options.minFontSize);
    // Passed as a ratio, so runs with their own size shrink along: at 12 instead of 24, a run of
    // 48 becomes 24.
    out = layoutAt(lines, options, s / options.fontSize);
    if (out.fits || s <= options.minFontSize) return out;
  }
}

}  // namespace veld
