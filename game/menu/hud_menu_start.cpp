// The fight hand-over: the mode key and opponent ids written to the store,
// the fade-out and the asynchronous load of "GamePlay" behind its progress.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/tables/keys.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/menu/menu_controller.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Game = PlayerConstant::KEYGAME;
constexpr const char* kFightScene = "GamePlay";

void clearHeroTrial() {
  veld::PreferenceStore& store = veld::prefs();
  if (store.getInt(Keys::isTestedHeroes) == 1) store.setInt(Keys::isTestedHeroes, 0);
}

}  // namespace

std::string HUDMenu::PercentText(float progress) {
  const float p = std::clamp(progress / 0.9f, 0.0f, 1.0f);
  // The whole percent, with a hair of slack so 0.45 of 0.9 reads 50%.
  return veld::text::formatInt(static_cast<std::int64_t>(std::floor(p * 100.0f + 1e-3f))) + "%";
}

float HUDMenu::PercentFill(float progress) { return std::clamp(progress / 0.9f, 0.0f, 1.0f); }

void HUDMenu::OnClickStartStoryPlay() {
  PlaySoundClick();
  // One hand-over per scene: a second press during the fade starts no second load.
  if (handingOver_) return;
  handingOver_ = true;
  veld::PreferenceStore& store = veld::prefs();
  const bool fromBoard = pn_StoryPlay && pn_StoryPlay->activeSelf();
  if (fromBoard) {
    if (gridBossInStory && idBossCurrent >= 1)
      if (veld::SceneObject* icon = gridBossInStory->child(static_cast<std::size_t>(idBossCurrent - 1)))
        if (veld::SceneObject* frame = icon->child(Veldrun::Menu::BossIconChild::kFrame)) frame->setActive(false);
    store.setString(Game::modeGame, Game::modeStoryPlay);
    store.setInt(Game::idEnemy, idBossCurrent);
    store.save();
    if (!store.hasKey(Keys::firstMatch)) store.setInt(Keys::firstMatch, 1);
  } else {
    // The very first start: straight into the tutorial fight, no mode written.
    store.setInt(Game::idEnemy, 1);
    store.save();
  }
  clearHeroTrial();
  startFade(0.5f, true);
}

void HUDMenu::OnClickStartFightPlay() {
  PlaySoundClick();
  if (handingOver_) return;
  handingOver_ = true;
  veld::PreferenceStore& store = veld::prefs();
  store.setString(Game::modeGame, Game::modeFightPlay);
  store.setInt(Game::idBossFightPlay, sttBossInFightPlay);
  store.save();
  clearHeroTrial();
  startFade(0.7f, false);
}

void HUDMenu::OnClickStartMulti() {
  PlaySoundClick();
  if (handingOver_) return;
  handingOver_ = true;
  veld::PreferenceStore& store = veld::prefs();
  store.setString(Game::modeGame, Game::modeMultiPlay);
  // The match-making stored the opponent it found; the start writes it again.
  const MenuController* mc = menu_Controller.get();
  store.setInt(Game::idBossMultiPlayer, mc ? mc->idBossSelected : store.getInt(Game::idBossMultiPlayer));
  store.save();
  clearHeroTrial();
  startFade(0.7f, false);
}

void HUDMenu::startFade(float seconds, bool storyCover) {
  veld::Image* cover = img_loadScene.get();
  const veld::Handle<HUDMenu> self(this);
  auto load = [self] {
    if (HUDMenu* m = self.get()) m->startSequence(m->loadAsync(kFightScene), "loadAsync");
  };
  if (!cover) {
    load();
    return;
  }
  cover->object().setActive(true);
  if (storyCover)
    if (veld::SceneObject* c0 = cover->object().child(0)) c0->setActive(true);
  veld::tweenAlpha(*cover, 1, seconds).setEase(veld::Ease::Linear).onComplete(load);
}

veld::Sequence HUDMenu::loadAsync(std::string levelName) {
  load_ = veld::runtime().loadSceneAsync(levelName);
  if (!load_) co_return;
  while (!load_->done && !load_->failed) {
    if (veld::Text* t = txt_percentLoading.get()) t->setText(PercentText(load_->progress));
    if (veld::Image* bar = img_loadingbar.get()) bar->setFillAmount(PercentFill(load_->progress));
    co_await veld::nextFrame();
  }
}
