#include "engine/ui/rich_text.h"

#include <array>
#include <utility>

#include "engine/text/number_text.h"

namespace veld {

namespace {

constexpr Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

constexpr std::array<std::pair<std::string_view, Color>, 22> kNamedColors{{
    {"aqua", rgb(0, 255, 255)},        {"black", rgb(0, 0, 0)},      {"blue", rgb(0, 0, 255)},
    {"brown", rgb(165, 42, 42)},       {"cyan", rgb(0, 255, 255)},   {"darkblue", rgb(0, 0, 160)},
    {"fuchsia", rgb(255, 0, 255)},     {"green", rgb(0, 128, 0)},    {"grey", rgb(128, 128, 128)},
    {"lightblue", rgb(173, 216, 230)}, {"lime", rgb(0, 255, 0)},     {"magenta", rgb(255, 0, 255)},
    {"maroon", rgb(128, 0, 0)},        {"navy", rgb(0, 0, 128)},     {"olive", rgb(128, 128, 0)},
    {"orange", rgb(255, 165, 0)},      {"purple", rgb(128, 0, 128)}, {"red", rgb(255, 0, 0)},
    {"silver", rgb(192, 192, 192)},    {"teal", rgb(0, 128, 128)},   {"white", rgb(255, 255, 255)},
    {"yellow", rgb(255, 255, 0)},
}};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Builds lines, merging text of the same style into one run.
class LineBuilder {
 public:
  void add(std::string_view piece, float size, const std::optional<Color>& color) {
    if (piece.empty()) return;
    auto& runs = lines_.back().runs;
    if (!runs.empty() && runs.back().size == size && runs.back().color == color) {
      runs.back().text.append(piece);
    } else {
      runs.push_back({std::string(piece), size, color});
    }
  }
  void addWithBreaks(std::string_view piece, float size, const std::optional<Color>& color) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= piece.size(); ++i) {
      if (i < piece.size() && piece[i] != '\n' && piece[i] != '\r') continue;
      add(piece.substr(start, i - start), size, color);
      if (i < piece.size() && piece[i] == '\n') lines_.emplace_back();
      start = i + 1;
    }
  }
  std::vector<TextLine> take() { return std::move(lines_); }

 private:
  std::vector<TextLine> lines_{TextLine{}};
};

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
      const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
  }
  for (const auto& [name, color] : kNamedColors)
    if (name == text) return color;
  return std::nullopt;
}

std::vector<TextLine> plainTextLines(std::string_view text) {
  LineBuilder b;
  b.addWithBreaks(text, 0, std::nullopt);
  return b.take();
}

std::vector<TextLine> parseRichText(std::string_view text) {
  LineBuilder b;
  std::vector<float> sizes;
  std::vector<Color> colors;
  auto size = [&] { return sizes.empty() ? 0.0f : sizes.back(); };
  auto color = [&]() -> std::optional<Color> {
    if (colors.empty()) return std::nullopt;
    return colors.back();
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      b.addWithBreaks(text.substr(i), size(), color());
      break;
    }
    b.addWithBreaks(text.substr(i, open - i), size(), color());
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) {
      b.addWithBreaks(text.substr(open), size(), color());
      break;
    }
    const std::string_view tag = text.substr(open + 1, close - open - 1);
    bool understood = true;
    if (tag.rfind("size=", 0) == 0) {
      const auto n = text::parseFloat(tag.substr(5));
      if (n && *n > 0)
        sizes.push_back(*n);
      else
        understood = false;
    } else if (tag.rfind("color=", 0) == 0) {
      std::string_view value = tag.substr(6);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      if (const auto c = parseColor(value))
        colors.push_back(*c);
      else
        understood = false;
    } else if (tag == "/size" && !sizes.empty()) {
      sizes.pop_back();
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else {
      understood = false;
    }
    if (understood) {
      i = close + 1;
    } else {
      // Only the '<' is text; what follows may still hold a real tag.
      b.add("<", size(), color());
      i = open + 1;
    }
  }
  return b.take();
}

}  // namespace veld
