/*
 * Copies a bone's world x and y to its object, looking the bone up by name on each call, so the
 * bone may be added after setBone.
 */
#include "engine/anim/bone_follower.h"

#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/core/object.h"

namespace veld {

void BoneFollower::setBone(Skeleton* skeleton, std::string bone) {
  skeleton_ = skeleton;
  bone_ = std::move(bone);
}

void BoneFollower::follow() {
  Skeleton* s = skeleton_.get();
  if (!s) return;
  const auto placement = s->boneWorld(bone_);
  if (!placement) return;
  const float z = object().position().z;
  object().setPosition({placement->position.x, placement->position.y, z});
}

}  // namespace veld
