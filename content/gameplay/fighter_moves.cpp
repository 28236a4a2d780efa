// The fighters' skeleton, skins, clips and animator graph. Every fighter
// shares the rig; the hero's palette comes from its limb sprites.
#include <string>
#include <utility>
#include <vector>

#include "content/gameplay/fighter_rig.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"

namespace content::gameplay {

namespace {

using veld::AnimatorCondition;
using veld::BoneKey;
using veld::Color;

// Bones in drawing order (back limbs first). The numbered names are the ones
// the fight looks up: "bone3" head, "bone4" and "bone7" the hands' arms,
// "bone11" and "bone12" the front hand.
void addBones(veld::Skeleton& s) {
  // The root of the rig: it points up at 90 degrees, so x in its children's offsets runs up the
  // body. It stands 1.2 high, and a thigh of 0.62 plus a shin of 0.6 bring the feet back to about
  // 0.
  s.addBone({"bone1", "", {0, 1.2f}, 90, 0, 0});                // hip
  // Each limb joint sits at the end of its parent: this thigh is 0.62 long and "bone8" starts at x
  // 0.62. Change a length and the child's offset must change with it. Parents are also added
  // before their children.
  s.addBone({"bone5", "bone1", {0, 0.06f}, 172, 0.62f, 0.3f});  // back thigh
  s.addBone({"bone8", "bone5", {0.62f, 0}, 0, 0.6f, 0.26f});    // back shin
  // Bones with no length or width, such as this one, are mere points for the rig's anchors and hit
  // boxes to ride.
  s.addBone({"footL", "bone8", {0.6f, 0}, 0, 0, 0});
  // Both upper arms hang from the hip bone and not from the torso, so a clip that leans "bone2"
  // leaves them where they are. Clips pose "bone4" and "bone7" themselves.
  s.addBone({"bone4", "bone1", {1.02f, 0.12f}, -150, 0.5f, 0.26f});  // back upper arm
  s.addBone({"bone10", "bone4", {0.5f, 0}, 55, 0.46f, 0.22f});       // back forearm
  s.addBone({"fistL", "bone10", {0.46f, 0}, 0, 0, 0});
  s.addBone({"bone2", "bone1", {0, 0}, 0, 1.12f, 0.78f});  // torso
  s.addBone({"chest", "bone2", {0.6f, 0}, 0, 0, 0});
  s.addBone({"bone3", "bone2", {1.08f, 0}, 0, 0.78f, 0.78f});  // head
  s.addBone({"eyes", "bone3", {0.45f, -0.15f}, 0, 0, 0});
  s.addBone({"bone6", "bone1", {0, -0.06f}, -172, 0.62f, 0.3f});  // front thigh
  s.addBone({"bone9", "bone6", {0.62f, 0}, 0, 0.6f, 0.26f});      // front shin
  s.addBone({"footR", "bone9", {0.6f, 0}, 0, 0, 0});
  s.addBone({"bone7", "bone1", {1.0f, -0.1f}, -125, 0.5f, 0.26f});  // front upper arm
  s.addBone({"bone11", "bone7", {0.5f, 0}, 70, 0.46f, 0.22f});      // front forearm
  s.addBone({"bone12", "bone11", {0.46f, 0}, 0, 0.2f, 0.24f});      // front fist
  s.addBone({"fistR", "bone12", {0.1f, 0}, 0, 0, 0});
}

void addSkins(veld::Skeleton& s, int heroId) {
  const std::string dir = "Sprites/Heroes/" + std::to_string(heroId) + "/";
  auto skin = [&](const char* name, Color limb, Color base) {
    veld::SkeletonSkin k;
    k.name = name;
    k.base = base;
    // Sprites are shared by limb type, four bones to each of "leg" and "arm". "bone12", the front
    // fist, is the one bone with a size that gets no sprite here.
    for (const char* b : {"bone5", "bone8", "bone6", "bone9"}) k.parts[b] = {limb, dir + "leg"};
    for (const char* b : {"bone4", "bone10", "bone7", "bone11"}) k.parts[b] = {limb, dir + "arm"};
    k.parts["bone2"] = {limb, dir + "torso"};
    k.parts["bone3"] = {limb, dir + "head"};
    s.addSkin(k);
  };
  // The first skin added is worn: the basic one.
  skin(kSkinBasic, {1, 1, 1, 1}, {0.12f, 0.1f, 0.12f, 1});
  // Transformed: the same limbs gilded, with glowing fists.
  skin(kSkinTransformed, {1, 0.86f, 0.42f, 1}, {1, 0.95f, 0.5f, 1});
}

// A clip from (bone, keys) tracks.
void clip(veld::Skeleton& s, const char* name, float length, std::vector<veld::BoneTrack> tracks) {
  veld::SkeletonClip c;
  c.name = name;
  c.length = length;
  c.tracks = std::move(tracks);
  s.addClip(std::move(c));
}

// Two poses and back: rest + a, then rest + b, over `length`.
std::vector<BoneKey> swing(float length, float a, float b) {
  // The first and last keys are equal, so a looping clip restarts without a jump. For example,
  // swing(1.2f, 0, 10) is at 0 degrees at 0 s, 10 at 0.6 s and 0 again at 1.2 s.
  return {{0, a, {}}, {length * 0.5f, b, {}}, {length, a, {}}};
}
// A single key: the bone keeps this turn from rest for the whole clip.
std::vector<BoneKey> hold(float rotation, veld::Vec2 offset = {}) { return {{0, rotation, offset}}; }
// Leaves rest and ends in the pose, with no key that leads back. The time is often shorter than
// the clip: "hit" gets there in 0.1 s of its 0.3 s.
std::vector<BoneKey> to(float length, float rotation, veld::Vec2 offset = {}) {
  return {{0, 0, {}}, {length, rotation, offset}};
}

// The clip names are the ones rigAnimator's states play, so a rename has to be made in both
// places. Key rotations are added to the bone's rest angle from addBones.
void addClips(veld::Skeleton& s) {
  clip(s, "idle", 1.2f,
       {{"bone1", {{0, 0, {0, 0}}, {0.6f, 0, {0, -0.06f}}, {1.2f, 0, {0, 0}}}},
        {"bone2", swing(1.2f, 0, -4)},
        {"bone7", swing(1.2f, 0, 10)},
        {"bone4", swing(1.2f, 0, -8)}});
  // One stride: the hip rises twice, at 0.125 s and 0.375 s, once for each step. The thighs swing
  // against each other, and each arm swings against the leg on its own side.
  clip(s, "run", 0.5f,
       {{"bone1",
         {{0, 0, {0, 0}}, {0.125f, 0, {0, 0.08f}}, {0.25f, 0, {0, 0}}, {0.375f, 0, {0, 0.08f}}, {0.5f, 0, {0, 0}}}},
        {"bone2", hold(-10)},
        {"bone6", swing(0.5f, 35, -30)},
        {"bone5", swing(0.5f, -30, 35)},
        {"bone9", swing(0.5f, -10, -40)},
        {"bone8", swing(0.5f, -40, -10)},
        {"bone7", swing(0.5f, -30, 30)},
        {"bone4", swing(0.5f, 30, -30)}});
  clip(s, "walkback", 0.7f,
       {{"bone2", hold(8)},
        {"bone6", swing(0.7f, -20, 20)},
        {"bone5", swing(0.7f, 20, -20)},
        {"bone7", hold(40)},
        {"bone4", hold(50)}});
  clip(s, "hit", 0.3f,
       {{"bone2", to(0.1f, 18)},
        {"bone3", to(0.1f, 15)},
        {"bone7", to(0.1f, 40)},
        {"bone4", to(0.1f, 50)},
        {"bone1", to(0.1f, 0, {0, -0.05f})}});
  // Two punches in one clip: the front arm peaks at 0.09 s and is back at 0.18 s, then the back
  // arm peaks at 0.27 s. At the peak the front elbow is nearly straight, 70 - 65 = 5 degrees, and
  // the back one fully, 55 - 55 = 0.
  clip(s, "melee", 0.36f,
       {{"bone2", hold(-12)},
        {"bone7", {{0, 0, {}}, {0.09f, 115, {}}, {0.18f, 0, {}}, {0.36f, 0, {}}}},
        {"bone11", {{0, 0, {}}, {0.09f, -65, {}}, {0.18f, 0, {}}, {0.36f, 0, {}}}},
        {"bone4", {{0, 0, {}}, {0.18f, 0, {}}, {0.27f, 115, {}}, {0.36f, 0, {}}}},
        {"bone10", {{0, 0, {}}, {0.18f, 0, {}}, {0.27f, -55, {}}, {0.36f, 0, {}}}}});
  // The front thigh rests at -172 from the hip; 95 more makes -77, and with the hip's own 90 that
  // is 13 degrees above level. It stays there from 0.15 s to 0.3 s while the torso leans back.
  clip(s, "kick", 0.45f,
       {{"bone2", {{0, 0, {}}, {0.15f, 18, {}}, {0.45f, 0, {}}}},
        {"bone6", {{0, 0, {}}, {0.15f, 95, {}}, {0.3f, 95, {}}, {0.45f, 0, {}}}},
        {"bone9", {{0, 0, {}}, {0.15f, -20, {}}, {0.45f, 0, {}}}},
        {"bone7", hold(60)}});
  clip(s, "dash", 0.3f,
       {{"bone2", hold(-28)},
        {"bone3", hold(10)},
        {"bone7", hold(-55)},
        {"bone4", hold(-45)},
        {"bone6", hold(45)},
        {"bone5", hold(-40)},
        {"bone1", hold(0, {0, -0.12f})}});
  clip(s, "power", 0.4f,
       {{"bone7", swing(0.4f, 95, 105)},
        {"bone11", hold(-40)},
        {"bone4", swing(0.4f, 100, 90)},
        {"bone10", hold(-30)},
        {"bone1", swing(0.4f, 0, 0)}});
  clip(s, "powerHeavy", 0.3f,
       {{"bone7", swing(0.3f, 150, 160)},
        {"bone4", swing(0.3f, 160, 150)},
        {"bone3", hold(10)},
        {"bone1", {{0, 0, {0, -0.1f}}, {0.15f, 0, {0, -0.14f}}, {0.3f, 0, {0, -0.1f}}}}});
  clip(s, "powerDash", 0.3f,
       {{"bone2", hold(-20)},
        {"bone7", hold(-60)},
        {"bone4", hold(-50)},
        {"bone1", hold(0, {0, -0.18f})},
        {"bone6", hold(30)},
        {"bone5", hold(-25)}});
  clip(s, "skill", 0.4f,
       {{"bone2", hold(-10)},
        {"bone7", {{0, 90, {}}, {0.1f, 120, {}}, {0.4f, 110, {}}}},
        {"bone11", {{0, -30, {}}, {0.1f, -70, {}}, {0.4f, -60, {}}}},
        {"bone4", hold(70)}});
  clip(s, "restore", 0.6f,
       {{"bone7", swing(0.6f, 140, 150)},
        {"bone4", swing(0.6f, 150, 140)},
        {"bone11", hold(-50)},
        {"bone10", hold(-40)},
        {"bone1", {{0, 0, {0, 0}}, {0.3f, 0, {0, 0.05f}}, {0.6f, 0, {0, 0}}}}});
  clip(s, "transform", 0.5f,
       {{"bone7", to(0.2f, 160)},
        {"bone4", to(0.2f, 170)},
        {"bone3", to(0.2f, 12)},
        {"bone6", to(0.2f, 15)},
        {"bone5", to(0.2f, -15)}});
  clip(s, "block", 0.4f, {{"bone7", hold(120)}, {"bone11", hold(-110)}, {"bone4", hold(120)}, {"bone10", hold(-110)}});
  // The hip turns from 90 to 165 degrees and sinks from 1.2 to 0.5, which lays the whole body on
  // its back, since all other bones descend from it.
  clip(s, "die", 0.6f,
       {{"bone1", to(0.5f, 75, {0, -0.7f})},
        {"bone3", to(0.5f, 20)},
        {"bone7", to(0.5f, 80)},
        {"bone4", to(0.5f, 70)},
        {"bone6", to(0.5f, -20)},
        {"bone5", to(0.5f, 10)}});
}

}  // namespace

// Bones, skins and clips go in before play, which asks for "idle" by name. Both sides use the same
// right-facing poses; the flip alone turns a fighter to the left.
void rigSkeleton(veld::Skeleton& s, int heroId, bool facingLeft) {
  addBones(s);
  addSkins(s, heroId);
  addClips(s);
  s.play("idle", true);
  s.setFlipX(facingLeft);
}

// States in priority order: a state is entered from any other when its
// boolean is set and no boolean before it is; it falls back to "Idle" when
// its own boolean clears. The floats choose among the variants.
void rigAnimator(veld::Animator& a, bool opponent) {
  // One row of the state table. The flag both opens and closes the state, while the extra
  // conditions count only on entry.
  struct Pose {
    const char* state;
    const char* clip;
    bool loop;
    const char* flag;
    std::vector<AnimatorCondition> extra;
  };
  // Row order is the priority. Rows that share "isPower" are told apart by countSTT: 0.4 gives
  // "PowerDash", 0.3 "PowerHeavy" and 0.2 "Power".
  std::vector<Pose> poses = {
      {"Die", "die", false, "isDie", {}},
      {"Hit", "hit", false, "isHit", {}},
      {"Dash", "dash", true, "isDash", {}},
      {"Skill", "skill", true, "isSkill", {}},
      {"PowerDash", "powerDash", true, "isPower", {AnimatorCondition::greater("countSTT", 0.35f)}},
      {"PowerHeavy",
       "powerHeavy",
       true,
       "isPower",
       {AnimatorCondition::greater("countSTT", 0.25f), AnimatorCondition::less("countSTT", 0.35f)}},
      {"Power", "power", true, "isPower", {AnimatorCondition::less("countSTT", 0.25f)}},
      {"MeleeBT", "kick", true, "isMeleeBT", {}},
      {"Melee", "melee", true, "isMelee", {}},
      {"MetaHuman", "transform", false, "isMetaHuman", {}},
      {"RestoreMana", "restore", true, "isRestoreMana", {}},
      {"Block", "block", true, "isBlock", {}},
      {"WalkBack", "walkback", true, "isMove", {AnimatorCondition::less("posX", -0.1f)}},
      {"Run", "run", true, "isMove", {AnimatorCondition::greater("posX", -0.1f)}},
  };
  // The opponent's dash that reaches the hero releases "isSkill" with countSTT still at 0.4: its melee.
  if (opponent) {
    // Index 3 is "Skill" only until the insert below moves it to 4, so this step comes first. A
    // row added above "Skill" shifts both numbers. The two limits on countSTT keep the pair apart,
    // as they share one flag.
    poses[3].extra.push_back(AnimatorCondition::less("countSTT", 0.35f));  // "Skill"
    poses.insert(poses.begin() + 3,
                 {"SkillMelee", "melee", true, "isSkill", {AnimatorCondition::greater("countSTT", 0.35f)}});
  }
  // Idle has no flag and so no row; it is reached when another state's flag clears.
  a.addState({"Idle", "idle", true, 0});
  for (const Pose& p : poses) a.addState({p.state, p.clip, p.loop, 0});

  std::vector<const char*> before;
  for (const Pose& p : poses) {
    std::vector<AnimatorCondition> when{AnimatorCondition::isTrue(p.flag)};
    // A row's own flag is skipped, because a sibling above may have put it in the list. Without
    // that, "PowerHeavy" would need "isPower" both set and clear and could never start. The text
    // is compared, not the pointers.
    for (const char* b : before)
      if (std::string(b) != p.flag) when.push_back(AnimatorCondition::isFalse(b));
    for (const AnimatorCondition& c : p.extra) when.push_back(c);
    // The empty source stands for any state, so a higher flag interrupts a lower one. If "isHit"
    // is set during "Melee", "Hit" takes over; when it clears with "isMelee" still set, "Melee"
    // can be entered again.
    a.addTransition({"", p.state, when, -1});
    a.addTransition({p.state, "Idle", {AnimatorCondition::isFalse(p.flag)}, -1});
    before.push_back(p.flag);
  }

  // Every parameter the fight sets starts at rest.
  for (const char* b : {"isMove", "isHit", "isMelee", "isPower", "isDash", "isSkill", "isRestoreMana", "isMetaHuman",
                        "isMeleeBT", "isBlock", "isDie"})
    a.setBool(b, false);
  // With these zeros "isMove" alone leads to "Run", as 0 is above -0.1, and "isPower" alone leads
  // to "Power".
  for (const char* f : {"posX", "posY", "countSTT"}) a.setFloat(f, 0);
}

}  // namespace content::gameplay
