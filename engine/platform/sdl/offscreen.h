#pragma once
// Draws a DrawList into memory with SDL's software renderer: no window and
// no video system, so tests and tools can look at the pixels a frame makes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace veld {

class DrawList;

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // row by row from the top-left
  // Channels 0..255 at a pixel (x, y from the top-left).
  struct Rgb {
    int r = 0, g = 0, b = 0;
  };
  Rgb at(int x, int y) const;
};

// The drawer's ways of drawing fewer pixels; all off draws every item
// whole, blended, one by one: the plain reference they must look like.
struct DrawShortcuts {
  bool cut = true;      // upright pictures are cut at the screen's edges; what lies wholly outside is skipped
  bool opaque = true;   // sprites marked opaque are drawn without blending
  bool compose = true;  // a backdrop's layers are drawn as one composed picture
  bool batch = true;    // runs of shapes with the same texture and blending go out as one draw
  static DrawShortcuts none() { return {false, false, false, false}; }
};

// What the drawer did with the last frame.
struct DrawCounts {
  std::size_t composedLayers = 0;  // backdrop layers shown through a composed picture
  std::size_t compositions = 0;    // pictures composed so far (kept while their layers stay the same)
  std::size_t draws = 0;           // draws sent to the renderer in the frame
};

// A software renderer kept over several frames, as a window keeps its own:
// what the drawer keeps between frames (loaded sprites, composed backdrops)
// carries over.
class OffscreenCanvas {
 public:
  // Null, with `error` set, when SDL cannot make the renderer.
  static std::unique_ptr<OffscreenCanvas> open(int width, int height, std::string& error, DrawShortcuts shortcuts = {});
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;
  // The frame's pixels; null, with `error` set, when they cannot be read.
  std::optional<Pixels> draw(const DrawList& list, std::string& error);
  DrawCounts counts() const;

 private:
  struct Impl;
  explicit OffscreenCanvas(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The reference screen scaled to width x height (letterboxed as a window
// would be). Null, with `error` set, when SDL cannot make the renderer.
std::optional<Pixels> renderOffscreen(const DrawList& list, int width, int height, std::string& error);

// Writes the pixels as a PNG (as the window's screenshots are written).
// False with `error` set on failure.
bool savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error);

}  // namespace veld
