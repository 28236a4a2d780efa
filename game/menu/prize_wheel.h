#pragma once
// The prize wheel: the wheel's spin model and free-spin cooldown
// (RotationObject), the pointer that lights segments, ticks and schedules
// the stop on the drawn segment (SpinManager), and a second trigger that can
// stop the wheel (CheckEndRound). The wheel turns on the game clock; the
// segments are objects named "1" to "10" with a child trigger tagged
// "itemWheel", and segment n pays prize slot n - 1.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/sequence.h"

namespace veld {
class Button;
class Collider;
class SoundSource;
class Text;
}  // namespace veld

class MenuController;
class RandomByWeight;

class RotationObject : public veld::Component {
  VELD_TYPE("RotationObject")

 public:
  const veld::LinkTable* links() const override;

  static constexpr std::int64_t kCooldownSeconds = 14400;  // four hours between free spins
  static constexpr float kStartTime = 60;
  static constexpr float kSlowBelow = 15;  // `time` below this: the slow phase
  static constexpr float kFastDecay = 8;   // `time` lost per second in the fast phase

  bool isRound = false;  // a spin runs
  bool isStop = false;   // the slow phase: only now may the pointer schedule the stop
  float time = kStartTime;
  std::int32_t timeRate = 5;       // degrees per second per unit of `time`
  std::int32_t value_Random = 0;   // the drawn segment, 1..10
  std::int32_t timeRemaining = 0;  // seconds left of the cooldown
  veld::Handle<veld::SceneObject> ring, eff;
  veld::Handle<MenuController> menuController;
  veld::Handle<veld::Text> txt_FreeSpin, txt_NextSpin, txt_Time;
  veld::Handle<veld::Button> btn_Video;
  veld::Handle<RandomByWeight> randomByWeight;

  void StartSpin();
  void StartSpinVideo();
  void WatchVideoToSpin();
  void CloseSpin();
  void StopSpin();
  void SaveTimeFreeSpin();
  void LoadGift();
  // The countdown's label for R seconds left: "03:59:59".
  static std::string TimeText(std::int32_t seconds);
  // One spin-model step of `dt` seconds: the new `time`, whether it reached
  // the slow phase, and the degrees turned (clockwise positive).
  struct Step {
    float time;
    bool slow;
    float degrees;
  };
  static Step Advance(float time, float timeRate, float dt);

 protected:
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void draw();
  void freeSpinShown();
  veld::Sequence CountDownTimer();
};

class SpinManager : public veld::Component {
  VELD_TYPE("SpinManager")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<RotationObject> rotationObj;
  veld::Handle<veld::SoundSource> tick;   // the wheel panel's sound source
  std::vector<std::string> sprItemWheel;  // 0 a segment's normal picture, 1 lit
  // The segment number a segment object's name carries; 0 for none.
  static int SegmentOf(const veld::SceneObject* segment);

  void onTriggerEnter(veld::Collider& other) override;
  void onTriggerExit(veld::Collider& other) override;

 private:
  veld::Sequence IERandomEnd(float seconds);
};

class CheckEndRound : public veld::Component {
  VELD_TYPE("CheckEndRound")

 public:
  const veld::LinkTable* links() const override;

  veld::Handle<veld::SceneObject> objAround;  // the wheel
  veld::Handle<veld::SceneObject> loading;    // while it is shown this trigger stops nothing
  veld::Handle<RotationObject> rotationScr;

  void onTriggerEnter(veld::Collider& other) override;

 protected:
  void onFirstFrame() override;
};
