#pragma once
// Effect objects with motion or emission of their own, attached to templates
// and scene objects by the content: a straight projectile with a fixed life,
// a homing projectile on a physics body, an emitter that keeps copying an
// effect at its own position, and an effect that drifts. Two further
// components carry nothing and do nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace veld {
class Body;
class SceneObject;
}  // namespace veld

namespace Veldrun::Skills {

// Flies along its own forward axis (local z) at 0.8 units per second of game
// time and goes 2 s of real time after its first frame, paused or not.
class Bullet : public veld::Component {
  VELD_TYPE("Veldrun.Skills.Bullet")

 public:
  static constexpr float kLife = 2;      // seconds of real time
  static constexpr float kSpeed = 0.8f;  // units per second of game time
  float startTime = 0;                   // real time at the first frame

 protected:
  void onFirstFrame() override;
  void onFrame() override;
};

// The homing settings edited inside DanDuoi.
struct InforBullet {
  float Dameage = 1;                       // carried; nothing reads it
  float Speed = 5;                         // forward speed, units per second
  float RotatingSpeed = 200;               // degrees per second at full deflection
  veld::Handle<veld::SceneObject> Target;  // carried; nothing reads it
};

// Steers its body toward `target` every physics step: the turn is the cross
// product of the away-from-target direction with its right axis, times the
// turn rate; it always flies along its right axis. Without a target (never
// set or destroyed) it flies straight on.
class DanDuoi : public veld::Component {
  VELD_TYPE("Veldrun.Skills.DanDuoi")

 public:
  InforBullet DefaultInforBullet;
  veld::Handle<veld::SceneObject> target;
  veld::Handle<veld::Body> rb;  // the body on its own object, fetched on the first frame

 protected:
  void onFirstFrame() override;
  void onFixedStep() override;
};

// Copies `skill` at its own (x, y) now and every 0.1 s of game time from
// InvoSkill until CantInvoke; the copies are not tracked.
class ControllerSkill : public veld::Component {
  VELD_TYPE("Veldrun.Skills.ControllerSkill")

 public:
  ControllerSkill();
  static constexpr float kRate = 0.1f;
  std::string skill;  // template

  void InvoSkill();
  void CantInvoke();
  void InsParticle();
};

// Drifts in its own axes by vt_Move × 40 per second of game time while isMove.
class SkillController : public veld::Component {
  VELD_TYPE("Veldrun.Skills.SkillController")

 public:
  static constexpr float kSpeedScale = 40;
  bool isMove = false;
  veld::Vec3 vt_Move;

 protected:
  void onFrame() override;
};

// Marker components: no fields, nothing on any frame.
class SKillPointManager : public veld::Component {
  VELD_TYPE("Veldrun.Skills.SKillPointManager")
};
class Skill1Controller : public veld::Component {
  VELD_TYPE("Veldrun.Skills.Skill1Controller")
};

}  // namespace Veldrun::Skills
