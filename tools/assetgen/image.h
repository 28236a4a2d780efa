#pragma once
// A small RGBA raster with anti-aliased shapes, enough to draw readable
// placeholder art. Shapes are given as signed distances in pixels
// (negative inside), so every edge is smooth at any size.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace assetgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Rgba shade(Rgba c, float k) {
  return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a};
}
inline Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
// 0xRRGGBB.
inline Rgba hex(std::uint32_t v, float a = 1) {
  return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, a};
}

struct P {
  float x = 0, y = 0;
};

// Signed distances in pixels.
float sdCircle(P p, P c, float r);
float sdBox(P p, P min, P max, float radius);
float sdSegment(P p, P a, P b, float halfWidth);
float sdPolygon(P p, const std::vector<P>& poly);
// Regular star of `points` tips.
std::vector<P> starPoints(P c, float outer, float inner, int points, float turnDeg);

// Deterministic value noise in 0..1.
float noise2(float x, float y, std::uint32_t seed);

using Sdf = std::function<float(P)>;
using Paint = std::function<Rgba(P)>;

class Image {
 public:
  Image(int w, int h, Rgba fill = {0, 0, 0, 0});
  int width() const { return w_; }
  int height() const { return h_; }

  // Straight-alpha "over" at one pixel, scaled by coverage 0..1.
  void blend(int x, int y, Rgba c, float coverage = 1);
  void set(int x, int y, Rgba c);
  Rgba get(int x, int y) const {
    return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
  }

  // Fills where sdf < 0 inside the box [x0,x1) x [y0,y1) (clipped).
  void fill(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint);
  void fill(float x0, float y0, float x1, float y1, const Sdf& sdf, Rgba color);
  // Every pixel painted over (for gradients and full backgrounds).
  void paintAll(const Paint& paint);

  void circle(P c, float r, Rgba color);
  void box(P min, P max, float radius, Rgba color);
  void segment(P a, P b, float halfWidth, Rgba color);
  void polygon(const std::vector<P>& poly, Rgba color);
  // A ring of this width centred on the circle of radius r.
  void ring(P c, float r, float width, Rgba color);

  bool savePng(const std::filesystem::path& file) const;

 private:
  int w_, h_;
  std::vector<Rgba> px_;
};

}  // namespace assetgen
