/*
 * Holds the state the menu's screens share: the wallet, the selected hero's figures, the sound and
 * music switches and the common pop-ups. onCreate loads the wallet and the hero, and onFirstFrame
 * then looks up the panels' components, applies the switches and connects their buttons. Wallet
 * changes pass through SetGold or SetKC, which update the field, the label and the store together;
 * purchases and grants differ only in the checks made before that. Pop-ups are addressed by child
 * index, and one message panel serves several callers.
 */
#include "game/menu/hud_menu.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/calendar/calendar.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/data/character_services.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/core/ui/event_listener.h"
#include "game/core/util/balance.h"
#include "game/menu/form_gift.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/menu_children.h"
#include "game/menu/menu_controller.h"
#include "game/menu/shop_manager.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Game = PlayerConstant::KEYGAME;
using Veldrun::Menu::MessageChild;
using Veldrun::Menu::PopupChild;

constexpr const char* kCountWatchAdsDay = "CountWatchAdsDay";  // the watch-ad screen's count of today
constexpr const char* kDayPrev = "keydayprev";                 // day of the year of the last start
constexpr const char* kIdHeroLower = "idhero";                 // a key of its own, beside "idHero"
// SetMapMenu appends the number, so id 3 loads "Sprites/BGMenu/bg_3".
constexpr const char* kBackgroundPath = "Sprites/BGMenu/bg_";

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

const veld::LinkTable* HUDMenu::links() const {
  // Built once, on the first call, and shared by all instances. The three shop tabs and their
  // three pages are listed in the same order because they are paired by index.
  static const veld::Links<HUDMenu> table{
      VELD_LINK(txt_Gold),
      VELD_LINK(txt_Kc),
      VELD_LINK(audio2, "AudioClick"),
      VELD_LINK(music, "MenuMusic"),
      VELD_LINK(btnSound),
      VELD_LINK(btnMusic),
      VELD_LINK(pn_Main),
      VELD_LINK(main_Manager),
      VELD_LINK(pn_selectHero),
      VELD_LINK(selectHero_Manager),
      VELD_LINK(soundChar),
      VELD_LINK(pn_Popup),
      VELD_LINK(popupSound, "pn_Popup"),
      VELD_LINK(img_loadScene),
      VELD_LINK(txt_percentLoading),
      VELD_LINK(img_loadingbar),
      VELD_LINK(bg),
      VELD_LINK(btnHero),
      VELD_LINK(btnCube),
      VELD_LINK(loading),
      VELD_LINK(img_khung),
      VELD_LINK(pn_StoryPlay),
      VELD_LINK(storyPlay_Manager),
      VELD_LINK(pn_LoadingStory),
      VELD_LINK(gridBossInStory),
      VELD_LINK(pn_InforBoss),
      VELD_LINK(btnStoryPlay),
      VELD_LINK(btnFightPlay),
      VELD_LINK(btnMultiPlay),
      VELD_LINK(pn_FightPlay),
      VELD_LINK(fighting_Manager),
      VELD_LINK(pn_Multiplayer),
      VELD_LINK(txt_Finding),
      VELD_LINK(pn_Shops),
      VELD_LINK(btnInShops, "btnHeroes", "btnGold", "btnGem"),
      VELD_LINK(obj_Shops, "pn_BuyHeroes", "pn_BuyGold", "pn_BuyGems"),
      VELD_LINK(pn_runSetting),
      VELD_LINK(btnSetting),
      VELD_LINK(imgnen),
      VELD_LINK(shop_manager),
      VELD_LINK(pn_ShowHang),
      VELD_LINK(warningSound, "pn_ShowHang"),
      VELD_LINK(formGift),
      VELD_LINK(formWatchAds),
      VELD_LINK(shopManager, "."),
      VELD_LINK(fightPlay_Grid),
      VELD_LINK(obj_MoveRandom),
      VELD_LINK(txtNameBoss),
      VELD_LINK(pn_InputName),
      VELD_LINK(inp_name),
      VELD_LINK(mul_txtNameHeroes),
      VELD_LINK(mul_txtNameBoss),
      VELD_LINK(txt_Score),
      VELD_LINK(txt_Rank),
      VELD_LINK(mul_btnFind),
      VELD_LINK(mul_btnStart),
      VELD_LINK(img_Heroes),
      VELD_LINK(img_Boss),
      VELD_LINK(img_NationalBoss),
      VELD_LINK(menu_Controller, "."),
      VELD_LINK(handTutorial),
      VELD_LINK(pn_Tutorial),
      VELD_LINK(tutorial_hide),
      VELD_LINK(hide_pnmain),
      VELD_LINK(hand_btnUpgrade),
      VELD_LINK(hand_btnYes),
  };
  return &table;
}

// ---------------- life cycle ----------------

void HUDMenu::onCreate() {
  // HUDMain::SelectHeroInShop invokes this action by its name, so it has to be registered before
  // any screen can ask for it.
  registerAction(VELD_NAMED(ShowEffHeroShop));
  veld::PreferenceStore& store = veld::prefs();
  // The gold key marks a wallet that has been written before. Without it the grant is given and
  // saved at once, so the next start finds the key and does not grant again; a scene value of 0
  // gives 5000 gold and 20 gems.
  if (store.hasKey(Keys::key_gold)) {
    gold = store.getInt(Keys::key_gold);
    KC = store.getInt(Keys::key_KC, 0);
  } else {
    // The very first run: the starting grant, on top of the scene's values.
    gold = SaturatingAdd(gold, 5000);
    KC = SaturatingAdd(KC, 20);
    store.setInt(Keys::key_gold, gold);
    store.setInt(Keys::key_KC, KC);
    store.save();
  }
  // The default has to be stored before CheckVariableHeroes below reads the key.
  if (!store.hasKey(Game::idHero)) store.setInt(Game::idHero, 0);
  showGold();
  showKC();
  CheckVariableHeroes();
}

// Finishes what onCreate leaves open: components on other objects are looked up here, and each
// stays unset when its panel is missing.
void HUDMenu::onFirstFrame() {
  if (pn_selectHero) hudselect = pn_selectHero->getComponent<HUDSelectHero>();
  if (pn_Main) hudMain = pn_Main->getComponent<HUDMain>();
  if (soundChar) scrSoundChar = soundChar->getComponent<SoundMenuList>();
  // Cleared first so that the list holds exactly the cells 0 to 9 in order, whatever the scene
  // gave it.
  listFloat.clear();
  for (int i = 0; i < 10; ++i) listFloat.push_back(i);
  veld::PreferenceStore& store = veld::prefs();
  if (!store.hasKey(kIdHeroLower)) {
    idHero = 0;
    store.setInt(kIdHeroLower, 0);
    store.save();
  }
  if (img_loadScene) img_loadScene->object().setActive(false);
  sttHeroShop = 1;
  // The static switch and the member isSound are separate copies of one stored setting.
  // OnSoundClick updates both, and any new code that changes one must do the same.
  SoundManager::isSound = DataManager::IsSound();
  isMusic = DataManager::GetMusic();
  ChangeMusicSprite(isMusic);
  isSound = DataManager::IsSound();
  ChangeSoundSprite(isSound);
  // The listeners hold a handle instead of a raw pointer, so a click arriving after this component
  // is gone finds null and does nothing.
  const veld::Handle<HUDMenu> self(this);
  if (veld::Button* b = btnSound.get())
    EventListener::AddEvent(EventListener::ButtonClick{*b}, [self] {
      if (HUDMenu* m = self.get()) m->OnSoundClick();
    });
  if (veld::Button* b = btnMusic.get())
    EventListener::AddEvent(EventListener::ButtonClick{*b}, [self] {
      if (HUDMenu* m = self.get()) m->OnMusicClick();
    });
  CheckResetDay();
}

void HUDMenu::onFrame() {
  // Stands before the key test because that test leaves the method on nearly every frame.
  TutorialWatch();
  if (!veld::input().keyPressed(veld::Key::Escape)) return;
  PlaySoundClick();
  // The same rule on every panel: only the main screen, with no pop-up
  // open, asks whether to quit.
  if (pn_Main && pn_Main->activeInHierarchy() && !CheckPopupActive()) show(Popup(PopupChild::kQuit), true);
}

void HUDMenu::onDisable() {
  show(btnHero.get(), false);
  show(btnCube.get(), false);
}

// Writes the live balances once more when the scene ends, which also keeps a change made directly
// to the fields. The fight-mode key is dropped before the save, so both reach the store in one
// write.
void HUDMenu::onDestroy() {
  veld::PreferenceStore& store = veld::prefs();
  store.setInt(Keys::key_gold, gold);
  store.setInt(Keys::key_KC, KC);
  store.deleteKey(Game::nextFighPlay);
  store.save();
}

// ---------------- hero, switches, pop-ups ----------------

void HUDMenu::CheckVariableHeroes() {
  idHero = veld::prefs().getInt(Game::idHero);
  const Character c = CharacterServices().getCharacterByID(idHero);
  name = c.Name;
  health = ClampToInt(c.Health);
  mana = ClampToInt(c.Mana);
  armor = ClampToInt(c.Armor);
  resist = ClampToInt(c.Resist);
  melee = ClampToInt(c.Melee);
  spell = ClampToInt(c.Spell);
  level = c.level;
  pointDefault = c.pointDefault;
}

void HUDMenu::PlaySoundClick() { SoundManager::PlaySound(audio2.get()); }

veld::SceneObject* HUDMenu::Popup(std::size_t index) const { return pn_Popup ? pn_Popup->child(index) : nullptr; }

bool HUDMenu::CheckPopupActive() const {
  if (!pn_Popup) return false;
  // One active child is enough. activeSelf looks at the child's own switch, so a pop-up left on
  // counts even while the container itself is hidden.
  for (std::size_t i = 0; i < pn_Popup->childCount(); ++i)
    if (pn_Popup->child(i)->activeSelf()) return true;
  return false;
}

// Fills the shared message panel. Each of the three buttons is set on or off at every call,
// because the panel keeps what its last user left. The container is not activated here, so it must
// already be active for the message to be seen.
void HUDMenu::CallPopupGlobal(bool btnOK, bool btnShop, bool btnVideo, bool /*btnBack*/, const std::string& strInfor) {
  veld::SceneObject* message = Popup(PopupChild::kMessage);
  if (!message) return;
  message->setActive(true);
  show(message->child(MessageChild::kOk), btnOK);
  show(message->child(MessageChild::kGoToShop), btnShop);
  show(message->child(MessageChild::kWatchVideo), btnVideo);
  if (veld::SceneObject* t = message->child(MessageChild::kText))
    if (auto* text = t->getComponent<veld::Text>()) text->setText(strInfor);
}

void HUDMenu::SetMapMenu(int id) {
  if (veld::SpriteRenderer* s = bg.get()) s->setSprite(kBackgroundPath + veld::text::formatInt(id));
}

void HUDMenu::ChangeSoundSprite(bool on) {
  // Both pictures must be there, since either index may be used; with a shorter list the button
  // keeps its look.
  if (!btnSound || lstSpriSound.size() < 2) return;
  if (auto* image = btnSound->object().getComponent<veld::Image>()) image->overrideSprite = lstSpriSound[on ? 0 : 1];
}

void HUDMenu::ChangeMusicSprite(bool on) {
  if (!btnMusic || lstSprMusic.size() < 2) return;
  if (auto* image = btnMusic->object().getComponent<veld::Image>()) image->overrideSprite = lstSprMusic[on ? 0 : 1];
}

void HUDMenu::OnSoundClick() {
  PlaySoundClick();
  isSound = !isSound;
  ChangeSoundSprite(isSound);
  // Saved before the static switch is read back, or SoundManager would keep the old setting.
  DataManager::SaveSound(isSound);
  SoundManager::isSound = DataManager::IsSound();
  veld::SceneObject* o = veld::runtime().find("SoundManager");
  veld::SoundSource* s = o ? o->getComponent<veld::SoundSource>() : nullptr;
  if (!s) return;
  veld::Tweens& tw = veld::runtime().tweens();
  // The tween may outlast the source, so its callbacks go through this handle: a source that is
  // gone reads as volume 0 and the setters skip it.
  const veld::Handle<veld::SoundSource> h(s);
  auto volume = [h] { return h ? h->volume() : 0.0f; };
  auto setVolume = [h](float v) {
    if (h) h.get()->setVolume(v);
  };
  // Switching on raises the volume to 1 in 0.2 seconds and then plays from the beginning.
  // Switching off fades for a second and stops only when the fade is complete, so the sound is not
  // cut short; a silent source needs no fade.
  if (isSound) {
    tw.tweenFloat(s, volume, setVolume, 1, 0.2f).onComplete([h] {
      if (veld::SoundSource* src = h.get()) {
        src->setPosition(0);
        src->play();
      }
    });
  } else if (s->isPlaying()) {
    tw.tweenFloat(s, volume, setVolume, 0, 1).onComplete([h] {
      if (veld::SoundSource* src = h.get()) src->stop();
    });
  }
}

// Works like OnSoundClick, with two differences: the music returns to volume 0.5 instead of 1, and
// it is paused instead of stopped so that its position is kept.
void HUDMenu::OnMusicClick() {
  PlaySoundClick();
  isMusic = !isMusic;
  ChangeMusicSprite(isMusic);
  DataManager::SaveMusic(isMusic);
  veld::SoundSource* m = music.get();
  if (!m) return;
  veld::Tweens& tw = veld::runtime().tweens();
  const veld::Handle<veld::SoundSource> h(m);
  auto volume = [h] { return h ? h->volume() : 0.0f; };
  auto setVolume = [h](float v) {
    if (h) h.get()->setVolume(v);
  };
  if (isMusic) {
    // A paused piece plays on from where it stopped.
    tw.tweenFloat(m, volume, setVolume, 0.5f, 0.5f).onComplete([h] {
      // Three cases: a paused piece resumes, one that has not been playing starts, and one that
      // already plays is left alone.
      if (veld::SoundSource* src = h.get()) {
        if (src->paused())
          src->resume();
        else if (!src->isPlaying())
          src->play();
      }
    });
  } else if (m->isPlaying()) {
    tw.tweenFloat(m, volume, setVolume, 0, 1).onComplete([h] {
      if (veld::SoundSource* src = h.get()) src->pause();
    });
  }
}

// Clears the watch-ad count when the stored day differs from today. With 41 stored and today 42,
// the count becomes 0 and 42 is stored; another call on day 42 leaves the count alone.
void HUDMenu::CheckResetDay() {
  veld::PreferenceStore& store = veld::prefs();
  const int today = veld::calendar().now().dayOfYear;
  if (store.getInt(kDayPrev, 0) != today) {
    store.setInt(kDayPrev, today);
    store.setInt(kCountWatchAdsDay, 0);
  }
}

// ---------------- the wallet ----------------

void HUDMenu::showGold() {
  if (veld::Text* t = txt_Gold.get()) t->setText(veld::text::formatInt(gold));
}
void HUDMenu::showKC() {
  if (veld::Text* t = txt_Kc.get()) t->setText(veld::text::formatInt(KC));
}
void HUDMenu::writeGold() {
  veld::prefs().setInt(Keys::key_gold, gold);
  veld::prefs().save();
}
void HUDMenu::writeKC() {
  veld::prefs().setInt(Keys::key_KC, KC);
  veld::prefs().save();
}

// The field is set first because showGold and writeGold both read it. The value is taken as it
// comes: limits are the callers' task, as in AddGold and PayGold.
void HUDMenu::SetGold(std::int32_t value) {
  gold = value;
  showGold();
  writeGold();
}

void HUDMenu::SetKC(std::int32_t value) {
  KC = value;
  showKC();
  writeKC();
}

// The sum is limited by AddToBalance, so the returned balance can be lower than the plain sum.
// Callers should use the result instead of adding for themselves.
std::int32_t HUDMenu::AddGold(std::int32_t amount) {
  SetGold(AddToBalance(gold, amount));
  return gold;
}

std::int32_t HUDMenu::AddKC(std::int32_t amount) {
  SetKC(AddToBalance(KC, amount));
  return KC;
}

bool HUDMenu::PayGold(std::int32_t price) {
  // A negative price is refused, as subtracting it would add gold. Since the balance is at least
  // the price, the result cannot fall below zero: 500 gold pays a price of 500 and leaves 0, while
  // 501 is refused.
  if (price < 0 || gold < price) return false;
  SetGold(gold - price);
  return true;
}

bool HUDMenu::PayKC(std::int32_t price) {
  if (price < 0 || KC < price) return false;
  SetKC(KC - price);
  return true;
}

// The goods are written first and the save inside SetGold then stores them together with the
// price. For that, grant must only set values: a save of its own, or a call to AddGold or AddKC,
// would store the goods before they are paid for. An empty grant still pays.
bool HUDMenu::PayGoldFor(std::int32_t price, const std::function<void()>& grant) {
  if (price < 0 || gold < price) return false;
  if (grant) grant();
  SetGold(gold - price);  // writes the balance and saves both
  return true;
}

// The gem form of PayGoldFor, with the same demand on grant: SetKC makes the one save.
bool HUDMenu::PayKCFor(std::int32_t price, const std::function<void()>& grant) {
  if (price < 0 || KC < price) return false;
  if (grant) grant();
  SetKC(KC - price);
  return true;
}

void HUDMenu::PlayRewardSound() { SoundManager::PlaySound(popupSound.get()); }

// The kind and the amount go to the form unchecked. A missing pop-up object makes the call do
// nothing, and the reward itself must be credited elsewhere, as this only displays it.
void HUDMenu::ShowRewardPopup(int kind, std::int32_t amount) {
  veld::SceneObject* o = formGift.get();
  if (!o) return;
  o->setActive(true);
  if (auto* form = o->getComponent<FormGift>()) form->ShowGift(kind, amount);
}

// Unlike CallPopupGlobal, this also activates the container, so a gift can be announced while no
// pop-up is in use. Of the four buttons only OK stays, and the others are hidden explicitly
// because earlier messages may have left them on.
void HUDMenu::ShowGiftReceived() {
  show(pn_Popup.get(), true);
  veld::SceneObject* message = Popup(PopupChild::kMessage);
  if (!message) return;
  message->setActive(true);
  show(message->child(MessageChild::kOk), true);
  show(message->child(MessageChild::kGoToShop), false);
  show(message->child(MessageChild::kWatchVideo), false);
  show(message->child(MessageChild::kClose), false);
  if (veld::SceneObject* t = message->child(MessageChild::kText))
    if (auto* text = t->getComponent<veld::Text>()) text->setText(GlobalData::InforTextShop::infor_ReceivedGift);
}

// Looked up at each call instead of cached. The result is null when the screen or its component is
// missing, so callers have to test it.
IMenuWatchAds* HUDMenu::WatchAds() { return formWatchAds ? formWatchAds->getComponent<IMenuWatchAds>() : nullptr; }
