/*
 * Runs the rewarded-video screen from two stored counters, one for the day and one for all time. A
 * press asks the platform layer for a video; the callback pays gold, raises both counters, saves
 * and calls _Init, which refreshes the label, the bar and the gifts from the store. _Init also
 * decides whether the countdown runs; onFrame then counts it down and asks the menu for the daily
 * check at zero. Whether a gift was collected is kept in the store under GiftedKey, which both the
 * screen and the gift read.
 */
#include "game/menu/form_watch_ads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/calendar/calendar.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/tables/keys.h"
#include "game/core/util/stored_count.h"
#include "game/menu/hud_menu.h"
#include "game/platform/qv_interface.h"

namespace {

constexpr const char* kCountDay = "CountWatchAdsDay";
constexpr const char* kCountAll = "countWatchAdsAll";
constexpr const char* kGiftedPrefix = "giftedShowad_";
constexpr const char* kHighlight = "0";  // the tween id of a collectable gift's highlight
constexpr int kReward = 9;
constexpr std::int32_t kGemGift = 3;

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

HUDMenu* hudMenu() {
  veld::SceneObject* hud = veld::runtime().find("HUD");
  return hud ? hud->getComponent<HUDMenu>() : nullptr;
}

// A gentle pulse of the object's scale, restarted by id.
void pulse(veld::SceneObject* o) {
  if (!o) return;
  // The scale goes back to 1 first, since a killed pulse may have stopped part way to 1.1.
  o->setLocalScale({1, 1, 1});
  veld::runtime().tweens().scale(*o, {1.1f, 1.1f, 1}, 0.6f).setLoops(-1).setId(kHighlight);
}

}  // namespace

bool FormWatchAds::DeveloperKeys = false;

// ---------------- a milestone gift ----------------

const veld::LinkTable* ItemGiftWatchAds::links() const {
  static const veld::Links<ItemGiftWatchAds> table{
      VELD_LINK(imgGift, "./imgGift"),
      VELD_LINK(light, "./Light"),
      VELD_LINK(txtCoinAdd, "./Badge/txtCoinAdd"),
      VELD_LINK(objNotify, "./objNotify"),
      VELD_LINK(objGifted, "./objGifted"),
      VELD_LINK(txtProcess, "./txtProcess"),
      VELD_LINK(btnClick, "./btnClick"),
  };
  return &table;
}

std::string ItemGiftWatchAds::GiftedKey(int id) { return kGiftedPrefix + veld::text::formatInt(id); }

void ItemGiftWatchAds::_Init() {
  if (veld::Text* t = txtCoinAdd.get()) t->setText(veld::text::formatInt(coinAdd));
  countWatchAdsAll = veld::prefs().getInt(kCountAll);
  if (veld::Text* t = txtProcess.get())
    t->setText(veld::text::formatInt(countWatchAdsAll) + "/" + veld::text::formatInt(maxAds));
}

void ItemGiftWatchAds::Open() {
  // The kill has to come before the two pulses, which carry this same id. Without it, each _Init
  // on a collectable gift would add another endless tween to the same objects.
  veld::runtime().tweens().kill(kHighlight);
  show(light.get(), true);
  pulse(light.get());
  if (veld::Image* g = imgGift.get()) {
    pulse(&g->object());
    if (arrSprStt.size() > 1) g->sprite = arrSprStt[1];
  }
  show(objNotify.get(), true);
  show(objGifted.get(), false);
  if (veld::Button* b = btnClick.get()) b->object().setActive(true);
}

void ItemGiftWatchAds::Opened() {
  show(light.get(), false);
  if (veld::Image* g = imgGift.get()) g->object().setActive(false);
  show(objNotify.get(), false);
  if (veld::Text* t = txtCoinAdd.get()) show(t->object().parent(), false);
  show(objGifted.get(), true);
  if (veld::Button* b = btnClick.get()) b->object().setActive(false);
}

void ItemGiftWatchAds::_GetGift() {
  veld::PreferenceStore& store = veld::prefs();
  // Collected once: a second press (or a press on a gift not reached) pays nothing.
  if (store.getInt(GiftedKey(Id)) != 0 || store.getInt(kCountAll) < maxAds) return;
  HUDMenu* menu = hudMenu();
  if (menu) {
    menu->PlayRewardSound();
    if (Id == kGemGift)
      menu->AddKC(coinAdd);
    else
      menu->AddGold(coinAdd);
    menu->ShowRewardPopup(Id == kGemGift ? 1 : 0, coinAdd);
  }
  // The mark is stored before the look changes, so the next _Init finds it and picks Opened again
  // rather than Open.
  store.setInt(GiftedKey(Id), 1);
  store.save();
  Opened();
}

// ---------------- the screen ----------------

const veld::LinkTable* FormWatchAds::links() const {
  static const veld::Links<FormWatchAds> table{
      VELD_LINK(arrGift, "./Gift0", "./Gift1", "./Gift2", "./Gift3"),
      VELD_LINK(txtProcessAll, "./txtProcessAll"),
      VELD_LINK(imgProcess, "./imgProcess"),
      VELD_LINK(objTime, "./objTime"),
      VELD_LINK(txtTime, "./objTime/txtTime"),
  };
  return &table;
}

float FormWatchAds::ProgressFill(std::int32_t all) {
  float fill = 0;
  // Each video adds a step whose size depends on its index: 0.025 for the first 21, 0.00833 for
  // the next 30, 0.0005 after that. So 10 videos give 0.25, and 50 give 21 * 0.025 + 29 * 0.00833,
  // about 0.767.
  for (std::int32_t i = 0; i < all; ++i) {
    if (i <= 20)
      fill += 0.025f;
    else if (i <= 50)
      fill += 0.00833f;
    else
      fill += 0.0005f;
  }
  return fill;
}

std::string FormWatchAds::TimeText(float seconds) {
  // Past midnight the label rests at zero until the day's counter is reset.
  const float t = seconds > 0 ? seconds : 0;
  // For 3725 seconds this gives 1 hour, 2 minutes and 5 seconds, printed as 01:02:05.
  const int h = static_cast<int>(t / 60 / 60) % 24;
  const int m = static_cast<int>(t / 60) % 60;
  const int s = static_cast<int>(std::fmod(t, 60.0f));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  return buf;
}

void FormWatchAds::onEnable() {
  _Init();
  InitTime();
}

// Frame times do not cover the time spent in the background, so the countdown is measured again
// from the clock.
void FormWatchAds::onAppPause(bool) {
  if (isActiveAndEnabled()) InitTime();
}

void FormWatchAds::_Init() {
  veld::PreferenceStore& store = veld::prefs();
  // The clamps keep a stored count outside its range from reaching the label and the bar: 137
  // would show as 100/100.
  const std::int32_t day = std::clamp(store.getInt(kCountDay), 0, kDailyCap);
  const std::int32_t all = std::clamp(store.getInt(kCountAll), 0, kAllTimeMax);
  if (veld::Text* t = txtProcessAll.get()) t->setText(veld::text::formatInt(all) + "/100");
  if (veld::Image* bar = imgProcess.get()) bar->setFillAmount(ProgressFill(all));
  // The milestone is tested here against lstCountMaxGift[j] and the mark is looked up by j, while
  // _GetGift uses the gift's own maxAds and Id. Both pairs have to match, or a gift would look
  // collectable and pay nothing when pressed.
  for (std::size_t j = 0; j < arrGift.size() && j < lstCountMaxGift.size(); ++j) {
    ItemGiftWatchAds* gift = arrGift[j].get();
    if (!gift) continue;
    gift->_Init();
    if (all >= lstCountMaxGift[j]) {
      if (store.getInt(ItemGiftWatchAds::GiftedKey(static_cast<int>(j))) != 0)
        gift->Opened();
      else
        gift->Open();
    } else {
      gift->Lock();
    }
  }
  isCountdown = day >= kDailyCap;
  if (isCountdown) InitTime();
}

void FormWatchAds::InitTime() {
  if (!isCountdown) return;
  const veld::LocalTime now = veld::calendar().now();
  // Seconds left until local midnight: at 23:59:30 this is 86400 - 86370 = 30.
  countdowntimer = static_cast<float>(86400 - (now.hour * 3600 + now.minute * 60 + now.second));
}

void FormWatchAds::_OnClickWatchAds() {
  // The timer object is tested too, because it stays visible after the flag is cleared until the
  // next onFrame hides it.
  if (isCountdown || (objTime && objTime->activeSelf())) return;
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowVideoAd(kReward);
}

void FormWatchAds::OnCallbackWatchAds() {
  // The upper end of the range is left out of the draw, hence the + 1 that lets kGoldMax come up.
  const std::int32_t amount = veld::random().range(kGoldMin, kGoldMax + 1);
  if (HUDMenu* menu = hudMenu()) {
    menu->PlayRewardSound();
    menu->AddGold(amount);
    menu->ShowRewardPopup(0, amount);
  }
  // Both counters go up before _Init reads them back; the twentieth video of the day therefore
  // starts the countdown at once.
  CountUp(kCountDay);
  CountUp(kCountAll);
  veld::prefs().save();
  _Init();
}

void FormWatchAds::ResetDay() {
  veld::prefs().setInt(kCountDay, 0);
  countdowntimer = 0;
  isCountdown = false;
}

void FormWatchAds::onFrame() {
  if (isCountdown) {
    countdowntimer -= veld::runtime().clock().deltaTime();
    show(objTime.get(), true);
    const float t = countdowntimer > 0 ? countdowntimer : 0;
    hour = static_cast<int>(t / 60 / 60) % 24;
    minute = static_cast<int>(t / 60) % 60;
    second = static_cast<int>(std::fmod(t, 60.0f));
    if (veld::Text* label = txtTime.get()) label->setText(TimeText(countdowntimer));
    if (countdowntimer <= 0) {
      // Midnight passed with the screen open: the daily check lifts the cap
      // once the day has changed.
      if (HUDMenu* menu = hudMenu()) menu->CheckResetDay();
      // Rereads the day's count: below the cap it clears isCountdown and the next frame hides the
      // timer, otherwise InitTime measures the time left afresh.
      _Init();
    }
  } else {
    show(objTime.get(), false);
  }
  if (DeveloperKeys && veld::input().keyPressed(veld::Key::R)) ResetDay();
}
