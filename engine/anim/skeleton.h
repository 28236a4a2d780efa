#pragma once
// A 2D skeleton: named bones in a parent tree, keyframed clips with a play
// queue, skins (colour and sprite per bone), a rest pose, horizontal
// mirroring and a tint. Drawn as one limb item per bone; advanced by the
// AnimatorSystem on scaled time.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

struct BoneDef {
  std::string name{};    // unique in the skeleton
  std::string parent{};  // empty: a root bone; otherwise a bone added earlier
  Vec2 position{};       // rest offset from the parent's origin, in the parent's frame (world units)
  float rotation = 0;    // rest rotation relative to the parent, degrees counter-clockwise
  float length = 0;      // along the bone's own x axis, world units; 0: not drawn
  float width = 0.2f;    // thickness of the drawn limb, world units
};

struct Bone {
  std::string name{};
  int parent = -1;  // index of the parent bone, -1 for a root
  // Rest pose (from the definition).
  Vec2 restPosition{};
  float restRotation = 0;
  float length = 0;
  float width = 0;
  // Current local pose; clips write it, code may turn it after a step.
  Vec2 position{};
  float rotation = 0;
};

// One key of a bone: changes from the rest pose at a time of the clip.
struct BoneKey {
  float time = 0;      // seconds from the clip's start
  float rotation = 0;  // degrees added to the rest rotation
  Vec2 offset{};       // added to the rest position
};

struct BoneTrack {
  std::string bone{};
  std::vector<BoneKey> keys{};  // in time order; values between keys are linear
};

struct SkeletonClip {
  std::string name{};
  float length = 0;  // seconds
  std::vector<BoneTrack> tracks{};
};

struct SkinPart {
  Color color{};         // the limb's colour (times the skeleton's tint)
  std::string sprite{};  // sprite path; empty: a plain coloured limb
};

struct SkeletonSkin {
  std::string name{};
  Color base{};                                       // colour of bones the skin has no part for
  std::unordered_map<std::string, SkinPart> parts{};  // by bone name
};

// A bone's place in the world.
struct BonePlacement {
  Vec2 position{};     // the bone's origin
  float rotation = 0;  // direction of the bone's x axis, degrees counter-clockwise
};

class Skeleton;

// A weak reference to one bone (reads empty once the skeleton is gone).
class BoneRef {
 public:
  BoneRef() = default;
  BoneRef(Skeleton* skeleton, int index);
  Bone* get() const;
  explicit operator bool() const { return get() != nullptr; }
  Bone* operator->() const { return get(); }
  Skeleton* skeleton() const { return skeleton_.get(); }
  int index() const { return index_; }

 private:
  Handle<Skeleton> skeleton_;
  int index_ = -1;
};

class Skeleton final : public Component, public Drawable {
  VELD_TYPE("veld.Skeleton")

 public:
  // ---- the rig ----
  // False (with an error line) for a repeated name or an unknown parent.
  bool addBone(BoneDef def);
  // Replaces a clip or skin of the same name. The first skin added is worn until another is chosen.
  void addClip(SkeletonClip clip);
  void addSkin(SkeletonSkin skin);
  const std::vector<Bone>& bones() const { return bones_; }
  int boneIndex(std::string_view name) const;
  BoneRef findBone(std::string_view name);
  bool hasClip(std::string_view name) const { return clips_.count(std::string(name)) > 0; }
  // Seconds; 0 for an unknown clip.
  float clipLength(std::string_view name) const;

  // ---- playback ----
  // Starts a clip now and clears the queue. False (with an error line) for an unknown clip.
  bool play(std::string_view clip, bool loop);
  // Plays after the running clip ends its current pass (at once when nothing plays).
  bool queue(std::string_view clip, bool loop);
  // The running clip; empty when none ever played.
  const std::string& currentClip() const;
  float clipTime() const { return clipTime_; }
  bool looping() const { return current_.loop; }
  // A clip that does not loop has ended and nothing is queued after it.
  bool finished() const { return finished_; }
  std::size_t queued() const { return queue_.size(); }
  // Advances the running clip and poses the bones it keys.
  void advance(float dt);

  // ---- look ----
  // False (with an error line) for an unknown skin; the worn skin stays.
  bool setSkin(std::string_view name);
  const std::string& skinName() const;
  // Every bone back to its rest pose (a running clip poses its bones again at its next step).
  void setToRestPose();
  // Mirrors the skeleton about its object's origin.
  void setFlipX(bool on) { flipX_ = on; }
  bool flipX() const { return flipX_; }
  void setColor(Color tint) { tint_ = tint; }
  Color color() const { return tint_; }
  void setSorting(int layer, int order) { layer_ = layer, order_ = order; }
  int layer() const { return layer_; }
  int order() const { return order_; }

  // ---- where bones are ----
  std::optional<BonePlacement> boneWorld(std::string_view name) const;
  std::optional<BonePlacement> boneWorld(int index) const;

  void draw(DrawList& out) const override;
  // A figure drawn by another component (an interface figure): draw() then
  // emits nothing and the owner calls drawPose().
  void setDrawnByOwner(bool on) { drawnByOwner_ = on; }
  bool drawnByOwner() const { return drawnByOwner_; }
  void drawPose(DrawList& out) const;

 private:
  friend class BoneRef;
  bool drawnByOwner_ = false;
  struct Playing {
    std::string clip;  // empty: none
    bool loop = false;
  };
  // Skeleton space (before mirroring and the object's transform).
  struct Pose {
    Vec2 origin;
    float rotation = 0;
  };
  const SkeletonClip* clip(std::string_view name) const;
  void start(Playing next);
  void applyClip();
  std::vector<Pose> skeletonPoses() const;
  BonePlacement toWorld(const Pose& p) const;
  Color boneColor(const Bone& b, std::string* sprite) const;

  std::vector<Bone> bones_;
  std::unordered_map<std::string, SkeletonClip> clips_;
  std::vector<SkeletonSkin> skins_;
  int skin_ = -1;
  Playing current_;
  std::deque<Playing> queue_;
  float clipTime_ = 0;
  bool finished_ = false;
  bool flipX_ = false;
  Color tint_;
  int layer_ = 0;
  int order_ = 0;
};

}  // namespace veld
