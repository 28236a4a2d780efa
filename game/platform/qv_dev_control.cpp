/*
 * Smooths the frame time and draws it as a line of text, and counts hidden taps to switch that
 * overlay and the log viewer. One control survives scene loads, so its tap count does too. A tap
 * raises the count and then applies it, in that order.
 */
#include "game/platform/qv_dev_control.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/text/number_text.h"
#include "engine/ui/screen_space.h"

veld::Handle<QV_DevControl> QV_DevControl::Current;

// 0.0125 s gives "12.5 ms (80 fps)". The negated comparison also catches NaN, which a plain `dt <
// 1e-6f` would let through to the division.
std::string QV_FPS::Text(float dt) {
  // Below a microsecond the rate means nothing (time standing still decays towards 0).
  if (!(dt >= 1e-6f) || !std::isfinite(dt)) return "0.0 ms (-- fps)";
  return veld::text::formatFixed(static_cast<double>(dt) * 1000.0, 1) + " ms (" +
         veld::text::formatFixed(1.0 / static_cast<double>(dt), 0) + " fps)";
}

void QV_FPS::onFrame() {
  const float frame = veld::runtime().clock().deltaTime();
  // Moves a tenth of the way to the newest frame time. From 0 with steady 0.016 s frames it reads
  // 0.0016, then 0.00304, so the rate shown starts too high and settles over some dozens of
  // frames.
  deltaTime += (frame - deltaTime) * 0.1f;
}

void QV_FPS::draw(veld::DrawList& out) const {
  const int width = static_cast<int>(veld::kReferenceScreen.x);
  const int height = static_cast<int>(veld::kReferenceScreen.y);
  // Two percent of the reference height in whole units: 1080 would give 21. It serves as both font
  // size and box height.
  const int h = height * 2 / 100;
  veld::DrawItem t;
  t.kind = veld::DrawKind::Text;
  t.space = veld::DrawSpace::Screen;
  t.layer = 1001;
  t.align = 0;
  t.fontSize = static_cast<float>(h);
  t.center = {static_cast<float>(width) / 2, static_cast<float>(h) / 2};
  t.size = {static_cast<float>(width), static_cast<float>(h)};
  t.color = {1, 1, 1, 1};
  t.text = Text(deltaTime);
  out.add(std::move(t));
}

const veld::LinkTable* QV_DevControl::links() const {
  static const veld::Links<QV_DevControl> table{
      VELD_LINK(logViewer, "./LogViewer"),
  };
  return &table;
}

void QV_DevControl::onCreate() {
  veld::runtime().clock().setTargetFrameRate(60);
  devCount = 0;
  if (Current) {
    veld::runtime().destroyNow(object());
    return;
  }
  Current = this;
  // Reached only by the first control; the copy in a scene loaded later finds Current set and
  // removes itself.
  veld::runtime().keepAcrossLoads(object());
}

void QV_DevControl::GotoDevMode() { ++devCount; }

void QV_DevControl::changFlag() {
  // Outside developer mode the overlays never show, whatever the count.
  devMode = veld::settings().developerMode && devCount == kDevTaps;
  if (QV_FPS* fps = object().getComponent<QV_FPS>()) fps->setEnabled(devMode);
  if (veld::SceneObject* viewer = logViewer.get()) viewer->setActive(devMode);
  veld::log::info(std::string("Developer mode ") + (devMode ? "on" : "off"));
}

void QV_DevControl::TapHiddenTarget() {
  GotoDevMode();
  changFlag();
}
