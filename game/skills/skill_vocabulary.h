#pragma once
// What every skill routine of both skill players shares: the skill number
// and its text, the three ways the heroes are numbered, the hit tags and
// proxies, the delivery patterns and phases, and which skills turn into
// transformed variants or ultimates.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Veldrun::Skills {

// ---- the skill number ----
// A float compared by exact single-precision equality with these four; a
// value equal to none of them selects nothing.
inline constexpr float kSkill1 = 0.1f, kSkill2 = 0.2f, kSkill3 = 0.3f, kSkill4 = 0.4f;
inline constexpr std::array<float, 4> kSkillNumbers{kSkill1, kSkill2, kSkill3, kSkill4};
inline constexpr std::array<std::string_view, 4> kSkillTexts{"0.1", "0.2", "0.3", "0.4"};

// Slot 1..4 of a skill number, 0 for any other value.
constexpr int SlotOf(float number) {
  for (std::size_t i = 0; i < kSkillNumbers.size(); ++i)
    if (number == kSkillNumbers[i]) return static_cast<int>(i) + 1;
  return 0;
}
// Slot 1..4 of a skill text (exact match), 0 for any other text.
constexpr int SlotOf(std::string_view text) {
  for (std::size_t i = 0; i < kSkillTexts.size(); ++i)
    if (text == kSkillTexts[i]) return static_cast<int>(i) + 1;
  return 0;
}
// The text of a skill number, with a point whatever the process locale; ""
// for a number that is none of the four.
inline std::string SkillText(float number) {
  const int slot = SlotOf(number);
  return slot ? std::string(kSkillTexts[static_cast<std::size_t>(slot - 1)]) : std::string();
}
// The number of a slot 1..4; 0 for another slot.
constexpr float NumberOfSlot(int slot) {
  return slot >= 1 && slot <= 4 ? kSkillNumbers[static_cast<std::size_t>(slot - 1)] : 0.0f;
}

// ---- the three hero orders ----
// hero id: the menu's and the data table's number (child index under "ListPlayer");
// fighter order: PlayerView::Character; opponent order: EnemyView::Character.
struct HeroOrders {
  int heroId;
  int fighter;
  int opponent;
  std::string_view name;       // the hero's own name
  std::string_view skillWord;  // the word in the skill routines' names (Gorrath plays "Harvik")
};
inline constexpr std::array<HeroOrders, 10> kHeroOrders{{
    {0, 6, 4, "Jinsai", "Jinsai"},
    {1, 1, 0, "Brovak", "Brovak"},
    {2, 7, 8, "Ilvane", "Ilvane"},
    {3, 0, 1, "Kestrin", "Kestrin"},
    {4, 9, 7, "Raskel", "Raskel"},
    {5, 5, 9, "Morcant", "Morcant"},
    {6, 4, 5, "Aldrake", "Aldrake"},
    {7, 2, 3, "Pellow", "Pellow"},
    {8, 3, 2, "Gorrath", "Harvik"},
    {9, 8, 6, "Threnn", "Threnn"},
}};
// -1 outside 0..9.
constexpr int FighterOrderOfHero(int heroId) {
  return heroId >= 0 && heroId < 10 ? kHeroOrders[static_cast<std::size_t>(heroId)].fighter : -1;
}
constexpr int OpponentOrderOfHero(int heroId) {
  return heroId >= 0 && heroId < 10 ? kHeroOrders[static_cast<std::size_t>(heroId)].opponent : -1;
}
constexpr int HeroOfFighterOrder(int fighter) {
  for (const HeroOrders& h : kHeroOrders)
    if (h.fighter == fighter) return h.heroId;
  return -1;
}
constexpr int HeroOfOpponentOrder(int opponent) {
  for (const HeroOrders& h : kHeroOrders)
    if (h.opponent == opponent) return h.heroId;
  return -1;
}

// ---- hit tags and proxies ----
struct HitTag {
  static constexpr const char* kSkillPlayer1 = "skillPlayer1";
  static constexpr const char* kSkillPlayer2 = "skillPlayer2";
  static constexpr const char* kSkillPlayer3 = "skillPlayer3";  // only templates carry it
  static constexpr const char* kPlayerTransform = "player_transform";
  static constexpr const char* kMelee = "boxMelee";
  static constexpr const char* kSkillBoss1 = "skillBoss1";
  static constexpr const char* kSkillBoss2 = "skillBoss2";
  static constexpr const char* kSkillBoss3 = "skillBoss3";  // only templates carry it
  static constexpr const char* kEnemyMelee = "boxEnemyMelee";
};
// The tags of the fighters' own bodies: what a travelling copy ends on.
struct FighterTag {
  static constexpr const char* kPlayer = "Player";
  static constexpr const char* kEnemy = "Enemy";
};
// The two hit proxies, found by name at each use.
struct HitProxy {
  static constexpr const char* kPlayer = "SetCollider";      // the player's skills
  static constexpr const char* kEnemy = "SetColliderEnemy";  // the opponent's skills
};

// ---- delivery patterns and phases ----
enum class Delivery : std::uint8_t { Homing, ArcWithProxy, ArmedLimb, Volley, TweenShot, PlacedEffect };
enum class Phase : std::uint8_t { WindUp, Release, End };

// ---- transformed variants and ultimates (player side), by fighter order ----
struct Transformed {
  int fighter;
  int variantSlot;   // the skill with a transformed variant
  int ultimateSlot;  // 0: no ultimate
};
inline constexpr std::array<Transformed, 10> kTransformed{{
    {0, 3, 3},  // Kestrin: volley of ultimate shots, 4 more; the hero's circle colliders go off too
    {1, 3, 3},  // Brovak: 4 ultimate shots
    {2, 3, 0},  // Pellow: another template
    {3, 3, 0},  // Harvik: 6 shots at a moving target
    {4, 2, 0},  // Aldrake: 6 pairs, hero child 8 shown
    {5, 3, 0},  // Morcant: another template per shot
    {6, 1, 1},  // Jinsai: the transformed orb and the cut-in
    {7, 3, 0},  // Ilvane: 4 more shots
    {8, 3, 0},  // Threnn: 6 shots at a moving target
    {9, 2, 0},  // Raskel: another template
}};
constexpr bool IsUltimate(int fighter, int slot) {
  return fighter >= 0 && fighter < 10 && slot != 0 &&
         kTransformed[static_cast<std::size_t>(fighter)].ultimateSlot == slot;
}

}  // namespace Veldrun::Skills
