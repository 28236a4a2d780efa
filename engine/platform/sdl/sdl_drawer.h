#pragma once
// Turns a DrawList into pixels with an SDL renderer: sprites from the
// packaged PNG files (cached textures), plain shapes, text through SDL_ttf
// (cached per string and pixel size), partial fills.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/platform/sdl/sdl_text.h"

namespace veld {

class SdlDrawer {
 public:
  explicit SdlDrawer(SDL_Renderer* renderer);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // Clears to the camera's background and draws every item in order.
  void draw(const DrawList& list);
  std::size_t cachedTextures() const { return textures_.size(); }

 private:
  SDL_Texture* texture(const std::string& path);
  void drawItem(const DrawItem& item, const CameraView& cam);
  void drawText(const DrawItem& item, SDL_FPoint center, float pixelsPerUnit);
  // Corners in screen pixels of a rectangle centred on `center`.
  void quad(SDL_Texture* tex, SDL_FPoint center, SDL_FPoint half, float rotationDeg, SDL_Color color, bool flipX,
            FillMethod fill, float amount);
  void disc(SDL_FPoint center, SDL_FPoint half, SDL_Color color);
  void line(SDL_FPoint a, SDL_FPoint b, float thickness, SDL_Color color);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;  // null: not packaged or unreadable
  SdlText text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace veld
