#pragma once
// Small images share one large texture: SDL merges consecutive draws that
// use the same texture, so a frame of many sprites and labels becomes a few
// draws instead of one per item. Sprites are packed from the top and stay;
// text is packed from the bottom and is dropped all at once when that area
// runs out (its users then render it again). Images too large for the page,
// or arriving when it is full, get a texture of their own.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace veld {

class SdlAtlas {
 public:
  struct Region {
    SDL_Texture* texture = nullptr;
    SDL_FRect uv{0, 0, 1, 1};   // x, y, w, h in texture coordinates 0..1
    int width = 0, height = 0;  // pixels
    bool own = false;           // a texture of its own (the caller destroys it)
  };

  explicit SdlAtlas(SDL_Renderer* renderer, int pageSize = 2048);
  ~SdlAtlas();
  SdlAtlas(const SdlAtlas&) = delete;
  SdlAtlas& operator=(const SdlAtlas&) = delete;

  // A sprite, kept for the atlas's life. Null texture when SDL fails.
  Region addSprite(SDL_Surface* image);
  // A label; valid while textGeneration() stays the same.
  Region addText(SDL_Surface* image);
  std::uint64_t textGeneration() const { return textGeneration_; }
  // Called before pixels go up into a page: drawing still queued by the
  // caller that samples the page must be sent first.
  void setBeforeUpload(std::function<void()> f) { beforeUpload_ = std::move(f); }

 private:
  // A row of images: the next free x, the row's edge (top for sprites,
  // bottom for text) and its height.
  struct Shelf {
    int x = 0, y = 0, height = 0;
  };
  Region own(SDL_Surface* image) const;
  bool ensurePage();
  std::optional<SDL_Rect> placeSprite(int w, int h);
  std::optional<SDL_Rect> placeText(int w, int h);
  void dropText();
  Region upload(SDL_Surface* image, SDL_Rect at);

  SDL_Renderer* renderer_;
  int size_;
  SDL_Texture* page_ = nullptr;
  bool pageFailed_ = false;
  Shelf sprites_;  // rows from the top down
  Shelf text_;     // rows from the bottom up
  std::uint64_t textGeneration_ = 1;
  std::function<void()> beforeUpload_;
};

}  // namespace veld
