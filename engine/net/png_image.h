#pragma once
// PNG images from outside the game (downloaded icons), decoded with limits
// before anything else sees them: the byte size, the width and height, and
// a decoder that stops at the first fault instead of aborting. Written back
// as a plain RGBA PNG of our own, which is all the drawer is handed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veld {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4, rows top first
};

struct ImageLimits {
  std::size_t maxBytes = 1024 * 1024;
  int maxWidth = 1024;
  int maxHeight = 1024;
};

// The image, or nothing with `error` saying why (not a PNG, too large, corrupt).
std::optional<RgbaImage> decodePng(std::string_view bytes, const ImageLimits& limits, std::string& error);
// Encodes as an 8-bit RGBA PNG; false with `error` when it cannot be written.
bool writePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error);
// The same into memory (tools and tests).
std::optional<std::string> encodePng(const RgbaImage& image);

}  // namespace veld
