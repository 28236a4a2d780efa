#pragma once
// What a frame shows, as plain data. Components fill it in draw(), which
// must not change any state; the desktop backend turns it into pixels and
// headless runs skip it (tests may inspect it).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace veld {

enum class DrawSpace : std::uint8_t {
  World,   // world units, through the camera
  Screen,  // canvas pixels of the 1280x720 reference screen, origin top-left, y down
};

enum class DrawKind : std::uint8_t { Sprite, Rect, Text, Line, Circle };

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial };

struct DrawItem {
  DrawKind kind = DrawKind::Rect;
  DrawSpace space = DrawSpace::World;
  int layer = 0;          // sorting layer: lower draws first
  int order = 0;          // order inside the layer
  std::uint32_t seq = 0;  // insertion order, the last tie-break (set by DrawList)
  Vec2 center;            // world units or canvas pixels
  Vec2 size{1, 1};        // full width and height
  float rotation = 0;     // degrees, counter-clockwise in world space
  Color color;
  bool flipX = false;
  std::string sprite;  // sprite path ("Sprites/1/bg1_1"); empty: a plain coloured shape
  // Filled images: the fraction shown and how (origin: left/bottom/top for radial).
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  // Text.
  std::string text;
  float fontSize = 24;
  int align = 1;  // 0 left, 1 centre, 2 right
  // Lines: from center to `end`, `size.x` thick.
  Vec2 end;
  // Sprites: a picture with no transparent pixel, drawn without blending at full alpha.
  bool opaque = false;
  // Sprites of one backdrop (non-zero) drawn one right after another over the
  // same rectangle never move relative to each other: the drawer composes
  // them once into one picture when the lowest is opaque.
  int backdrop = 0;
  // Screen items only: shown inside this rectangle alone (reference pixels, y down).
  bool clipped = false;
  Vec2 clipMin, clipMax;
};

struct CameraView {
  Vec2 position;               // world point at the screen's centre
  float orthographicSize = 5;  // half the visible height in world units
  float aspect = 16.0f / 9.0f;
  Color background{0.1f, 0.1f, 0.12f, 1};
};

class DrawList {
 public:
  void add(DrawItem item) {
    item.seq = static_cast<std::uint32_t>(items_.size());
    items_.push_back(std::move(item));
  }
  const std::vector<DrawItem>& items() const { return items_; }
  // Clips the screen items from `first` on to the rectangle (intersecting a clip they have).
  void clipFrom(std::size_t first, Vec2 min, Vec2 max);
  // World first (by layer, order, insertion), then screen space on top.
  std::vector<const DrawItem*> sorted() const;
  void clear() { items_.clear(); }
  // Hands the items over and leaves the list empty.
  std::vector<DrawItem> take() { return std::exchange(items_, {}); }
  CameraView camera;

 private:
  std::vector<DrawItem> items_;
};

// A component that shows something implements this.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(DrawList& out) const = 0;
  // The world rectangle covered by what draw() adds in world space; false
  // when it adds none. The default draws into a scratch list to find out.
  virtual bool worldBounds(Vec2& lo, Vec2& hi) const;
};

class SceneObject;
// The screen rectangle that clips what an object shows (a scrolling
// viewport), when one does; set by the UI layer.
struct DrawClip {
  Vec2 min, max;
};
using DrawClipSource = std::optional<DrawClip> (*)(const SceneObject&);
void setDrawClipSource(DrawClipSource source);

// Collects the draw items of every active, enabled drawable component, in
// tree order with the UI's layers stacked (engine/ui/canvas.h).
void collectDrawList(DrawList& out);

}  // namespace veld
