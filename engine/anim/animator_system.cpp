/*
 * Collects handles to the animators, skeletons and bone followers, then runs the three groups one
 * after another, so a clip started by an animator advances in the same frame and followers read
 * the finished pose.
 */
#include "engine/anim/animator_system.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"

namespace veld {

namespace {

template <class T, class F>
void each(const std::vector<Handle<T>>& items, F&& fn) {
  // Each handle is resolved just before its turn, so an object destroyed or disabled by an earlier
  // one in this frame is skipped.
  for (const Handle<T>& h : items)
    if (T* t = h.get(); t && t->isActiveAndEnabled()) fn(*t);
}

}  // namespace

void AnimatorSystem::frame(float dt) {
  if (dt <= 0) return;
  // Handles taken in one walk before stepping: an event or hook may create or destroy objects.
  std::vector<Handle<Animator>> animators;
  std::vector<Handle<Skeleton>> skeletons;
  std::vector<Handle<BoneFollower>> followers;
  Runtime::current().forEachObject(false, [&](SceneObject& o) {
    o.forEachComponent<Animator>([&](Animator& a) { animators.emplace_back(&a); });
    o.forEachComponent<Skeleton>([&](Skeleton& s) { skeletons.emplace_back(&s); });
    o.forEachComponent<BoneFollower>([&](BoneFollower& f) { followers.emplace_back(&f); });
    return true;
  });
  each(animators, [dt](Animator& a) { a.step(dt); });
  each(skeletons, [dt](Skeleton& s) { s.advance(dt); });
  each(followers, [](BoneFollower& f) { f.follow(); });
}

}  // namespace veld
