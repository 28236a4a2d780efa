/*
 * Runs a spin from draw to payout and keeps the countdown to the next free one. The winning
 * segment is drawn before the wheel moves; frames then turn and slow it until the slow phase
 * raises a flag, and the pointer's trigger, on meeting the drawn segment, schedules the stop. The
 * stop pays through the menu controller and may write a time stamp into the preference store.
 * While that stamp exists a free spin is refused, so loading the panel either clears it or starts
 * a countdown that will.
 */
#include "game/menu/prize_wheel.h"

#include "engine/audio/sound_source.h"
#include "engine/calendar/calendar.h"
#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/util/random_by_weight.h"
#include "game/core/util/utils.h"
#include "game/menu/day_clock.h"
#include "game/menu/hud_main.h"
#include "game/menu/hud_menu.h"
#include "game/menu/menu_controller.h"
#include "game/platform/qv_interface.h"

namespace {

constexpr const char* kSpinStamp = "start_timeSpin";
// Read as an int, unlike the stamp above: non-zero refuses another video spin, and the end of the
// cooldown sets it back to 0.
constexpr const char* kVideoSpinStamp = "start_timeSpinVideo";
constexpr const char* kSegmentTag = "itemWheel";
constexpr const char* kEndTag = "coll_item";
constexpr int kVideoSpinReward = 7;

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}
// Switches the component's whole object, not just the component; a null one is skipped.
template <class T>
void showOf(T* c, bool on) {
  if (c) c->object().setActive(on);
}

void clickOn(const veld::SceneObject& hud) {
  if (auto* menu = hud.getComponent<HUDMenu>()) menu->PlaySoundClick();
}

}  // namespace

// ---------------- RotationObject ----------------

const veld::LinkTable* RotationObject::links() const {
  static const veld::Links<RotationObject> table{
      VELD_LINK(ring, "objSpinWheel/Ring"),
      VELD_LINK(eff, "objSpinWheel/Eff"),
      VELD_LINK(menuController, "HUD"),
      VELD_LINK(txt_FreeSpin, "objSpinWheel/txt_FreeSpin"),
      VELD_LINK(txt_NextSpin, "objSpinWheel/txt_NextSpin"),
      VELD_LINK(txt_Time, "objSpinWheel/txt_Time"),
      VELD_LINK(btn_Video, "objSpinWheel/btn_Video"),
      VELD_LINK(randomByWeight, "."),
  };
  return &table;
}

RotationObject::Step RotationObject::Advance(float t, float rate, float dt) {
  Step s{t, false, 0};
  if (s.time >= kSlowBelow) {
    s.time -= kFastDecay * dt;
  } else {
    s.slow = true;
    s.time -= dt;
  }
  s.degrees = s.time * rate * dt;
  return s;
}

std::string RotationObject::TimeText(std::int32_t seconds) { return HUDMain::CountdownText(seconds); }

void RotationObject::onFirstFrame() { time = kStartTime; }

void RotationObject::onFrame() {
  if (!isRound) return;
  const Step s = Advance(time, static_cast<float>(timeRate), veld::runtime().clock().deltaTime());
  time = s.time;
  // Latched here and cleared by StopSpin, so the pointer can act on it between frames.
  if (s.slow) isStop = true;
  veld::Vec3 e = object().localEulerAngles();
  e.z -= s.degrees;  // clockwise while `time` is positive
  object().setLocalEulerAngles(e);
}

void RotationObject::draw() {
  // The picker's slot is zero-based and segments count from 1. Without a picker the draw is 9 + 1,
  // segment 10.
  value_Random = (randomByWeight ? randomByWeight->RandomWheel() : 9) + 1;
  show(ring.get(), false);
  isRound = true;
}

void RotationObject::StartSpin() {
  if (veld::prefs().hasKey(kSpinStamp) || isRound) return;
  if (MenuController* m = menuController.get()) clickOn(m->object());
  draw();
}

// Leaves out the stamp test of StartSpin, so a paid spin can run during the cooldown.
void RotationObject::StartSpinVideo() {
  if (MenuController* m = menuController.get()) clickOn(m->object());
  draw();
}

// Requests the ad and nothing more; the wheel is not started here.
void RotationObject::WatchVideoToSpin() {
  if (isRound || veld::prefs().getInt(kVideoSpinStamp) != 0) return;
  if (QV_Interface* qv = QV_Interface::Current.get()) qv->ShowVideoAd(kVideoSpinReward);
}

// Refused during a spin, so the panel cannot be closed before the prize is paid.
void RotationObject::CloseSpin() {
  if (isRound) return;
  if (MenuController* m = menuController.get()) clickOn(m->object());
  show(object().parent(), false);
}

void RotationObject::StopSpin() {
  // Only a running spin stops and pays: a stop before any spin has no drawn
  // segment, and one after a spin would pay its prize again.
  if (!isRound) return;
  Model::SoundManager::PlaySound(object().getComponent<veld::SoundSource>());
  isStop = false;
  isRound = false;
  time = kStartTime;
  show(eff.get(), true);
  // Read before the prize is paid. A spin made while a cooldown already runs, such as a video
  // spin, must not restart it.
  const bool startsCooldown = !veld::prefs().hasKey(kSpinStamp);
  const int slot = value_Random - 1;
  // The prize is paid and saved before the cooldown's stamp is: a stop cut
  // short in between leaves the prize rather than a cooldown without it.
  if (MenuController* m = menuController.get()) m->ShowGiftWheel(slot);
  // A draw of 3 is slot 2, the free-spin prize: no stamp is written, and the wheel can be spun
  // again at once.
  if (startsCooldown && slot != MenuController::kSlotFreeSpin) SaveTimeFreeSpin();
}

void RotationObject::SaveTimeFreeSpin() {
  veld::PreferenceStore& store = veld::prefs();
  const veld::LocalTime now = veld::calendar().now();
  veld::log::info(DayClock::Format(now));
  DayClock::Write(store, kSpinStamp, now);
  store.save();
  // Reads the new stamp back, which shows the waiting labels and starts the countdown.
  LoadGift();
}

void RotationObject::freeSpinShown() {
  veld::PreferenceStore& store = veld::prefs();
  DayClock::Erase(store, kSpinStamp);
  timeRemaining = 0;
  store.setInt(kVideoSpinStamp, 0);
  showOf(txt_FreeSpin.get(), true);
  showOf(txt_NextSpin.get(), false);
  showOf(txt_Time.get(), false);
  showOf(btn_Video.get(), false);
}

void RotationObject::LoadGift() {
  veld::PreferenceStore& store = veld::prefs();
  const std::optional<std::int64_t> e = DayClock::Elapsed(store, kSpinStamp, veld::calendar().now());
  if (!e) {
    timeRemaining = 0;
    showOf(txt_NextSpin.get(), false);
    showOf(txt_Time.get(), false);
    return;
  }
  // A negative time means the stamp lies in the future, as after the clock was set back; it counts
  // as expired, or the wait could exceed four hours.
  if (*e > kCooldownSeconds || *e < 0) {
    freeSpinShown();
    return;
  }
  if (*e == kCooldownSeconds) return;
  // A stamp 3600 seconds old leaves 14400 - 3600 = 10800 seconds.
  timeRemaining = static_cast<std::int32_t>(kCooldownSeconds - *e);
  showOf(txt_NextSpin.get(), true);
  showOf(txt_FreeSpin.get(), false);
  showOf(btn_Video.get(), true);
  // Two countdowns sharing timeRemaining would take off two seconds per second, so an earlier one
  // is ended first.
  stopSequence("CountDownTimer");
  startSequence(CountDownTimer(), "CountDownTimer");
}

veld::Sequence RotationObject::CountDownTimer() {
  while (timeRemaining > 0) {
    co_await veld::wait(1);
    // Lowered before the label is written, so a full cooldown first shows 14399 seconds,
    // "03:59:59".
    timeRemaining -= 1;
    if (veld::Text* t = txt_Time.get()) {
      t->object().setActive(true);
      t->setEnabled(true);
      t->setText(TimeText(timeRemaining));
    }
  }
  timeRemaining = 0;
  showOf(txt_NextSpin.get(), false);
  showOf(txt_Time.get(), false);
  showOf(btn_Video.get(), false);
  veld::PreferenceStore& store = veld::prefs();
  DayClock::Erase(store, kSpinStamp);
  store.setInt(kVideoSpinStamp, 0);
  store.save();
}

// ---------------- SpinManager ----------------

const veld::LinkTable* SpinManager::links() const {
  static const veld::Links<SpinManager> table{
      VELD_LINK(rotationObj, "objSpinWheel/Wheel"),
      VELD_LINK(tick, "objSpinWheel"),
  };
  return &table;
}

int SpinManager::SegmentOf(const veld::SceneObject* segment) { return segment ? Utils::GetInt(segment->name()) : 0; }

void SpinManager::onTriggerEnter(veld::Collider& other) {
  if (!other.object().compareTag(kSegmentTag)) return;
  // The tagged trigger is a child; the number and the picture sit on its parent.
  veld::SceneObject* segment = other.object().parent();
  const int n = SegmentOf(segment);
  RotationObject* wheel = rotationObj.get();
  // In the fast phase the drawn segment just passes by. The random delay lets the wheel turn on a
  // little, so the resting place varies.
  if (wheel && wheel->isStop && n == wheel->value_Random)
    startSequence(IERandomEnd(veld::random().range(0.2f, 0.5f)), "IERandomEnd");
  if (wheel && wheel->isRound) SoundManager::PlaySound(tick.get());
  // Segments 1 and 6 keep their own picture, here and on exit.
  if (n != 1 && n != 6 && segment && sprItemWheel.size() > 1)
    if (auto* image = segment->getComponent<veld::Image>()) image->sprite = sprItemWheel[1];
}

void SpinManager::onTriggerExit(veld::Collider& other) {
  if (!other.object().compareTag(kSegmentTag)) return;
  veld::SceneObject* segment = other.object().parent();
  const int n = SegmentOf(segment);
  if (n != 1 && n != 6 && segment && !sprItemWheel.empty())
    if (auto* image = segment->getComponent<veld::Image>()) image->sprite = sprItemWheel[0];
}

veld::Sequence SpinManager::IERandomEnd(float seconds) {
  co_await veld::wait(seconds);
  // Resolved after the wait, since the wheel may be gone by then.
  if (RotationObject* wheel = rotationObj.get()) wheel->StopSpin();
}

// ---------------- CheckEndRound ----------------

const veld::LinkTable* CheckEndRound::links() const {
  static const veld::Links<CheckEndRound> table{
      VELD_LINK(objAround, "objSpinWheel/Wheel"),
      VELD_LINK(loading),
  };
  return &table;
}

void CheckEndRound::onFirstFrame() {
  if (objAround) rotationScr = objAround->getComponent<RotationObject>();
}

void CheckEndRound::onTriggerEnter(veld::Collider& other) {
  if (!other.object().compareTag(kEndTag)) return;
  if (loading && loading->activeInHierarchy()) return;
  // Looks the wheel up again if the first frame has not run or did not find it.
  if (!rotationScr && objAround) rotationScr = objAround->getComponent<RotationObject>();
  // The drawn segment is not compared here; the prize is still the drawn one, and StopSpin ignores
  // the call if the pointer's stop came first.
  if (RotationObject* wheel = rotationScr.get()) wheel->StopSpin();
}
