#include "game/skills/projectiles.h"

#include <cmath>

#include "engine/core/named.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/body.h"
#include "game/core/util/utils.h"

namespace Veldrun::Skills {

namespace {
constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

// The object's own axis `local` in world space (its rotation about z only).
veld::Vec3 AxisOf(const veld::SceneObject& o, veld::Vec3 local) {
  const float a = o.eulerAngles().z * kRadiansPerDegree;
  const float c = std::cos(a), s = std::sin(a);
  return {local.x * c - local.y * s, local.x * s + local.y * c, local.z};
}
}  // namespace

// ---- Bullet ----

void Bullet::onFirstFrame() { startTime = veld::runtime().clock().unscaledTime(); }

void Bullet::onFrame() {
  veld::Runtime& rt = veld::runtime();
  if (rt.clock().unscaledTime() - startTime >= kLife) {
    rt.destroy(object());
    return;
  }
  const veld::Vec3 forward = AxisOf(object(), {0, 0, 1});
  object().setPosition(object().position() + forward * (kSpeed * rt.clock().deltaTime()));
}

// ---- DanDuoi ----

void DanDuoi::onFirstFrame() { rb = object().getComponent<veld::Body>(); }

void DanDuoi::onFixedStep() {
  veld::Body* body = rb.get();
  if (!body) return;
  const veld::Vec3 right = AxisOf(object(), {1, 0, 0});
  float turn = 0;
  if (veld::SceneObject* t = target.get()) {
    veld::Vec2 d = object().position().xy() - t->position().xy();
    const float len = d.length();
    if (len > 0) d = d * (1.0f / len);
    turn = d.x * right.y - d.y * right.x;
  }
  body->setAngularVelocity(turn * DefaultInforBullet.RotatingSpeed);
  body->setVelocity({right.x * DefaultInforBullet.Speed, right.y * DefaultInforBullet.Speed});
}

// ---- ControllerSkill ----

ControllerSkill::ControllerSkill() { registerAction(VELD_NAMED(InsParticle)); }

void ControllerSkill::InvoSkill() { invokeRepeating("InsParticle", 0, kRate); }

void ControllerSkill::CantInvoke() { cancelInvoke(); }

void ControllerSkill::InsParticle() {
  const veld::Vec3 at = object().position();
  if (skill.empty() || !veld::runtime().hasTemplate(skill)) return;
  Utils::CreateObjectFromPrefab(skill, at.x, at.y);
}

// ---- SkillController ----

void SkillController::onFrame() {
  if (!isMove) return;
  const veld::Vec3 step = AxisOf(object(), vt_Move) * (kSpeedScale * veld::runtime().clock().deltaTime());
  object().setPosition(object().position() + step);
}

}  // namespace Veldrun::Skills
