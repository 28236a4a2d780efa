#pragma once
// The one fighter template of the fight scene: a hero id and a side give the
// whole object tree of a fighter (skeleton in the hero's palette, animator,
// body, hit boxes, effect anchors at the child indices the fight addresses,
// Veldrun::Fight::HeroChild and EnemyChild) with its fighter component
// (PlayerView or EnemyView), whose link table names what it reaches.
#include "content/builder.h"

namespace veld {
class Skeleton;
class Animator;
}  // namespace veld

namespace content::gameplay {

enum class Side { Player, Enemy };

// Template names of the hit effects the fighters and the hit rules copy.
struct FightEffects {
  static constexpr const char* kPlayerHit = "FX/PlayerHit";        // impact on the hero
  static constexpr const char* kEnemyHit = "FX/EnemyHit";          // impact on the opponent
  static constexpr const char* kUltimateHit = "FX/UltimateHit";    // impact while the transformed skin is on
  static constexpr const char* kMeleeHit = "FX/MeleeHit";          // melee impact
  static constexpr const char* kCrit = "FX/Crit";                  // critical-hit mark
  static constexpr const char* kSpark = "FX/Spark";                // the hero's own melee spark
  static constexpr const char* kRestoreAura = "FX/RestoreAura";    // the charge aura copy
  static constexpr const char* kFallingShard = "FX/FallingShard";  // a falling skill-3 shard that strikes once
};

// Skins of every fighter skeleton.
inline constexpr const char* kSkinBasic = "co ban";
inline constexpr const char* kSkinTransformed = "bien hinh";

// States of the hero's animator during which both hands glow: the wind-up and the cast.
inline constexpr const char* kHandGlowStates[] = {"Power", "PowerHeavy", "Skill"};

// Object names: heroes by their name, opponents "New " + name.
std::string fighterName(int heroId, Side side);

// Builds the fighter as the last child of `parent` (inactive: the set-up shows it).
Node buildFighter(Node parent, int heroId, Side side);

// Registers the hit-effect templates named in FightEffects.
void registerFightEffects(veld::Runtime& rt);

// Bones, clips and the animator graph (fighter_moves.cpp).
void rigSkeleton(veld::Skeleton& s, int heroId, bool facingLeft);
// The opponent's graph also turns its release after a dash (countSTT 0.4) into its melee.
void rigAnimator(veld::Animator& a, bool opponent = false);

}  // namespace content::gameplay
