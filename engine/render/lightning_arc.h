#pragma once
// An electric arc between two anchor objects: a jagged polyline whose bends
// are drawn again every few frames. The bends are stored as offsets across
// the line, so the arc stretches with its anchors between re-jags.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

struct ArcSettings {
  int segments = 8;        // straight pieces between the anchors
  float amplitude = 0.3f;  // largest bend across the line, world units
  float width = 0.06f;     // line thickness, world units
  Color color{0.75f, 0.85f, 1, 1};
  int rejagFrames = 3;  // running frames between new bends
  int layer = 0;        // sorting layer
  int order = 0;        // order inside the layer
};

class LightningArc final : public Component, public Drawable {
  VELD_TYPE("veld.LightningArc")

 public:
  void setAnchors(SceneObject* start, SceneObject* end);
  void setStart(SceneObject* start) { start_ = start; }
  void setEnd(SceneObject* end) { end_ = end; }
  SceneObject* start() const { return start_.get(); }
  SceneObject* end() const { return end_.get(); }
  ArcSettings& settings() { return settings_; }
  const ArcSettings& settings() const { return settings_; }
  // An arc that is off draws nothing and keeps its bends.
  void setOn(bool on) { on_ = on; }
  bool on() const { return on_; }

  // Counts a running frame and re-jags when due (the EffectSystem calls it).
  void step();
  // New random bends now.
  void rejag();
  // The polyline in world space, anchors included; empty without both anchors.
  std::vector<Vec2> points() const;

  void draw(DrawList& out) const override;

 private:
  Handle<SceneObject> start_;
  Handle<SceneObject> end_;
  ArcSettings settings_;
  std::vector<float> bends_;  // across-line offset of each inner point
  int frames_ = 0;
  bool on_ = true;
};

}  // namespace veld
