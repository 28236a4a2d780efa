#include "engine/ui/joystick.h"

#include <algorithm>
#include <exception>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace veld {

namespace {
Vec2 clampUnit(Vec2 v) {
  const float len = v.length();
  return len > 1 ? v * (1 / len) : v;
}
}  // namespace

void Joystick::onCreate() { ui().addJoystick(*this); }

void Joystick::setActivated(bool on) {
  activated_ = on;
  if (!on) touch_ = false;
}

const std::string& Joystick::shownZoneSprite() const {
  return moving && !zoneHighlightSprite.empty() ? zoneHighlightSprite : zoneSprite;
}

void Joystick::press(Vec2 screen) {
  if (!activated_ || !isActiveAndEnabled() || !groupsInteractable(object())) return;
  touch_ = true;
  touchAt_ = screen;
}

Vec2 Joystick::touchAxes() const {
  const ScreenRect rect = screenRectOf(object());
  const float canvasWidth = layoutOf(object()).size.x;
  // Screen pixels per canvas unit, from the rectangle as it lands on screen.
  const float perUnit = canvasWidth > 1e-6f ? rect.size.x / canvasWidth : 0;
  const float r = radius > 0 ? radius * perUnit : std::min(rect.size.x, rect.size.y) * 0.5f;
  if (r <= 1e-6f) return {};
  const Vec2 d = touchAt_ - rect.center();
  return clampUnit({d.x / r, -d.y / r});
}

void Joystick::step(const Input* in) {
  const bool live = activated_ && isActiveAndEnabled();
  if (!live) touch_ = false;
  Vec2 a;
  bool steering = false;
  if (live && touch_) {
    a = touchAxes();
    steering = true;
  } else if (live && keyboard && in) {
    a = clampUnit({in->axis("Horizontal"), in->axis("Vertical")});
    steering = a.x != 0 || a.y != 0;
  }
  if (steering) {
    axes_ = a;
    reporting_ = true;
    report(move_, a);
  } else if (reporting_) {
    reporting_ = false;
    axes_ = {};
    report(moveEnd_, {});
  }
}

void Joystick::report(Callback& cb, Vec2 axes) {
  if (!cb.fn) return;
  if (!cb.target) {
    log::error("Joystick '" + object().name() + "': the target of " + cb.name + " is gone");
    cb.fn = nullptr;  // one line, not one a frame
    return;
  }
  try {
    cb.fn(axes);
  } catch (const std::exception& e) {
    log::error("Joystick '" + object().name() + "': " + cb.name + " failed: " + e.what());
  } catch (...) {
    log::error("Joystick '" + object().name() + "': " + cb.name + " failed");
  }
}

void Joystick::draw(DrawList& out) const {
  const UiPlacement at = placeUi(object());
  if (!at.shown) return;
  const float groupA = groupAlpha(object());
  auto add = [&](const std::string& sprite, Color c, Vec2 center, Vec2 size) {
    c.a *= groupA;
    if (c.a <= 0) return;
    DrawItem item;
    item.kind = sprite.empty() ? DrawKind::Circle : DrawKind::Sprite;
    item.space = at.space;
    item.center = center;
    item.size = size;
    item.color = c;
    item.sprite = sprite;
    out.add(std::move(item));
  };
  add(shownZoneSprite(), zoneColor, at.center, at.size);
  const float r = radius > 0 ? radius * at.unit : std::min(at.size.x, at.size.y) * 0.5f;
  const float up = at.space == DrawSpace::World ? 1.0f : -1.0f;  // screen items have y down
  add(knobSprite, knobColor, {at.center.x + axes_.x * r, at.center.y + up * axes_.y * r}, knobSize * at.unit);
}

}  // namespace veld
