#pragma once
// One reachable instance of a component type: the scene's, or one made on
// demand on its own object that survives scene loads.
#include <mutex>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace detail {

template <class T, class Tag>
class SingletonBase : public veld::Component {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> lock(mutex());
    veld::Handle<T>& stored = instance();
    if (stored) return stored.get();
    veld::Runtime& rt = veld::runtime();
    auto found = rt.findComponents<T>();
    stored = found.empty() ? nullptr : found.front();
    // Two or more already: keep the one found and make nothing.
    if (found.size() >= 2 || stored) return stored.get();
    veld::SceneObject& obj = rt.createObject("(singleton) " + std::string(T::kTypeName));
    stored = &obj.addComponent<T>();
    rt.keepAcrossLoads(obj);
    return stored.get();
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static veld::Handle<T>& instance() {
    static veld::Handle<T> h;
    return h;
  }
};

struct SingletonTag {};
struct ModelSingletonTag {};

}  // namespace detail

template <class T>
using Singleton = detail::SingletonBase<T, detail::SingletonTag>;

namespace Core::Model {
// A second base with its own instance slot; nothing derives from it.
template <class T>
using Singleton = ::detail::SingletonBase<T, ::detail::ModelSingletonTag>;
}  // namespace Core::Model
