/*
 * Keeps the scene tree: unique_ptr lists own the objects, activity is worked out from flags up the
 * parent chain, and world transforms are folded from local ones. A move between lists goes through
 * detach(), then a new owner, then setSceneRecursive() so the subtree agrees on its scene. Once
 * flags and pointers are settled, the current Runtime is told to run component steps. With no
 * Runtime the tree still changes, but no steps run.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace veld {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children and components die with their owner; their handles end here too.
  components_.clear();
  children_.clear();
}

// Needs a live scene as well as the flags, so everything reads as inactive while a scene is still
// being built.
bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroying_) return false;
  return scene_ && scene_->live;
}

void SceneObject::setActive(bool on) {
  if (active_ == on) return;
  Runtime* rt = Runtime::currentOrNull();
  if (!on) {
    // Read before the flag drops: afterwards the answer would be false and the disable steps would
    // be skipped.
    const bool was = activeInHierarchy();
    active_ = false;
    if (was && rt) rt->deactivateTree(*this);
  } else {
    active_ = true;
    if (rt && activeInHierarchy()) rt->activateTree(*this);
  }
}

SceneObject* SceneObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// "Panel/Button" takes "Panel" first, then looks for "Button" among its children. The first match
// at each level is final, so a second "Panel" is not tried. Hidden children match, and an empty
// path gives nullptr.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& c : cur->children_)
      if (!c->destroying_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

std::size_t SceneObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots : children_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void SceneObject::setSiblingIndex(std::size_t index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots : nullptr);
  if (!list) return;
  const std::size_t from = siblingIndex();
  auto owned = std::move((*list)[from]);
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
  // Clamped after the erase, so the index is the final position: moving A to 2 in A B C D gives B
  // C A D, and 9 puts it last.
  index = std::min(index, list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

bool SceneObject::keptAcrossLoads() const {
  Runtime* rt = Runtime::currentOrNull();
  return rt && scene_ == &rt->keptScene();
}

Mat34 SceneObject::worldMatrix() const {
  Mat34 m = localMatrix();
  // Parents multiply from the left, so a point passes through the nearest transform first and the
  // root's last.
  for (const SceneObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec3 SceneObject::position() const { return parent_ ? parent_->worldMatrix().apply(localPosition_) : localPosition_; }

void SceneObject::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->worldMatrix().inverse().apply(world) : world;
}

Vec3 SceneObject::eulerAngles() const {
  Vec3 e = localEuler_;
  for (const SceneObject* p = parent_; p; p = p->parent_) e = e + p->localEuler_;
  return e;
}

// Inverse of the sum in eulerAngles(): with parents adding up to 30 about z, asking for 45 stores
// 15.
void SceneObject::setEulerAngles(Vec3 world) {
  Vec3 parentSum;
  for (const SceneObject* p = parent_; p; p = p->parent_) parentSum = parentSum + p->localEuler_;
  localEuler_ = world - parentSum;
}

Vec3 SceneObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const SceneObject* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

void SceneObject::setSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->setSceneRecursive(s);
}

// Leaves scene_ as it was, in the whole subtree, so the caller must set it after choosing a new
// owner. Returns null when no list holds the object.
std::unique_ptr<SceneObject> SceneObject::detach() {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots : nullptr);
  std::unique_ptr<SceneObject> owned;
  if (list) {
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
    if (it != list->end()) {
      owned = std::move(*it);
      list->erase(it);
    }
  }
  parent_ = nullptr;
  return owned;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_ || newParent == this) return;
  for (SceneObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Position and activity are taken before detach(), which cuts the parent link both depend on.
  const Vec3 world = position();
  const bool wasActive = activeInHierarchy();
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  auto owned = detach();
  if (!owned) return;  // a detached object has no owner to move it from
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
  } else if (targetScene) {
    targetScene->roots.push_back(std::move(owned));
  }
  setSceneRecursive(targetScene);
  // Only the position is preserved; local rotation and scale stay, so their world values may
  // change under the new parent.
  if (keepWorldPosition) setPosition(world);
  Runtime* rt = Runtime::currentOrNull();
  if (!rt) return;
  const bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) {
    // Flag-walk needs the old state: run the steps as if hidden.
    const bool self = active_;
    active_ = true;
    rt->deactivateTree(*this);
    active_ = self;
  } else if (!wasActive && nowActive) {
    rt->activateTree(*this);
  }
}

SceneObject& SceneObject::adoptChild(std::unique_ptr<SceneObject> c) {
  SceneObject& ref = *c;
  c->parent_ = this;
  // Parent and scene must be set before the check below, which reads both, and before any creation
  // step runs.
  c->setSceneRecursive(scene_);
  children_.push_back(std::move(c));
  if (Runtime* rt = Runtime::currentOrNull(); rt && ref.activeInHierarchy()) rt->activateTree(ref);
  return ref;
}

SceneObject& SceneObject::createChild(std::string name) {
  return adoptChild(std::make_unique<SceneObject>(std::move(name)));
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  // On an inactive object nothing runs yet; activateTree() creates the component when the object
  // is first shown.
  if (Runtime* rt = Runtime::currentOrNull(); rt && activeInHierarchy()) rt->componentAdded(ref);
}

}  // namespace veld
