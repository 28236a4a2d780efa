#pragma once
// Tweens on the scaled clock: a value moves from where it is to a target
// over a duration, through a getter/setter pair. A tween whose target is
// gone is dropped without its completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace veld {

class SceneObject;
class Tweens;

namespace detail {
struct TweenData {
  std::uint64_t serial = 0;
  std::string id;
  Handle<Tracked> target;
  bool hasTarget = false;
  float duration = 0;
  float delay = 0;
  // Double: 1/60 s steps summed in float land a frame late on round durations.
  double elapsed = 0;  // inside the current loop, after the delay
  double delayLeft = 0;
  int loops = 1;  // -1: endless
  int loopsDone = 0;
  Ease ease = kDefaultEase;
  bool started = false;
  bool killed = false;
  std::function<void()> begin;       // captures start values
  std::function<void(float)> apply;  // eased progress 0..1
  std::function<void()> onComplete;
};
}  // namespace detail

// A reference to a running tween; cheap to copy, safe after the tween ends.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(Tweens* owner, std::uint64_t serial) : owner_(owner), serial_(serial) {}
  TweenRef& setEase(Ease e);
  // Restart loops: count times in all (-1 endless).
  TweenRef& setLoops(int count);
  TweenRef& setId(std::string id);
  TweenRef& setDelay(float seconds);
  // Runs once after the last loop (never for endless loops or a kill).
  TweenRef& onComplete(std::function<void()> fn);
  void kill();
  bool active() const;

 private:
  detail::TweenData* data() const;
  Tweens* owner_ = nullptr;
  std::uint64_t serial_ = 0;
};

class Tweens {
 public:
  // Generic property tweens. `target` is what must still exist (may be null: no check).
  TweenRef tweenFloat(Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration);
  TweenRef tweenVec2(Tracked* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration);
  TweenRef tweenVec3(Tracked* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                     float duration);
  TweenRef tweenColor(Tracked* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float duration);

  // Transform shortcuts.
  TweenRef move(SceneObject& obj, Vec3 to, float duration);
  TweenRef moveLocal(SceneObject& obj, Vec3 to, float duration);
  TweenRef scale(SceneObject& obj, Vec3 to, float duration);
  // Shakes the local position and puts it back at the end. `oscillations`
  // direction changes in all; `spread` degrees of random turn per change.
  TweenRef shakePosition(SceneObject& obj, float duration, Vec3 strength, int oscillations = 10, float spread = 90,
                         bool fadeOut = true);
  // A pure timer: waits, then completes (for "do X after t" chains).
  TweenRef delay(Tracked* target, float seconds);

  // Kill every tween with this id (no completion); returns how many.
  int kill(std::string_view id);
  int killTarget(const Tracked& target);
  bool isTweening(std::string_view id) const;
  std::size_t count() const;

  void tick(float delta);
  void clear();

 private:
  friend class TweenRef;
  TweenRef add(std::unique_ptr<detail::TweenData> d, Tracked* target);
  detail::TweenData* find(std::uint64_t serial);
  std::vector<std::unique_ptr<detail::TweenData>> tweens_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace veld
