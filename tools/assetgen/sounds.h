#pragma once
// Short synthesised sounds, written as 16-bit mono WAV files below <out>/Sounds.
#include <filesystem>

namespace assetgen {

// Returns the number of files written; throws std::runtime_error naming a file it could not write.
int writeSounds(const std::filesystem::path& out);

}  // namespace assetgen
