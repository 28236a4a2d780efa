/*
 * Keeps a list of random sideways offsets and turns it into a polyline between two anchors
 * whenever the arc is drawn. step() decides when rejag() replaces the offsets, while points()
 * reads the anchors' present positions, so the arc follows them between re-jags.
 */
#include "engine/render/lightning_arc.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/random/random.h"

namespace veld {

void LightningArc::setAnchors(SceneObject* start, SceneObject* end) {
  start_ = start;
  end_ = end;
}

void LightningArc::rejag() {
  // The end points never bend: 8 segments need 7 offsets, and 1 segment needs none.
  const int inner = std::max(0, settings_.segments - 1);
  bends_.resize(static_cast<std::size_t>(inner));
  for (float& b : bends_) b = random().range(-settings_.amplitude, settings_.amplitude);
}

void LightningArc::step() {
  if (!on_) return;
  const bool stale = bends_.size() != static_cast<std::size_t>(std::max(0, settings_.segments - 1));
  // A changed segment count re-jags at once. Otherwise, with rejagFrames at 3, two steps only
  // count and the third re-jags; zero or less acts as 1.
  if (stale || ++frames_ >= std::max(1, settings_.rejagFrames)) {
    frames_ = 0;
    rejag();
  }
}

std::vector<Vec2> LightningArc::points() const {
  const SceneObject* a = start_.get();
  const SceneObject* b = end_.get();
  if (!a || !b) return {};
  const Vec2 from = a->position().xy();
  const Vec2 to = b->position().xy();
  const Vec2 d = to - from;
  const float len = d.length();
  // The unit normal of the line; anchors at the same spot have no direction, and zero avoids
  // dividing by a zero length.
  const Vec2 across = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 0};
  const int segments = std::max(1, settings_.segments);
  std::vector<Vec2> pts;
  pts.reserve(static_cast<std::size_t>(segments) + 1);
  pts.push_back(from);
  for (int i = 1; i < segments; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // Before the first step, or after segments is raised, offsets can be lacking; those points
    // stay on the straight line.
    const float bend = k < bends_.size() ? bends_[k] : 0.0f;
    pts.push_back(from + d * (static_cast<float>(i) / static_cast<float>(segments)) + across * bend);
  }
  pts.push_back(to);
  return pts;
}

void LightningArc::draw(DrawList& out) const {
  if (!on_) return;
  const std::vector<Vec2> pts = points();
  for (std::size_t i = 1; i < pts.size(); ++i) {
    DrawItem item;
    item.kind = DrawKind::Line;
    item.space = DrawSpace::World;
    item.layer = settings_.layer;
    item.order = settings_.order;
    item.center = pts[i - 1];
    item.end = pts[i];
    item.size = {settings_.width, settings_.width};
    item.color = settings_.color;
    out.add(std::move(item));
  }
}

}  // namespace veld
