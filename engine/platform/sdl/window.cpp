#include "engine/platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/sdl/mixer_backend.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/render/draw_list.h"
#include "engine/ui/screen_space.h"

namespace veld {

namespace {

std::optional<Key> keyOf(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_R: return Key::R;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
  }
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlDrawer> drawer;
  void (*glFlush)() = nullptr;  // the GL renderers' own queue
  bool sdl = false, image = false, ttf = false, mixer = false;
  bool minimised = false;  // the game was told it is paused

  ~Impl() {
    drawer.reset();
    // Closes the sound device; sources outliving the window fall back to the silent backend.
    if (mixer) setAudioBackend(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    if (image) IMG_Quit();
    if (sdl) SDL_Quit();
  }
};

void limitRasterThreads(int threads) {
  if (threads <= 0) return;
  const std::string n = std::to_string(std::min(threads, std::max(1, SDL_GetCPUCount())));
  setenv("LP_NUM_THREADS", n.c_str(), 0);
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
  auto impl = std::make_unique<Impl>();
  // The first click on an unfocused window is a press like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Desktop OpenGL draws a fight frame fastest where every pixel is shaded
  // on the CPU (Mesa's llvmpipe: about half the time of OpenGL ES 2, see
  // docs/decisions.md); SDL falls back to its usual choice where it is
  // missing. SDL_RENDER_DRIVER still overrides the default, the renderer
  // setting overrides both.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (!settings.renderer.empty())
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, settings.renderer.c_str(), SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  impl->sdl = true;
  // Without a display SDL falls back to drivers that show nothing; only a
  // driver asked for by name (SDL_VIDEODRIVER) may be one of those.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    error = "no display to open a window on (is DISPLAY set?)";
    return nullptr;
  }
  // SDL's 2D drawing never tests depth: a depth buffer would only cost memory and clears.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(kReferenceScreen.x), static_cast<int>(kReferenceScreen.y),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  const Uint32 flags = static_cast<Uint32>(SDL_RENDERER_ACCELERATED) |
                       (settings.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
  impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl->renderer, &info) == 0) {
    log::info(std::string("Video: ") + SDL_GetCurrentVideoDriver() + ", renderer: " + info.name);
    if (std::string(info.name).rfind("opengl", 0) == 0)
      impl->glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    if (!settings.renderer.empty() && settings.renderer != info.name)
      log::warning("The renderer " + settings.renderer + " is not available here; drawing with " + info.name);
  }
  SDL_RenderSetLogicalSize(impl->renderer, static_cast<int>(kReferenceScreen.x), static_cast<int>(kReferenceScreen.y));
  impl->image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!impl->image) log::warning(std::string("PNG loading is unavailable: ") + IMG_GetError());
  impl->ttf = TTF_Init() == 0;
  if (!impl->ttf) log::warning(std::string("Text drawing is unavailable: ") + TTF_GetError());
  if (settings.audio) {
    impl->mixer = true;
    setAudioBackend(std::make_unique<MixerBackend>());
  }
  impl->drawer = std::make_unique<SdlDrawer>(impl->renderer);
  impl->drawer->setStartShading([r = impl->renderer, glFlush = impl->glFlush] {
    // SDL queues its drawing until present; flushing it (and GL's own queue
    // after it) starts the shading now.
    SDL_RenderFlush(r);
    if (glFlush) glFlush();
  });
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::pollEvents(Input& in, Runtime& rt) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: rt.requestQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) rt.requestQuit();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !impl_->minimised) {
          impl_->minimised = true;
          rt.applicationPause(true);
        }
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && impl_->minimised) {
          impl_->minimised = false;
          rt.applicationPause(false);
        }
        break;
      // The renderer has already mapped these to logical (reference-screen) pixels.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          in.pointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          in.pointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEMOTION: in.pointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}); break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) toggleFullscreen();
        if (auto k = keyOf(e.key.keysym.scancode)) in.keyDown(*k);
        break;
      case SDL_KEYUP:
        if (auto k = keyOf(e.key.keysym.scancode)) in.keyUp(*k);
        break;
      // The renderer lost its target textures: the backdrops are composed again.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: impl_->drawer->forgetBackdrops(); break;
      case SDL_TEXTINPUT: in.typeText(e.text.text); break;
      default: break;
    }
  }
}

void Window::render(const DrawList& list) {
  impl_->drawer->draw(list);
  // The rest of the frame is shaded while the caller goes on.
  impl_->drawer->startShading();
}

bool Window::saveScreenshot(const std::filesystem::path& file, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("cannot read the window size: ") + SDL_GetError();
    return false;
  }
  Pixels px;
  px.width = w;
  px.height = h;
  px.argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.argb.data(), w * 4) != 0) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // Written as the headless shots are.
  return savePng(px, file, error);
}

void Window::present() { SDL_RenderPresent(impl_->renderer); }

void Window::presentEmpty() {
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  SDL_RenderPresent(impl_->renderer);
}

void Window::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name ? info.name : "";
}

double Window::now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::sleep(double seconds) {
  if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace veld
