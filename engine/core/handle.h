#pragma once
// Weak, generation-checked references to scene objects and components.
// A slot is reused only with a new generation, so a handle to something
// destroyed reads as empty forever after, even when its slot holds a new one.
#include <cstdint>
#include <vector>

namespace veld {

class Tracked;

namespace detail {
struct Slot {
  Tracked* ptr = nullptr;
  std::uint32_t generation = 1;
};
// Process-wide table; the runtime is single-threaded by contract.
class SlotTable {
 public:
  static SlotTable& get();
  std::uint32_t acquire(Tracked* p);
  void release(std::uint32_t index);
  Tracked* resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.ptr : nullptr;
  }
  std::uint32_t generation(std::uint32_t index) const { return slots_[index].generation; }

 private:
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};
}  // namespace detail

// Base of everything a handle can point at.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::uint32_t slotIndex() const { return slot_; }
  std::uint32_t slotGeneration() const { return generation_; }
  // Ends every handle to this at once (the memory may be freed later).
  void retire();
  bool retired() const { return retired_; }

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
  bool retired_ = false;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: empty handle from nullptr reads naturally
  Handle(T* p) {             // NOLINT: implicit from a live pointer
    if (p && !static_cast<const Tracked*>(p)->retired()) {
      index_ = p->slotIndex();
      generation_ = p->slotGeneration();
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT: upcast

  T* get() const {
    if (!generation_) return nullptr;
    return static_cast<T*>(detail::SlotTable::get().resolve(index_, generation_));
  }
  // Present = set and still exists.
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() { index_ = 0, generation_ = 0; }
  bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0: never set
};

}  // namespace veld
