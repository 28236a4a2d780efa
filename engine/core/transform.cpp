/*
 * Builds affine transforms and combines, applies and inverts them, treating points as column
 * vectors. A product applies its right operand first, so a parent's matrix goes to the left of its
 * child's. compose fixes the order as scale, rotation, translation.
 */
#include "engine/core/transform.h"

#include <cmath>

namespace veld {

Mat34 Mat34::compose(Vec3 position, Vec3 e, Vec3 scale) {
  const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  // R = Ry * Rx * Rz (z first, then x, then y).
  const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
  const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
  const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
  float rxz[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) rxz[i][j] = rx[i][0] * rz[0][j] + rx[i][1] * rz[1][j] + rx[i][2] * rz[2][j];
  Mat34 out;
  const float s[3] = {scale.x, scale.y, scale.z};
  // Scaling column j stretches input axis j before the rotation. With e.y = 180 and unit scale,
  // column 0 is about (-1, 0, 0), which mirrors x.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out.m[i][j] = (ry[i][0] * rxz[0][j] + ry[i][1] * rxz[1][j] + ry[i][2] * rxz[2][j]) * s[j];
  out.t = position;
  return out;
}

Mat34 Mat34::operator*(const Mat34& o) const {
  Mat34 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  // The right operand's translation is itself a point that this transform moves.
  r.t = apply(o.t);
  return r;
}

Vec3 Mat34::applyLinear(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Mat34::apply(Vec3 p) const { return applyLinear(p) + t; }

Mat34 Mat34::inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Mat34 r;
  // A flattened matrix (say scale.x = 0) has no inverse and would divide by zero below, so only
  // the translation is negated.
  if (std::fabs(det) < 1e-12f) {
    r.t = t * -1.0f;
    return r;
  }
  const float inv = 1.0f / det;
  r.m[0][0] = A * inv;
  r.m[0][1] = -(b * i - c * h) * inv;
  r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = B * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[1][2] = -(a * f - c * d) * inv;
  r.m[2][0] = C * inv;
  r.m[2][1] = -(a * h - b * g) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  // Needs the inverted linear part filled in first. With scale 2 and t.x = 6, that part is 0.5 and
  // the new t.x is -3.
  r.t = r.applyLinear(t) * -1.0f;
  return r;
}

}  // namespace veld
