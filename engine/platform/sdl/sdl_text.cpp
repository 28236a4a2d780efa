#include "engine/platform/sdl/sdl_text.h"

#include <string>

#include "engine/log/log.h"

#ifndef VELDRUN_FONT_DIR
#define VELDRUN_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace veld {

namespace {
constexpr std::uint64_t kKeepFrames = 180;
constexpr int kMaxPixelSize = 512;
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlText::~SdlText() {
  for (auto& [key, e] : entries_)
    if (e.glyphs.texture) SDL_DestroyTexture(e.glyphs.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* SdlText::font(int pixelSize, bool bold) {
  auto it = fonts_.find(bold);
  if (it == fonts_.end()) {
    const std::string file = std::string(VELDRUN_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f && !warned_) {
      warned_ = true;
      log::warning("Cannot open the font " + file + ": " + TTF_GetError() + " (text is not drawn)");
    }
    it = fonts_.emplace(bold, f).first;
  }
  if (it->second && TTF_SetFontSize(it->second, pixelSize) != 0) return nullptr;
  return it->second;
}

SdlText::Glyphs SdlText::get(const std::string& text, int pixelSize, bool bold) {
  if (text.empty() || pixelSize < 1) return {};
  if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
  const auto key = std::make_tuple(text, pixelSize, bold);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    if (TTF_Font* f = font(pixelSize, bold)) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        e.glyphs.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.glyphs.width = s->w;
        e.glyphs.height = s->h;
        SDL_FreeSurface(s);
        if (e.glyphs.texture) SDL_SetTextureBlendMode(e.glyphs.texture, SDL_BLENDMODE_BLEND);
      }
    }
    it = entries_.emplace(key, e).first;
  }
  it->second.lastUsed = frame_;
  return it->second.glyphs;
}

void SdlText::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.glyphs.texture) SDL_DestroyTexture(it->second.glyphs.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace veld
