/*
 * Packs images onto one shared page from two ends: sprite rows grow down from the top, text rows
 * grow up from the bottom, and they may meet anywhere between. An add finds a place on a shelf,
 * then uploads a padded copy there and returns its texture coordinates. If no place is found, all
 * text is dropped and the place is sought again before the image falls back to its own texture.
 */
#include "engine/platform/sdl/sdl_atlas.h"

#include <algorithm>

namespace veld {

namespace {
constexpr int kPad = 1;        // transparent border around each image
constexpr int kLargest = 512;  // larger images get their own texture
}  // namespace

SdlAtlas::SdlAtlas(SDL_Renderer* renderer, int pageSize) : renderer_(renderer), size_(pageSize) { text_.y = size_; }

SdlAtlas::~SdlAtlas() {
  if (page_) SDL_DestroyTexture(page_);
}

bool SdlAtlas::ensurePage() {
  if (page_) return true;
  // One failure is remembered, so later images go straight to own textures.
  if (pageFailed_) return false;
  page_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size_, size_);
  if (!page_) {
    pageFailed_ = true;
    return false;
  }
  SDL_SetTextureBlendMode(page_, SDL_BLENDMODE_BLEND);
  return true;
}

SdlAtlas::Region SdlAtlas::own(SDL_Surface* image) const {
  Region r;
  r.texture = SDL_CreateTextureFromSurface(renderer_, image);
  if (!r.texture) return r;
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  r.width = image->w;
  r.height = image->h;
  r.own = true;
  return r;
}

std::optional<SDL_Rect> SdlAtlas::placeSprite(int w, int h) {
  const int pw = w + 2 * kPad, ph = h + 2 * kPad;
  Shelf s = sprites_;
  // Row full: the next one starts below it. On an empty page a 30x20 sprite takes 32x22, lands at
  // (1, 1) and moves the next free x to 32.
  if (s.x + pw > size_) s = Shelf{0, s.y + s.height, 0};
  const int height = std::max(s.height, ph);
  // The limit is the top of the highest text row. The shelf is a copy until here, so a refusal
  // changes nothing.
  if (pw > size_ || s.y + height > text_.y - text_.height) return std::nullopt;
  const SDL_Rect at{s.x + kPad, s.y + kPad, w, h};
  sprites_ = Shelf{s.x + pw, s.y, height};
  return at;
}

std::optional<SDL_Rect> SdlAtlas::placeText(int w, int h) {
  const int pw = w + 2 * kPad, ph = h + 2 * kPad;
  Shelf t = text_;
  if (t.x + pw > size_) t = Shelf{0, t.y - t.height, 0};
  const int height = std::max(t.height, ph);
  if (pw > size_ || t.y - height < sprites_.y + sprites_.height) return std::nullopt;
  const SDL_Rect at{t.x + kPad, t.y - height + kPad, w, h};
  text_ = Shelf{t.x + pw, t.y, height};
  return at;
}

void SdlAtlas::dropText() {
  text_ = Shelf{0, size_, 0};
  ++textGeneration_;
}

SdlAtlas::Region SdlAtlas::upload(SDL_Surface* image, SDL_Rect at) {
  // The image goes up with its transparent border; the rest of the page is never sampled.
  SDL_Surface* padded =
      SDL_CreateRGBSurfaceWithFormat(0, at.w + 2 * kPad, at.h + 2 * kPad, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!padded) return {};
  SDL_FillRect(padded, nullptr, 0);
  // Copies alpha as it is instead of blending it onto the transparent border.
  SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
  SDL_Rect inner{kPad, kPad, at.w, at.h};
  const bool ok = SDL_BlitSurface(image, nullptr, padded, &inner) == 0;
  const SDL_Rect outer{at.x - kPad, at.y - kPad, padded->w, padded->h};
  // Queued quads may still sample the area about to be overwritten, as after dropText.
  if (ok && beforeUpload_) beforeUpload_();
  if (ok) SDL_UpdateTexture(page_, &outer, padded->pixels, padded->pitch);
  SDL_FreeSurface(padded);
  if (!ok) return {};
  Region r;
  r.texture = page_;
  r.width = at.w;
  r.height = at.h;
  // Half a texel in from each edge: filtering never reaches a neighbour.
  const float s = static_cast<float>(size_);
  r.uv = {(static_cast<float>(at.x) + 0.5f) / s, (static_cast<float>(at.y) + 0.5f) / s,
          (static_cast<float>(at.w) - 1.0f) / s, (static_cast<float>(at.h) - 1.0f) / s};
  return r;
}

SdlAtlas::Region SdlAtlas::addSprite(SDL_Surface* image) {
  // A side of one pixel would leave a texture span of zero after the half-texel inset in upload.
  if (image->w > kLargest || image->h > kLargest || image->w < 2 || image->h < 2 || !ensurePage()) return own(image);
  auto at = placeSprite(image->w, image->h);
  if (!at) {
    // Sprites outrank labels: drop the labels and try once more.
    dropText();
    at = placeSprite(image->w, image->h);
  }
  return at ? upload(image, *at) : own(image);
}

SdlAtlas::Region SdlAtlas::addText(SDL_Surface* image) {
  if (image->w > size_ / 2 || image->h > kLargest || image->w < 2 || image->h < 2 || !ensurePage()) return own(image);
  auto at = placeText(image->w, image->h);
  if (!at) {
    dropText();
    at = placeText(image->w, image->h);
  }
  return at ? upload(image, *at) : own(image);
}

}  // namespace veld
