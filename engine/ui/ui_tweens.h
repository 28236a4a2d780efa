#pragma once
// Tweens of UI properties on the runtime's tweens (scaled clock, default
// easing). Each tween ends quietly when its component is destroyed.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace veld {

class CanvasGroup;
class Image;
class Text;
class UIRect;

TweenRef tweenAnchoredPosition(UIRect& rect, Vec2 to, float duration);
TweenRef tweenAnchoredX(UIRect& rect, float to, float duration);
TweenRef tweenAnchoredY(UIRect& rect, float to, float duration);
// The rectangle's size through setSize (the anchors stay).
TweenRef tweenSize(UIRect& rect, Vec2 to, float duration);
// The local scale of the rectangle's object, all axes or one.
TweenRef tweenScale(UIRect& rect, Vec3 to, float duration);
TweenRef tweenScaleX(UIRect& rect, float to, float duration);
TweenRef tweenScaleY(UIRect& rect, float to, float duration);
TweenRef tweenAlpha(Image& image, float to, float duration);
TweenRef tweenAlpha(Text& text, float to, float duration);
TweenRef tweenAlpha(CanvasGroup& group, float to, float duration);
TweenRef tweenFill(Image& image, float to, float duration);

}  // namespace veld
