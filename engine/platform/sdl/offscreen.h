#pragma once
// Draws a DrawList into memory with SDL's software renderer: no window and
// no video system, so tests and tools can look at the pixels a frame makes.
#include <cstdint>
#include <filesystem>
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

// The reference screen scaled to width x height (letterboxed as a window
// would be). Null, with `error` set, when SDL cannot make the renderer.
std::optional<Pixels> renderOffscreen(const DrawList& list, int width, int height, std::string& error);

// Writes the pixels as a PNG (as the window's screenshots are written).
// False with `error` set on failure.
bool savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error);

}  // namespace veld
