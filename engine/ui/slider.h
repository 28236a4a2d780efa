#pragma once
// A horizontal value control: pressing or dragging along its rectangle sets
// the value between min and max. It draws a track, the filled part and a
// handle; listeners hear only real changes.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

class Slider : public Component, public Drawable {
  VELD_TYPE("veld.Slider")

 public:
  float minValue = 0;
  float maxValue = 1;
  Color trackColor{0.2f, 0.2f, 0.25f, 1};
  Color fillColor{0.9f, 0.7f, 0.2f, 1};

  float value() const { return value_; }
  // Clamped to [minValue, maxValue].
  void setValue(float v);
  void onValueChanged(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void clearListeners() { listeners_.clear(); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }

  void draw(DrawList& out) const override;

 private:
  friend class UiSystem;
  void dragTo(Vec2 screen);
  float value_ = 0;
  bool interactable_ = true;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace veld
