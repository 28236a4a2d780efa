#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence IEEndMelee() { co_await wait(0.5f); ...; co_await nextFrame(); }
//   startSequence(IEEndMelee());
//
// A sequence runs at once up to its first wait. wait(t) resumes on the first
// frame at which the scaled time waited reaches t (wait(0) lasts one frame)
// and halts while the time scale is 0; nextFrame() resumes on the next frame
// whatever the scale; waitUnscaled(t) counts unscaled time. Awaiting another
// Sequence runs it to its end first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "engine/time/clock.h"

namespace veld {

namespace detail {
struct SequenceState {
  enum class Wait { None, Frame, Seconds, Unscaled, Done };
  Wait wait = Wait::None;
  double until = 0;
  std::uint64_t frameSet = 0;
  std::coroutine_handle<> leaf;
  // The clock of the scheduler that runs this sequence: waits are measured on
  // it, not on whichever runtime happens to be current.
  const Clock* clock = nullptr;
};
}  // namespace detail

class Sequence {
 public:
  struct promise_type {
    detail::SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.state) p.state->wait = detail::SequenceState::Wait::Done;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle handle() const { return h_; }

  // Awaiting a sequence runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    h_.promise().state = parent.promise().state;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
struct TimedWait {
  detail::SequenceState::Wait kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    SequenceState* s = h.promise().state;
    const Clock& c = *s->clock;
    s->wait = kind;
    s->frameSet = c.frameCount();
    s->until = kind == SequenceState::Wait::Frame     ? 0
               : kind == SequenceState::Wait::Seconds ? c.timePrecise() + seconds
                                                      : c.unscaledTimePrecise() + seconds;
    s->leaf = h;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::TimedWait wait(float seconds) { return {detail::SequenceState::Wait::Seconds, seconds}; }
inline detail::TimedWait waitUnscaled(float seconds) { return {detail::SequenceState::Wait::Unscaled, seconds}; }
inline detail::TimedWait nextFrame() { return {detail::SequenceState::Wait::Frame, 0}; }

}  // namespace veld
