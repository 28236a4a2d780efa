/*
 * Animates the size and opacity of images, texts and sprites. A combined effect starts a scale
 * tween and a separate fade tween, then hands its action to the scale tween alone. The functions
 * are static and return no tween, so a caller can't stop or chain an effect except through the
 * action.
 */
#include "game/core/ui/effect_ui.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace {

veld::TweenRef scaleObject(veld::SceneObject& obj, float value, float time) {
  return veld::runtime().tweens().scale(obj, {value, value, value}, time);
}

void then(veld::TweenRef t, EffectUI::Action action) {
  // The action parameters default to an empty function, and calling an empty std::function throws,
  // so it is not attached.
  if (action) t.onComplete(std::move(action));
}

// Scale and fade start together; only the scale reports completion.
template <class Faded>
void scaleAndFade(Faded& target, float valueScale, float timeScale, float valueFade, float timeFade,
                  EffectUI::Action action) {
  auto scale = scaleObject(target.object(), valueScale, timeScale);
  veld::tweenAlpha(target, valueFade, timeFade);
  // With timeScale 0.3 and timeFade 0.5 the action runs while the fade still has 0.2 to go.
  then(scale, std::move(action));
}

}  // namespace

void EffectUI::EffImageManager::ScaleAndFade(veld::Image& img, float valueScale, float timeScale, float valueFade,
                                             float timeFade, Action action) {
  scaleAndFade(img, valueScale, timeScale, valueFade, timeFade, std::move(action));
}

void EffectUI::EffImageManager::ScaleAndFadeAndLoop(veld::Image& img, float valueScale, float timeScale,
                                                    float valueFade, float timeFade, int loop, Action action) {
  auto scale = scaleObject(img.object(), valueScale, timeScale).setEase(veld::Ease::Linear).setLoops(loop);
  // The loops are counted per tween: with loop 3, timeScale 1 and timeFade 2, the scale ends after
  // 3 and the fade after 6. With -1 the scale never completes, so the action never runs.
  veld::tweenAlpha(img, valueFade, timeFade).setEase(veld::Ease::Linear).setLoops(loop);
  then(scale, std::move(action));
}

void EffectUI::EffImageManager::Scale(veld::Image& img, float value, float time, Action action) {
  then(scaleObject(img.object(), value, time), std::move(action));
}

void EffectUI::EffImageManager::Fade(veld::Image& img, float value, float time, Action action) {
  then(veld::tweenAlpha(img, value, time), std::move(action));
}

void EffectUI::EffTextManager::Fade(veld::Text& text, float value, float time, Action action) {
  then(veld::tweenAlpha(text, value, time), std::move(action));
}

void EffectUI::EffTextManager::ScaleAndFade(veld::Text& txt, float valueScale, float timeScale, float valueFade,
                                            float timeFade, Action action) {
  scaleAndFade(txt, valueScale, timeScale, valueFade, timeFade, std::move(action));
}

void EffectUI::EFFSpriteManager::ScaleAndFade(veld::SpriteRenderer& img, float valueScale, float timeScale,
                                              float valueFade, float timeFade, Action action) {
  auto scale = scaleObject(img.object(), valueScale, timeScale);
  veld::Handle<veld::SpriteRenderer> h(&img);
  // The sprite's alpha is faded through a getter and setter. Both go through the handle, so once
  // the sprite is gone reads give 0 and writes do nothing.
  veld::runtime().tweens().tweenFloat(
      &img, [h] { return h ? h->alpha() : 0.0f; },
      [h](float a) {
        if (h) h->setAlpha(a);
      },
      valueFade, timeFade);
  then(scale, std::move(action));
}
