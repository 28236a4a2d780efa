#pragma once
// A small fluent helper that keeps scene builders readable:
//   auto hud = root(rt, "HUD").tag("UI");
//   hud.child("Pause").at({1, 2}).with<veld::UIRect>([](auto& r) { r.size = {80, 80}; });
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace content {

class Node {
 public:
  explicit Node(veld::SceneObject& obj) : obj_(&obj) {}

  Node& tag(std::string t) {
    obj_->setTag(std::move(t));
    return *this;
  }
  // World position.
  Node& at(veld::Vec3 p) {
    obj_->setPosition(p);
    return *this;
  }
  Node& local(veld::Vec3 p) {
    obj_->setLocalPosition(p);
    return *this;
  }
  Node& rotation(veld::Vec3 euler) {
    obj_->setLocalEulerAngles(euler);
    return *this;
  }
  Node& scale(veld::Vec3 s) {
    obj_->setLocalScale(s);
    return *this;
  }
  Node& active(bool on) {
    obj_->setActive(on);
    return *this;
  }
  // Adds a component and lets the caller wire its fields.
  template <class T, class F>
  Node& with(F&& configure) {
    T& c = obj_->addComponent<T>();
    std::forward<F>(configure)(c);
    return *this;
  }
  template <class T>
  Node& with() {
    obj_->addComponent<T>();
    return *this;
  }
  template <class T>
  T& component() const {
    T* c = obj_->getComponent<T>();
    if (!c) c = &obj_->addComponent<T>();
    return *c;
  }
  // A new last child.
  Node child(std::string name) const { return Node(obj_->createChild(std::move(name))); }

  veld::SceneObject& object() const { return *obj_; }
  veld::SceneObject* operator->() const { return obj_; }

 private:
  veld::SceneObject* obj_;
};

// A new root object of the scene being built (or of the active scene).
inline Node root(veld::Runtime& rt, std::string name) { return Node(rt.createObject(std::move(name))); }

}  // namespace content
