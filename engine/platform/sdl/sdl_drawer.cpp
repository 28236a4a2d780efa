/*
 * Turns a sorted DrawList into SDL geometry. A frame first loads its new sprites, then clears,
 * then walks the items: stacked backdrop layers may go out as one composed picture, the rest
 * become quads, discs, lines or text. These shapes pass through submit, which gathers neighbours
 * with the same texture and blending until flushBatch sends them. Whatever changes the state a
 * queued shape depends on (clip rectangle, render target, atlas pixels) must therefore flush
 * first, or the shape is drawn under the wrong state.
 */
#include "engine/platform/sdl/sdl_drawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text_layout.h"

namespace veld {

namespace {

SDL_Color toSdl(Color c) {
  // Rounds to the nearest step, so 0.5 becomes 128; values outside 0..1 are clamped first.
  const auto q = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Screen pixels per world unit along x and y, as the UI's conversions see it.
SDL_FPoint pixelsPerUnit(const CameraView& cam) {
  // Measures the distance between two projected points; the absolute value keeps the scale
  // positive when an axis is flipped.
  const Vec2 a = worldToScreen(cam, {0, 0, 0});
  const Vec2 b = worldToScreen(cam, {1, 1, 0});
  return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Text this large (screen pixels) reads better bold; the UI's measure knows the same size.
constexpr float kBoldFrom = kBoldFromPixels;

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, DrawShortcuts shortcuts)
    : renderer_(renderer), shortcuts_(shortcuts), atlas_(renderer), text_(atlas_) {
  // Shapes waiting in the batch may use the atlas page, so they are sent before its pixels change.
  atlas_.setBeforeUpload([this] { flushBatch(); });
}

SdlDrawer::~SdlDrawer() {
  forgetBackdrops();
  // Sprites on the shared page hold the atlas's texture and must not destroy it; those with their
  // own texture are freed here.
  for (auto& [path, r] : sprites_)
    if (r.own && r.texture) SDL_DestroyTexture(r.texture);
}

// Drops the composed pictures together with their keys, so the next frame that shows a backdrop
// composes it again.
void SdlDrawer::forgetBackdrops() {
  for (auto& [group, b] : backdrops_)
    if (b.texture) SDL_DestroyTexture(b.texture);
  backdrops_.clear();
}

// Loads the sprites of this frame that were not met before, in three steps: look up the files on
// this thread, decode them on several threads, then upload on this thread, which owns the
// renderer.
void SdlDrawer::loadNewSprites(const std::vector<const DrawItem*>& items) {
  struct Load {
    std::string path, file, error;
    SDL_Surface* image = nullptr;
  };
  std::vector<Load> loads;
  std::unordered_set<std::string> seen;
  for (const DrawItem* i : items)
    if (i->kind == DrawKind::Sprite && !i->sprite.empty() && !sprites_.count(i->sprite) &&
        seen.insert(i->sprite).second)
      loads.push_back({i->sprite, {}, {}, nullptr});
  // Also keeps loads.size() - 1 below from wrapping around.
  if (loads.empty()) return;
  for (Load& l : loads)
    if (assets().hasSprite(l.path)) l.file = assets().sprite(l.path).file.string();
  // Decoding is most of a first frame's cost (a scene opening with dozens of sprites).
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The atomic counter hands out each index once, so no two threads touch the same Load and the
    // vector needs no lock.
    for (std::size_t k = next++; k < loads.size(); k = next++) {
      Load& l = loads[k];
      if (l.file.empty()) continue;
      l.image = IMG_Load(l.file.c_str());
      // SDL keeps its error text per thread, so it has to be fetched by the thread that failed.
      if (!l.image) l.error = IMG_GetError();
    }
  };
  // This thread works too, hence the minus ones: 12 sprites on 4 cores give min(11, 3) = 3
  // helpers. An unknown core count is reported as 0 and gives none.
  const std::size_t helpers =
      std::min<std::size_t>(loads.size() - 1, std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1);
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer helpers (or none): the work still gets done on this thread.
  }
  work();
  // The images and errors may be read only once the helpers have finished.
  for (std::thread& t : threads) t.join();
  // Into the atlas in the order first drawn, so the layout is the same on every run.
  for (Load& l : loads) {
    SdlAtlas::Region r;
    if (l.image) {
      r = atlas_.addSprite(l.image);
      SDL_FreeSurface(l.image);
      if (!r.texture) log::warning("Cannot load the sprite " + l.file + ": " + SDL_GetError());
    } else if (!l.file.empty()) {
      log::warning("Cannot load the sprite " + l.file + ": " + l.error);
    } else {
      log::warning("No sprite '" + l.path + "' in " + assets().root().string() + " (drawn as a plain rectangle)");
    }
    // Failures are stored as well, with a null texture, so a missing sprite is looked up and
    // warned about once instead of on every frame.
    sprites_.emplace(l.path, r);
  }
}

const SdlAtlas::Region* SdlDrawer::sprite(const std::string& path) {
  auto it = sprites_.find(path);
  // Null both for a path not loaded and for one that failed; drawItem then paints a plain
  // rectangle and drawBackdrop leaves the layer out of its picture.
  return it != sprites_.end() && it->second.texture ? &it->second : nullptr;
}

void SdlDrawer::clear(const CameraView& cam) {
  const SDL_Color bg = toSdl(cam.background);
  int w = 0, h = 0;
  float sx = 1, sy = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // Compares the output with the scaled reference screen. A difference under one pixel is
  // rounding, not a bar: 500.4 against 500 counts as filled.
  const bool letterboxed = std::fabs(static_cast<float>(w) - kReferenceScreen.x * sx) >= 1 ||
                           std::fabs(static_cast<float>(h) - kReferenceScreen.y * sy) >= 1;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!letterboxed) {
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
  } else {
    // The bars stay black; the screen takes the camera's background.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // SDL_RenderClear ignores the viewport and so reaches the bars, while the fill below stays
    // inside the viewport.
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
  }
  // Shapes without a texture blend by this renderer mode, so it must be back on before the items
  // are drawn.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawer::draw(const DrawList& list) {
  const std::vector<const DrawItem*> items = list.sorted();
  // Comes before any drawing: adding a sprite can drop the atlas's labels, which is harmless while
  // this frame has used none.
  loadNewSprites(items);
  clear(list.camera);
  // These two counts are per frame; compositions keeps adding up.
  counts_.composedLayers = 0;
  counts_.draws = 0;
  bool clipping = false;
  SDL_Rect clip{};
  for (std::size_t i = 0; i < items.size();) {
    const DrawItem* item = items[i];
    // A scrolling viewport shows its content inside its own rectangle only.
    if (item->clipped) {
      // Rounds outward so partly covered pixels stay visible: 10.4 to 20.2 starts at 10 with width
      // ceil(10.2) = 11. An inverted range gives an empty rectangle rather than a negative size.
      const SDL_Rect r{static_cast<int>(std::floor(item->clipMin.x)), static_cast<int>(std::floor(item->clipMin.y)),
                       std::max(0, static_cast<int>(std::ceil(item->clipMax.x - std::floor(item->clipMin.x)))),
                       std::max(0, static_cast<int>(std::ceil(item->clipMax.y - std::floor(item->clipMin.y))))};
      if (!clipping || r.x != clip.x || r.y != clip.y || r.w != clip.w || r.h != clip.h) {
        // The queued shapes belong to the previous clip, so they go out before it changes.
        // Neighbours with an equal rectangle share it and keep batching.
        flushBatch();
        SDL_RenderSetClipRect(renderer_, &r);
        clip = r;
      }
      clipping = true;
    } else if (clipping) {
      flushBatch();
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipping = false;
    }
    if (!item->clipped) {
      // A result of 0 means nothing was drawn here, and the item takes the ordinary path below.
      if (const std::size_t n = drawBackdrop(items, i, list.camera)) {
        i += n;
        continue;
      }
    }
    drawItem(*item, list.camera);
    ++i;
  }
  // The last batch still needs the current clip, so it is sent before the clip is lifted.
  flushBatch();
  if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
  text_.endFrame();
}

std::size_t SdlDrawer::drawBackdrop(const std::vector<const DrawItem*>& items, std::size_t from,
                                    const CameraView& cam) {
  const DrawItem& base = *items[from];
  // Composed over an opaque lowest layer the picture is opaque too; over a
  // transparent one its colours would not blend as the layers do.
  if (!shortcuts_.compose || base.backdrop == 0 || base.kind != DrawKind::Sprite || !base.opaque ||
      base.rotation != 0 || base.fill != FillMethod::None || toSdl(base.color).a != 255)
    return 0;
  // Layers share one picture only while they cover exactly the same rectangle in the same space.
  // The run ends at the first item that differs, which keeps the drawing order.
  const auto together = [&](const DrawItem& i) {
    return i.kind == DrawKind::Sprite && !i.clipped && i.backdrop == base.backdrop && i.space == base.space &&
           i.rotation == 0 && i.fill == FillMethod::None && i.center.x == base.center.x &&
           i.center.y == base.center.y && i.size.x == base.size.x && i.size.y == base.size.y &&
           sprite(i.sprite) != nullptr;
  };
  std::size_t end = from;
  while (end < items.size() && together(*items[end])) ++end;
  // A single layer gains nothing from being composed.
  if (end - from < 2) return 0;
  const SdlAtlas::Region* lowest = sprite(base.sprite);
  // Lists what the picture's pixels depend on: sprite, tint and flip of the layers in order, such
  // as "a|255,255,255,255>". Position and size are left out, so a moving backdrop keeps its
  // picture.
  std::string key;
  for (std::size_t k = from; k < end; ++k) {
    const DrawItem& i = *items[k];
    const SDL_Color c = toSdl(i.color);
    key += i.sprite + '|' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' + std::to_string(c.b) + ',' +
           std::to_string(c.a) + (i.flipX ? "<" : ">");
  }
  Backdrop& b = backdrops_[base.backdrop];
  if (b.key != key || !b.texture) {
    // Shapes queued for the screen would otherwise land in the picture once the target changes. It
    // also frees the old texture from use before it is destroyed.
    flushBatch();
    // Composed at the lowest layer's own size, each layer mapped onto the whole picture.
    if (b.texture && (b.width != lowest->width || b.height != lowest->height)) {
      SDL_DestroyTexture(b.texture);
      b.texture = nullptr;
    }
    if (!b.texture)
      b.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, lowest->width,
                                    lowest->height);
    b.width = lowest->width;
    b.height = lowest->height;
    // Stays empty until the composing is done, so a failure on the way cannot pass for a finished
    // picture.
    b.key.clear();
    if (!b.texture || SDL_SetRenderTarget(renderer_, b.texture) != 0) {
      if (b.texture) SDL_DestroyTexture(b.texture);
      b.texture = nullptr;
      // Without a render target the layers are drawn one by one instead.
      return 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
    for (std::size_t k = from; k < end; ++k) {
      const DrawItem& i = *items[k];
      // Fills the whole target. The lowest layer replaces what is there, the others blend over it.
      quad(sprite(i.sprite), {w / 2, h / 2}, {w / 2, h / 2}, 0, toSdl(i.color), i.flipX, FillMethod::None, 1,
           k == from);
    }
    // The layers must be sent while the picture is still the target.
    flushBatch();
    SDL_SetRenderTarget(renderer_, nullptr);
    b.key = key;
    ++counts_.compositions;
  }
  SdlAtlas::Region picture;
  picture.texture = b.texture;
  picture.width = b.width;
  picture.height = b.height;
  const bool world = base.space == DrawSpace::World;
  const SDL_FPoint ppu = world ? pixelsPerUnit(cam) : SDL_FPoint{1, 1};
  const Vec2 at = world ? worldToScreen(cam, {base.center.x, base.center.y, 0}) : base.center;
  const SDL_FPoint half{std::fabs(base.size.x) * ppu.x * 0.5f, std::fabs(base.size.y) * ppu.y * 0.5f};
  // Reports the layers as handled, so they are skipped just as drawItem skips an item with broken
  // numbers.
  if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(half.x) || !std::isfinite(half.y))
    return end - from;
  quad(&picture, {at.x, at.y}, half, 0, SDL_Color{255, 255, 255, 255}, false, FillMethod::None, 1, true);
  // Sends the picture first, so that the callback runs with nothing left in the batch.
  startShading();
  counts_.composedLayers += end - from;
  return end - from;
}

void SdlDrawer::drawItem(const DrawItem& item, const CameraView& cam) {
  const bool world = item.space == DrawSpace::World;
  const SDL_FPoint ppu = world ? pixelsPerUnit(cam) : SDL_FPoint{1, 1};
  const auto toScreen = [&](Vec2 p) {
    if (!world) return SDL_FPoint{p.x, p.y};
    const Vec2 s = worldToScreen(cam, {p.x, p.y, 0});
    return SDL_FPoint{s.x, s.y};
  };
  const SDL_FPoint c = toScreen(item.center);
  // Half sizes in screen pixels; the absolute value means a negative size does not mirror an item.
  const SDL_FPoint half{std::fabs(item.size.x) * ppu.x * 0.5f, std::fabs(item.size.y) * ppu.y * 0.5f};
  const SDL_Color color = toSdl(item.color);
  // A broken value upstream (a NaN from a division) skips the item rather than reaching the rasterizer.
  const bool finite = std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(half.x) && std::isfinite(half.y) &&
                      std::isfinite(item.rotation) && std::isfinite(item.fontSize) && std::isfinite(item.end.x) &&
                      std::isfinite(item.end.y);
  if (color.a == 0 || !finite) return;
  switch (item.kind) {
    case DrawKind::Sprite:
      // Blending may be left out only at full alpha: a sprite marked opaque still has to blend
      // while its tint fades it.
      quad(item.sprite.empty() ? nullptr : sprite(item.sprite), c, half, item.rotation, color, item.flipX, item.fill,
           item.fillAmount, shortcuts_.opaque && item.opaque && color.a == 255);
      break;
    case DrawKind::Rect: quad(nullptr, c, half, item.rotation, color, false, item.fill, item.fillAmount); break;
    case DrawKind::Circle: disc(c, half, color); break;
    // A line keeps its thickness in size.x, and it is scaled by the y scale whatever the line's
    // direction.
    case DrawKind::Line: line(c, toScreen(item.end), std::fabs(item.size.x) * ppu.y, color); break;
    case DrawKind::Text: drawText(item, c, ppu.y); break;
  }
}

void SdlDrawer::quad(const SdlAtlas::Region* image, SDL_FPoint c, SDL_FPoint half, float rotationDeg, SDL_Color color,
                     bool flipX, FillMethod fill, float amount, bool opaque) {
  // The texture coordinates below divide by these sizes.
  if (half.x <= 0 || half.y <= 0) return;
  // An amount that is not a number counts as empty, so it never reaches the angles of the radial
  // fill.
  amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
  if (fill != FillMethod::None && amount <= 0) return;
  const float rad = rotationDeg * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  // The area drawn on: the screen, or the whole picture being composed into.
  SDL_FPoint area = {kReferenceScreen.x, kReferenceScreen.y};
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    int w = 0, h = 0;
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    area = {static_cast<float>(w), static_cast<float>(h)};
  }
  // Nothing of it shows: nothing to draw.
  const float reachX = std::fabs(cs) * half.x + std::fabs(sn) * half.y,
              reachY = std::fabs(sn) * half.x + std::fabs(cs) * half.y;
  if (shortcuts_.cut && (c.x + reachX <= 0 || c.x - reachX >= area.x || c.y + reachY <= 0 || c.y - reachY >= area.y))
    return;
  // An upright rectangle is cut to the area: no pixel past its edges is shaded.
  const bool clip = shortcuts_.cut && rotationDeg == 0;
  vertices_.clear();
  indices_.clear();
  // Local points have y up and span [-half, half]; the screen has y down.
  const auto vertex = [&](float x, float y) {
    // SDL refuses the whole shape for a coordinate a rounding error outside 0..1.
    float u = std::clamp((x + half.x) / (2 * half.x), 0.0f, 1.0f);
    const float v = std::clamp((half.y - y) / (2 * half.y), 0.0f, 1.0f);
    // Mirrors the image alone; the outline and the direction of a fill stay as they are.
    if (flipX) u = 1 - u;
    const float sx = x * cs - y * sn, sy = x * sn + y * cs;
    const SDL_FPoint uv =
        image ? SDL_FPoint{image->uv.x + u * image->uv.w, image->uv.y + v * image->uv.h} : SDL_FPoint{u, v};
    // Subtracting sy turns y-up into y-down, so positive angles turn counter-clockwise on the
    // screen.
    vertices_.push_back(SDL_Vertex{SDL_FPoint{c.x + sx, c.y - sy}, color, uv});
    return static_cast<int>(vertices_.size() - 1);
  };
  const auto rect = [&](float x0, float y0, float x1, float y1) {
    if (clip) {
      // Local y is up: the screen's top edge is y = c.y, its bottom c.y - height.
      x0 = std::max(x0, -c.x), x1 = std::min(x1, area.x - c.x);
      y0 = std::max(y0, c.y - area.y), y1 = std::min(y1, c.y);
      if (x0 >= x1 || y0 >= y1) return;
    }
    const int a = vertex(x0, y1), b = vertex(x1, y1), d = vertex(x1, y0), e = vertex(x0, y0);
    indices_.insert(indices_.end(), {a, b, d, a, d, e});
  };
  switch (fill) {
    case FillMethod::None: rect(-half.x, -half.y, half.x, half.y); break;
    case FillMethod::Horizontal:  // from the left edge
      // A half width of 40 at amount 0.25 runs from -40 to -20, the left quarter.
      rect(-half.x, -half.y, -half.x + 2 * half.x * amount, half.y);
      break;
    case FillMethod::Vertical:  // from the bottom edge
      rect(-half.x, -half.y, half.x, -half.y + 2 * half.y * amount);
      break;
    case FillMethod::Radial: {
      // A pie from the top, clockwise, cut out of the whole rectangle. Its
      // outline is straight between the rectangle's corners, so the fan
      // only needs the two ends and the corners passed on the way.
      const auto edgePoint = [&](float angle) {
        const float dx = std::cos(angle), dy = std::sin(angle);
        // Stretches the direction until it meets the nearer side: in a 40 by 20 half size, angle 0
        // gives (40, 0).
        const float k = 1.0f / std::max(std::fabs(dx) / half.x, std::fabs(dy) / half.y);
        return SDL_FPoint{dx * k, dy * k};
      };
      // Angles fall from 90 degrees, which is clockwise. On a square, amount 0.25 ends at 0 and
      // passes the corner at 45, giving two triangles.
      const float start = kPi / 2, end = start - 2 * kPi * amount;
      std::vector<float> angles{start};
      const float corners[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                                std::atan2(-half.y, half.x)};
      // atan2 stays within half a turn of zero, but a full pie ends at -270 degrees, so the
      // corners are also tried one turn lower.
      for (int turn = 0; turn >= -1; --turn)
        for (float a : corners) {
          const float at = a + 2 * kPi * static_cast<float>(turn);
          if (at < start && at > end) angles.push_back(at);
        }
      std::sort(angles.begin() + 1, angles.end(), [](float a, float b) { return a > b; });
      angles.push_back(end);
      const int centre = vertex(0, 0);
      int prev = -1;
      for (float a : angles) {
        const SDL_FPoint p = edgePoint(a);
        const int idx = vertex(p.x, p.y);
        if (prev >= 0) indices_.insert(indices_.end(), {centre, prev, idx});
        prev = idx;
      }
      break;
    }
  }
  // The cut can leave nothing of the rectangle.
  if (indices_.empty()) return;
  submit(image ? image->texture : nullptr, opaque, vertices_.data(), static_cast<int>(vertices_.size()),
         indices_.data(), static_cast<int>(indices_.size()));
}

void SdlDrawer::submit(SDL_Texture* texture, bool opaque, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // Only neighbours in drawing order are merged, so overlapping shapes keep their order.
  if (!batch_.indices.empty() && (batch_.texture != texture || batch_.opaque != opaque)) flushBatch();
  batch_.texture = texture;
  batch_.opaque = opaque;
  const int base = static_cast<int>(batch_.vertices.size());
  // Copied, so callers may reuse their vertex buffers at once.
  batch_.vertices.insert(batch_.vertices.end(), vertices, vertices + vertexCount);
  // Indices count from the shape's own first vertex: behind a batch of 4 vertices, 0, 1, 2 become
  // 4, 5, 6.
  for (int k = 0; k < indexCount; ++k) batch_.indices.push_back(base + indices[k]);
  if (!shortcuts_.batch) flushBatch();
}

void SdlDrawer::startShading() {
  flushBatch();
  if (startShading_) startShading_();
}

void SdlDrawer::flushBatch() {
  // With nothing queued this does nothing and counts no draw, so it can be called before any
  // change of state.
  if (batch_.indices.empty()) return;
  SDL_Texture* texture = batch_.texture;
  if (batch_.opaque) {
    if (texture)
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    else
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  }
  SDL_RenderGeometry(renderer_, texture, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                     batch_.indices.data(), static_cast<int>(batch_.indices.size()));
  // The atlas page is shared with images that need blending, and so is the renderer's mode with
  // other plain shapes; both go back to blending.
  if (batch_.opaque) {
    if (texture)
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  batch_.vertices.clear();
  batch_.indices.clear();
  ++counts_.draws;
}

void SdlDrawer::disc(SDL_FPoint c, SDL_FPoint half, SDL_Color color) {
  if (half.x <= 0 || half.y <= 0) return;
  vertices_.clear();
  indices_.clear();
  // About one segment per pixel of the larger radius: 5 gives 12, 40 gives 40, 200 gives 64.
  const int segments = static_cast<int>(std::clamp(std::max(half.x, half.y), 12.0f, 64.0f));
  vertices_.push_back(SDL_Vertex{c, color, SDL_FPoint{0.5f, 0.5f}});
  // Runs one step past the last segment, so the rim's final point repeats the first and closes the
  // disc.
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    vertices_.push_back(
        SDL_Vertex{SDL_FPoint{c.x + std::cos(a) * half.x, c.y + std::sin(a) * half.y}, color, SDL_FPoint{0, 0}});
    // The centre is vertex 0 and rim point i is vertex i + 1, so this joins the centre with the
    // previous and the current rim point.
    if (i > 0) indices_.insert(indices_.end(), {0, i, i + 1});
  }
  submit(nullptr, false, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
         static_cast<int>(indices_.size()));
}

void SdlDrawer::line(SDL_FPoint a, SDL_FPoint b, float thickness, SDL_Color color) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::hypot(dx, dy);
  // The direction is divided by the length below, so a line without length is left out.
  if (len <= 1e-4f) return;
  // Thinner than a pixel still shows, as a one-pixel line.
  const float t = std::max(thickness, 1.0f) * 0.5f;
  // The normal, half the thickness long: from (0, 0) to (10, 0) at thickness 4 it is (0, 2), and
  // the corners lie 2 above and below.
  const float nx = -dy / len * t, ny = dx / len * t;
  const SDL_Vertex v[4] = {{{a.x + nx, a.y + ny}, color, {0, 0}},
                           {{b.x + nx, b.y + ny}, color, {0, 0}},
                           {{b.x - nx, b.y - ny}, color, {0, 0}},
                           {{a.x - nx, a.y - ny}, color, {0, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  submit(nullptr, false, v, 4, idx, 6);
}

void SdlDrawer::drawText(const DrawItem& item, SDL_FPoint c, float pixelsPerUnitY) {
  float scale = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scale, &scaleY);
  if (scale <= 0) scale = 1;
  // Glyphs are rendered at the window's real resolution, so a scaled-up window stays sharp.
  const float screenSize = item.fontSize * pixelsPerUnitY;
  // Size 24 in a window scaled by 1.5 is rendered at 36 pixels. Boldness goes by the unscaled
  // size, so resizing the window does not change the weight.
  const int pixels = static_cast<int>(std::lround(std::clamp(screenSize * scale, 0.0f, 512.0f)));
  const SdlAtlas::Region glyphs = text_.get(item.text, pixels, screenSize >= kBoldFrom);
  if (!glyphs.texture) return;
  // Back from window pixels to the reference screen's units, which the renderer scales up again.
  const float w = static_cast<float>(glyphs.width) / scale, h = static_cast<float>(glyphs.height) / scale;
  const float box = std::fabs(item.size.x) * (item.space == DrawSpace::World ? pixelsPerUnitY : 1.0f);
  // The line's centre along x for its alignment, turned with the item about the item's centre.
  const float dx = item.align == 0 ? (w - box) * 0.5f : item.align == 2 ? (box - w) * 0.5f : 0.0f;
  const float rad = item.rotation * kDegToRad;
  const SDL_FPoint centre{c.x + dx * std::cos(rad), c.y - dx * std::sin(rad)};
  quad(&glyphs, centre, {w * 0.5f, h * 0.5f}, item.rotation, toSdl(item.color), false, FillMethod::None, 1);
}

}  // namespace veld
