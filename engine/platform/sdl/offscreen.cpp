/*
 * Opens an SDL software renderer on a plain memory surface, lets an SdlDrawer paint a DrawList
 * into it, and copies the result out as ARGB pixels. A canvas keeps surface, renderer and drawer
 * together over several draws; renderOffscreen builds one for a single frame and drops it. Pixels
 * own their data, so they outlive the canvas and can go on to savePng.
 */
#include "engine/platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/render/draw_list.h"
#include "engine/ui/screen_space.h"

namespace veld {

Pixels::Rgb Pixels::at(int x, int y) const {
  // 0xFF204060 gives 32, 64, 96. The index is not checked: x and y must lie inside the picture.
  const std::uint32_t p =
      argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

struct OffscreenCanvas::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool ttf = false;
  std::unique_ptr<SdlDrawer> drawer;
  // The order matters: the drawer's textures belong to the renderer, and the renderer draws into
  // the surface. This also cleans up after an open that failed halfway.
  ~Impl() {
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (surface) IMG_Quit();
    if (ttf) TTF_Quit();
  }
};

OffscreenCanvas::OffscreenCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OffscreenCanvas::~OffscreenCanvas() = default;

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::open(int width, int height, std::string& error,
                                                       DrawShortcuts shortcuts) {
  auto impl = std::make_unique<Impl>();
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl->surface) {
    error = SDL_GetError();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RenderSetLogicalSize(impl->renderer, static_cast<int>(kReferenceScreen.x), static_cast<int>(kReferenceScreen.y));
  // A failed start of SDL_ttf does not fail the canvas; the flag keeps TTF_Quit paired with a
  // successful init.
  impl->ttf = TTF_Init() == 0;
  impl->drawer = std::make_unique<SdlDrawer>(impl->renderer, shortcuts);
  return std::unique_ptr<OffscreenCanvas>(new OffscreenCanvas(std::move(impl)));
}

std::optional<Pixels> OffscreenCanvas::draw(const DrawList& list, std::string& error) {
  impl_->drawer->draw(list);
  // SDL may still hold the frame's draws in its queue; they must reach the surface before it is
  // read.
  SDL_RenderFlush(impl_->renderer);
  Pixels px;
  px.width = impl_->surface->w;
  px.height = impl_->surface->h;
  px.argb.resize(static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height));
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.argb.data(), px.width * 4) != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  return px;
}

DrawCounts OffscreenCanvas::counts() const { return impl_->drawer->counts(); }

std::optional<Pixels> renderOffscreen(const DrawList& list, int width, int height, std::string& error) {
  auto canvas = OffscreenCanvas::open(width, height, error);
  return canvas ? canvas->draw(list, error) : std::nullopt;
}

bool savePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error) {
  // The surface below reads width * height pixels straight from this buffer, so the sizes must
  // agree.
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
  // Frees the surface's header; the pixels stay with the caller.
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace veld
