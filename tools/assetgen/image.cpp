/*
 * Draws smooth-edged shapes into a float RGBA raster and saves it as a PNG. Each shape method
 * pairs a signed distance function with a bounding box and hands both to fill, which turns
 * distance at the pixel centre into coverage and passes it to blend. paintAll skips the distance
 * step and blends every pixel. savePng converts the floats to bytes and leaves the libpng calls to
 * writePng.
 */
#include "tools/assetgen/image.h"

#include <png.h>

#include <cstdio>

namespace assetgen {

float sdCircle(P p, P c, float r) { return std::hypot(p.x - c.x, p.y - c.y) - r; }

// Shrinks the box by radius, measures to that, then subtracts radius, which rounds the corners.
// For a box from 0 to 10 with radius 2, the corner (10,10) gives q = (2,2) and 2.83 - 2 = 0.83, so
// it lies outside.
float sdBox(P p, P min, P max, float radius) {
  const float cx = (min.x + max.x) * 0.5f, cy = (min.y + max.y) * 0.5f;
  const float hx = (max.x - min.x) * 0.5f - radius, hy = (max.y - min.y) * 0.5f - radius;
  const float qx = std::fabs(p.x - cx) - hx, qy = std::fabs(p.y - cy) - hy;
  const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  // The min term is nonzero only within the shrunken box, where it gives the negative distance to
  // the nearest side.
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float sdSegment(P p, P a, P b, float halfWidth) {
  const float bax = b.x - a.x, bay = b.y - a.y;
  const float len2 = bax * bax + bay * bay;
  // Position of the nearest point along a to b. Clamping it gives round ends, and when a equals b
  // the shape becomes a circle.
  float t = len2 > 0 ? ((p.x - a.x) * bax + (p.y - a.y) * bay) / len2 : 0;
  t = std::clamp(t, 0.f, 1.f);
  return std::hypot(p.x - a.x - bax * t, p.y - a.y - bay * t) - halfWidth;
}

float sdPolygon(P p, const std::vector<P>& v) {
  // Too few points to enclose an area; the huge distance gives zero coverage.
  if (v.size() < 3) return 1e9f;
  float d = 1e30f;
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is included. d stays a squared
  // distance until the return.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const float wx = p.x - v[i].x, wy = p.y - v[i].y;
    const float len2 = ex * ex + ey * ey;
    const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0;
    const float dx = wx - ex * t, dy = wy - ey * t;
    d = std::min(d, dx * dx + dy * dy);
    // Counts edges crossed by a ray going right; an odd count means inside. The first test also
    // rules out horizontal edges, which would divide by zero.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

std::vector<P> starPoints(P c, float outer, float inner, int points, float turnDeg) {
  std::vector<P> out;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate in steps of 180 / points degrees: 5 tips give 10 vertices 36
    // degrees apart. The -90 points the first tip up, since y grows downwards.
    const float a = (turnDeg - 90.f + 180.f * static_cast<float>(i) / static_cast<float>(points)) * 3.14159265f / 180.f;
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return out;
}

namespace {
float hash(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates and large products are fine
  // here.
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}
}  // namespace

float noise2(float x, float y, std::uint32_t seed) {
  // floor, not truncation: x = -0.3 belongs to cell -1 with fx = 0.7, which keeps the noise
  // continuous across zero.
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  // This curve is flat at 0 and 1, so the slope does not jump between cells.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = hash(ix, iy, seed), b = hash(ix + 1, iy, seed);
  const float c = hash(ix, iy + 1, seed), d = hash(ix + 1, iy + 1, seed);
  return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

Image::Image(int w, int h, Rgba fill)
    : w_(w), h_(h), px_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

void Image::set(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] = c;
}

void Image::blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const float sa = std::clamp(c.a * coverage, 0.f, 1.f);
  if (sa <= 0) return;
  Rgba& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
  // Colours are stored unmultiplied, so they are weighted by alpha and divided by the result. Half
  // coverage of opaque red on an empty pixel stays pure red with alpha 0.5.
  const float oa = sa + d.a * (1 - sa);
  if (oa <= 0) return;
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

void Image::fill(float x0, float y0, float x1, float y1, const Sdf& sdf, const Paint& paint) {
  // The extra pixel leaves room for the soft edge, which reaches half a pixel beyond the shape.
  // Clipping to the image keeps the loops short.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
            iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(w_, static_cast<int>(std::ceil(x1)) + 1),
            iy1 = std::min(h_, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      const P p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Distance 0 gives half coverage, -0.5 or less gives full, and 0.5 or more gives none.
      const float cover = std::clamp(0.5f - sdf(p), 0.f, 1.f);
      if (cover > 0) blend(x, y, paint(p), cover);
    }
}

void Image::fill(float x0, float y0, float x1, float y1, const Sdf& sdf, Rgba color) {
  fill(x0, y0, x1, y1, sdf, [color](P) { return color; });
}

void Image::paintAll(const Paint& paint) {
  // Goes through blend, so a translucent paint lets the old pixels show.
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) blend(x, y, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
}

void Image::circle(P c, float r, Rgba color) {
  fill(
      c.x - r, c.y - r, c.x + r, c.y + r, [=](P p) { return sdCircle(p, c, r); }, color);
}

void Image::box(P min, P max, float radius, Rgba color) {
  fill(
      min.x, min.y, max.x, max.y, [=](P p) { return sdBox(p, min, max, radius); }, color);
}

void Image::segment(P a, P b, float hw, Rgba color) {
  fill(
      std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw, std::max(a.y, b.y) + hw,
      [=](P p) { return sdSegment(p, a, b, hw); }, color);
}

void Image::polygon(const std::vector<P>& poly, Rgba color) {
  if (poly.empty()) return;
  P lo = poly[0], hi = poly[0];
  // Grows the bounds over each point, starting from the first, hence the early return on an empty
  // list.
  for (P q : poly) lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)}, hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  fill(
      lo.x, lo.y, hi.x, hi.y, [&poly](P p) { return sdPolygon(p, poly); }, color);
}

void Image::ring(P c, float r, float width, Rgba color) {
  // Outer radius. With r = 10 and width 4, a point 9 from the centre gives |-1| - 2 = -1, inside
  // the band; one at 13 gives 1, outside.
  const float o = r + width * 0.5f;
  fill(
      c.x - o, c.y - o, c.x + o, c.y + o, [=](P p) { return std::fabs(sdCircle(p, c, r)) - width * 0.5f; }, color);
}

namespace {
// libpng reports failure by longjmp, so this part holds no C++ object.
bool writePng(std::FILE* fp, png_uint_32 w, png_uint_32 h, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // A libpng error jumps back here with a nonzero result, so cleanup and failure share this
  // branch. The caller still owns fp and closes it.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, fp);
  // Speed over size: these files are rebuilt on every fresh build.
  png_set_compression_level(png, 2);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

bool Image::savePng(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> bytes(px_.size() * 4);
  // Clamps before scaling, so 1.2 becomes 255 instead of wrapping; 0.5 rounds to 128.
  const auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  for (std::size_t i = 0; i < px_.size(); ++i) {
    const Rgba& c = px_[i];
    bytes[i * 4 + 0] = q(c.r);
    bytes[i * 4 + 1] = q(c.g);
    bytes[i * 4 + 2] = q(c.b);
    bytes[i * 4 + 3] = q(c.a);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(h_));
  // The row pointers point into bytes, which must stay unresized until the write is done.
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = bytes.data() + y * static_cast<std::size_t>(w_) * 4;
  std::FILE* fp = std::fopen(file.c_str(), "wb");
  if (!fp) return false;
  const bool ok = writePng(fp, static_cast<png_uint_32>(w_), static_cast<png_uint_32>(h_), rows.data());
  // fclose comes first so that it runs even after a failed write, and its result matters because
  // buffered data may fail only at closing.
  return std::fclose(fp) == 0 && ok;
}

}  // namespace assetgen
