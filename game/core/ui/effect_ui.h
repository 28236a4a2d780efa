#pragma once
// Scale-and-fade tweens for interface images, texts and scene sprites.
#include <functional>

#include "engine/core/component.h"

namespace veld {
class Image;
class Text;
class SpriteRenderer;
}  // namespace veld

class EffectUI : public veld::Component {
  VELD_TYPE("EffectUI")
 public:
  using Action = std::function<void()>;
  Action _okCallback;

  class EffImageManager {
   public:
    // The action runs when the scale tween ends (the fade may still go on).
    static void ScaleAndFade(veld::Image& img, float valueScale, float timeScale, float valueFade, float timeFade,
                             Action action = {});
    // Linear, restart loops (-1 endless); the action after the scale's last loop.
    static void ScaleAndFadeAndLoop(veld::Image& img, float valueScale, float timeScale, float valueFade,
                                    float timeFade, int loop, Action action = {});
    static void Scale(veld::Image& img, float value, float time, Action action = {});
    static void Fade(veld::Image& img, float value, float time, Action action = {});
  };
  class EffTextManager {
   public:
    static void Fade(veld::Text& text, float value, float time, Action action = {});
    static void ScaleAndFade(veld::Text& txt, float valueScale, float timeScale, float valueFade, float timeFade,
                             Action action = {});
  };
  class EFFSpriteManager {
   public:
    static void ScaleAndFade(veld::SpriteRenderer& img, float valueScale, float timeScale, float valueFade,
                             float timeFade, Action action = {});
  };
};
