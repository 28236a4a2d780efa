/*
 * Scales and fades shop items as they cross a trigger, replacing an item's running tweens so that
 * the latest enter or exit wins.
 */
#include "game/menu/itemheroes_buy.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace {

void tweenItem(veld::SceneObject& item, float scale, float alpha, float fadeSeconds) {
  veld::Tweens& tweens = veld::runtime().tweens();
  // Without this, an item leaving while still growing would have two tweens pulling its scale in
  // opposite directions.
  tweens.killTarget(item);
  tweens.scale(item, {scale, scale, scale}, ItemheroesBuy::kGrowSeconds);
  std::vector<veld::Image*> images;
  item.getComponentsInChildren<veld::Image>(images);  // the active ones
  for (veld::Image* image : images) {
    tweens.killTarget(*image);
    veld::tweenAlpha(*image, alpha, fadeSeconds);
  }
}

}  // namespace

void ItemheroesBuy::onTriggerEnter(veld::Collider& other) {
  if (other.object().compareTag(kItemTag)) tweenItem(other.object(), kGrownScale, 1, kFadeInSeconds);
}

void ItemheroesBuy::onTriggerExit(veld::Collider& other) {
  if (other.object().compareTag(kItemTag)) tweenItem(other.object(), 1, 0, kFadeOutSeconds);
}

// Scales the detector's own object, not the items.
void ItemheroesBuy::OnNextPage() {
  veld::runtime().tweens().scale(object(), {kPageScale, kPageScale, kPageScale}, kGrowSeconds);
}
