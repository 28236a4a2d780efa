#pragma once
// Behaviour attached to a scene object. The runtime calls the on... steps;
// the order and conditions are the frame contract in docs/runtime.md.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/core/named.h"

namespace veld {

class SceneObject;
class Runtime;
class Collider;
class Sequence;
class LinkTable;

// Declares the class's full name as text (namespaces joined by dots).
#define VELD_TYPE(fullName)                                        \
 public:                                                           \
  static constexpr std::string_view kTypeName = fullName;          \
  std::string_view typeName() const override { return kTypeName; } \
                                                                   \
 private:

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  virtual std::string_view typeName() const { return "Component"; }
  // The class's links to scene objects (engine/core/links.h), resolved when
  // its scene or template is built; none by default.
  virtual const LinkTable* links() const { return nullptr; }

  SceneObject& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  // Switching a component runs its enable/disable step when its object is active.
  void setEnabled(bool on);
  // Enabled, on an object active in its hierarchy, and its creation step has run.
  bool isActiveAndEnabled() const { return on_; }
  bool created() const { return created_; }

  // Timed sequences started on this component (see engine/time/sequence.h).
  std::uint64_t startSequence(Sequence seq, std::string name = {});
  void stopSequence(std::uint64_t id);
  void stopSequence(std::string_view name);
  void stopAllSequences();

  // Delayed and repeating calls of registered actions, on scaled time.
  void invoke(const std::string& action, float delay);
  void invokeRepeating(const std::string& action, float delay, float rate);
  void cancelInvoke(const std::string& action);
  void cancelInvoke();
  bool isInvoking(const std::string& action) const;
  bool isInvoking() const;

  // Named actions: methods reachable by their own name (register with VELD_NAMED).
  template <class F>
  void registerAction(Named<F> named) {
    actions()[named.name] = std::move(named.fn);
  }
  bool hasAction(std::string_view name) const;
  // Runs the action; false (and an error line) when none has that name.
  bool callAction(std::string_view name);

 protected:
  friend class Runtime;
  friend class SceneObject;

  // Creation: once, when the object is first active in its hierarchy.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Before the first onFrame, once.
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onFixedStep() {}
  virtual void onDestroy() {}
  virtual void onAppPause(bool /*paused*/) {}
  virtual void onAppQuit() {}

 public:
  // Contacts (delivered after each physics step, also to switched-off components).
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collider& /*other*/) {}
  // The object's renderers came into the current camera's view, for a
  // component that asked with watchVisibility() (V1 in docs/runtime.md);
  // delivered also while switched off, so that it can switch itself back on.
  virtual void onBecameVisible() {}

 private:
  std::unordered_map<std::string, std::function<void()>>& actions();

  SceneObject* object_ = nullptr;
  std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> actions_;
  bool enabled_ = true;   // own flag
  bool created_ = false;  // onCreate has run
  bool on_ = false;       // onEnable has run without a matching onDisable
  bool started_ = false;  // onFirstFrame has run
  bool startQueued_ = false;
  bool destroyed_ = false;
  std::size_t liveIndex_ = 0;
};

}  // namespace veld
