#pragma once
// The runtime: loaded scenes, the frame loop, lifecycle steps, lookups,
// structural changes (destroy, scene load) applied at one point per frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"

namespace veld {

class Runtime;

// Builds a scene's objects into `scene` (no lifecycle step runs while building).
using SceneBuilder = std::function<void(Runtime&, Scene&)>;
// Builds a detached object tree for a template.
using TemplateFactory = std::function<std::unique_ptr<SceneObject>(Runtime&)>;

// A subsystem driven by the frame (physics, animation, ...).
class System {
 public:
  virtual ~System() = default;
  // After the components' fixed steps, once per fixed step.
  virtual void fixedStep(float /*dt*/) {}
  // After tweens, once per frame (delta is scaled).
  virtual void frame(float /*dt*/) {}
  // After the components' after-frame steps.
  virtual void afterFrame() {}
  // After a scene has been unloaded, before the next one is built.
  virtual void sceneUnloaded() {}
};

// Progress of an asynchronous scene load.
struct SceneLoad {
  std::string scene;
  float progress = 0;  // 0 .. 0.9 while loading, 1 when done
  bool done = false;
  bool failed = false;
};

enum class FramePhase { Idle, Fixed, FirstFrame, Frame, Sequences, Tweens, Systems, AfterFrame, Structural };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The live runtime (one at a time; the newest constructed).
  static Runtime& current();
  static Runtime* currentOrNull();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Sequences& sequences() { return sequences_; }
  DelayedCalls& delayedCalls() { return delayed_; }
  Tweens& tweens() { return tweens_; }

  // ---- scenes and templates ----
  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  // Every registered scene's name, sorted.
  std::vector<std::string> sceneNames() const;
  void registerTemplate(std::string name, TemplateFactory factory);
  bool hasTemplate(std::string_view name) const;
  // Loads at the next structural point (at once when called outside a frame).
  // False (with an error line) for an unknown scene.
  bool loadScene(const std::string& name);
  // Progresses over a few frames (0 .. 0.9), then switches at a structural point.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  const std::string& sceneName() const;
  Scene& activeScene() { return *active_; }
  Scene& keptScene() { return kept_; }

  // ---- objects ----
  // A new active root object in the active scene (creation steps run at once).
  SceneObject& createObject(std::string name);
  // Builds a template's tree detached (no step runs); nullptr for an unknown name.
  std::unique_ptr<SceneObject> buildTemplate(std::string_view name);
  // Copies a template to a world position as a new root (or child) and runs its creation at once.
  SceneObject* instantiate(std::string_view templateName, Vec3 position, SceneObject* parent = nullptr);
  // Puts a detached tree into the active scene as a root and runs its creation steps.
  SceneObject& addRoot(std::unique_ptr<SceneObject> obj);

  // Deferred to this frame's structural point.
  void destroy(SceneObject& obj);
  void destroy(Component& c);
  // After `seconds` of scaled time.
  void destroy(SceneObject& obj, float seconds);
  // At once: steps run now and handles go empty now; memory is freed at the structural point.
  void destroyNow(SceneObject& obj);
  void destroyNow(Component& c);
  // Moves a root object (its root, for a child) into the scene that survives loads.
  void keepAcrossLoads(SceneObject& obj);

  // ---- lookups (active objects of every loaded scene) ----
  SceneObject* find(std::string_view nameOrPath) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject(includeInactive, [&](SceneObject& o) {
      if (!found) found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject(includeInactive, [&](SceneObject& o) {
      for (T* t : o.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Visits objects depth-first, kept scene last; stop by returning false.
  void forEachObject(bool includeInactive, const std::function<bool(SceneObject&)>& fn) const;

  // ---- systems ----
  template <class T, class... Args>
  T& addSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // ---- the frame ----
  // One whole frame with this unscaled delta (seconds).
  void frame(float rawDelta);
  FramePhase phase() const { return phase_; }
  bool inFrame() const { return phase_ != FramePhase::Idle; }
  void applicationPause(bool paused);
  // Runs every component's quit step (once); the caller then saves and exits.
  void applicationQuit();
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- lifecycle plumbing used by SceneObject/Component ----
  void activateTree(SceneObject& obj);
  void deactivateTree(SceneObject& obj);
  void componentAdded(Component& c);
  void componentEnabledChanged(Component& c);

  std::size_t liveComponents() const;

 private:
  void runCreate(Component& c);
  void runEnable(Component& c);
  void runDisable(Component& c);
  void destroyTree(SceneObject& obj);
  void destroyComponentSteps(Component& c);
  void structuralPoint();
  void switchScene(const std::string& name);
  void unloadActive();
  void buildAndActivate(const std::string& name);
  void compactLive();
  // Marks lifecycle steps on the stack (see loadScene and destroyNow).
  struct BusyScope {
    explicit BusyScope(Runtime& rt);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    Runtime& rt_;
  };
  int busy_ = 0;

  Clock clock_;
  Sequences sequences_{clock_};
  DelayedCalls delayed_{clock_};
  Tweens tweens_;
  std::vector<std::unique_ptr<System>> systems_;

  std::unordered_map<std::string, SceneBuilder> scenes_;
  std::unordered_map<std::string, TemplateFactory> templates_;
  std::unique_ptr<Scene> active_;
  Scene kept_;

  std::vector<Component*> live_;  // created components in creation order; null when destroyed
  std::vector<Handle<Component>> pendingFirstFrame_;
  std::vector<Handle<SceneObject>> destroyQueue_;
  std::vector<Handle<Component>> destroyComponentQueue_;
  struct TimedDestroy {
    Handle<SceneObject> obj;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> asyncLoad_;
  FramePhase phase_ = FramePhase::Idle;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool liveDirty_ = false;
  Runtime* previous_ = nullptr;
};

// Shorthand for game code: the live runtime.
inline Runtime& runtime() { return Runtime::current(); }

}  // namespace veld
