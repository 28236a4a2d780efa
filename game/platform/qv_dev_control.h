#pragma once
// Developer overlays: the frame-time overlay (QV_FPS), the developer control
// that switches it and the log viewer on after a fixed number of taps on a
// hidden target (only when the program runs in developer mode), and the
// in-app review request, which does nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/links.h"
#include "engine/render/draw_list.h"

class QV_FPS : public veld::Component, public veld::Drawable {
  VELD_TYPE("QV_FPS")

 public:
  float deltaTime = 0;  // the smoothed frame time, seconds

  // "12.3 ms (81 fps)"; a frame time of 0 (the first frame, time scale 0)
  // reads "0.0 ms (-- fps)" rather than an infinite rate.
  static std::string Text(float deltaTime);
  void draw(veld::DrawList& out) const override;

 protected:
  void onFrame() override;
};

class QV_DevControl : public veld::Component {
  VELD_TYPE("QV_DevControl")

 public:
  static veld::Handle<QV_DevControl> Current;
  // Taps on the hidden target that switch developer mode on.
  static constexpr int kDevTaps = 7;

  veld::Handle<veld::SceneObject> logViewer;
  bool devMode = false;
  int devCount = 0;

  const veld::LinkTable* links() const override;
  void GotoDevMode();
  void changFlag();
  // The hidden target's tap: counts, then applies the count.
  void TapHiddenTarget();

 protected:
  void onCreate() override;
};

struct NativeReviewRequest {
  static void RequestReview() {}
};
