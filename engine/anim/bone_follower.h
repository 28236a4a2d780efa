#pragma once
// Keeps its object on a skeleton bone's world position (effects and hit
// boxes that ride a limb). Moved by the AnimatorSystem after skeletons advance.
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace veld {

class BoneFollower final : public Component {
  VELD_TYPE("veld.BoneFollower")

 public:
  void setBone(Skeleton* skeleton, std::string bone);
  Skeleton* skeleton() const { return skeleton_.get(); }
  const std::string& bone() const { return bone_; }
  // Moves the object onto the bone's origin (its own z kept); nothing when the skeleton or bone is gone.
  void follow();

 private:
  Handle<Skeleton> skeleton_;
  std::string bone_;
};

}  // namespace veld
