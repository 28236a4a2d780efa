#pragma once
// Placeholder sprites, written as PNG files below <out>/Sprites.
#include <filesystem>

namespace assetgen {

// Returns the number of files written; throws std::runtime_error naming a file it could not write.
int writeSprites(const std::filesystem::path& out);

}  // namespace assetgen
