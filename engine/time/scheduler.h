#pragma once
// Runs the timed sequences and the delayed calls of all components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/time/sequence.h"

namespace veld {

class Clock;
class Component;

class Sequences {
 public:
  explicit Sequences(const Clock& clock) : clock_(clock) {}
  ~Sequences();
  // Runs `seq` at once up to its first wait; returns its id (0 if it ended at once).
  std::uint64_t start(Component& owner, Sequence seq, std::string name);
  void stop(std::uint64_t id);
  void stop(const Component& owner, std::string_view name);
  void stopAll(const Component& owner);
  // Resumes every sequence whose wait is over.
  void tick();
  std::size_t running() const;
  std::size_t runningOf(const Component& owner) const;

 private:
  struct Entry {
    std::uint64_t id = 0;
    Handle<Component> owner;
    const Component* ownerKey = nullptr;
    std::string name;
    Sequence seq;
    detail::SequenceState state;
    bool resuming = false;
    bool cancelled = false;
    bool finished = false;
  };
  void resume(Entry& e);
  void cancel(Entry& e);
  void sweep();

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
};

class DelayedCalls {
 public:
  explicit DelayedCalls(const Clock& clock) : clock_(clock) {}
  void invoke(Component& owner, std::string action, float delay, float rate = -1);
  void cancel(const Component& owner, std::string_view action);
  void cancelAll(const Component& owner);
  bool pending(const Component& owner, std::string_view action) const;
  bool pendingAny(const Component& owner) const;
  void tick();
  std::size_t count() const;

 private:
  struct Call {
    Handle<Component> owner;
    const Component* ownerKey = nullptr;
    std::string action;
    double due = 0;
    float rate = -1;  // < 0: once
    std::uint64_t frameSet = 0;
    std::uint64_t order = 0;
    bool cancelled = false;
  };
  const Clock& clock_;
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace veld
