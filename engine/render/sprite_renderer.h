#pragma once
// Draws one sprite (or a plain coloured rectangle) at its object in world
// space, following the object's position, turn, scale and mirroring.
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

class SpriteRenderer : public Component, public Drawable {
  VELD_TYPE("veld.SpriteRenderer")

 public:
  // Sprite path ("Sprites/1/bg1_1"); empty: a plain rectangle.
  void setSprite(std::string path) { sprite_ = std::move(path); }
  const std::string& sprite() const { return sprite_; }
  void setColor(Color c) { color_ = c; }
  Color color() const { return color_; }
  void setAlpha(float a) { color_.a = a; }
  float alpha() const { return color_.a; }
  // Full width and height in world units, before the object's scale.
  void setSize(Vec2 size) { size_ = size; }
  Vec2 size() const { return size_; }
  // Sorting layer (lower draws first) and order inside it.
  void setSorting(int layer, int order) { layer_ = layer, order_ = order; }
  int layer() const { return layer_; }
  int order() const { return order_; }
  void setFlipX(bool on) { flipX_ = on; }
  bool flipX() const { return flipX_; }
  void setVisible(bool on) { visible_ = on; }
  bool visible() const { return visible_; }
  // The sprite's picture has no transparent pixel (drawn without blending).
  void setOpaque(bool on) { opaque_ = on; }
  bool opaque() const { return opaque_; }
  // Sprites of one backdrop that share a rectangle and stay together (an
  // arena's layers) are drawn as one composed picture; 0: none.
  void setBackdrop(int group) { backdrop_ = group; }
  int backdrop() const { return backdrop_; }

  void draw(DrawList& out) const override;
  bool worldBounds(Vec2& lo, Vec2& hi) const override;

 private:
  std::string sprite_;
  Color color_;
  Vec2 size_{1, 1};
  int layer_ = 0;
  int order_ = 0;
  bool flipX_ = false;
  bool visible_ = true;
  bool opaque_ = false;
  int backdrop_ = 0;
};

}  // namespace veld
