#include "engine/platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/render/draw_list.h"
#include "engine/ui/screen_space.h"

namespace veld {

Pixels::Rgb Pixels::at(int x, int y) const {
  const std::uint32_t p = argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

std::optional<Pixels> renderOffscreen(const DrawList& list, int width, int height, std::string& error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SDL_GetError();
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  SDL_RenderSetLogicalSize(renderer, static_cast<int>(kReferenceScreen.x), static_cast<int>(kReferenceScreen.y));
  const bool ttf = TTF_Init() == 0;
  IMG_Init(IMG_INIT_PNG);
  std::optional<Pixels> out;
  {
    SdlDrawer drawer(renderer);
    drawer.draw(list);
    SDL_RenderFlush(renderer);
    Pixels px;
    px.width = width;
    px.height = height;
    px.argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.argb.data(), width * 4) == 0)
      out = std::move(px);
    else
      error = SDL_GetError();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  IMG_Quit();
  if (ttf) TTF_Quit();
  return out;
}

bool savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.argb.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height)) {
    error = "no picture to write";
    return false;
  }
  // A view of the pixels, not a copy: SDL_image only reads them.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.argb.data()), pixels.width,
                                                      pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) error = "cannot write " + file.string() + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace veld
