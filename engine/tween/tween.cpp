/*
 * Moves values over time through getter and setter closures, with one heap-held record per tween.
 * Adding a tween gives it a serial, and the returned reference looks the record up by that serial
 * on each use, so configuring an erased tween does nothing. Each tick spends the frame's time on
 * the delay first, captures the start value once, then applies eased progress until the duration
 * is reached and the tween loops or completes. Killing only marks a record; the tick erases marked
 * ones after its loop.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace veld {

// ---- TweenRef ----

detail::TweenData* TweenRef::data() const { return owner_ ? owner_->find(serial_) : nullptr; }

TweenRef& TweenRef::setEase(Ease e) {
  if (auto* d = data()) d->ease = e;
  return *this;
}
TweenRef& TweenRef::setLoops(int count) {
  // 0 becomes 1, since a tween completes at the end of a pass; a negative count becomes -1,
  // endless.
  if (auto* d = data()) d->loops = count < 0 ? -1 : std::max(1, count);
  return *this;
}
TweenRef& TweenRef::setId(std::string id) {
  if (auto* d = data()) d->id = std::move(id);
  return *this;
}
TweenRef& TweenRef::setDelay(float seconds) {
  if (auto* d = data()) {
    d->delay = std::max(0.0f, seconds);
    d->delayLeft = d->delay;
  }
  return *this;
}
TweenRef& TweenRef::onComplete(std::function<void()> fn) {
  if (auto* d = data()) d->onComplete = std::move(fn);
  return *this;
}
void TweenRef::kill() {
  if (auto* d = data()) d->killed = true;
}
bool TweenRef::active() const {
  auto* d = data();
  return d && !d->killed;
}

// ---- Tweens ----

TweenRef Tweens::add(std::unique_ptr<detail::TweenData> d, Tracked* target) {
  d->serial = nextSerial_++;
  d->target = target;
  // Remembers that a target was given: an empty handle alone could not tell a tween without one
  // from a tween whose target was destroyed.
  d->hasTarget = target != nullptr;
  const std::uint64_t serial = d->serial;
  tweens_.push_back(std::move(d));
  return TweenRef(this, serial);
}

detail::TweenData* Tweens::find(std::uint64_t serial) {
  // Recent tweens are the ones configured right after creation: search from the back.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if ((*it)->serial == serial) return it->get();
  return nullptr;
}

// Both closures share `from`, which begin fills at the first tick past the delay, so a delayed
// tween starts from the value of that moment and each loop replays from it. Going from 2 to 10, an
// eased progress of 0.25 sets 4.
template <class T>
static std::unique_ptr<detail::TweenData> makeValueTween(std::function<T()> get, std::function<void(T)> set, T to,
                                                         float duration) {
  auto d = std::make_unique<detail::TweenData>();
  d->duration = duration;
  auto from = std::make_shared<T>();
  d->begin = [from, get] { *from = get(); };
  // lerp(a, b, 1) can miss b by an ulp; the end must be the end value itself.
  d->apply = [from, set, to](float p) { set(p >= 1 ? to : lerp(*from, to, p)); };
  return d;
}

TweenRef Tweens::tweenFloat(Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
                            float duration) {
  return add(makeValueTween<float>(std::move(get), std::move(set), to, duration), target);
}
TweenRef Tweens::tweenVec2(Tracked* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                           float duration) {
  return add(makeValueTween<Vec2>(std::move(get), std::move(set), to, duration), target);
}
TweenRef Tweens::tweenVec3(Tracked* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                           float duration) {
  return add(makeValueTween<Vec3>(std::move(get), std::move(set), to, duration), target);
}
TweenRef Tweens::tweenColor(Tracked* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                            float duration) {
  return add(makeValueTween<Color>(std::move(get), std::move(set), to, duration), target);
}

TweenRef Tweens::move(SceneObject& obj, Vec3 to, float duration) {
  // The closures outlive this call, so they hold a handle rather than a reference to an object
  // that may be destroyed.
  Handle<SceneObject> h(&obj);
  return tweenVec3(
      &obj, [h] { return h ? h->position() : Vec3{}; },
      [h](Vec3 v) {
        if (h) h->setPosition(v);
      },
      to, duration);
}
TweenRef Tweens::moveLocal(SceneObject& obj, Vec3 to, float duration) {
  Handle<SceneObject> h(&obj);
  return tweenVec3(
      &obj, [h] { return h ? h->localPosition() : Vec3{}; },
      [h](Vec3 v) {
        if (h) h->setLocalPosition(v);
      },
      to, duration);
}
TweenRef Tweens::scale(SceneObject& obj, Vec3 to, float duration) {
  Handle<SceneObject> h(&obj);
  return tweenVec3(
      &obj, [h] { return h ? h->localScale() : Vec3{}; },
      [h](Vec3 v) {
        if (h) h->setLocalScale(v);
      },
      to, duration);
}

TweenRef Tweens::shakePosition(SceneObject& obj, float duration, Vec3 strength, int oscillations, float spread,
                               bool fadeOut) {
  auto d = std::make_unique<detail::TweenData>();
  d->duration = duration;
  // Progress picks the segment of the shake, so it must run evenly for the direction changes to
  // come at equal intervals.
  d->ease = Ease::Linear;
  Handle<SceneObject> h(&obj);
  struct State {
    Vec3 origin;
    std::vector<Vec3> points;  // offsets at each direction change
  };
  auto st = std::make_shared<State>();
  const int n = std::max(1, oscillations);
  d->begin = [h, st, n, strength, spread] {
    if (!h) return;
    st->origin = h->localPosition();
    st->points.assign(static_cast<std::size_t>(n) + 1, Vec3{});
    float angle = random().range(0.0f, 360.0f);
    // A spread of 90 turns each offset by 135 to 225 degrees from the one before.
    for (int i = 0; i < n; ++i) {
      // Alternate sides, turned by up to `spread` degrees each time.
      angle += 180.0f + random().range(-spread / 2, spread / 2);
      const float a = angle * kDegToRad;
      st->points[static_cast<std::size_t>(i)] = {std::cos(a) * strength.x, std::sin(a) * strength.y, 0};
    }
  };
  d->apply = [h, st, n, fadeOut](float p) {
    if (!h || st->points.empty()) return;
    if (p >= 1) {
      h->setLocalPosition(st->origin);
      return;
    }
    // With n = 10 and p = 0.25, f is 2.5: halfway from point 1 to point 2, scaled by 0.75 when
    // fading out. The first segment starts from the origin.
    const float f = p * static_cast<float>(n);
    // A p just below 1 can round up to f == n, so the index is capped at the last segment.
    const int i = std::min(n - 1, static_cast<int>(f));
    const float local = f - static_cast<float>(i);
    const Vec3 from = i == 0 ? Vec3{} : st->points[static_cast<std::size_t>(i - 1)];
    const Vec3 to = st->points[static_cast<std::size_t>(i)];
    const float amp = fadeOut ? 1 - p : 1;
    h->setLocalPosition(st->origin + lerp(from, to, local) * amp);
  };
  return add(std::move(d), &obj);
}

TweenRef Tweens::delay(Tracked* target, float seconds) {
  auto d = std::make_unique<detail::TweenData>();
  d->duration = seconds;
  d->ease = Ease::Linear;
  // The tick calls both closures without testing them, and an empty std::function would throw.
  d->begin = [] {};
  d->apply = [](float) {};
  return add(std::move(d), target);
}

int Tweens::kill(std::string_view id) {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed && t->id == id) {
      t->killed = true;
      ++n;
    }
  return n;
}

int Tweens::killTarget(const Tracked& target) {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed && t->hasTarget && t->target.get() == &target) {
      t->killed = true;
      ++n;
    }
  return n;
}

bool Tweens::isTweening(std::string_view id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return !t->killed && t->id == id; });
}

std::size_t Tweens::count() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->killed; }));
}

void Tweens::clear() { tweens_.clear(); }

namespace {
// Matches the sequences' tolerance, so a tween and a wait of one length end together.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Tweens::tick(float delta) {
  // Tweens added by callbacks lie past n and begin next tick; the raw pointer below stays good
  // when the vector grows because the records live on the heap.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    detail::TweenData* t = tweens_[i].get();
    if (t->killed) continue;
    if (t->hasTarget && !t->target) {
      t->killed = true;  // target destroyed: dropped, no completion
      continue;
    }
    // A setter or completion that throws ends its own tween, not the frame.
    try {
      double dt = delta;
      if (t->delayLeft > 0) {
        if (dt + kTimeEpsilon < t->delayLeft) {
          t->delayLeft -= dt;
          continue;
        }
        // What the delay leaves of the frame goes to the tween: 0.010 left and a dt of 0.016 give
        // it 0.006. The max covers a delay ended within the tolerance, where the difference is
        // negative.
        dt = std::max(0.0, dt - t->delayLeft);
        t->delayLeft = 0;
      }
      if (!t->started) {
        t->started = true;
        t->begin();
        // The getter may have killed the tween or destroyed its target, so both are tested again
        // before the setter runs.
        if (t->killed || (t->hasTarget && !t->target)) continue;
      }
      t->elapsed += dt;
      if (t->duration > 0 && t->elapsed + kTimeEpsilon < t->duration) {
        t->apply(applyEase(t->ease, static_cast<float>(t->elapsed / t->duration)));
        continue;
      }
      // A loop ended (possibly several on a long frame; one per tick is enough).
      t->apply(1.0f);
      if (t->killed || (t->hasTarget && !t->target)) continue;
      ++t->loopsDone;
      if (t->loops < 0 || t->loopsDone < t->loops) {
        // Carry the overshoot (not fmod: an end reached within the tolerance leaves none).
        t->elapsed = t->duration > 0 ? std::clamp(t->elapsed - t->duration, 0.0, static_cast<double>(t->duration)) : 0;
        // With a duration of 0.5, an elapsed 0.52 restarts at 0.02, progress 0.04 before easing,
        // in the same tick that applied the end value. An elapsed 1.3 is capped at 0.5, so the
        // next loop ends on the next tick and the other 0.3 is dropped.
        t->apply(applyEase(t->ease, t->duration > 0 ? static_cast<float>(t->elapsed / t->duration) : 0));
        continue;
      }
      t->killed = true;
      if (t->onComplete) {
        auto done = std::move(t->onComplete);
        done();  // may add tweens: `t` is not touched after this
      }
    } catch (const std::exception& e) {
      tweens_[i]->killed = true;
      log::error(std::string("Tween stopped by an error: ") + e.what());
    } catch (...) {
      tweens_[i]->killed = true;
      log::error("Tween stopped by an unknown error");
    }
  }
  std::erase_if(tweens_, [](auto& t) { return t->killed; });
}

}  // namespace veld
