// Draws the placeholder sprites and synthesises the sounds into an assets
// folder, so no binary art lives in the repository.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/assetgen/sounds.h"
#include "tools/assetgen/sprites.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: assetgen OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  try {
    std::filesystem::create_directories(out);
    const int sprites = assetgen::writeSprites(out);
    const int sounds = assetgen::writeSounds(out);
    std::printf("assetgen: %d sprites and %d sounds in %s\n", sprites, sounds, out.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
