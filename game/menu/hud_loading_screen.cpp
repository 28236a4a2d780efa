/*
 * Plays the curtain over the menu and then opens the screen the player should land on. Enabling
 * the object runs Open, which closes the two halves; the end of that animation calls RunClose,
 * whose sequence waits, opens the halves again and leads to Close and FinishLoading. FinishLoading
 * picks the screen from three return flags that onFirstFrame copied from the store, then switches
 * the object off. Each stage is started by the one before it, so a stage that does not finish
 * stops the rest.
 */
#include "game/menu/hud_loading_screen.h"

#include "engine/audio/sound_source.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/store/preference_store.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/tables/keys.h"
#include "game/menu/hero_item.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/menu/set_aspect_ratio.h"
#include "game/menu/shop_manager.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Veldrun::Menu::CurtainChild;
using Veldrun::Menu::FrameChild;

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

veld::UIRect* half(veld::SceneObject& curtain, std::size_t i) {
  veld::SceneObject* c = curtain.child(i);
  return c ? c->getComponent<veld::UIRect>() : nullptr;
}

// Fades from whatever the volume is when the tween starts, so a fade can follow an unfinished one
// without a jump.
void fadeMusic(veld::SoundSource* m, float to, float seconds) {
  if (!m) return;
  const veld::Handle<veld::SoundSource> h(m);
  veld::runtime().tweens().tweenFloat(
      m, [h] { return h ? h->volume() : 0.0f; },
      [h](float v) {
        if (veld::SoundSource* s = h.get()) s->setVolume(v);
      },
      to, seconds);
}

}  // namespace

const veld::LinkTable* HudLoadingScreen::links() const {
  static const veld::Links<HudLoadingScreen> table{
      VELD_LINK(setAspect, "Main Camera"), VELD_LINK(hud_Menu, "HUD"), VELD_LINK(hudselect, "pn_selectHero"),
      VELD_LINK(shopmanager, "HUD"),       VELD_LINK(heroItem, "."),   VELD_LINK(rectTransform, "."),
  };
  return &table;
}

void HudLoadingScreen::onEnable() { Open(); }

void HudLoadingScreen::onFirstFrame() {
  veld::PreferenceStore& store = veld::prefs();
  // The flags are copied once, on the first frame. FinishLoading reads these fields and not the
  // store, and it runs only after both curtain animations and the wait.
  idback2 = store.getInt(Keys::backtoBuyHeroes);
  idback1 = store.getInt(Keys::backToBuyTransform);
  idback0 = store.getInt(Keys::backToPowerHeroes);
}

void HudLoadingScreen::playClip(const std::string& clip) {
  HUDMenu* menu = hud_Menu.get();
  veld::SoundSource* click = menu ? menu->audio2.get() : nullptr;
  if (!click) return;
  click->setClip(clip);
  SoundManager::PlaySound(click);
}

void HudLoadingScreen::Open() {
  if (HUDMenu* menu = hud_Menu.get()) fadeMusic(menu->music.get(), 0, 0.5f);
  playClip(audioRotation);
  veld::UIRect* upper = half(object(), CurtainChild::kUpper);
  veld::UIRect* lower = half(object(), CurtainChild::kLower);
  if (upper) upper->sizeDelta = {0, 0};
  if (lower) RunAnimationYObject(*lower, 0, 1);
  if (SetAspectRatio* a = setAspect.get()) a->setWindowAspectRatio();
  // The callback holds a handle and tests it instead of capturing `this`, because the component
  // may be gone when the animation ends.
  const veld::Handle<HudLoadingScreen> self(this);
  // Only the upper half carries the callback, so RunClose runs once and not once for each half.
  if (upper)
    RunAnimationYObject(*upper, 0, 1, [self] {
      if (HudLoadingScreen* s = self.get()) s->RunClose();
    });
}

void HudLoadingScreen::RunClose() {
  HUDMenu* menu = hud_Menu.get();
  if (menu && menu->audio2) menu->audio2->setClip(audioCloseOpen);
  show(object().child(CurtainChild::kClosed), true);
  if (menu) SoundManager::PlaySound(menu->audio2.get());
  startSequence(IEStartEff(), "IEStartEff");
}

veld::Sequence HudLoadingScreen::IEStartEff() {
  co_await veld::wait(1.5f);
  playClip(audioRotation);
  show(object().child(CurtainChild::kClosed), false);
  veld::UIRect* upper = half(object(), CurtainChild::kUpper);
  veld::UIRect* lower = half(object(), CurtainChild::kLower);
  if (lower) RunAnimationYObject(*lower, Veldrun::Menu::kCurtainLowerOpenY, 0.8f);
  // The hero panels are hidden as the halves begin to part; FinishLoading turns them on again if a
  // flag asks for them.
  if (HUDMenu* menu = hud_Menu.get()) {
    show(menu->pn_selectHero.get(), false);
    show(menu->selectHero_Manager.get(), false);
  }
  const veld::Handle<HudLoadingScreen> self(this);
  if (upper)
    RunAnimationYObject(*upper, Veldrun::Menu::kCurtainUpperOpenY, 0.8f, [self] {
      if (HudLoadingScreen* s = self.get()) s->Close();
    });
}

void HudLoadingScreen::Close() {
  FinishLoading();
  DialogHandler::Close();
}

void HudLoadingScreen::FinishLoading() {
  HUDMenu* menu = hud_Menu.get();
  veld::PreferenceStore& store = veld::prefs();
  const std::int32_t hero = store.getInt(PlayerConstant::KEYGAME::idHero);
  if (menu) {
    menu->isMusic = DataManager::GetMusic();
    // With music off nothing is started and the volume stays where the fade in Open took it. With
    // music on it rises from there to 0.5 under the menu clip.
    if (menu->isMusic && menu->music) {
      fadeMusic(menu->music.get(), 0.5f, 0.5f);
      menu->music->setClip(music_menu);
      AudioManager::PlayMusic(menu->music.get(), true);
    }
  }
  veld::SceneObject* frameMain = menu && menu->img_khung ? menu->img_khung->child(FrameChild::kMainOnly) : nullptr;
  HUDSelectHero* select = hudselect.get();
  // One flag is served per run, in this order, and only that one is cleared, in the field and in
  // the store. With idback0 and idback2 both 1, the hero profile opens now and the shop flag stays
  // set.
  if (idback0 == 1) {
    if (menu) {
      show(menu->pn_selectHero.get(), true);
      show(menu->selectHero_Manager.get(), true);
    }
    idback0 = 0;
    store.setInt(Keys::backToPowerHeroes, 0);
    if (HeroItem* item = heroItem.get()) item->OnOpenHeroes(hero);
    if (select) show(select->tut_incPower.get(), true);
    show(frameMain, false);
  } else if (idback1 == 1) {
    if (menu) {
      show(menu->pn_selectHero.get(), true);
      show(menu->selectHero_Manager.get(), true);
    }
    if (select) show(select->tut_buyTransform.get(), true);
    idback1 = 0;
    // Cleared in the store as well as in the field, or the next load of the menu would read 1 and
    // open this profile again.
    store.setInt(Keys::backToBuyTransform, 0);
    if (HeroItem* item = heroItem.get()) item->OnOpenHeroes(hero);
    show(frameMain, false);
  } else if (idback2 == 1) {
    if (menu) show(menu->pn_Shops.get(), true);
    if (ShopManager* shop = shopmanager.get()) {
      show(shop->pn_BuyHeroes.get(), true);
      shop->SetPriceHeros();
      shop->CheckUnlockHero();
    }
    idback2 = 0;
    store.setInt(Keys::backtoBuyHeroes, 0);
  } else {
    if (menu) {
      show(menu->pn_Main.get(), true);
      show(menu->main_Manager.get(), true);
      show(menu->pn_selectHero.get(), false);
      show(menu->selectHero_Manager.get(), false);
    }
    show(frameMain, true);
  }
  // Open and RunClose put curtain sounds on the menu's shared source, so the click clip is put
  // back before the player can use the menu.
  if (menu && menu->audio2) menu->audio2->setClip(audioClick);
  // Switching the object off comes last and also readies the next run, since enabling it again
  // calls Open.
  object().setActive(false);
}
