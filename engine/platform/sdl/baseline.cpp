/*
 * Runs a plain SDL window from start to teardown in one blocking call, pacing its frames against a
 * running deadline.
 */
#include "engine/platform/sdl/baseline.h"

#include <SDL.h>

namespace veld {

bool runBareWindow(int frames, std::string& error, const std::function<void()>& presented) {
  // As Window asks for them.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    // Copied before the cleanup calls, which may change SDL's error text.
    error = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return false;
  }
  SDL_RenderSetLogicalSize(renderer, 1280, 720);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  double deadline = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
  for (int i = 0; i < (frames < 1 ? 1 : frames); ++i) {
    SDL_Event e;
    // Events are drained and dropped, so the window stays responsive but closing it does not end
    // the run early.
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (i == 0 && presented) presented();
    // Each deadline follows from the last one, not from `now`, so the delay's rounding to whole
    // milliseconds does not add up. A late frame skips its delay.
    deadline += 1.0 / 60;
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / freq;
    if (deadline > now) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return true;
}

}  // namespace veld
