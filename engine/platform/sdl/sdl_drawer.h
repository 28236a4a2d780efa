#pragma once
// Turns a DrawList into pixels with an SDL renderer: sprites from the
// packaged PNG files (loaded once, small ones into the shared atlas), plain
// shapes, text through SDL_ttf (cached per string and pixel size), partial
// fills. On a renderer that shades every pixel on the CPU the pixels drawn
// are the cost, so by default nothing is drawn past the screen's edges,
// opaque sprites are drawn without blending and the layers of a backdrop
// are composed once into one picture.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/platform/sdl/sdl_atlas.h"
#include "engine/platform/sdl/sdl_text.h"

namespace veld {

class SdlDrawer {
 public:
  explicit SdlDrawer(SDL_Renderer* renderer, DrawShortcuts shortcuts = {});
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // Clears to the camera's background and draws every item in order.
  void draw(const DrawList& list);
  // Composed backdrops live in textures a renderer can lose (a device
  // reset); they are composed again when next drawn.
  void forgetBackdrops();
  DrawCounts counts() const { return counts_; }
  // Hands what is queued to the renderer to start shading (a renderer with
  // threads of its own shades it while the rest of the frame is sent). The
  // drawer calls it once the frame's backdrop is drawn: the largest picture
  // is then shaded while the smaller ones go out.
  void setStartShading(std::function<void()> f) { startShading_ = std::move(f); }
  // Sends what is queued and starts its shading.
  void startShading();

 private:
  // Null when the sprite is not packaged or cannot be read.
  const SdlAtlas::Region* sprite(const std::string& path);
  // Reads the PNG files of sprites seen for the first time, several at once.
  void loadNewSprites(const std::vector<const DrawItem*>& items);
  void clear(const CameraView& cam);
  // Draws the backdrop run starting at items[from] as one composed picture;
  // the number of items it stood for, 0 when they are drawn one by one.
  std::size_t drawBackdrop(const std::vector<const DrawItem*>& items, std::size_t from, const CameraView& cam);
  void drawItem(const DrawItem& item, const CameraView& cam);
  void drawText(const DrawItem& item, SDL_FPoint center, float pixelsPerUnit);
  // A rectangle of half-size `half` (screen pixels) centred on `center`,
  // textured with `image` (null: plain colour), partly shown by `fill`.
  // `opaque` draws it without blending.
  void quad(const SdlAtlas::Region* image, SDL_FPoint center, SDL_FPoint half, float rotationDeg, SDL_Color color,
            bool flipX, FillMethod fill, float amount, bool opaque = false);
  void disc(SDL_FPoint center, SDL_FPoint half, SDL_Color color);
  void line(SDL_FPoint a, SDL_FPoint b, float thickness, SDL_Color color);
  // Triangles go out in batches: one draw for every run of shapes with the
  // same texture and blending, each draw costing the renderer far more than
  // its few vertices. Sent before anything else changes what they draw on
  // or sample (clip, target, an atlas upload) and at the end of the frame.
  void submit(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int vertexCount, const int* indices,
              int indexCount);
  void flushBatch();

  struct Backdrop {
    std::string key;  // the layers' sprites, tints and mirroring it was composed from
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  SDL_Renderer* renderer_;
  std::function<void()> startShading_;
  DrawShortcuts shortcuts_;
  DrawCounts counts_;
  std::unordered_map<int, Backdrop> backdrops_;
  SdlAtlas atlas_;
  std::unordered_map<std::string, SdlAtlas::Region> sprites_;  // null texture: not packaged or unreadable
  SdlText text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  struct Batch {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  } batch_;
};

}  // namespace veld
