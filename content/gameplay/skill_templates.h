#pragma once
// The hero skills' effect templates: one per template field of the two skill
// players, made by family (arcs, homing effects, tween shots, placed
// effects), each in its own file. The table in skill_templates.cpp says
// which field gets which template; the scene wires both skill players from it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace veld {
class Runtime;
class SceneObject;
}  // namespace veld
namespace Veldrun::Manager {
class SkillPlayerManager;
class SkillEnemyManager;
}  // namespace Veldrun::Manager

namespace content::gameplay {

enum class SkillFamily { Arc, Homing, Shot, Drop, Placed, Flash };

// One effect template.
struct SkillTemplate {
  std::string name;  // "Skill/Player/objSkill1"
  SkillFamily family;
  bool player;        // cast by the player's hero (else by the opponent)
  const char* tag;    // the hit tag the copy carries ("Untagged": it deals nothing)
  veld::Color color;  // the hero's skill colour
  float size;         // world units across
  // A homing copy that starts on its own target: it stays there this long
  // (its one contact lands as it appears) instead of ending on that contact
  // in the frame it appears. 0: it ends on its first hit.
  float linger = 0;
};

// Every skill template, the player's and the opponent's.
const std::vector<SkillTemplate>& SkillTemplates();

// Registers every template of the table.
void registerSkillTemplates(veld::Runtime& rt);
// Sets every template field of the two skill players.
void wireSkillPlayers(Veldrun::Manager::SkillPlayerManager& player, Veldrun::Manager::SkillEnemyManager& enemy);

// The family builders (one file each): a detached template tree.
std::unique_ptr<veld::SceneObject> buildArc(const SkillTemplate& t);
std::unique_ptr<veld::SceneObject> buildHoming(const SkillTemplate& t);
std::unique_ptr<veld::SceneObject> buildShot(const SkillTemplate& t);
std::unique_ptr<veld::SceneObject> buildPlaced(const SkillTemplate& t);

// The fighters and the camera as the skills need them beyond the fight's own
// rig: orbs with trigger colliders, the weapon's muzzle and glows, the
// cut-in panel, and the sound hooks on the release states.
void dressForSkills(veld::SceneObject& heroes, veld::SceneObject& foes, veld::SceneObject& camera);

}  // namespace content::gameplay
