#pragma once
// The desktop window: 1280x720 logical pixels, letterboxed when resized,
// F11 for fullscreen, mouse as the touch pointer, keys to the Input, sound
// through SDL_mixer. This header carries no SDL type, so the program and
// the benchmarks use it without including SDL.
#include <filesystem>
#include <memory>
#include <string>

namespace veld {

class DrawList;
class Input;
class Runtime;

struct WindowSettings {
  std::string title = "Veldrun";
  // Plays sound through SDL_mixer (the device opens with the first sound; a failure only warns).
  bool audio = true;
  // Presents in step with the display where it has a vertical sync.
  bool vsync = true;
  // The SDL render driver to ask for by name ("opengl", "opengles2",
  // "software"...); empty: the fastest one measured here (see window.cpp).
  std::string renderer;
};

// Asks a CPU rasteriser (Mesa's llvmpipe) to shade with at most `threads`
// threads (never more than the cores) instead of one per core: a frame
// capped at 60 fps fits in a few, and more only spend CPU time. A
// LP_NUM_THREADS already set wins. It changes the environment, so call it
// before any other thread starts and before the first window opens.
void limitRasterThreads(int threads);

class Window {
 public:
  // Null, with `error` set, when SDL, the window or its renderer cannot start.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds the pending events to `in` (pointer in reference-screen pixels);
  // a close request asks `rt` to quit, minimising pauses it.
  void pollEvents(Input& in, Runtime& rt);
  // Draws the list into the back buffer and hands it to the renderer at
  // once: a rasteriser with threads of its own shades it while the caller
  // goes on, up to present().
  void render(const DrawList& list);
  // Writes what render() drew as a PNG; call before present(). False with `error` set on failure.
  bool saveScreenshot(const std::filesystem::path& file, std::string& error);
  void present();
  // A bare clear and present: the baseline the benchmarks compare against.
  void presentEmpty();
  void toggleFullscreen();
  // The render driver SDL gave us ("opengl", "opengles2", "software"...).
  std::string rendererName() const;
  // Seconds on the high-resolution clock (the desktop loop's only time source).
  double now() const;
  static void sleep(double seconds);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace veld
