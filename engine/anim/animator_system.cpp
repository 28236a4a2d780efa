#include "engine/anim/animator_system.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"

namespace veld {

namespace {

// Handles taken before stepping: an event or hook may create or destroy objects.
template <class T>
std::vector<Handle<T>> collect(const Runtime& rt) {
  std::vector<Handle<T>> out;
  for (T* t : rt.findComponents<T>()) out.emplace_back(t);
  return out;
}

template <class T, class F>
void each(const std::vector<Handle<T>>& items, F&& fn) {
  for (const Handle<T>& h : items)
    if (T* t = h.get(); t && t->isActiveAndEnabled()) fn(*t);
}

}  // namespace

void AnimatorSystem::frame(float dt) {
  if (dt <= 0) return;
  const Runtime& rt = Runtime::current();
  const auto animators = collect<Animator>(rt);
  const auto skeletons = collect<Skeleton>(rt);
  const auto followers = collect<BoneFollower>(rt);
  each(animators, [dt](Animator& a) { a.step(dt); });
  each(skeletons, [dt](Skeleton& s) { s.advance(dt); });
  each(followers, [](BoneFollower& f) { f.follow(); });
}

}  // namespace veld
