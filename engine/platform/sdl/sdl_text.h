#pragma once
// Text as textures: DejaVu Sans through SDL_ttf, rendered white (the draw
// colour tints it) and cached per string, pixel size and weight. Entries
// not drawn for a while are dropped, so changing labels do not pile up.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace veld {

class SdlText {
 public:
  struct Glyphs {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // texture pixels
  };

  explicit SdlText(SDL_Renderer* renderer);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Null texture when the text is empty or the font is missing.
  Glyphs get(const std::string& text, int pixelSize, bool bold);
  // Call once a frame: forgets what was not drawn in the last few seconds.
  void endFrame();
  std::size_t cached() const { return entries_.size(); }

 private:
  TTF_Font* font(int pixelSize, bool bold);
  struct Entry {
    Glyphs glyphs;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::tuple<std::string, int, bool>, Entry> entries_;
  // One font per weight, resized for each new entry; null: could not open.
  std::map<bool, TTF_Font*> fonts_;
  std::uint64_t frame_ = 0;
  bool warned_ = false;
};

}  // namespace veld
