#pragma once
// A window onto a larger content panel that the pointer drags. Dragging
// moves the content freely (no clamping, no inertia), so code that places
// the content itself is never fought. What the content shows outside the
// viewport is cut away, and presses there do not reach it.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/screen_space.h"

namespace veld {

class UIRect;

class ScrollView : public Component {
  VELD_TYPE("veld.ScrollView")

 public:
  Handle<UIRect> content;   // the moving panel
  Handle<UIRect> viewport;  // the visible window; empty: this object's rectangle
  bool horizontal = true;   // axes the drag moves
  bool vertical = true;
  bool clipContent = true;  // the content shows (and takes presses) inside the viewport only

  // The content's anchored position.
  Vec2 contentPosition() const;
  void setContentPosition(Vec2 position);
  // Per axis, how far the content has been scrolled: x 0 shows its left edge
  // and 1 its right edge, y 0 its bottom and 1 its top; 0 on an axis where
  // the content is no larger than the viewport.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  bool dragging() const { return dragging_; }

 protected:
  void onCreate() override;
  void onDisable() override { dragging_ = false; }

 private:
  friend class UiSystem;
  bool usable() const;
  void beginDrag(Vec2 screen);
  void dragTo(Vec2 screen);
  void endDrag() { dragging_ = false; }

  bool dragging_ = false;
  Vec2 lastLocal_;  // the pointer in the content parent's layout space
};

// The screen rectangle (reference pixels, y down) inside which `obj` shows:
// the viewports of the clipping scroll views whose content holds it,
// intersected; none when no such view is above it.
std::optional<ScreenRect> viewportClip(const SceneObject& obj);

}  // namespace veld
