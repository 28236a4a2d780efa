/*
 * Backs weak handles with one table of slots: a Tracked takes a slot when constructed and gives it
 * up when retired, and the raised generation makes older handles read as empty.
 */
#include "engine/core/handle.h"

namespace veld {
namespace detail {

SlotTable& SlotTable::get() {
  static SlotTable table;
  return table;
}

std::uint32_t SlotTable::acquire(Tracked* p) {
  if (!free_.empty()) {
    std::uint32_t i = free_.back();
    free_.pop_back();
    slots_[i].ptr = p;
    return i;
  }
  slots_.push_back(Slot{p, 1});
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

void SlotTable::release(std::uint32_t index) {
  Slot& s = slots_[index];
  s.ptr = nullptr;
  // Generation 0 means "never set" in a handle, so skip it on wrap-around.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(index);
}

}  // namespace detail

Tracked::Tracked() {
  auto& table = detail::SlotTable::get();
  slot_ = table.acquire(this);
  generation_ = table.generation(slot_);
}

Tracked::~Tracked() { retire(); }

void Tracked::retire() {
  // The destructor calls this too; a second release would put the slot on the free list twice.
  if (retired_) return;
  retired_ = true;
  detail::SlotTable::get().release(slot_);
}

}  // namespace veld
