#pragma once
// The steps the hero skill routines are written in, so that each routine
// reads like its row of the skill table: glow once, play a clip, spawn a
// copy, a homing copy or an arc, place and return a proxy, arm and disarm a
// limb, tween a shot, size a volley, destroy after a life.
//
// A step that finds a link, child, component or template missing logs it
// once for its skill player and is skipped; the routine goes on.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace veld {
class Component;
class SceneObject;
}  // namespace veld
class ListSound;

namespace Veldrun::Skills {

// Every copy a skill makes ends: by its hit, by its life, or at the latest
// this long after it was made.
inline constexpr float kCopyMaxLife = 6.0f;
// A copy whose life the cast sets by its end: the end plus this margin.
inline constexpr float kCopyEndMargin = 0.3f;

class SkillSteps {
 public:
  // `owner` runs the completions the casts wait for; `who` names it in the log.
  SkillSteps(veld::Component& owner, std::string who) : owner_(&owner), who_(std::move(who)) {}

  // ---- look-ups ----
  // Child `index` of `parent`; a missing parent or child is logged once.
  veld::SceneObject* Child(veld::SceneObject* parent, std::size_t index, std::string_view what);
  // The sound bank on `holder`; a missing one is logged once.
  ListSound* Bank(veld::SceneObject* holder, std::string_view what);
  // Logs `what` once for this skill player (and records it); false, for "skip".
  bool Missing(std::string_view what);

  // ---- glows ----
  // Switches the glow on when it is off and then plays the clip; true when it did.
  bool GlowOnce(veld::SceneObject* anchor, std::size_t child, ListSound* bank = nullptr,
                std::string ListSound::*clip = nullptr);
  // On whatever it was (no clip).
  void GlowOn(veld::SceneObject* anchor, std::size_t child);
  // Off when it is on.
  void GlowOff(veld::SceneObject* anchor, std::size_t child);
  bool IsOn(veld::SceneObject* anchor, std::size_t child) const;
  // An object itself on / off (a hero child, a cut-in), recorded like a glow.
  void Show(veld::SceneObject* obj, bool on);

  // ---- sound ----
  // A clip field of the bank, recorded by the field's name.
  void Play(ListSound* bank, std::string ListSound::*clip);

  // ---- copies ----
  // A copy of the template at (x, y, 0), destroyed after `life` seconds of
  // game time (0: at the latest after kCopyMaxLife). nullptr when skipped.
  veld::SceneObject* Spawn(const std::string& templ, veld::Vec2 at, float life = 0);
  // A copy whose travelling effect homes on `target`; without a target it flies straight and ends by its life.
  veld::SceneObject* SpawnHoming(const std::string& templ, veld::Vec2 at, veld::SceneObject* target);
  // Sets the travelling target of a copy made earlier (a volley's moving aim).
  void Retarget(veld::SceneObject* copy, veld::SceneObject* target);
  // A copy whose arc runs from `from` (nullptr: the copy itself) to `to`.
  veld::SceneObject* SpawnArc(const std::string& templ, veld::Vec2 at, veld::SceneObject* from, veld::SceneObject* to,
                              float life);
  // Destroys `obj` after `seconds` of game time.
  void DestroyAfter(veld::SceneObject* obj, float seconds);

  // ---- proxies and limbs ----
  // Finds the proxy by name, saves its position in `saved`, tags it, switches
  // its circle collider on when asked and moves it onto `anchor`.
  bool PlaceProxy(const char* proxy, const char* tag, veld::SceneObject* anchor, veld::Vec2& saved,
                  bool enableCollider);
  // Back to (saved, 0); its tag is kept.
  void ReturnProxy(const char* proxy, veld::Vec2 saved, bool enableCollider = false);
  // The hit box on, its collider switched on, the skill's tag set.
  void ArmLimb(veld::SceneObject* box, const char* tag);
  // The melee tag set, then the hit box off.
  void DisarmLimb(veld::SceneObject* box, const char* meleeTag);
  // Every circle collider on the object itself on or off.
  void CircleColliders(veld::SceneObject* obj, bool on);

  // ---- motion ----
  // Moves `obj` to `to` in `duration` s. A copy destroyed first drops the
  // tween; `done` belongs to the cast and runs after `duration` either way.
  void TweenShot(veld::SceneObject* obj, veld::Vec3 to, float duration, veld::Ease ease = veld::kDefaultEase,
                 std::function<void()> done = {});

  // The volley size rule: 0 or 1 become `floor`, larger values stay; the
  // result is written back into `countTimePower`.
  static int VolleySize(int& countTimePower, int floor);

 private:
  veld::Component* owner_;
  std::string who_;
  std::unordered_set<std::string> warned_;
};

// "HandLeft#1": an anchor's child for the cast log.
std::string GlowName(const veld::SceneObject* anchor, std::size_t child);

}  // namespace Veldrun::Skills
