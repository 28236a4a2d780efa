/*
 * Builds a complete fighter for either side as a tree of nodes under the given parent.
 * buildFighter first rigs the skeleton and animator, then adds the physics parts, the "Rig" child
 * with its bone anchors and hit boxes, the side's own children and last its view components. The
 * order of children is part of the contract, since the fight reaches them by index. The finished
 * fighter is returned inactive, so it has to be activated before it shows.
 */
#include "content/gameplay/fighter_rig.h"

#include <string>

#include "content/gameplay/hero_roster.h"
#include "engine/anim/animator.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fighter_state_behavior.h"
#include "game/fight/player_view.h"
#include "game/skills/player_handler.h"

namespace content::gameplay {

namespace {

using veld::Color;
using veld::Vec2;

// Layer 4, passed for the shadow and the charge aura, lies behind the fighters, and the other
// effects lie in front.
constexpr int kFighterLayer = 5;
constexpr int kEffectLayer = 7;

// A sprite effect, hidden until a skill or the fight shows it.
Node effect(Node parent, std::string name, veld::Vec3 at, std::string sprite, Vec2 size, Color color,
            bool shown = false, int layer = kEffectLayer) {
  Node n = parent.child(std::move(name)).local(at);
  n.with<veld::SpriteRenderer>([&](veld::SpriteRenderer& s) {
    s.setSprite(std::move(sprite));
    s.setSize(size);
    s.setColor(color);
    s.setSorting(layer, 0);
  });
  n.active(shown);
  return n;
}

// An empty point that rides a bone.
Node anchor(Node parent, std::string name, veld::Skeleton& skeleton, const char* bone) {
  // The follower gets the skeleton's address and a bone name, so the skeleton must live as long as
  // its anchors and the name must be one addBones uses.
  Node n = parent.child(std::move(name));
  n.with<veld::BoneFollower>([&](veld::BoneFollower& f) { f.setBone(&skeleton, bone); });
  return n;
}

// A melee hit box on a limb: a trigger, off until a strike.
Node hitBox(Node rig, std::string name, veld::Skeleton& skeleton, const char* bone, const char* tag, bool circle,
            bool colliderOn) {
  // Two switches guard a strike: the node, which starts inactive here, and the collider. Where
  // colliderOn is false, showing the node is not enough and the collider must be enabled too.
  Node n = anchor(rig, std::move(name), skeleton, bone).tag(tag);
  if (circle) {
    n.with<veld::CircleCollider>([&](veld::CircleCollider& c) {
      c.setRadius(0.35f);
      c.setTrigger(true);
      c.setEnabled(colliderOn);
    });
  } else {
    n.with<veld::BoxCollider>([&](veld::BoxCollider& c) {
      c.setSize({0.6f, 0.6f});
      c.setTrigger(true);
      c.setEnabled(colliderOn);
    });
  }
  n.active(false);
  return n;
}

// A hand or chest anchor whose children are glows and skill effects, all hidden.
Node effectHolder(Node rig, std::string name, veld::Skeleton& skeleton, const char* bone, int children, Color color) {
  Node n = anchor(rig, std::move(name), skeleton, bone);
  // Child 0 is the glow and the sparks follow: 3 children give "Glow", "Effect1" and "Effect2",
  // and 1 gives the glow alone.
  for (int i = 0; i < children; ++i)
    effect(n, i == 0 ? "Glow" : "Effect" + std::to_string(i), {0, 0, 0},
           i == 0 ? "Sprites/Effects/glow" : "Sprites/Effects/spark", i == 0 ? Vec2{0.9f, 0.9f} : Vec2{1.2f, 1.2f},
           color);
  return n;
}

// Child 0 of every fighter: its shadow and every named anchor and hit box, so
// that the children the fight counts and addresses by index stay fixed. The
// fighter components link to these by name (their link tables).
void buildRig(Node fighter, veld::Skeleton& sk, int heroId, Side side) {
  Node rig = fighter.child("Rig");
  effect(rig, "Shadow", {0, 0.05f, 0}, "Sprites/Effects/glow", {1.9f, 0.5f}, {0, 0, 0, 0.55f}, true, 4);
  const Color glow = side == Side::Player ? Color{1, 0.85f, 0.35f, 1} : Color{1, 0.45f, 0.35f, 1};
  const char* meleeTag = side == Side::Player ? "boxMelee" : "boxEnemyMelee";
  // heroId must be a valid index into kHeroes. The comparisons below go by the roster's spelling:
  // if one of these names changes there, that hero quietly gets the default boxes with colliders
  // on.
  const std::string_view name = kHeroes[static_cast<std::size_t>(heroId)].name;
  // The melee button switches on the colliders these heroes keep off.
  const bool pellow = name == "Pellow", aldrake = name == "Aldrake", threnn = name == "Threnn";
  effectHolder(rig, "HandLeft", sk, "fistL", 3, glow);
  effectHolder(rig, "HandRight", sk, "fistR", 3, glow);
  effectHolder(rig, "Eyes", sk, "eyes", 1, {0.6f, 0.9f, 1, 1});
  effectHolder(rig, "Chest", sk, "chest", 4, glow);
  Node orbs = anchor(rig, "Orbs", sk, "chest");
  effectHolder(rig, "LegLeft", sk, "footL", 1, glow);
  effectHolder(rig, "LegRight", sk, "footR", 1, glow);
  anchor(rig, "ThrowPoint", sk, "fistR");
  effectHolder(rig, "Weapon", sk, "bone12", 1, glow);
  effect(anchor(rig, "PowerUpHolder", sk, "chest"), "PowerUp", {0, 0, 0}, "Sprites/Effects/glow", {2.2f, 2.2f},
         {glow.r, glow.g, glow.b, 0.8f});
  anchor(rig, "PosHand", sk, "fistR");
  // A child of the rig itself and not of a bone anchor, so it keeps its place above the head
  // whatever the pose.
  Node emblem = effect(rig, "Emblem", {-0.7f, 2.95f, 0}, "Sprites/Effects/glow", {0.45f, 0.45f}, {1, 1, 1, 1}, true,
                       kEffectLayer);
  // The opponent's melee only shows its boxes, so every one of its colliders is on.
  const bool enemy = side == Side::Enemy;
  // For the hero's side, Pellow gets circles that start disabled, Aldrake squares that start
  // disabled, and the rest enabled squares. An opposing Pellow keeps the circles, but enabled.
  hitBox(rig, "BoxHandL", sk, "fistL", meleeTag, pellow, enemy || (!pellow && !aldrake));
  hitBox(rig, "BoxHandR", sk, "fistR", meleeTag, pellow, enemy || (!pellow && !aldrake));
  // Legs are boxes for everyone; only Threnn on the hero's side starts with them disabled.
  hitBox(rig, "BoxLegL", sk, "footL", meleeTag, false, enemy || !threnn);
  hitBox(rig, "BoxLegR", sk, "footR", meleeTag, false, enemy || !threnn);
  hitBox(rig, "BoxThrow", sk, "fistR", "Untagged", true, true);  // the throwing skill tags it
  // Two orbs; each carries its effect as child 0.
  for (int i = 0; i < 2; ++i) {
    // The orbs stand 0.7 to either side of the chest point and 0.6 above it, and move with it.
    Node orb = orbs.child("Orb" + std::to_string(i + 1)).local({i == 0 ? -0.7f : 0.7f, 0.6f, 0});
    effect(orb, "Effect", {0, 0, 0}, "Sprites/Effects/glow", {0.7f, 0.7f}, glow);
  }
  // Layer 6 puts the shine behind its parent emblem on 7 but still in front of the fighter on 5.
  effect(emblem, "Shine", {0, 0, 0}, "Sprites/Effects/glow", {0.7f, 0.7f}, {1, 1, 1, 0.35f}, true, kEffectLayer - 1);
}

// Children 1 and up: anchors and effects the fight addresses by index.
void heroChildren(Node f, Color glow) {
  // "Rig" is child 0, so this is child 1 and the numbers in the later names are true indexes:
  // "SkillOrigin8" is child 8. A node inserted in between would shift all that follow; new ones
  // belong at the end.
  f.child("HitAnchor").local({0, 1.45f, 0});
  f.child("SkillOrigin").local({0.9f, 1.6f, 0});
  effect(f, "FlashA", {0, 1.3f, 0}, "Sprites/Effects/glow", {3.2f, 3.6f}, {1, 0.9f, 0.4f, 0.9f});
  effect(f, "FlashB", {0, 1.3f, 0}, "Sprites/Effects/spark", {2.6f, 2.6f}, {1, 1, 0.8f, 1});
  effect(f, "ChargeAura", {0, 1.3f, 0}, "Sprites/Effects/glow", {2.6f, 3.4f}, {0.4f, 0.7f, 1, 0.75f}, false, 4);
  // The trail for a move to the right sits on the left of the body, and "TrailLeft" mirrors both
  // place and sprite.
  effect(f, "TrailRight", {-1.1f, 1.2f, 0}, "Sprites/Effects/slash", {2.4f, 1.2f}, {glow.r, glow.g, glow.b, 0.7f});
  effect(f, "TrailLeft", {1.1f, 1.2f, 0}, "Sprites/Effects/slash", {2.4f, 1.2f}, {glow.r, glow.g, glow.b, 0.7f})
      .component<veld::SpriteRenderer>()
      .setFlipX(true);
  f.child("SkillOrigin8").local({0, 2.7f, 0});
  f.child("SkillOrigin9").local({1.7f, 1.2f, 0});
  f.child("SkillOrigin10").local({0, 0.2f, 0});
  f.child("SkillOrigin11").local({-0.8f, 1.6f, 0});
}

void enemyChildren(Node f, Color glow) {
  // The indexes differ from the hero's: "HitAnchor" is child 6 here and child 1 there, so an index
  // from one side can't be used on the other.
  f.child("SkillOrigin1").local({0.9f, 1.6f, 0});
  f.child("SkillOrigin2").local({0, 2.7f, 0});
  effect(f, "SkillEffect", {0, 1.3f, 0}, "Sprites/Effects/glow", {2.6f, 3.4f}, {glow.r, glow.g, glow.b, 0.7f});
  effect(f, "TrailRight", {-1.1f, 1.2f, 0}, "Sprites/Effects/slash", {2.4f, 1.2f}, {glow.r, glow.g, glow.b, 0.7f});
  effect(f, "TrailLeft", {1.1f, 1.2f, 0}, "Sprites/Effects/slash", {2.4f, 1.2f}, {glow.r, glow.g, glow.b, 0.7f})
      .component<veld::SpriteRenderer>()
      .setFlipX(true);
  f.child("HitAnchor").local({0, 1.45f, 0});
  f.child("SkillOrigin7").local({1.7f, 1.2f, 0});
  effect(f, "SkillEffect8", {0, 2.7f, 0}, "Sprites/Effects/spark", {1.6f, 1.6f}, glow);
  effect(f, "SkillEffect9", {0, 0.3f, 0}, "Sprites/Effects/glow", {2.8f, 0.8f}, glow);
}

}  // namespace

std::string fighterName(int heroId, Side side) {
  // The prefix keeps the two apart when both sides pick the same hero: "Pellow" against "New
  // Pellow".
  const std::string name(kHeroes[static_cast<std::size_t>(heroId)].name);
  return side == Side::Player ? name : "New " + name;
}

Node buildFighter(Node parent, int heroId, Side side) {
  const bool enemy = side == Side::Enemy;
  Node f = parent.child(fighterName(heroId, side)).tag(enemy ? "Enemy" : "Player");
  // This reference is used again after more components are added to the node, so components must
  // keep their address.
  auto& sk = f.component<veld::Skeleton>();
  rigSkeleton(sk, heroId, enemy);
  // Both fighters share a layer; the order within it, 1 against 0, draws the hero over the
  // opponent.
  sk.setSorting(kFighterLayer, enemy ? 0 : 1);
  auto& anim = f.component<veld::Animator>();
  rigAnimator(anim, enemy);
  // Without these settings physics would pull the fighter down or tip it over.
  f.with<veld::Body>([](veld::Body& b) {
    b.setGravityScale(0);
    b.setFixedRotation(true);
  });
  // Covers heights 0.5 to 2 of the body. As a trigger it reports overlaps without pushing the
  // fighters apart.
  f.with<veld::CircleCollider>([](veld::CircleCollider& c) {
    c.setRadius(0.75f);
    c.setOffset({0, 1.25f});
    c.setTrigger(true);
  });

  // Has to come before enemyChildren and heroChildren, so that "Rig" is child 0, and after
  // rigSkeleton, whose bones the anchors name.
  buildRig(f, sk, heroId, side);
  // The same two colours are set in buildRig; change them together, or the limb glows and the
  // trails no longer match.
  const Color glow = enemy ? Color{1, 0.45f, 0.35f, 1} : Color{1, 0.85f, 0.35f, 1};
  const HeroInfo& hero = kHeroes[static_cast<std::size_t>(heroId)];
  if (enemy) {
    enemyChildren(f, glow);
    f.with<EnemyView>([&](EnemyView& v) {
      v.character = hero.asEnemy;
      v.objTuSkill1 = FightEffects::kRestoreAura;
    });
  } else {
    heroChildren(f, glow);
    f.with<Veldrun::View::Game::PlayerView>([&](Veldrun::View::Game::PlayerView& v) {
      v.character = hero.asPlayer;
      v.effRestoreMana = FightEffects::kRestoreAura;
      v.eff_vacham = FightEffects::kSpark;
      v.sprOn = "Sprites/UI/bar_mana";
      v.sprOff = "Sprites/UI/bar_bg";
    });
    f.with<Veldrun::Controller::Game::PlayerHandler>();
    // The hands glow while the hero winds a skill up.
    auto& glows = f.component<FighterStateBehavior>();
    // The hooks are attached by state name, so the names in kHandGlowStates must be among those
    // rigAnimator has added. One behaviour object serves all of them.
    for (const char* state : kHandGlowStates) anim.addStateHook(state, glows);
  }
  f.active(false);
  return f;
}

}  // namespace content::gameplay
