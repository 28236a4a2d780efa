/*
 * Renders strings to white images and keeps each one under its text, pixel size and weight. A
 * lookup stamps the entry with the current frame and renders only when there is no usable image;
 * the end-of-frame call advances that frame count and periodically sweeps out idle entries. A
 * separate function measures a string without the cache.
 */
#include "engine/platform/sdl/sdl_text.h"

#include <string>

#include "engine/platform/sdl/sdl_text_width.h"

#include "engine/log/log.h"

#ifndef VELDRUN_FONT_DIR
#define VELDRUN_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace veld {

namespace {
constexpr std::uint64_t kKeepFrames = 180;
constexpr int kMaxPixelSize = 512;

std::string fontFile(bool bold) {
  return std::string(VELDRUN_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}
}  // namespace

std::optional<int> drawnTextWidth(const std::string& text, int pixelSize, bool bold) {
  // SDL_ttf counts its initialisations, so this pairs with the TTF_Quit below and leaves a running
  // SdlText's fonts usable.
  if (TTF_Init() != 0) return std::nullopt;
  std::optional<int> width;
  if (TTF_Font* f = TTF_OpenFont(fontFile(bold).c_str(), pixelSize)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) width = w;
    TTF_CloseFont(f);
  }
  TTF_Quit();
  return width;
}

SdlText::SdlText(SdlAtlas& atlas) : atlas_(&atlas) {}

void SdlText::release(Entry& e) {
  // Only a texture the region owns is destroyed; a shared atlas texture is merely forgotten.
  if (e.region.own && e.region.texture) SDL_DestroyTexture(e.region.texture);
  e.region = {};
}

SdlText::~SdlText() {
  for (auto& [key, e] : entries_) release(e);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* SdlText::font(int pixelSize, bool bold) {
  auto it = fonts_.find(bold);
  if (it == fonts_.end()) {
    const std::string file = fontFile(bold);
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f && !warned_) {
      warned_ = true;
      log::warning("Cannot open the font " + file + ": " + TTF_GetError() + " (text is not drawn)");
    }
    // A failed open is stored as null too, so the file is not tried again for that weight.
    it = fonts_.emplace(bold, f).first;
  }
  if (it->second && TTF_SetFontSize(it->second, pixelSize) != 0) return nullptr;
  return it->second;
}

SdlAtlas::Region SdlText::get(const std::string& text, int pixelSize, bool bold) {
  if (text.empty() || pixelSize < 1) return {};
  // Clamped before the lookup, so sizes 600 and 900 share the entry for 512.
  if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
  Entry& e = entries_[std::make_tuple(text, pixelSize, bold)];
  e.lastUsed = frame_;
  // Labels in the atlas are gone once it has dropped them: render again.
  const bool stale = e.region.texture && !e.region.own && e.generation != atlas_->textGeneration();
  if (e.region.texture && !stale) return e.region;
  if (e.generation != 0 && !e.region.texture && !stale) return {};  // tried before and failed
  release(e);
  // Set before rendering, so that a failure also leaves its mark for the check above.
  e.generation = atlas_->textGeneration();
  if (TTF_Font* f = font(pixelSize, bold)) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      e.region = atlas_->addText(s);
      SDL_FreeSurface(s);
      // Placing it may have dropped the older labels, this one's generation is the new one.
      e.generation = atlas_->textGeneration();
    }
  }
  return e.region;
}

void SdlText::endFrame() {
  ++frame_;
  // Sweeping every 60 frames means an entry last used at frame 10 survives the sweep at 180 (170
  // idle) and goes at 240.
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace veld
