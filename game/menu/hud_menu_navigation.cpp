// The menu's navigation between its panels: the hero screen and the shop,
// the back buttons, the settings panel, the showcase's transform preview
// and back button, and quitting.
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/data/character_services.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/platform/qv_interface.h"

namespace {

using Veldrun::Menu::FrameChild;
using Veldrun::Menu::OfferChild;
using Veldrun::Menu::PopupChild;
using Veldrun::Menu::SettingParentChild;
using Veldrun::Menu::ShowcaseStageChild;
using Veldrun::Menu::ShowHangChild;

// Skins are chosen by these names, so they are keys that must match the skeleton's data, not text
// for the player.
constexpr const char* kSkinTransformed = "bien hinh";
constexpr const char* kSkinBasic = "co ban";
constexpr const char* kOfferCanBuy = "Do you want buy Transform?";
constexpr const char* kOfferLocked = "Require unlocking this character first!!!";

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// Takes the handle members directly, without get() at each call. Raw pointers still go to the
// overload above, which wins as the non-template match.
template <class H>
void show(const H& h, bool on) {
  if (h) h->setActive(on);
}

veld::SceneObject* childOf(veld::SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; }

void cancelFacadeCalls() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->cancelInvoke();
}

// The hero id is the index of its figure under kFigures. A negative id, a missing stage or a
// missing figure all come out as null, so callers test only the result.
veld::Skeleton* figureOf(veld::SceneObject* stage, std::int64_t hero) {
  veld::SceneObject* figures = childOf(stage, ShowcaseStageChild::kFigures);
  veld::SceneObject* f = hero >= 0 ? childOf(figures, static_cast<std::size_t>(hero)) : nullptr;
  return f ? f->getComponent<veld::Skeleton>() : nullptr;
}

}  // namespace

// The map changes at once, but the panels swap 0.01 s later in a tween callback. The callback goes
// through a handle because the menu may be gone by then.
void HUDMenu::OnClickbtnHero() {
  cancelFacadeCalls();
  PlaySoundClick();
  SetMapMenu(1);
  const veld::Handle<HUDMenu> self(this);
  veld::runtime().tweens().delay(this, 0.01f).onComplete([self] {
    HUDMenu* m = self.get();
    if (!m) return;
    show(m->pn_selectHero, true);
    show(m->selectHero_Manager, true);
    if (HUDSelectHero* h = m->hudselect.get()) h->RefreshLevels();
    show(childOf(m->img_khung.get(), FrameChild::kMainOnly), false);
    show(m->pn_Main, false);
    show(m->main_Manager, false);
  });
}

// Opens the shop on its front page: every page button shown, the matching pages hidden. obj_Shops
// may be shorter than btnInShops, hence the second bounds check.
void HUDMenu::OnClickBtnShop() {
  show(childOf(img_khung.get(), FrameChild::kMainOnly), false);
  show(pn_Main, false);
  show(main_Manager, false);
  show(pn_Shops, true);
  SetMapMenu(1);
  for (std::size_t i = 0; i < btnInShops.size(); ++i) {
    show(btnInShops[i], true);
    if (i < obj_Shops.size()) show(obj_Shops[i], false);
  }
}

// Goes back one level at a time. With a page open, the press closes the pages and brings the
// buttons back; only a press with no page open leaves for the main screen.
void HUDMenu::OnClickBackShop() {
  bool pageOpen = false;
  for (const auto& page : obj_Shops)
    if (page && page->activeSelf()) pageOpen = true;
  if (!pageOpen) {
    show(pn_Shops, false);
    show(pn_Main, true);
    SetMapMenu(0);
    show(main_Manager, true);
    show(childOf(img_khung.get(), FrameChild::kMainOnly), true);
    return;
  }
  for (const auto& b : btnInShops) show(b, true);
  for (const auto& page : obj_Shops) show(page, false);
}

void HUDMenu::OnClickBackMain() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->RandomIconMoregame();
  PlaySoundClick();
  // An active curtain means a change of screen is already under way, so a second press gets its
  // click sound and nothing else.
  if (loading && loading->activeSelf()) return;
  show(loading, true);  // the curtain runs again and opens the main screen
  startSequence(IEBackMain(), "IEBackMain");
}

// The same return as OnClickBackMain, but without raising the curtain.
void HUDMenu::OnClickBackSelectGL() {
  PlaySoundClick();
  if (loading && loading->activeSelf()) return;
  startSequence(IEBackMain(), "IEBackMain");
}

// Closes whichever mode panel is open and rebuilds the main screen. It doesn't need to know where
// the player came from, since each panel is tested on its own.
veld::Sequence HUDMenu::IEBackMain() {
  co_await veld::wait(0.1f);
  SetMapMenu(0);
  if (pn_StoryPlay && pn_StoryPlay->activeSelf()) pn_StoryPlay->setActive(false);
  if (pn_FightPlay && pn_FightPlay->activeSelf()) {
    pn_FightPlay->setActive(false);
    show(fighting_Manager, false);
  }
  if (pn_Multiplayer && pn_Multiplayer->activeSelf()) pn_Multiplayer->setActive(false);
  show(pn_Main, true);
  // The three mode buttons are hidden on the main screen; IELoadFightPlay, for one, turns the
  // fight and story buttons on again.
  if (btnStoryPlay) btnStoryPlay->object().setActive(false);
  if (btnFightPlay) btnFightPlay->object().setActive(false);
  if (btnMultiPlay) btnMultiPlay->object().setActive(false);
  show(childOf(img_khung.get(), FrameChild::kMainOnly), true);
  show(main_Manager, true);
}

// Changes only the three colour channels: the target takes the image's alpha as it is at the call.
// The handle keeps the tween from writing to an image that has been destroyed.
void HUDMenu::tint(veld::Image& image, float grey, float seconds) {
  const veld::Handle<veld::Image> h(&image);
  veld::runtime().tweens().tweenColor(
      &image, [h] { return h ? h->color : veld::Color{}; },
      [h](veld::Color c) {
        if (veld::Image* i = h.get()) i->color = c;
      },
      {grey, grey, grey, image.color.a}, seconds);
}

// One button both opens and closes, and the panel's own active flag decides which. The button is
// darkened to half grey while the panel is open and returns to full when it closes.
void HUDMenu::OnClickButtonSetting() {
  veld::SceneObject* panel = pn_runSetting.get();
  if (!panel) return;
  veld::SceneObject* backing = childOf(panel->parent(), SettingParentChild::kBacking);
  auto* anim = panel->getComponent<veld::Animator>();
  // The state names are the scene's: "Open" closes the panel and "Close" opens it.
  if (panel->activeSelf()) {
    if (anim) anim->play("aniSettingOpen");
    panel->setActive(false);
    PlaySoundClick();
    if (veld::Image* b = btnSetting.get()) tint(*b, 1, 0.1f);
    show(imgnen, false);
    show(backing, false);
  } else {
    if (veld::Image* b = btnSetting.get()) tint(*b, 0.5f, 0.1f);
    PlaySoundClick();
    show(backing, true);
    panel->setActive(true);
    show(imgnen, true);
    if (anim) anim->play("aniSettingClose");
  }
}

// Only ever closes. On a closed panel it returns before the sound and the tint, so callers need
// not check first.
void HUDMenu::ClosePnSetting() {
  veld::SceneObject* panel = pn_runSetting.get();
  if (!panel || !panel->activeSelf()) return;
  if (auto* anim = panel->getComponent<veld::Animator>()) anim->play("aniSettingOpen");
  panel->setActive(false);
  PlaySoundClick();
  if (veld::Image* b = btnSetting.get()) tint(*b, 1, 0.1f);
  show(childOf(panel->parent(), SettingParentChild::kBacking), false);
}

// Both effects stay on until OnClickBack turns them off.
void HUDMenu::ShowEffHeroShop() {
  show(childOf(shop_manager.get(), ShowcaseStageChild::kEffectA), true);
  show(childOf(shop_manager.get(), ShowcaseStageChild::kEffectB), true);
}

// The transformed skin is put on first, so the player sees the preview whether or not it is owned.
// The offer comes up only when this character's transformation is still locked.
void HUDMenu::OnClickTranforms() {
  PlaySoundClick();
  // A checkShowTransform of 1 takes the shop's hero, otherwise the hero screen's. OnClickBack
  // makes the same choice, and the two must agree or it would reset another figure than the one
  // changed here.
  const std::int64_t h = checkShowTransform == 1 ? sttHeroShop : (hudselect ? hudselect->SttHero : 0);
  if (veld::Skeleton* s = figureOf(shop_manager.get(), h)) s->setSkin(kSkinTransformed);
  const Character c = CharacterServices().getCharacterByID(h);
  if (c.unlockTranform) return;
  veld::SceneObject* offer = childOf(pn_ShowHang.get(), ShowHangChild::kOffer);
  veld::SceneObject* flash = childOf(pn_ShowHang.get(), ShowHangChild::kFlash);
  show(offer, true);
  show(flash, true);
  // The buy button needs the character itself to be unlocked. Otherwise the offer shows only the
  // requirement text, with the warning sound.
  show(childOf(offer, OfferChild::kBuy), c.unlock);
  if (veld::SceneObject* t = childOf(offer, OfferChild::kText))
    if (auto* text = t->getComponent<veld::Text>()) text->setText(c.unlock ? kOfferCanBuy : kOfferLocked);
  if (!c.unlock) SoundManager::PlaySound(warningSound.get());
  if (auto* image = flash ? flash->getComponent<veld::Image>() : nullptr) {
    const veld::Handle<veld::Image> img(image);
    // After 1.2 s the flash is switched off and its alpha put back to 1; left at 0, it would be
    // invisible at the next offer.
    veld::tweenAlpha(*image, 0, 1.2f).onComplete([img] {
      if (veld::Image* i = img.get()) {
        i->object().setActive(false);
        i->setAlpha(1);
      }
    });
  }
}

// Undoes the showcase and returns to the screen that opened it: the shop popup over the main
// screen, or the hero screen.
void HUDMenu::OnClickBack() {
  PlaySoundClick();
  veld::SceneObject* offer = childOf(pn_ShowHang.get(), ShowHangChild::kOffer);
  if (offer && offer->activeSelf()) offer->setActive(false);
  veld::SceneObject* stage = shop_manager.get();
  if (checkShowTransform == 1) {
    if (veld::Skeleton* s = figureOf(stage, sttHeroShop)) {
      // The basic skin is restored before the figure is hidden, so the preview doesn't carry over
      // to its next showing.
      s->setSkin(kSkinBasic);
      s->object().setActive(false);
    }
    show(main_Manager, true);
    show(pn_Main, true);
    show(Popup(PopupChild::kShop), true);
  } else {
    const std::int64_t h = hudselect ? hudselect->SttHero : 0;
    if (veld::Skeleton* s = figureOf(stage, h)) s->setSkin(kSkinBasic);
    show(pn_selectHero, true);
    show(selectHero_Manager, true);
    if (veld::Skeleton* s = figureOf(stage, h)) s->object().setActive(false);
  }
  // Hiding the stage alone would leave the effects' own active flags set, and they would show
  // again as soon as the stage is next opened.
  show(childOf(stage, ShowcaseStageChild::kEffectA), false);
  show(childOf(stage, ShowcaseStageChild::kEffectB), false);
  show(stage, false);
  show(Popup(PopupChild::kShowcase), false);
}

void HUDMenu::OnClickExitGame() {
  PlaySoundClick();
  veld::runtime().requestQuit();
}

// Without a platform facade the press does nothing; ShowAchievementBoard behaves the same way.
void HUDMenu::ShowLeaderBroad() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowLeaderboard();
}

void HUDMenu::ShowAchievementBoard() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowAchievement();
}
