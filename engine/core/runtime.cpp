/*
 * Runs the life of components and the order of a frame. Activation creates and enables components,
 * enters them in live_ and queues their first-frame step; frame() then walks live_ by index
 * through its phases. Destruction asked for through destroy() is queued as handles and carried out
 * in structuralPoint(), at the end of the frame. Destroyed objects wait in graveyards until that
 * point or a scene unload frees them, so code further up the stack can still touch them. Scene
 * switches come last, after the destroy queues.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <exception>

#include "engine/core/links.h"
#include "engine/log/log.h"

namespace veld {

namespace {
// The newest runtime. Each one remembers its predecessor and puts it back on destruction, so
// nested runtimes have to end in reverse order.
Runtime* g_current = nullptr;

// A game step that throws must not take the frame down with it.
template <class F>
void guarded(Component& c, const char* step, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    // The message reads the component and its object after the step has failed, which relies on
    // destroyed ones being parked in a graveyard and not freed at once.
    log::error(std::string(c.typeName()) + " on '" + c.object().name() + "' failed in " + step + ": " + e.what());
  } catch (...) {
    log::error(std::string(c.typeName()) + " on '" + c.object().name() + "' failed in " + step);
  }
}

template <class F>
void guardedSystem(const char* step, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::error(std::string("A runtime system failed in ") + step + ": " + e.what());
  } catch (...) {
    log::error(std::string("A runtime system failed in ") + step);
  }
}

// From 0 the progress goes 0.3, 0.6, 0.9 over three structural points, and the fourth one switches
// the scene.
constexpr float kAsyncProgressPerFrame = 0.3f;
}  // namespace

// Both scenes start live, so objects can be created and run before any scene is loaded.
Runtime::Runtime() : active_(std::make_unique<Scene>()) {
  kept_.name = "KeptAcrossLoads";
  kept_.live = true;
  active_->live = true;
  previous_ = g_current;
  g_current = this;
}

Runtime::~Runtime() {
  // Tear down like a scene unload so destroyed steps run and handles end.
  phase_ = FramePhase::Structural;
  unloadActive();
  std::vector<SceneObject*> kept;
  // Copied to a separate list because destroyNow() erases each root from kept_.roots.
  for (auto& r : kept_.roots) kept.push_back(r.get());
  for (SceneObject* o : kept) destroyNow(*o);
  graveyard_.clear();
  componentGraveyard_.clear();
  tweens_.clear();
  // Put back last, so the destroy steps above still find this runtime as the current one.
  g_current = previous_;
}

Runtime& Runtime::current() {
  if (!g_current) {
    log::error("No runtime is running");
    std::terminate();
  }
  return *g_current;
}
Runtime* Runtime::currentOrNull() { return g_current; }

// ---------------- scenes and templates ----------------

void Runtime::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }
bool Runtime::hasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }
std::vector<std::string> Runtime::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : scenes_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}
void Runtime::registerTemplate(std::string name, TemplateFactory f) { templates_[std::move(name)] = std::move(f); }
bool Runtime::hasTemplate(std::string_view name) const { return templates_.count(std::string(name)) > 0; }
const std::string& Runtime::sceneName() const { return active_->name; }

// True means the request was accepted, not that the scene is already there. During a frame or a
// running step only the name is stored, and a later request replaces an earlier one.
bool Runtime::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log::error("Scene '" + name + "' is not registered");
    return false;
  }
  if (inFrame() || busy_ > 0) {
    pendingScene_ = name;
  } else {
    switchScene(name);
  }
  return true;
}

// Only records the request; structuralPoint() advances it and makes the switch. An unknown name
// returns a failed load and leaves one already under way untouched.
std::shared_ptr<SceneLoad> Runtime::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = name;
  if (!hasScene(name)) {
    log::error("Scene '" + name + "' is not registered");
    load->failed = true;
    return load;
  }
  if (asyncLoad_) asyncLoad_->failed = true;  // superseded
  asyncLoad_ = load;
  return load;
}

// Systems are told after the old scene's objects are freed and before the new ones exist. The
// phase is restored because this runs both inside a frame and outside one.
void Runtime::switchScene(const std::string& name) {
  const FramePhase saved = phase_;
  phase_ = FramePhase::Structural;
  unloadActive();
  for (std::size_t si = 0; si < systems_.size(); ++si) systems_[si]->sceneUnloaded();
  buildAndActivate(name);
  phase_ = saved;
}

void Runtime::unloadActive() {
  // Destroy steps may spawn objects into the old scene: they go in a later round.
  for (int round = 0; round < 16 && !active_->roots.empty(); ++round) {
    // Handles, because a destroy step may end other roots of this round; their handles then read
    // empty and are skipped.
    std::vector<Handle<SceneObject>> roots;
    for (auto& r : active_->roots) roots.emplace_back(r.get());
    for (auto& h : roots)
      if (h) destroyNow(*h);
  }
  // The old scene is gone whole before the new one is built.
  graveyard_.clear();
  componentGraveyard_.clear();
  // Kept objects still owe their first-frame steps; only the destroyed drop out.
  std::erase_if(pendingFirstFrame_, [](const Handle<Component>& h) { return !h; });
  compactLive();
}

void Runtime::buildAndActivate(const std::string& name) {
  active_ = std::make_unique<Scene>();
  active_->name = name;
  // While the scene is not live, adding objects and components runs no steps, so the builder can
  // assemble them in whatever order it likes.
  active_->live = false;
  auto it = scenes_.find(name);
  if (it != scenes_.end()) {
    try {
      it->second(*this, *active_);
    } catch (const std::exception& e) {
      // Whatever was built before the exception stays in the scene and is still linked and
      // activated below.
      log::error("Building scene '" + name + "' failed: " + e.what());
    }
  }
  // Links are filled before any creation step, which may already read them.
  for (auto& r : active_->roots) resolveLinks(*this, *r);
  active_->live = true;
  // A snapshot, since creation steps may add roots. Those are activated by addRoot() itself now
  // that the scene is live.
  std::vector<Handle<SceneObject>> roots;
  for (auto& r : active_->roots) roots.emplace_back(r.get());
  for (auto& h : roots)
    if (h && h->activeInHierarchy()) activateTree(*h);
}

// The result belongs to no scene yet, so its components have not been created. The caller has to
// place it through adoptChild() or addRoot().
std::unique_ptr<SceneObject> Runtime::buildTemplate(std::string_view name) {
  auto it = templates_.find(std::string(name));
  if (it == templates_.end()) {
    log::error("Template '" + std::string(name) + "' is not registered");
    return nullptr;
  }
  auto obj = it->second(*this);
  if (obj) resolveLinks(*this, *obj);
  return obj;
}

SceneObject* Runtime::instantiate(std::string_view templateName, Vec3 position, SceneObject* parent) {
  auto obj = buildTemplate(templateName);
  if (!obj) return nullptr;
  SceneObject* raw = obj.get();
  if (parent) {
    // The position is given in world space. Under an unrotated, unscaled parent at x = 10, a
    // request for x = 12 stores a local x of 2. It is set before adoption so that creation steps
    // already see it.
    obj->setLocalPosition(parent->worldMatrix().inverse().apply(position));
    parent->adoptChild(std::move(obj));
  } else {
    obj->setLocalPosition(position);
    addRoot(std::move(obj));
  }
  return raw;
}

// During a scene build active_ is the new, not yet live scene, so the root is only stored here and
// activated once the build is done.
SceneObject& Runtime::addRoot(std::unique_ptr<SceneObject> obj) {
  SceneObject& ref = *obj;
  obj->parent_ = nullptr;
  obj->setSceneRecursive(active_.get());
  active_->roots.push_back(std::move(obj));
  if (ref.activeInHierarchy()) activateTree(ref);
  return ref;
}

SceneObject& Runtime::createObject(std::string name) { return addRoot(std::make_unique<SceneObject>(std::move(name))); }

// Moves the whole tree that obj belongs to, not just obj, and runs no enable or disable steps. The
// scene pointer changes only after detach(), which uses it to find the list to remove from.
void Runtime::keepAcrossLoads(SceneObject& obj) {
  SceneObject& r = obj.root();
  if (r.scene_ == &kept_ || !r.scene_) return;
  auto owned = r.detach();
  if (!owned) return;
  owned->setSceneRecursive(&kept_);
  kept_.roots.push_back(std::move(owned));
}

// ---------------- lifecycle ----------------

void Runtime::runCreate(Component& c) {
  // Set before the step, so that a nested activation does not create the component twice. Entering
  // live_ first also puts components added by onCreate() behind this one in the frame order.
  c.created_ = true;
  c.liveIndex_ = live_.size();
  live_.push_back(&c);
  guarded(c, "creation", [&] { c.onCreate(); });
}

void Runtime::runEnable(Component& c) {
  c.on_ = true;
  // started_ allows one first-frame step per life, and startQueued_ one queue entry at a time:
  // enable, disable and enable again before the next frame still leaves a single entry.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingFirstFrame_.emplace_back(&c);
  }
  guarded(c, "enable", [&] { c.onEnable(); });
}

void Runtime::runDisable(Component& c) {
  c.on_ = false;
  guarded(c, "disable", [&] { c.onDisable(); });
}

Runtime::BusyScope::BusyScope(Runtime& rt) : rt_(rt) { ++rt_.busy_; }

Runtime::BusyScope::~BusyScope() {
  // A scene load asked for from a step outside any frame waits until the
  // steps on the stack have returned: their objects must stay alive.
  if (--rt_.busy_ == 0 && !rt_.inFrame() && !rt_.pendingScene_.empty()) {
    // Taken out and cleared before the switch, because activating the new scene opens scopes of
    // its own, and their ends would otherwise find the same request again.
    std::string name = std::move(rt_.pendingScene_);
    rt_.pendingScene_.clear();
    rt_.switchScene(name);
  }
}

// Creates and enables this object's components, then its children's. Steps may add, hide or
// disable things along the way, so sizes are read anew and the state is checked again before each
// step. Revisiting something already active does nothing, since created_ and on_ are tested first.
void Runtime::activateTree(SceneObject& obj) {
  BusyScope busy(*this);
  Handle<SceneObject> self(&obj);
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    if (!self || !obj.activeInHierarchy()) return;
    Component& c = *obj.components_[i];
    if (c.destroyed_) continue;
    if (!c.created_) runCreate(c);
    if (self && obj.activeInHierarchy() && c.enabled_ && !c.on_ && !c.destroyed_) runEnable(c);
  }
  for (std::size_t i = 0; i < obj.children_.size(); ++i) {
    if (!self || !obj.activeInHierarchy()) return;
    SceneObject& ch = *obj.children_[i];
    if (ch.active_ && !ch.destroying_) activateTree(ch);
  }
}

void Runtime::deactivateTree(SceneObject& obj) {
  BusyScope busy(*this);
  for (std::size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.on_) runDisable(c);
    // After the disable step, so sequences started there end too, and for components that were off
    // as well. Delayed calls survive hiding; only destruction cancels them.
    sequences_.stopAll(c);
  }
  for (std::size_t i = 0; i < obj.children_.size(); ++i) {
    SceneObject& ch = *obj.children_[i];
    if (ch.active_) deactivateTree(ch);
  }
}

void Runtime::componentAdded(Component& c) {
  BusyScope busy(*this);
  runCreate(c);
  // Checked again because onCreate() may have hidden the object or disabled the component.
  if (c.object_->activeInHierarchy() && c.enabled_ && !c.on_ && !c.destroyed_) runEnable(c);
}

// Compares the wanted state with on_, so a repeated call does nothing. On an inactive object only
// the flag counts, and activateTree() reads it later.
void Runtime::componentEnabledChanged(Component& c) {
  BusyScope busy(*this);
  if (!c.object_ || c.destroyed_ || !c.object_->activeInHierarchy()) return;
  if (!c.created_) {
    runCreate(c);
    if (!c.object_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.on_)
    runEnable(c);
  else if (!c.enabled_ && c.on_)
    runDisable(c);
}

// ---------------- destruction ----------------

void Runtime::destroy(SceneObject& obj) { destroyQueue_.emplace_back(&obj); }
// Queueing the same component twice is harmless: the first destruction retires it, and the second
// handle then reads empty.
void Runtime::destroy(Component& c) { destroyComponentQueue_.emplace_back(&c); }
void Runtime::destroy(SceneObject& obj, float seconds) {
  // Negative delays count as zero, but even then the object lives until a structural point. With
  // the clock at 10 and a delay of 2.5, it goes at the first such point from 12.5 on.
  timedDestroys_.push_back({Handle<SceneObject>(&obj), clock_.timePrecise() + std::max(0.0f, seconds)});
}

// The order matters: the disable step comes first, then timers are dropped, then onDestroy() runs,
// but only if onCreate() was started. Handles end last, so they still resolve during those steps.
void Runtime::destroyComponentSteps(Component& c) {
  if (c.destroyed_) return;
  if (c.on_) runDisable(c);
  c.destroyed_ = true;
  sequences_.stopAll(c);
  delayed_.cancelAll(c);
  if (c.created_) guarded(c, "destroy", [&] { c.onDestroy(); });
  if (c.created_ && c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) {
    // Blanked, not erased, because frame loops walk live_ by index and an erase would shift later
    // components under them.
    live_[c.liveIndex_] = nullptr;
    liveDirty_ = true;
  }
  c.retire();
}

void Runtime::destroyTree(SceneObject& obj) {
  // Set before any destroy step, so the whole subtree reads as inactive and children added by
  // those steps are not activated.
  obj.destroying_ = true;
  for (std::size_t i = 0; i < obj.components_.size(); ++i) destroyComponentSteps(*obj.components_[i]);
  for (std::size_t i = 0; i < obj.children_.size(); ++i) destroyTree(*obj.children_[i]);
  obj.retire();
}

void Runtime::destroyNow(SceneObject& obj) {
  if (obj.destroying_) return;
  // Runs over the entire subtree first, so every active component there gets its disable step
  // before any of them gets its destroy step.
  if (obj.activeInHierarchy()) deactivateTree(obj);
  destroyTree(obj);
  if (auto owned = obj.detach()) graveyard_.push_back(std::move(owned));
  // Freed at the next structural point: callers up the stack may still hold it.
}

void Runtime::destroyNow(Component& c) {
  if (c.destroyed_) return;
  destroyComponentSteps(c);
  SceneObject& o = *c.object_;
  auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == &c; });
  if (it != o.components_.end()) {
    // Moving the pointer leaves the component at its address, so references to it hold until the
    // graveyard is cleared.
    componentGraveyard_.push_back(std::move(*it));
    o.components_.erase(it);
  }
  // Freed at the next structural point, like objects.
}

// Closes the gaps and renumbers: A, empty, C becomes A, C, and C's index drops from 2 to 1.
// liveIndex_ must match the slot, or a later destruction would not find its entry.
void Runtime::compactLive() {
  std::erase(live_, nullptr);
  for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
  liveDirty_ = false;
}

std::size_t Runtime::liveComponents() const {
  // Blank slots stay until the next compaction, so the size of live_ could overstate the number.
  return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; }));
}

// ---------------- lookups ----------------

namespace {

// Depth-first over one tree; false from `fn` stops the whole walk. A plain
// recursive function: this runs over every object several times a frame.
bool walkTree(SceneObject& o, bool includeInactive, const std::function<bool(SceneObject&)>& fn) {
  // True here means skip this subtree and go on with its siblings; false is kept for ending the
  // whole walk.
  if (o.markedForDestroy()) return true;
  if (!includeInactive && !o.activeSelf()) return true;
  if (!fn(o)) return false;
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (!walkTree(*o.child(i), includeInactive, fn)) return false;
  return true;
}

}  // namespace

// The active scene is searched before the kept one, so it wins when lookups such as find() have a
// match in both.
void Runtime::forEachObject(bool includeInactive, const std::function<bool(SceneObject&)>& fn) const {
  for (const Scene* s : {static_cast<const Scene*>(active_.get()), &kept_}) {
    if (!s->live && !includeInactive) continue;
    for (auto& r : s->roots)
      if (!walkTree(*r, includeInactive, fn)) return;
  }
}

// A plain name matches at any depth, but with a path the first part must name a root:
// "Canvas/Panel" needs a root called "Canvas". If one such root lacks an active match, the next
// root of that name is tried.
SceneObject* Runtime::find(std::string_view path) const {
  SceneObject* found = nullptr;
  const std::size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = path.substr(slash + 1);
    for (const Scene* s : {static_cast<const Scene*>(active_.get()), &kept_})
      for (auto& r : s->roots)
        if (!found && r->active_ && !r->destroying_ && r->name_ == first) {
          SceneObject* c = r->findChild(rest);
          // findChild() also returns hidden objects, so activity is checked here.
          if (c && c->activeInHierarchy()) found = c;
        }
    return found;
  }
  forEachObject(false, [&](SceneObject& o) {
    if (o.name_ == path) found = &o;
    return found == nullptr;
  });
  return found;
}

SceneObject* Runtime::findWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  forEachObject(false, [&](SceneObject& o) {
    if (o.tag_ == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  forEachObject(false, [&](SceneObject& o) {
    if (o.tag_ == tag) out.push_back(&o);
    return true;
  });
  return out;
}

// ---------------- the frame ----------------

void Runtime::frame(float rawDelta) {
  clock_.beginFrame(rawDelta);

  // 1. First-frame steps of everything enabled since the last frame (and of
  //    what those steps enable in turn).
  phase_ = FramePhase::FirstFrame;
  for (int round = 0; round < 64 && !pendingFirstFrame_.empty(); ++round) {
    // Moved out so that steps can enable more components without disturbing this loop; those run
    // in the next round. After 64 rounds the rest wait for the next frame.
    auto batch = std::move(pendingFirstFrame_);
    pendingFirstFrame_.clear();
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c) continue;
      // Cleared before the on_ test: a component disabled in the meantime loses its entry here,
      // and enabling it must be able to queue it again.
      c->startQueued_ = false;
      if (c->started_) continue;
      if (!c->on_) continue;  // queued again when next enabled
      // Set before the step, so a first frame that throws is not repeated.
      c->started_ = true;
      guarded(*c, "first frame", [&] { c->onFirstFrame(); });
    }
  }

  // 2. Fixed steps on scaled time; the physics system delivers contacts after each.
  phase_ = FramePhase::Fixed;
  const int steps = clock_.takeFixedSteps();
  for (int s = 0; s < steps; ++s) {
    clock_.setInFixedStep(true);
    // The count is fixed before the loop, as steps may append to live_. The slot is read anew each
    // time, because appending can move the array and destruction can blank a slot.
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->on_ && c->started_) guarded(*c, "fixed step", [&] { c->onFixedStep(); });
    }
    for (std::size_t si = 0; si < systems_.size(); ++si)
      guardedSystem("fixed step", [&] { systems_[si]->fixedStep(clock_.fixedDeltaTime()); });
    // Reached even when a step or system throws, since both are called through guards that catch
    // everything.
    clock_.setInFixedStep(false);
  }

  // 3. Every-frame steps, in creation order.
  phase_ = FramePhase::Frame;
  {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->on_ && c->started_) guarded(*c, "frame", [&] { c->onFrame(); });
    }
  }

  // 4. Timed sequences, then delayed calls.
  phase_ = FramePhase::Sequences;
  sequences_.tick();
  delayed_.tick();

  // 5. Tweens, then systems (animation).
  phase_ = FramePhase::Tweens;
  tweens_.tick(clock_.deltaTime());
  phase_ = FramePhase::Systems;
  for (std::size_t si = 0; si < systems_.size(); ++si)
    guardedSystem("frame", [&] { systems_[si]->frame(clock_.deltaTime()); });

  // 6. After-frame steps.
  phase_ = FramePhase::AfterFrame;
  {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
      // State is tested again in each phase, so a component switched off in its frame step gets no
      // after-frame step.
      Component* c = live_[i];
      if (c && c->on_ && c->started_) guarded(*c, "after frame", [&] { c->onAfterFrame(); });
    }
  }
  for (std::size_t si = 0; si < systems_.size(); ++si)
    guardedSystem("after frame", [&] { systems_[si]->afterFrame(); });

  // 7. Structural changes.
  phase_ = FramePhase::Structural;
  structuralPoint();
  phase_ = FramePhase::Idle;
}

void Runtime::structuralPoint() {
  // Destroy steps may queue further destruction, which the next round picks up. After 16 rounds
  // the rest stays queued for the next structural point, so a chain that feeds itself cannot hang
  // the frame.
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++round) {
    auto comps = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (auto& h : comps)
      if (Component* c = h.get()) destroyNow(*c);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : objs)
      if (SceneObject* o = h.get()) destroyNow(*o);
  }
  if (!timedDestroys_.empty()) {
    const double now = clock_.timePrecise();
    // Moved out because destroy steps may add timed entries during the loop; those and the ones
    // not yet due are kept for a later frame.
    auto timed = std::move(timedDestroys_);
    timedDestroys_.clear();
    for (auto& t : timed) {
      if (!t.obj) continue;
      // The small tolerance keeps a rounding error in the summed time from delaying an object by a
      // whole frame.
      if (now + 1e-6 >= t.at)
        destroyNow(*t.obj);
      else
        timedDestroys_.push_back(t);
    }
  }
  graveyard_.clear();
  componentGraveyard_.clear();
  if (liveDirty_) compactLive();

  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    // Cleared before the switch, so a load requested by the new scene's own steps is kept for the
    // next structural point.
    pendingScene_.clear();
    if (asyncLoad_) {
      // A direct load wins over one in progress, whose holder learns of it through the failed
      // flag.
      asyncLoad_->failed = true;
      asyncLoad_.reset();
    }
    switchScene(name);
  } else if (asyncLoad_) {
    if (asyncLoad_->failed) {
      asyncLoad_.reset();
    } else if (asyncLoad_->progress >= 0.9f - 1e-6f) {
      // Taken out before the switch: a new scene that starts another async load would otherwise
      // mark this one as superseded. done is set only afterwards, so creation steps in the new
      // scene still read it as false.
      auto load = std::move(asyncLoad_);
      asyncLoad_.reset();
      switchScene(load->scene);
      load->progress = 1.0f;
      load->done = true;
    } else {
      asyncLoad_->progress = std::min(0.9f, asyncLoad_->progress + kAsyncProgressPerFrame);
    }
  }
}

// Reaches components that are disabled or hidden too, as long as they were created and not
// destroyed.
void Runtime::applicationPause(bool paused) {
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = live_[i]) guarded(*c, "pause", [&] { c->onAppPause(paused); });
}

void Runtime::applicationQuit() {
  if (quitDone_) return;
  // Set before the steps, so a quit step that calls back in here does not start a second round.
  quitDone_ = true;
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = live_[i]) guarded(*c, "quit", [&] { c->onAppQuit(); });
}

}  // namespace veld
