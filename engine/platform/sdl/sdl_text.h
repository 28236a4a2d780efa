#pragma once
// Text as images: DejaVu Sans through SDL_ttf, rendered white (the draw
// colour tints it) into the atlas, and cached per string, pixel size and
// weight. Entries not drawn for a few seconds are dropped, so changing
// labels do not pile up.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/platform/sdl/sdl_atlas.h"

namespace veld {

class SdlText {
 public:
  explicit SdlText(SdlAtlas& atlas);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Null texture when the text is empty or the font is missing.
  SdlAtlas::Region get(const std::string& text, int pixelSize, bool bold);
  // Call once a frame: forgets what was not drawn in the last few seconds.
  void endFrame();

 private:
  TTF_Font* font(int pixelSize, bool bold);
  struct Entry {
    SdlAtlas::Region region;
    std::uint64_t generation = 0;  // the atlas's text generation it was placed in
    std::uint64_t lastUsed = 0;
  };
  static void release(Entry& e);

  SdlAtlas* atlas_;
  std::map<std::tuple<std::string, int, bool>, Entry> entries_;
  // One font per weight, resized for each new entry; null: could not open.
  std::map<bool, TTF_Font*> fonts_;
  std::uint64_t frame_ = 0;
  bool warned_ = false;
};

}  // namespace veld
