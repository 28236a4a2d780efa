#pragma once
// A scene object: name, tag, active flag, ordered children, a transform and
// components. Objects belong to their parent, or to their scene when root.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace veld {

// A final component type that declares its own type name (VELD_TYPE): no
// other type can carry that name, so the name identifies it.
template <class T>
concept NamedFinalComponent = std::is_final_v<T> && requires {
  T::kTypeName;
} && std::is_same_v<decltype(&T::typeName), std::string_view (T::*)() const>;

struct Scene;

class SceneObject : public Tracked {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }

  // Own flag, and whether this and every ancestor are active in a live scene.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Showing runs creation (first time) and enable steps of the subtree at once;
  // hiding runs disable steps and stops the subtree's timed sequences.
  void setActive(bool on);

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  // Re-parents keeping the world position (nullptr: becomes a root of its scene).
  void setParent(SceneObject* newParent, bool keepWorldPosition = true);
  std::size_t childCount() const { return children_.size(); }
  // nullptr when out of range.
  SceneObject* child(std::size_t index) const;
  // Direct child by name, or a path of names joined by '/' ("Panel/Button").
  SceneObject* findChild(std::string_view nameOrPath) const;
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  Scene* scene() const { return scene_; }
  SceneObject& root();

  // Transform. Rotation is Euler degrees.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;
  void setPosition(Vec3 world);
  // World rotation about z (sum along the chain); enough for a 2D game.
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  Mat34 worldMatrix() const;
  Mat34 localMatrix() const { return Mat34::compose(localPosition_, localEuler_, localScale_); }

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = as<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = as<T>(c.get())) out.push_back(t);
    return out;
  }
  // Calls fn(T&) for each live component of type T, without collecting them.
  template <class T, class F>
  void forEachComponent(F&& fn) const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = as<T>(c.get())) fn(*t);
  }
  // The component as a T, or null. A final type that names itself is
  // matched by its type name: the systems look for theirs on every object
  // each frame, and a dynamic_cast per component is most of that walk.
  template <class T>
  static T* as(Component* c) {
    if constexpr (NamedFinalComponent<T>)
      return c->typeName() == T::kTypeName ? static_cast<T*>(c) : nullptr;
    else
      return dynamic_cast<T*>(c);
  }
  // Depth-first, this object first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && scene_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf())
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (T* t : getComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf()) ch->getComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool markedForDestroy() const { return destroying_; }
  bool keptAcrossLoads() const;

  // Adds an already built (detached) child subtree as the last child.
  SceneObject& adoptChild(std::unique_ptr<SceneObject> child);
  // Makes a new child object.
  SceneObject& createChild(std::string name);

 private:
  friend class Runtime;
  void attach(std::unique_ptr<Component> c);
  std::unique_ptr<SceneObject> detach();  // removes from parent or scene
  void setSceneRecursive(Scene* s);

  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroying_ = false;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
};

// A loaded scene: its name and root objects in order.
struct Scene {
  std::string name;
  std::vector<std::unique_ptr<SceneObject>> roots;
  bool live = false;  // creation steps run only in a live scene
};

}  // namespace veld
