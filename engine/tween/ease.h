#pragma once
// Easing curves. The default for every tween that names none is OutQuad:
// quick to start and gentle to settle, which reads well on UI and bars.
namespace veld {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; 0 -> 0 and 1 -> 1 for every curve.
float applyEase(Ease ease, float t);

}  // namespace veld
