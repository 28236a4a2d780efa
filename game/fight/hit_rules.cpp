/*
 * Turns hits into numbers and effects: splits record texts into fields, computes the damage dealt
 * and taken, and plays the sound, shake and marks of a hit. The functions keep no state of their
 * own; the formulas depend on their arguments alone, while the effects go through the engine's
 * random source, tweens and timed destruction. A bonus from TransformBonus is meant to be passed
 * on to SkillDamage or MeleeDamage, which add it as a flat amount.
 */
#include "game/fight/hit_rules.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/audio/list_sound.h"
#include "game/core/util/utils.h"
#include "game/fight/game_view.h"

namespace Veldrun::Fight {

std::vector<std::string> SplitDash(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t dash = text.find('-', start);
    // The last field runs to the end of the text, and a trailing dash yields one more, empty
    // field: "8-" gives "8" and "".
    out.emplace_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  return out;
}

float FieldFloat(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? Utils::GetFloat(fields[i]) : 0.0f;
}

int FieldInt(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? Utils::GetInt(fields[i]) : 0;
}

float TransformBonus(HeroStrike strike, bool transformMode, bool transformedSkin) {
  if (!transformMode) return 0;
  switch (strike) {
    case HeroStrike::Skill1:
    case HeroStrike::Skill2: return transformedSkin ? 3.0f : 1.0f;
    case HeroStrike::Skill3: return transformedSkin ? 1.5f : 0.7f;
    case HeroStrike::Melee: return transformedSkin ? 0.6f : 0.3f;
  }
  return 0;
}

float SkillDamage(HeroStrike strike, float d, float spell, int countSkill, float bonus) {
  // With d 10 and spell 25, l is 10 + 5 = 15. At countSkill 3 a first or second skill gives 15 +
  // 15 * 0.2 * 2 = 21 and the third 15.6, before the bonus. A count of 1 adds nothing for holding.
  const float l = d + spell * 2 * d / 100;
  const float k = strike == HeroStrike::Skill3 ? 0.02f : 0.2f;
  return bonus + l + l * k * static_cast<float>(countSkill - 1);
}

float MeleeDamage(float m, float melee, float critPower, bool critical, float bonus) {
  // With m 10, melee 20 and critPower 50, a critical strike gives 20 + 5 + 2 = 27 and a normal one
  // 10 + 0.2 + 3 = 13.2, before the bonus.
  if (critical) return bonus + 2 * m + m * critPower / 100 + melee * m / 100;
  return bonus + m + 0.2f + melee * 1.5f * m / 100;
}

// For v 15, a reduction of 30 gives 10.5, cut to 10; a reduction of 120 gives -3.
float ReducedDamage(float v, float reduction) { return std::trunc(v - reduction * v / 100); }

void PlayHitCry(ListSound* bank, const std::string& fighterName) {
  if (!bank) return;
  // The upper bound is excluded, so the draw is 0 or 1 and both kinds of sound are equally likely.
  if (veld::random().range(0, 2) == 1) {
    bank->playSound(fighterName.find("Ilvane") != std::string::npos ? bank->soundHit_Female : bank->soundHit_Male);
  } else {
    bank->playSound(bank->hit2);
  }
}

void ShakeCamera(View::Game::GameView* view, float duration, float strength, int oscillations, bool withReset) {
  veld::SceneObject* camera = view ? view->cameraMain.get() : nullptr;
  if (!camera) return;
  veld::TweenRef shake =
      veld::runtime().tweens().shakePosition(*camera, duration, {strength, strength, strength}, oscillations, 0, true);
  if (!withReset) return;
  // The shake ends later, when the view or its camera may be gone, so the callback keeps a handle
  // and tests it instead of holding a raw pointer.
  const veld::Handle<veld::Camera> cam(view->cam.get());
  shake.onComplete([cam] {
    if (veld::Camera* c = cam.get()) {
      const veld::Vec3 p = c->object().position();
      c->object().setPosition({p.x, 0, p.z});
    }
  });
}

veld::SceneObject* CopyEffect(const std::string& templateName, veld::Vec3 at, float life) {
  if (templateName.empty()) return nullptr;
  // Only x and y of the point are passed on; its z has no effect. The returned pointer must not be
  // kept beyond `life`, since destruction is scheduled right away.
  veld::SceneObject* copy = Utils::CreateObjectFromPrefab(templateName, at.x, at.y);
  if (copy) veld::runtime().destroy(*copy, life);
  return copy;
}

void CritMark(const std::string& templateName, veld::Vec3 at, float life) {
  veld::SceneObject* mark = CopyEffect(templateName, at, life);
  if (!mark) return;
  const veld::Vec3 s = mark->localScale();
  mark->setLocalScale({s.x + 1, s.y + 1, 0});
  const veld::Vec3 e = mark->localEulerAngles();
  mark->setLocalEulerAngles({e.x, e.y, e.z + static_cast<float>(veld::random().range(-40, 30))});
}

void DisarmStriker(veld::SceneObject& striker) {
  if (auto* c = striker.getComponent<veld::CircleCollider>()) c->setEnabled(false);
  if (auto* b = striker.getComponent<veld::BoxCollider>()) b->setEnabled(false);
}

void ShowBoxes(std::initializer_list<veld::SceneObject*> boxes, bool on) {
  for (veld::SceneObject* b : boxes)
    if (b) b->setActive(on);
}

}  // namespace Veldrun::Fight
