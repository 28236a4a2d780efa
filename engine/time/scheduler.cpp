/*
 * Drives coroutine sequences and named delayed calls from per-frame ticks, both measured on the
 * clock with the same tolerance. An awaited timer writes its deadline into the state held by the
 * sequence's entry; the tick compares that with the clock and resumes the innermost waiting frame.
 * Stopping only marks entries, and a depth counter makes start and stop put off removal while
 * sequence code is on the stack. Delayed calls are likewise marked, then erased at the end of
 * their tick. Neither kind resumes or fires in the frame it was set in.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace veld {

namespace {
// 1/60 s steps summed in floating point land a hair under round numbers.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Sequences::~Sequences() {
  // Frames are destroyed by the entries; none may be mid-resume here.
  entries_.clear();
}

std::uint64_t Sequences::start(Component& owner, Sequence seq, std::string name) {
  if (!seq.valid()) return 0;
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = &owner;
  e->ownerKey = &owner;
  e->name = std::move(name);
  e->seq = std::move(seq);
  // The coroutine suspends on creation, so this pointer can be set before any of its body runs: a
  // timed wait reads the clock through it and writes its deadline there. The Entry is on the heap,
  // so the pointer survives growth of entries_.
  e->seq.handle().promise().state = &e->state;
  e->state.leaf = e->seq.handle();
  e->state.clock = &clock_;
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  resume(ref);
  // Read before the sweep, which may destroy the entry that ref points to.
  const std::uint64_t id = ref.finished ? 0 : ref.id;
  if (depth_ == 0) sweep();
  return id;
}

void Sequences::resume(Entry& e) {
  e.resuming = true;
  ++depth_;
  // Reset so that the value found after resuming tells what happened: a timed wait overwrites it,
  // the root's final suspend sets Done, and None left over means something foreign was awaited.
  // When a child sequence ends, its final suspend hands control to the parent within this same
  // call.
  e.state.wait = detail::SequenceState::Wait::None;
  e.state.leaf.resume();
  --depth_;
  e.resuming = false;
  // A child's error is rethrown into its parent, so only one that the root let through is found
  // here.
  auto& promise = e.seq.handle().promise();
  if (e.state.wait == detail::SequenceState::Wait::Done || e.seq.handle().done()) {
    e.finished = true;
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& ex) {
        log::error(std::string("Timed sequence '") + e.name + "' stopped by an error: " + ex.what());
      } catch (...) {
        log::error(std::string("Timed sequence '") + e.name + "' stopped by an unknown error");
      }
    }
  } else if (e.state.wait == detail::SequenceState::Wait::None) {
    // Suspended on something that is not one of our waits: nothing would resume it.
    log::error(std::string("Timed sequence '") + e.name + "' awaited an unknown event and was stopped");
    e.finished = true;
  }
}

// Marks only: sweeping inside the stop loops would erase under their iteration.
void Sequences::cancel(Entry& e) { e.cancelled = true; }

void Sequences::stop(std::uint64_t id) {
  for (auto& e : entries_)
    if (e->id == id && !e->finished) cancel(*e);
  if (depth_ == 0) sweep();
}

void Sequences::stop(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->ownerKey == &owner && e->name == name && !e->finished) cancel(*e);
  if (depth_ == 0) sweep();
}

void Sequences::stopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->ownerKey == &owner && !e->finished) cancel(*e);
  if (depth_ == 0) sweep();
}

void Sequences::sweep() {
  // A frame that is executing right now must not be destroyed under itself.
  std::vector<std::unique_ptr<Entry>> dead;
  for (auto& e : entries_)
    if ((e->finished || e->cancelled) && !e->resuming) dead.push_back(std::move(e));
  std::erase(entries_, nullptr);
  // Torn down once the list is whole again: a frame's locals may call back in.
  dead.clear();
}

void Sequences::tick() {
  const double now = clock_.timePrecise();
  const double nowUnscaled = clock_.unscaledTimePrecise();
  const std::uint64_t frame = clock_.frameCount();
  const bool scaledRuns = clock_.deltaTime() > 0;
  ++depth_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.finished || e.cancelled || e.resuming) continue;
    if (!e.owner) {
      e.cancelled = true;
      continue;
    }
    if (e.state.frameSet >= frame) continue;  // began waiting this frame
    bool due = false;
    switch (e.state.wait) {
      case detail::SequenceState::Wait::Frame: due = true; break;
      // With the clock halted, a wait(0) has already reached its deadline, so without scaledRuns
      // it would end during the pause. The tolerance absorbs summing errors: a wait(0.5) begun at
      // 2.0 is due at 2.5, and a clock reading 2.4999999 ends it instead of costing another frame.
      case detail::SequenceState::Wait::Seconds: due = scaledRuns && now + kTimeEpsilon >= e.state.until; break;
      case detail::SequenceState::Wait::Unscaled: due = nowUnscaled + kTimeEpsilon >= e.state.until; break;
      default: break;
    }
    if (due) resume(e);
  }
  --depth_;
  sweep();
}

std::size_t Sequences::running() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->finished && !e->cancelled; }));
}

std::size_t Sequences::runningOf(const Component& owner) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](auto& e) {
    // ownerKey is compared as a bare address, which a later component may reuse, so the handle
    // must also still be live.
    return e->ownerKey == &owner && e->owner && !e->finished && !e->cancelled;
  }));
}

// ---- delayed calls ----

void DelayedCalls::invoke(Component& owner, std::string action, float delay, float rate) {
  Call c;
  c.owner = &owner;
  c.ownerKey = &owner;
  c.action = std::move(action);
  c.due = clock_.timePrecise() + std::max(0.0f, delay);
  c.rate = rate;
  c.frameSet = clock_.frameCount();
  c.order = nextOrder_++;
  calls_.push_back(std::move(c));
}

void DelayedCalls::cancel(const Component& owner, std::string_view action) {
  for (Call& c : calls_)
    if (c.ownerKey == &owner && c.action == action) c.cancelled = true;
}

void DelayedCalls::cancelAll(const Component& owner) {
  for (Call& c : calls_)
    if (c.ownerKey == &owner) c.cancelled = true;
}

bool DelayedCalls::pending(const Component& owner, std::string_view action) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.ownerKey == &owner && c.action == action && c.owner;
  });
}

bool DelayedCalls::pendingAny(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.ownerKey == &owner && c.owner; });
}

std::size_t DelayedCalls::count() const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void DelayedCalls::tick() {
  if (clock_.deltaTime() <= 0) return;  // halted with the clock
  const double now = clock_.timePrecise();
  const std::uint64_t frame = clock_.frameCount();
  // Fire in due order, ties in the order they were asked for.
  std::vector<std::size_t> dueIdx;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.cancelled && c.frameSet < frame && now + kTimeEpsilon >= c.due) dueIdx.push_back(i);
  }
  std::sort(dueIdx.begin(), dueIdx.end(), [&](std::size_t a, std::size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
  });
  std::vector<std::uint64_t> orders;
  for (std::size_t i : dueIdx) orders.push_back(calls_[i].order);
  for (std::uint64_t order : orders) {
    // Re-find: an earlier call may have added calls (and moved the vector).
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
    if (it == calls_.end() || it->cancelled) continue;
    // Copied out because the action may add calls, which can move the vector and leave `it`
    // dangling.
    Component* owner = it->owner.get();
    std::string action = it->action;
    if (!owner) {
      it->cancelled = true;
      continue;
    }
    if (it->rate >= 0) {
      // Advances from the planned time, not from now, so repeats do not drift: due 1.0 at rate
      // 0.5, fired at 1.7, becomes 1.5 and is due again next tick, one call a tick until caught
      // up. The floor keeps a rate of 0 moving forward.
      it->due += std::max(it->rate, 1e-4f);
    } else {
      // Retired beforehand, so inside the action this call no longer counts as pending, and a
      // throw cannot make it repeat.
      it->cancelled = true;
    }
    // An action that throws must not take the rest of the frame with it.
    try {
      owner->callAction(action);
    } catch (const std::exception& e) {
      log::error("Delayed call '" + action + "' failed: " + e.what());
    } catch (...) {
      log::error("Delayed call '" + action + "' failed");
    }
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace veld
