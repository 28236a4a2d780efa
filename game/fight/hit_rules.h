#pragma once
// What both fighters' contact handlers share: the damage formulas, the
// record texts they split, and the steps every hit plays (its cry, the
// camera shake, the health bar, short-lived effect copies).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/fight/fight_fwd.h"

class ListSound;

namespace veld {
class SceneObject;
class Collider;
}  // namespace veld

namespace Veldrun::Fight {

// A record text split at every '-' ("8-10-12-4" gives four fields; "" one empty field).
std::vector<std::string> SplitDash(std::string_view text);
// Field i of a split text parsed as GetFloat / GetInt would; a missing field reads 0.
float FieldFloat(const std::vector<std::string>& fields, std::size_t i);
int FieldInt(const std::vector<std::string>& fields, std::size_t i);

// ---- damage the opponent takes ----

enum class HeroStrike { Skill1, Skill2, Skill3, Melee };

// Bonus of the transformation mode: nothing outside it; with or without the transformed skin.
float TransformBonus(HeroStrike strike, bool transformMode, bool transformedSkin);
// A skill of base damage d with the hero's spell stat, after `countSkill` ticks of holding.
float SkillDamage(HeroStrike strike, float d, float spell, int countSkill, float bonus);
// A melee strike of base damage m: critical or normal.
float MeleeDamage(float m, float melee, float critPower, bool critical, float bonus);

// ---- damage the hero takes ----

// The cost of value v after a reduction stat (Resist or Armor) in percent:
// cut toward zero, unbounded (a stat above 100 heals).
float ReducedDamage(float v, float reduction);

// ---- shared steps ----

// A cry of the struck fighter: `hit2`, or the male/female hit cry by its name.
void PlayHitCry(ListSound* bank, const std::string& fighterName);
// The fight camera's position shake; with reset, its end puts the camera back at y 0.
void ShakeCamera(View::Game::GameView* view, float duration, float strength, int oscillations, bool withReset);
// A copy of an effect template at a point that is destroyed after `life` seconds of game time.
veld::SceneObject* CopyEffect(const std::string& templateName, veld::Vec3 at, float life);
// The critical mark: the copy one larger in x and y, flat in z, turned by -40..29 degrees.
void CritMark(const std::string& templateName, veld::Vec3 at, float life);
// Switches off the striking object's circle and box colliders.
void DisarmStriker(veld::SceneObject& striker);
// The hit boxes of a fighter on or off.
void ShowBoxes(std::initializer_list<veld::SceneObject*> boxes, bool on);

}  // namespace Veldrun::Fight
