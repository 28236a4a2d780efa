/*
 * Keeps the gift box either free or waiting, based on a time stamp in the preference store.
 * SaveTimeGift writes the stamp and passes to LoadGift, which also runs on the first frame and
 * either frees the box or starts the countdown. The countdown ends by erasing the stamp, and both
 * outcomes go through looks so that pictures and button agree.
 */
#include "game/menu/item_rewards.h"

#include "engine/calendar/calendar.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menu/day_clock.h"
#include "game/menu/hud_main.h"
#include "game/menu/menu_children.h"

namespace {

constexpr const char* kGiftStamp = "start_time";

}  // namespace

const veld::LinkTable* ItemRewards::links() const {
  static const veld::Links<ItemRewards> table{
      VELD_LINK(txt_Time, "pn_Main/btnGiftVideo/txt_TimeGift"),
      VELD_LINK(btn_WatchVideo, "pn_Main/btnGiftVideo"),
      VELD_LINK(btn_BoxGift, "pn_Main/btnBoxGift"),
      VELD_LINK(hudmain, "pn_Main"),
  };
  return &table;
}

void ItemRewards::onFirstFrame() { LoadGift(); }

// The pictures need the main screen's lists, but the button's state does not, so it is still set
// when hudmain is missing.
void ItemRewards::looks(bool available) {
  const std::size_t look = available ? 0 : 1;
  if (HUDMain* main = hudmain.get()) {
    if (veld::Button* b = btn_WatchVideo.get()) {
      if (auto* image = b->object().getComponent<veld::Image>(); image && look < main->img_btns.size())
        image->overrideSprite = main->img_btns[look];
    }
    if (veld::Image* box = btn_BoxGift.get(); box && look < main->img_boxgifts.size())
      box->overrideSprite = main->img_boxgifts[look];
  }
  if (veld::Button* b = btn_WatchVideo.get()) {
    b->setInteractable(available);
    if (veld::SceneObject* mark = b->object().child(Veldrun::Menu::VideoButtonChild::kAvailable))
      mark->setActive(available);
  }
}

void ItemRewards::LoadGift() {
  veld::PreferenceStore& store = veld::prefs();
  // Without a stamp nothing is waiting, and the box keeps its present look.
  if (DayClock::Read(store, kGiftStamp).empty()) return;
  const std::int64_t e = DayClock::Elapsed(store, kGiftStamp, veld::calendar().now()).value_or(1);
  if (e >= 1) {
    DayClock::Erase(store, kGiftStamp);
    timeRemaining = 0;
    looks(true);
    if (veld::Text* t = txt_Time.get()) t->setEnabled(false);
    return;
  }
  // Here e is zero or negative and holds the seconds left with the sign turned: -3600 gives 3600.
  // The clamp keeps a huge value within 32 bits.
  timeRemaining = -e > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(-e);
  if (veld::Text* t = txt_Time.get()) t->setEnabled(true);
  looks(false);
  // An earlier countdown is stopped first; two running together would each take a second off and
  // the time would fall twice as fast.
  stopSequence("CountDownTimer");
  startSequence(CountDownTimer(), "CountDownTimer");
}

void ItemRewards::SaveTimeGift() {
  veld::PreferenceStore& store = veld::prefs();
  DayClock::Write(store, kGiftStamp, veld::calendar().now());
  store.save();
  LoadGift();
}

veld::Sequence ItemRewards::CountDownTimer() {
  while (timeRemaining > 0) {
    co_await veld::wait(1);
    timeRemaining -= 1;
    const std::string text = HUDMain::CountdownText(timeRemaining);
    // The parts are cut from the end, so the hours may have any number of digits: "23:59:58" gives
    // "23", "59" and "58".
    strhour = text.substr(0, text.size() - 6);
    strminute = text.substr(text.size() - 5, 2);
    strsecond = text.substr(text.size() - 2);
    if (veld::Text* t = txt_Time.get()) {
      t->object().setActive(true);
      t->setText(text);
    }
  }
  if (veld::Text* t = txt_Time.get()) t->object().setActive(false);
  timeRemaining = 0;
  DayClock::Erase(veld::prefs(), kGiftStamp);
  looks(true);
}
