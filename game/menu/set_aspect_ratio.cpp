/*
 * Rounds the camera's aspect ratio to a short text and matches it against four known ratios, so
 * small float differences do not matter.
 */
#include "game/menu/set_aspect_ratio.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/text/number_text.h"

veld::Handle<SetAspectRatio> SetAspectRatio::current;

std::string SetAspectRatio::RatioText(float ratio) {
  std::string r = veld::text::formatFixed(ratio, 2);
  // 1.7778 becomes "1.78" and passes unchanged; 10.67 would be cut to "10.6".
  if (r.size() > 4) r.resize(4);
  return r;
}

int SetAspectRatio::setWindowAspectRatio() {
  const veld::Camera* cam = object().getComponent<veld::Camera>();
  // Without a camera the last code stands.
  if (!cam) return indexScreen;
  screenRatio = RatioText(cam->aspect());
  struct Class {
    const char* ratio;
    int code;
    const char* line;
  };
  static constexpr Class kClasses[] = {
      {"1.33", 1, "4:3"}, {"1.50", 2, "3:2"}, {"1.60", 3, "16:10"}, {"1.78", 4, "16:9"}};
  for (const Class& c : kClasses)
    if (screenRatio == c.ratio) {
      indexScreen = c.code;
      veld::log::info(c.line);
    }
  return indexScreen;
}
