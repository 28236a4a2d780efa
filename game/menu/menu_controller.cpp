/*
 * Runs the prize wheel's rewards and the search for a multiplayer opponent. A wheel slot is looked
 * up in a fixed table, its prize is credited and saved, and a timed sequence then closes the prize
 * panel. Time stamps in the preference store decide when the video spin and the gift box are open
 * again. The search only waits a few seconds and then makes up an opponent from random picks,
 * storing the chosen id for the fight.
 */
#include "game/menu/menu_controller.h"

#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/calendar/calendar.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/net/reachability.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/data/character_services.h"
#include "game/core/data/item_services.h"
#include "game/core/tables/keys.h"
#include "game/core/util/utils.h"
#include "game/menu/day_clock.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_children.h"
#include "game/menu/prize_wheel.h"
#include "game/menu/set_aspect_ratio.h"
#include "game/platform/qv_interface.h"

namespace {

using Keys = GlobalData::KEYDATA;
using Veldrun::Menu::WheelPanelChild;

constexpr const char* kSpinStamp = "start_timeSpin";
constexpr const char* kVideoSpinStamp = "start_timeSpinVideo";
// Has to match the key in item_rewards.cpp, because Gift_WatchVideoDay tests the stamp that
// ItemRewards writes.
constexpr const char* kGiftStamp = "start_time";
constexpr int kAspect16by9 = 4;
constexpr int kRewardBrovak = 5, kRewardGiftBox = 6;

// The search label's looping pulse, set up in the scene; "Idle" stops it.
constexpr const char* kFindingState = "FindingIn";
constexpr const char* kIdleState = "Idle";

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void setImage(veld::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

template <class T>
void showOf(T* c, bool on) {
  if (c) c->object().setActive(on);
}

using Prize = MenuController::Prize;
using Kind = Prize::Kind;
// The position is the slot number and also the child of pn_ShowGift that pictures the prize, so
// entries cannot be reordered without the scene. The number is a hero, an emblem id or an amount
// depending on the kind: slot 1 pays 100000 gold and slot 3 unlocks emblem 8.
const std::array<Prize, Veldrun::Menu::kWheelSlots> kPrizes{{
    {Kind::Hero, 9},
    {Kind::Gold, 100000},
    {Kind::FreeSpin, 0},
    {Kind::Emblem, 8},
    {Kind::Gems, 100},
    {Kind::Hero, 7},
    {Kind::Gold, 20000},
    {Kind::Gems, 50},
    {Kind::Gold, 3000},
    {Kind::Gems, 10},
}};

}  // namespace

const veld::LinkTable* MenuController::links() const {
  static const veld::Links<MenuController> table{
      VELD_LINK(hudmenu, "."),
      VELD_LINK(setASpectratio, "Main Camera"),
      VELD_LINK(objSpinWheel),
      VELD_LINK(obj_Rotation, "objSpinWheel/Wheel"),
      VELD_LINK(pn_ShowGift),
      VELD_LINK(objUiLight),
      VELD_LINK(btn_WatchVideo, "objSpinWheel/btn_Video"),
      VELD_LINK(txt_TimeVideoSpin, "objSpinWheel/txt_TimeVideoSpin"),
  };
  return &table;
}

// Uses at, so a slot outside the table throws instead of reading past its end; a negative slot
// becomes a huge index and throws too.
const Prize& MenuController::PrizeOf(int slot) { return kPrizes.at(static_cast<std::size_t>(slot)); }

void MenuController::OpenSpinWheel() {
  show(objSpinWheel.get(), true);
  LoadGift();
  if (RotationObject* wheel = obj_Rotation.get()) wheel->LoadGift();
}

// Shows the prize and credits it. The credit does not depend on the panel, so a missing
// pn_ShowGift loses the picture but not the prize.
void MenuController::ShowGiftWheel(int i) {
  veld::SceneObject* panel = pn_ShowGift.get();
  if (i < 0 || i >= Veldrun::Menu::kWheelSlots) return;  // no segment was drawn
  if (panel) {
    const int aspect = setASpectratio ? setASpectratio->setWindowAspectRatio() : 0;
    panel->setLocalScale(aspect == kAspect16by9 ? veld::Vec3{8.9f, 3.2f, 0} : veld::Vec3{10, 3.5f, 0});
    panel->setActive(true);
    show(panel->child(static_cast<std::size_t>(i)), true);
    // The panel's last child is not a prize picture; the two closing methods leave it out of their
    // loops as well.
    if (panel->childCount() > 0) show(panel->child(panel->childCount() - 1), false);
  }
  HUDMenu* menu = hudmenu.get();
  veld::PreferenceStore& store = veld::prefs();
  const Prize& prize = PrizeOf(i);
  switch (prize.kind) {
    case Kind::Hero: CharacterServices().SaveUnlockChar(prize.value, true); break;
    case Kind::Emblem: ItemServices().SaveUnlockItem(prize.value, true); break;
    case Kind::Gold:
      if (menu) menu->AddGold(prize.value);
      break;
    case Kind::Gems:
      if (menu) menu->AddKC(prize.value);
      break;
    case Kind::FreeSpin:
      // With both stamps gone the next spin has nothing to wait for. The wheel's remaining time
      // and labels are changed by hand here, as its own LoadGift is not called.
      DayClock::Erase(store, kVideoSpinStamp);
      DayClock::Erase(store, kSpinStamp);
      if (RotationObject* wheel = obj_Rotation.get()) {
        wheel->timeRemaining = 0;
        showOf(wheel->txt_NextSpin.get(), false);
        showOf(wheel->txt_Time.get(), false);
        showOf(wheel->btn_Video.get(), false);
        showOf(wheel->txt_FreeSpin.get(), true);
      }
      break;
  }
  // Every prize is in the saved store at once (the wallet saves its own).
  store.save();
  // A closing sequence left from an earlier prize would shut the panel too soon, so it is stopped
  // and the new prize gets its full two seconds.
  stopSequence("IEDelayCloseGift");
  startSequence(IEDelayCloseGift(2), "IEDelayCloseGift");
}

veld::Sequence MenuController::IEDelayCloseGift(float seconds) {
  co_await veld::wait(seconds);
  show(objUiLight.get(), false);
  ClosepnShowGift();
  show(pn_ShowGift.get(), false);
}

void MenuController::ClosepnShowGift() {
  // Writing c + 1 < childCount instead of subtracting from the count keeps an empty panel from
  // wrapping round to a huge limit.
  if (veld::SceneObject* panel = pn_ShowGift.get())
    for (std::size_t c = 0; c + 1 < panel->childCount(); ++c) panel->child(c)->setActive(false);
  // The free-spin label follows the stored stamp: it shows when no spin stamp exists.
  if (RotationObject* wheel = obj_Rotation.get()) showOf(wheel->txt_FreeSpin.get(), !veld::prefs().hasKey(kSpinStamp));
}

// Clears the prize pictures and the wheel's effect but, unlike ClosepnShowGift, leaves the
// free-spin label alone.
void MenuController::CloseGiftSpin() {
  if (veld::SceneObject* panel = pn_ShowGift.get())
    for (std::size_t c = 0; c + 1 < panel->childCount(); ++c) panel->child(c)->setActive(false);
  if (RotationObject* wheel = obj_Rotation.get()) show(wheel->eff.get(), false);
}

void MenuController::SaveTimeVideoSpin() {
  veld::PreferenceStore& store = veld::prefs();
  DayClock::Write(store, kVideoSpinStamp, veld::calendar().now());
  store.save();
  LoadGift();
}

void MenuController::LoadGift() {
  veld::PreferenceStore& store = veld::prefs();
  const std::optional<std::int64_t> e = DayClock::Elapsed(store, kVideoSpinStamp, veld::calendar().now());
  if (!e) {
    if (RotationObject* wheel = obj_Rotation.get()) showOf(wheel->btn_Video.get(), false);
    return;
  }
  if (*e == 0) return;  // the call right after the stamp was written
  DayClock::Erase(store, kVideoSpinStamp);
  store.setInt(kVideoSpinStamp, 0);
  showOf(txt_TimeVideoSpin.get(), false);
  if (veld::Button* b = btn_WatchVideo.get()) {
    b->setInteractable(true);
    if (auto* image = b->object().getComponent<veld::Image>(); image && !sttVideo.empty()) image->sprite = sttVideo[0];
  }
}

void MenuController::WatchVideoUnlockBrovak() {
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowVideoAd(kRewardBrovak);
}

// While the gift stamp exists the box is still waiting, so no video is offered for a gift that is
// not due.
void MenuController::Gift_WatchVideoDay() {
  if (!DayClock::Read(veld::prefs(), kGiftStamp).empty()) return;
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowVideoAd(kRewardGiftBox);
}

void MenuController::SpinByVideo() {
  if (veld::SceneObject* panel = objSpinWheel.get()) {
    show(panel->child(WheelPanelChild::kFlag6), true);
    show(panel->child(WheelPanelChild::kFlag6), false);
    if (veld::SceneObject* wheel = panel->child(WheelPanelChild::kWheel))
      if (auto* rotation = wheel->getComponent<RotationObject>()) rotation->StartSpinVideo();
  }
  SaveTimeVideoSpin();
}

// ---------------- multiplayer ----------------

std::vector<int> MenuController::MultiTier(bool stored, int countWin) {
  // Tested before the count, because without a stored count countWin says nothing; such a player
  // gets a pool of their own.
  if (!stored) return {2, 3};
  if (countWin == 0) return {1, 2, 3};
  if (countWin == 1) return {4, 5, 6};
  // Reached with two or more wins: both 2 and 15 draw from the same four opponents.
  return {7, 8, 9, 10};
}

void MenuController::CheckConnection() { isConnected = veld::net::anyConnection(); }

void MenuController::OnClickInputName() {
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  std::string name = menu->inp_name ? menu->inp_name->text() : std::string();
  // The upper bound of range is left out, as its use for list indices in EndFind relies on, so the
  // number runs from 0 to 998, giving for instance "Player417".
  if (name.empty()) name = "Player" + veld::text::formatInt(veld::random().range(0, 999));
  veld::PreferenceStore& store = veld::prefs();
  store.setString(Keys::inputnamed, name);
  store.save();
  show(menu->pn_InputName.get(), false);
  if (veld::Text* t = menu->mul_txtNameHeroes.get()) t->setText(store.getString(Keys::inputnamed));
}

void MenuController::StartFind() {
  HUDMenu* menu = hudmenu.get();
  if (!menu) return;
  // Gives 3, 4 or 5 seconds of searching.
  const int t = veld::random().range(3, 6);
  if (veld::SceneObject* label = menu->txt_Finding.get()) {
    label->setActive(true);
    if (auto* pulse = label->getComponent<veld::Animator>()) pulse->play(kFindingState);
  }
  // Disabled so that a second press cannot start another search beside the running one.
  if (veld::Button* find = menu->mul_btnFind.get()) find->setEnabled(false);
  // The mode buttons are hidden during the search, so the player cannot switch to another mode in
  // the middle of it.
  for (veld::Button* mode : {menu->btnFightPlay.get(), menu->btnMultiPlay.get(), menu->btnStoryPlay.get()})
    if (mode) mode->object().setActive(false);
  startSequence(EndFind(t), "EndFind");
}

// Finishes the search after t seconds: stops the label, then picks a flag, a name and an opponent
// at random and offers the start button.
veld::Sequence MenuController::EndFind(int t) {
  co_await veld::wait(static_cast<float>(t));
  // Looked up again after the wait, because the menu may have gone in the meantime.
  HUDMenu* menu = hudmenu.get();
  if (!menu) co_return;
  if (veld::SceneObject* label = menu->txt_Finding.get()) {
    if (auto* pulse = label->getComponent<veld::Animator>()) pulse->play(kIdleState);
    label->setActive(false);
  }
  if (menu->mul_btnFind) menu->mul_btnFind->object().setActive(false);
  if (veld::Image* flag = menu->img_NationalBoss.get()) {
    // An empty list would leave no valid index to draw, so the flag then keeps its present
    // picture.
    if (!menu->lstNational.empty())
      flag->sprite = menu->lstNational[static_cast<std::size_t>(
          veld::random().range(0, static_cast<int>(menu->lstNational.size())))];
    flag->object().setActive(true);
  }
  if (veld::Text* name = menu->mul_txtNameBoss.get()) name->setText(Utils::RandomName());
  veld::PreferenceStore& store = veld::prefs();
  // The key's presence is passed separately, so that a player who never stored a count is told
  // apart from one with zero wins.
  const std::vector<int> tier = MultiTier(store.hasKey(Keys::countWinMultiMode), store.getInt(Keys::countWinMultiMode));
  // With one win the pool is 4, 5, 6: the draw gives an index from 0 to 2, and index 1 selects
  // opponent 5.
  idBossSelected = tier[static_cast<std::size_t>(veld::random().range(0, static_cast<int>(tier.size())))];
  if (menu->mul_btnStart) menu->mul_btnStart->object().setActive(true);
  // Opponent ids and hero pictures are numbered differently, so the id is mapped first. If the
  // result has no picture, the image stays as it was and the id is stored all the same.
  const int hero = HUDMenu::HeroOfBoss(idBossSelected);
  if (hero >= 0 && static_cast<std::size_t>(hero) < menu->lstSpriHeros.size())
    setImage(menu->img_Boss.get(), menu->lstSpriHeros[static_cast<std::size_t>(hero)]);
  // Saved by the start with the rest of the hand-over.
  store.setInt(PlayerConstant::KEYGAME::idBossMultiPlayer, idBossSelected);
}
