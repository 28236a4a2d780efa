/*
 * Keeps a flat list of bones whose local pose is the rest pose plus sampled clip keys, and turns
 * it into world placements and draw items. play and queue choose the clip, advance moves its clock
 * and hands over to queued clips, and applyClip writes the sampled pose into the bones.
 * skeletonPoses chains those local values from parent to child; boneWorld and drawPose build on
 * it, mirroring by flipX_ before the object's matrix.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/placement.h"

namespace veld {

namespace {

Vec2 rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 direction(float degrees) { return rotate({1, 0}, degrees); }

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The key pair around `t`, blended linearly; held before the first and after the last key.
BoneKey sample(const std::vector<BoneKey>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  // The early returns leave t strictly inside the key range, so a key exists on both sides. Keys
  // at 0.2 and 0.6 with t at 0.3 give f = 0.25. Angles blend as plain numbers: 350 to 10 turns
  // back through 180.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const BoneKey& k) { return v < k.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float f = span > 0 ? (t - lo->time) / span : 1.0f;
  return {t, lerp(lo->rotation, hi->rotation, f), lerp(lo->offset, hi->offset, f)};
}

}  // namespace

// ---------------- BoneRef ----------------

BoneRef::BoneRef(Skeleton* skeleton, int index) : skeleton_(skeleton), index_(index) {}

Bone* BoneRef::get() const {
  Skeleton* s = skeleton_.get();
  // Looked up by index on each call because addBone can move the bones; do not keep the returned
  // pointer across an addBone.
  if (!s || index_ < 0 || static_cast<std::size_t>(index_) >= s->bones_.size()) return nullptr;
  return &s->bones_[static_cast<std::size_t>(index_)];
}

// ---------------- the rig ----------------

bool Skeleton::addBone(BoneDef def) {
  if (boneIndex(def.name) >= 0) {
    log::error("Skeleton on '" + object().name() + "': bone '" + def.name + "' is already in the rig");
    return false;
  }
  int parent = -1;
  if (!def.parent.empty()) {
    // The parent must already be in the rig, so its index is lower than its child's; skeletonPoses
    // depends on that.
    parent = boneIndex(def.parent);
    if (parent < 0) {
      log::error("Skeleton on '" + object().name() + "': bone '" + def.name + "' names an unknown parent '" +
                 def.parent + "'");
      return false;
    }
  }
  Bone b;
  b.name = std::move(def.name);
  b.parent = parent;
  b.restPosition = b.position = def.position;
  b.restRotation = b.rotation = def.rotation;
  b.length = def.length;
  b.width = def.width;
  bones_.push_back(std::move(b));
  return true;
}

// sample searches by time, so keys are sorted here; keys with equal times keep their given order.
// A clip of the same name is replaced.
void Skeleton::addClip(SkeletonClip c) {
  for (BoneTrack& t : c.tracks)
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const BoneKey& a, const BoneKey& b) { return a.time < b.time; });
  std::string name = c.name;
  clips_[std::move(name)] = std::move(c);
}

void Skeleton::addSkin(SkeletonSkin skin) {
  for (auto& s : skins_)
    if (s.name == skin.name) {
      // Replaced in place, so skin_ still points at the right slot.
      s = std::move(skin);
      return;
    }
  skins_.push_back(std::move(skin));
  if (skin_ < 0) skin_ = 0;
}

int Skeleton::boneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

BoneRef Skeleton::findBone(std::string_view name) {
  const int i = boneIndex(name);
  return i >= 0 ? BoneRef(this, i) : BoneRef();
}

const SkeletonClip* Skeleton::clip(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it != clips_.end() ? &it->second : nullptr;
}

float Skeleton::clipLength(std::string_view name) const {
  const SkeletonClip* c = clip(name);
  return c ? c->length : 0.0f;
}

// ---------------- playback ----------------

const std::string& Skeleton::currentClip() const { return current_.clip; }

bool Skeleton::play(std::string_view name, bool loop) {
  if (!clip(name)) {
    log::error("Skeleton on '" + object().name() + "': no clip '" + std::string(name) + "' to play");
    return false;
  }
  queue_.clear();
  start({std::string(name), loop});
  return true;
}

bool Skeleton::queue(std::string_view name, bool loop) {
  if (!clip(name)) {
    log::error("Skeleton on '" + object().name() + "': no clip '" + std::string(name) + "' to queue");
    return false;
  }
  // With nothing playing, or the last clip finished, the clip starts now. Otherwise it waits for
  // the running clip's next end, where a looping clip gives way too.
  if (current_.clip.empty() || finished_)
    start({std::string(name), loop});
  else
    queue_.push_back({std::string(name), loop});
  return true;
}

void Skeleton::start(Playing next) {
  // A new clip starts from the rest pose, so keys of the last one do not linger.
  setToRestPose();
  current_ = std::move(next);
  clipTime_ = 0;
  finished_ = false;
  applyClip();
}

void Skeleton::advance(float dt) {
  if (current_.clip.empty() || finished_ || dt <= 0) return;
  clipTime_ += dt;
  // Repeats because the leftover time may run past a queued clip as well; each repeat takes one
  // clip off the queue, so the loop ends. At 0.9 of a 1 second clip, a step of 0.3 starts the next
  // one at 0.2.
  for (;;) {
    const SkeletonClip* c = clip(current_.clip);
    const float length = c ? c->length : 0.0f;
    if (clipTime_ < length) break;
    if (!queue_.empty()) {
      const float over = length > 0 ? clipTime_ - length : 0.0f;
      Playing next = std::move(queue_.front());
      queue_.pop_front();
      start(std::move(next));
      // Set after start, which resets the clock to 0.
      clipTime_ = over;
      continue;
    }
    if (current_.loop && length > 0) {
      clipTime_ = std::fmod(clipTime_, length);
      break;
    }
    // The clock is held at the end so the final pose stays. A looping clip without length is not
    // marked finished.
    clipTime_ = length;
    finished_ = !current_.loop;
    break;
  }
  applyClip();
}

void Skeleton::applyClip() {
  const SkeletonClip* c = clip(current_.clip);
  if (!c) return;
  for (const BoneTrack& t : c->tracks) {
    const int i = boneIndex(t.bone);
    if (i < 0 || t.keys.empty()) continue;
    Bone& b = bones_[static_cast<std::size_t>(i)];
    const BoneKey k = sample(t.keys, clipTime_);
    // Computed from the rest values, not added to the current ones, so offsets do not pile up from
    // frame to frame.
    b.position = b.restPosition + k.offset;
    b.rotation = b.restRotation + k.rotation;
  }
}

// ---------------- look ----------------

bool Skeleton::setSkin(std::string_view name) {
  for (std::size_t i = 0; i < skins_.size(); ++i)
    if (skins_[i].name == name) {
      skin_ = static_cast<int>(i);
      return true;
    }
  log::error("Skeleton on '" + object().name() + "': no skin '" + std::string(name) + "'");
  return false;
}

const std::string& Skeleton::skinName() const {
  static const std::string kNone;
  return skin_ >= 0 ? skins_[static_cast<std::size_t>(skin_)].name : kNone;
}

void Skeleton::setToRestPose() {
  for (Bone& b : bones_) {
    b.position = b.restPosition;
    b.rotation = b.restRotation;
  }
}

Color Skeleton::boneColor(const Bone& b, std::string* sprite) const {
  Color c;
  if (skin_ >= 0) {
    const SkeletonSkin& s = skins_[static_cast<std::size_t>(skin_)];
    auto it = s.parts.find(b.name);
    // A part's colour replaces the skin's base colour, and the tint multiplies either. `sprite` is
    // left untouched when the skin has no part for the bone.
    if (it != s.parts.end()) {
      c = it->second.color;
      if (sprite) *sprite = it->second.sprite;
    } else {
      c = s.base;
    }
  }
  return multiply(c, tint_);
}

// ---------------- where bones are ----------------

std::vector<Skeleton::Pose> Skeleton::skeletonPoses() const {
  // Parents come before their children, so one pass suffices.
  std::vector<Pose> poses(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Bone& b = bones_[i];
    if (b.parent < 0) {
      poses[i] = {b.position, b.rotation};
    } else {
      const Pose& p = poses[static_cast<std::size_t>(b.parent)];
      // A parent at (2, 0) turned 90 degrees puts a child with local position (1, 0) at (2, 1);
      // rotations add up down the chain.
      poses[i] = {p.origin + rotate(b.position, p.rotation), p.rotation + b.rotation};
    }
  }
  return poses;
}

BonePlacement Skeleton::toWorld(const Pose& p) const {
  Vec2 origin = p.origin;
  Vec2 dir = direction(p.rotation);
  if (flipX_) {
    origin.x = -origin.x;
    dir.x = -dir.x;
  }
  const Mat34 m = object().worldMatrix();
  const Vec2 worldDir = m.applyLinear(dir).xy();
  // The angle is read back from the transformed direction, so the object's rotation and mirroring
  // are included: on an unturned object, 30 degrees under flipX_ becomes 150.
  return {m.apply(origin).xy(), std::atan2(worldDir.y, worldDir.x) / kDegToRad};
}

std::optional<BonePlacement> Skeleton::boneWorld(std::string_view name) const { return boneWorld(boneIndex(name)); }

std::optional<BonePlacement> Skeleton::boneWorld(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= bones_.size()) return std::nullopt;
  return toWorld(skeletonPoses()[static_cast<std::size_t>(index)]);
}

void Skeleton::draw(DrawList& out) const {
  if (!drawnByOwner_) drawPose(out);
}

void Skeleton::drawPose(DrawList& out) const {
  const Mat34 m = object().worldMatrix();
  // Two mirrors cancel out: a mirroring matrix with flipX_ set counts as not mirrored.
  const bool mirrored = mirrors(m) != flipX_;
  const std::vector<Pose> poses = skeletonPoses();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Bone& b = bones_[i];
    // A bone without length is not drawn but still places its children.
    if (b.length <= 0) continue;
    Vec2 dir = direction(poses[i].rotation);
    Vec2 across = direction(poses[i].rotation + 90);
    Vec2 origin = poses[i].origin;
    if (flipX_) {
      origin.x = -origin.x;
      dir.x = -dir.x;
      across.x = -across.x;
    }
    const Vec2 start = m.apply(origin).xy();
    const Vec2 along = m.applyLinear(dir * b.length).xy();
    const Vec2 thick = m.applyLinear(across * b.width).xy();
    DrawItem item;
    item.space = DrawSpace::World;
    item.layer = layer_;
    item.order = order_;
    // The bone's origin is its start, hence the half step to the centre. Length and width are
    // measured after the matrix, so the object's scale is included.
    item.center = start + along * 0.5f;
    item.size = {along.length(), thick.length()};
    item.rotation = itemRotation(along, mirrored);
    item.flipX = mirrored;
    item.color = boneColor(b, &item.sprite);
    // boneColor has to run before this, as it fills item.sprite.
    item.kind = item.sprite.empty() ? DrawKind::Rect : DrawKind::Sprite;
    out.add(std::move(item));
  }
}

}  // namespace veld
