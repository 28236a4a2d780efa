/*
 * Runs the menu's main screen: enabling it reads the stored hero, the unlock and sale flags and
 * the sale stamp, and dresses the stage, the buttons and the countdown from them. Most pictures
 * and panels belong to HUDMenu, so nearly every step first checks that the menu handle resolves.
 * Leaving goes through the start button or through SelectHeroInShop, and both end by deactivating
 * this screen's own object. The offer's state lives in the preference store, so the countdown is
 * worked out again from the stored start time at every enabling.
 */
#include "game/menu/hud_main.h"

#include <cstdio>

#include "engine/calendar/calendar.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/menu/day_clock.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/platform/qv_interface.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Game = PlayerConstant::KEYGAME;
using Veldrun::Menu::FrameChild;
using Veldrun::Menu::MainStageChild;
using Veldrun::Menu::PopupChild;
using Veldrun::Menu::SaleButtonChild;
using Veldrun::Menu::ShowcaseStageChild;

// Key of the offer's start time. LoadTimeSaleHeroes measures from it and endOffer erases it.
constexpr const char* kSaleStamp = "start_timeSaleHeroes";

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// A picture on a stage child: a sprite in the world, or an interface image.
void showPicture(veld::SceneObject* o, const std::vector<std::string>& pictures, int index) {
  // The index is checked for its sign first, because the cast would turn a negative one into a
  // huge position. An empty list shows nothing.
  if (!o || index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return;
  const std::string& p = pictures[static_cast<std::size_t>(index)];
  if (auto* s = o->getComponent<veld::SpriteRenderer>()) s->setSprite(p);
  if (auto* i = o->getComponent<veld::Image>()) i->sprite = p;
}

// A stored hero id used to index a picture list: one outside it is read as
// hero 0, with a warning, rather than reading past the list.
int heroIndex(std::int32_t stored, std::size_t listSize, const char* key) {
  if (stored >= 0 && static_cast<std::size_t>(stored) < listSize) return stored;
  veld::log::warning(std::string("HUDMain: \"") + key + "\" holds " + veld::text::formatInt(stored) +
                     ", which no hero picture has; hero 0 is shown");
  // Hero 0 is returned for an empty list too, so a caller must still check the size before it
  // indexes. With ten pictures a stored 9 passes and a stored 10 becomes 0.
  return 0;
}

}  // namespace

const veld::LinkTable* HUDMain::links() const {
  static const veld::Links<HUDMain> table{
      VELD_LINK(hudMenu, "HUD"),
      VELD_LINK(main_Manager),
      VELD_LINK(loading),
      VELD_LINK(btnStart),
      VELD_LINK(btnUnlockBrovak),
      VELD_LINK(btnSaleHeroes),
      VELD_LINK(txt_TimeSaleHeroes),
      VELD_LINK(img_name),
      VELD_LINK(pn_Popup),
      VELD_LINK(shop_Manager, "shop_manager"),
      VELD_LINK(rectTransform, "."),
  };
  return &table;
}

// Negative input counts as zero. 3599 gives 59 minutes and 59 seconds, "00:59:59"; from 100 hours
// on the first part grows wider, so readers of the text should count from its end.
std::string HUDMain::CountdownText(std::int32_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
  return buf;
}

void HUDMain::onEnable() {
  HUDMenu* menu = hudMenu.get();
  veld::PreferenceStore& store = veld::prefs();
  // The hero and a previewed opponent on the main stage.
  const std::size_t pictures = menu ? menu->lstSpriHeros.size() : 0;
  // Only the member takes the corrected id; the stored value stays as it was.
  if (store.hasKey(Game::idHero)) {
    idHero = heroIndex(store.getInt(Game::idHero), pictures, Game::idHero);
    CharacterServices().getCharacterByID(idHero);
  } else {
    idHero = 0;
    CharacterServices().getCharacterByID(0);
  }
  if (menu && main_Manager) {
    showPicture(main_Manager->child(MainStageChild::kHero), menu->lstSpriHeros, idHero);
    // The stored opponent key is only tested for presence. The preview is a fresh draw from 0 to 9
    // at each enabling, or hero 0 while the key is absent.
    const int k = store.hasKey(Game::idEnemy) ? veld::random().range(0, 10) : 0;
    showPicture(main_Manager->child(MainStageChild::kOpponent), menu->lstSpriHeros, k);
  }
  // OnClickStart disables the button, so coming back to this screen has to enable it again.
  if (btnStart && !btnStart->enabled()) btnStart->setEnabled(true);
  if (store.getInt(Keys::isUnlockBrovak) == 1) show(btnUnlockBrovak.get(), true);
  if (store.getInt(Keys::isSaleHeres) == 1 && btnSaleHeroes) {
    btnSaleHeroes->setActive(true);
    if (menu)
      if (veld::SceneObject* icon = btnSaleHeroes->child(SaleButtonChild::kIcon))
        if (auto* image = icon->getComponent<veld::Image>()) {
          const int h = heroIndex(store.getInt(Keys::idHeroesGift), menu->lstIconHeros.size(), Keys::idHeroesGift);
          // The size is tested again because heroIndex also answers 0 for an empty icon list.
          if (static_cast<std::size_t>(h) < menu->lstIconHeros.size())
            image->overrideSprite = menu->lstIconHeros[static_cast<std::size_t>(h)];
        }
    // Runs after the button has been shown, since it hides the button again when the offer has no
    // start time or has run out.
    LoadTimeSaleHeroes();
  }
  if (menu) {
    show(menu->btnHero.get(), true);
    show(menu->btnCube.get(), true);
    if (menu->img_khung) show(menu->img_khung->child(FrameChild::kMainOnly), true);
  }
  if (veld::Image* n = img_name.get(); n && menu) n->overrideSprite = menu->img_nameFull;
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->RandomIconMoregame();
}

// Undoes what onEnable showed on the shared menu frame: the hero and cube buttons go, and the name
// picture changes to its black form.
void HUDMain::onDisable() {
  if (HUDMenu* menu = hudMenu.get()) {
    show(menu->btnHero.get(), false);
    show(menu->btnCube.get(), false);
    if (veld::Image* n = img_name.get()) n->overrideSprite = menu->img_nameBlack;
  }
}

void HUDMain::OnClickStart() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->cancelInvoke();
  // While the entry curtain is still active a press is dropped, before the button is disabled, so
  // the button still works afterwards.
  if (loading && loading->activeSelf()) return;
  // Disabled at once so that a second press cannot start IEStart twice. The next onEnable turns it
  // back on.
  if (btnStart) btnStart->setEnabled(false);
  HUDMenu* menu = hudMenu.get();
  if (menu) menu->PlaySoundClick();
  // The presence of the key decides, not its value: a stored false also counts as having been
  // through here.
  if (!veld::prefs().hasKey(Keys::isTut)) {
    // The very first start goes straight into the tutorial fight.
    if (menu) {
      show(menu->pn_StoryPlay.get(), false);
      menu->OnClickStartStoryPlay();
    }
    return;
  }
  startSequence(IEStart(), "IEStart");
}

// Swaps the main screen for the story board. After the one short wait nothing suspends again, so
// the whole change happens within a single resumption.
veld::Sequence HUDMain::IEStart() {
  co_await veld::wait(0.01f);
  HUDMenu* menu = hudMenu.get();
  if (!menu) co_return;
  show(menu->pn_Main.get(), false);
  show(menu->main_Manager.get(), false);
  menu->OnclickStorePlay();
  for (veld::Button* b : {menu->btnStoryPlay.get(), menu->btnFightPlay.get(), menu->btnMultiPlay.get()})
    if (b) b->object().setActive(true);
  object().setActive(false);
}

// Closes the offer for good: with the flag at 0, onEnable no longer shows the button or calls
// LoadTimeSaleHeroes. It is reached both from a finished countdown and from an offer found
// expired.
void HUDMain::endOffer() {
  veld::PreferenceStore& store = veld::prefs();
  DayClock::Erase(store, kSaleStamp);
  store.deleteKey(Keys::isTestedHeroes);
  store.setInt(Keys::isSaleHeres, 0);
  timeRemaining = 0;
  if (txt_TimeSaleHeroes) txt_TimeSaleHeroes->object().setActive(false);
  show(btnSaleHeroes.get(), false);
}

void HUDMain::LoadTimeSaleHeroes() {
  veld::PreferenceStore& store = veld::prefs();
  // Elapsed seconds since the stamp, or nothing when there is no usable one; in that case the sale
  // flag is dropped along with the button.
  const std::optional<std::int64_t> e = DayClock::Elapsed(store, kSaleStamp, veld::calendar().now());
  if (!e) {
    store.deleteKey(Keys::isTestedHeroes);
    store.deleteKey(Keys::isSaleHeres);
    show(btnSaleHeroes.get(), false);
    return;
  }
  // A negative time means the clock now stands before the stamp. Such an offer ends like an
  // expired one instead of running longer than an hour.
  if (*e < 0 || *e > kSaleSeconds) {
    endOffer();
    return;
  }
  if (*e == kSaleSeconds) return;  // shown without a countdown until the next enabling
  // 600 seconds after the start 3000 remain, and the first text the countdown writes, one second
  // later, is "00:49:59".
  timeRemaining = static_cast<std::int32_t>(kSaleSeconds - *e);
  if (txt_TimeSaleHeroes) txt_TimeSaleHeroes->object().setActive(true);
  // A countdown left from an earlier call is stopped first. Two running together would each
  // subtract from timeRemaining, and the clock would go down twice as fast.
  stopSequence("CountDownTimer");
  startSequence(CountDownTimer(), "CountDownTimer");
}

veld::Sequence HUDMain::CountDownTimer() {
  while (timeRemaining > 0) {
    co_await veld::wait(1);
    timeRemaining -= 1;
    const std::string text = CountdownText(timeRemaining);
    // The parts are cut from the end, where minutes and seconds have fixed places: "00:49:59" has
    // eight characters, so the hours are the first two, the minutes start at 3 and the seconds at
    // 6.
    strhour = text.substr(0, text.size() - 6);
    strminute = text.substr(text.size() - 5, 2);
    strsecond = text.substr(text.size() - 2);
    if (veld::Text* t = txt_TimeSaleHeroes.get()) {
      t->object().setActive(true);
      t->setEnabled(true);
      t->setText(text);
    }
  }
  endOffer();
}

// Opens the showcase on figure i. sttHeroShop and checkShowTransform are set before the stage and
// the overlay are activated, so code that runs on their activation already finds the choice.
void HUDMain::SelectHeroInShop(int i) {
  HUDMenu* menu = hudMenu.get();
  if (!menu) return;
  menu->sttHeroShop = i;
  menu->checkShowTransform = 1;
  show(shop_Manager.get(), true);
  show(main_Manager.get(), false);
  menu->PlaySoundClick();
  object().setActive(false);
  show(menu->Popup(PopupChild::kShop), false);
  // A negative i lights no figure. The other figures are not switched off here.
  if (shop_Manager)
    if (veld::SceneObject* figures = shop_Manager->child(ShowcaseStageChild::kFigures))
      show(i >= 0 ? figures->child(static_cast<std::size_t>(i)) : nullptr, true);
  show(menu->Popup(PopupChild::kShowcase), true);
  // Called by name after one second, which works because HUDMenu::onCreate registers that action.
  // The delay runs on the menu object, not on this screen, which is inactive by then.
  menu->invoke("ShowEffHeroShop", 1);
}
