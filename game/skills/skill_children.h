#pragma once
// The child indices the skill routines read beyond the fight's own
// (game/fight/fight_children.h); the fight scene builds to these.
#include <cstddef>

#include "game/fight/fight_children.h"

namespace Veldrun::Skills {

// Children of an effect anchor (a hand, the chest, the weapon, the eyes).
struct GlowChild {
  static constexpr std::size_t kGlow = 0, kEffect1 = 1, kEffect2 = 2, kEffect3 = 3;
};

// A hero object under "ListPlayer".
struct HeroSkillChild {
  static constexpr std::size_t kHitAnchor = Fight::HeroChild::kHitAnchor;  // where the opponent's skills aim
  static constexpr std::size_t kFanOrigin = 1;                             // Aldrake's fan starts here
  static constexpr std::size_t kOrbRest = 2;                               // Jinsai's orb waits here
  static constexpr std::size_t kBlastGlow = 5;                             // Aldrake's skill-3 glow
  static constexpr std::size_t kOrb = 8, kOrbTransformed = 9;              // Jinsai's orbs (circle triggers)
  static constexpr std::size_t kFlareA = 10, kFlareB = 11;                 // ultimate flare points
};

// An opponent object under "ListEnemy".
struct EnemySkillChild {
  static constexpr std::size_t kAura = Fight::EnemyChild::kSkillEffect;     // Aldrake's skill-3 aura
  static constexpr std::size_t kHitAnchor = Fight::EnemyChild::kHitAnchor;  // where the player's skills aim
  static constexpr std::size_t kOrbHome = 7;                                // Jinsai's orb home; Raskel's charge
  static constexpr std::size_t kOrb = 8;                                    // Jinsai's orb; a target point
  static constexpr std::size_t kTargetAlt = 9;  // the target point on Jinsai's and Raskel's objects
};

// The fight camera during an ultimate.
struct CameraSkillChild {
  static constexpr std::size_t kCutIn = 7;                                        // Jinsai's cut-in panel
  static constexpr std::size_t kBackdrop = Fight::CameraChild::kUltimateOverlay;  // the ultimate backdrop
};

}  // namespace Veldrun::Skills
