/*
 * Builds tweens that animate one property of a UI component by handing the runtime's tweens a
 * getter, a setter, a target value and a duration. The public functions supply the property
 * access, and floatOf and vec2Of wrap it in a handle check; tweenScale does the same by itself for
 * a Vec3. The component is also passed along as the tween's target.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace veld {

namespace {
Tweens& tweens() { return Runtime::current().tweens(); }

// Getter and setter through a handle, so a destroyed target reads as gone.
template <class T, class Get, class Set>
TweenRef floatOf(T& target, Get get, Set set, float to, float duration) {
  // The closures outlive this call, so they capture the handle, get and set by value; capturing
  // the target reference would leave it dangling once the component is destroyed.
  Handle<T> h(&target);
  return tweens().tweenFloat(
      &target, [h, get] { return h ? get(*h) : 0.0f; },
      [h, set](float v) {
        if (h) set(*h, v);
      },
      to, duration);
}
template <class T, class Get, class Set>
TweenRef vec2Of(T& target, Get get, Set set, Vec2 to, float duration) {
  // Once the target is gone the getter gives a zero vector and the setter does nothing.
  Handle<T> h(&target);
  return tweens().tweenVec2(
      &target, [h, get] { return h ? get(*h) : Vec2{}; },
      [h, set](Vec2 v) {
        if (h) set(*h, v);
      },
      to, duration);
}
}  // namespace

TweenRef tweenAnchoredPosition(UIRect& rect, Vec2 to, float duration) {
  return vec2Of(
      rect, [](UIRect& r) { return r.anchoredPosition; }, [](UIRect& r, Vec2 v) { r.anchoredPosition = v; }, to,
      duration);
}

// Writes x alone, so it can run beside tweenAnchoredY on the same rectangle; tweenAnchoredPosition
// writes both axes and would compete with either.
TweenRef tweenAnchoredX(UIRect& rect, float to, float duration) {
  return floatOf(
      rect, [](UIRect& r) { return r.anchoredPosition.x; }, [](UIRect& r, float v) { r.anchoredPosition.x = v; }, to,
      duration);
}

TweenRef tweenAnchoredY(UIRect& rect, float to, float duration) {
  return floatOf(
      rect, [](UIRect& r) { return r.anchoredPosition.y; }, [](UIRect& r, float v) { r.anchoredPosition.y = v; }, to,
      duration);
}

TweenRef tweenSize(UIRect& rect, Vec2 to, float duration) {
  return vec2Of(
      rect, [](UIRect& r) { return r.size(); }, [](UIRect& r, Vec2 v) { r.setSize(v); }, to, duration);
}

TweenRef tweenScale(UIRect& rect, Vec3 to, float duration) {
  // The handle follows the UIRect, though the scale belongs to its object, so h has to be checked
  // before object() is reached.
  Handle<UIRect> h(&rect);
  return tweens().tweenVec3(
      &rect, [h] { return h ? h->object().localScale() : Vec3{}; },
      [h](Vec3 v) {
        if (h) h->object().setLocalScale(v);
      },
      to, duration);
}

TweenRef tweenScaleX(UIRect& rect, float to, float duration) {
  return floatOf(
      rect, [](UIRect& r) { return r.object().localScale().x; },
      [](UIRect& r, float v) {
        // The scale is read again at each step so that the other axes keep changes made meanwhile:
        // with a scale of (1, 2, 1) and v at 3, the result is (3, 2, 1).
        Vec3 s = r.object().localScale();
        s.x = v;
        r.object().setLocalScale(s);
      },
      to, duration);
}

TweenRef tweenScaleY(UIRect& rect, float to, float duration) {
  return floatOf(
      rect, [](UIRect& r) { return r.object().localScale().y; },
      [](UIRect& r, float v) {
        Vec3 s = r.object().localScale();
        s.y = v;
        r.object().setLocalScale(s);
      },
      to, duration);
}

TweenRef tweenAlpha(Image& image, float to, float duration) {
  return floatOf(
      image, [](Image& i) { return i.alpha(); }, [](Image& i, float v) { i.setAlpha(v); }, to, duration);
}

TweenRef tweenAlpha(Text& text, float to, float duration) {
  return floatOf(
      text, [](Text& t) { return t.alpha(); }, [](Text& t, float v) { t.setAlpha(v); }, to, duration);
}

// Writes the group's own alpha field, not the alpha of the images or texts.
TweenRef tweenAlpha(CanvasGroup& group, float to, float duration) {
  return floatOf(
      group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; }, to, duration);
}

TweenRef tweenFill(Image& image, float to, float duration) {
  return floatOf(
      image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.setFillAmount(v); }, to, duration);
}

}  // namespace veld
