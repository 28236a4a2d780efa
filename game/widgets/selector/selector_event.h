#pragma once
// A selector's event: listeners bound in the scene (the editor's wiring),
// then listeners added at run time, called in that order with a copy of the
// lists, so a listener may add or remove listeners while it runs.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/named.h"

namespace Trelling {

template <class... Args>
class Event {
 public:
  using Listener = veld::NamedCall<void(Args...)>;

  // A scene binding: kept for the event's whole life.
  void Bind(Listener listener) { bound_.push_back(std::move(listener)); }
  // A run-time listener, removed again by its name.
  void AddListener(Listener listener) { added_.push_back(std::move(listener)); }
  void RemoveListener(std::string_view name) {
    std::erase_if(added_, [&](const Listener& l) { return l.name == name; });
  }
  std::size_t ListenerCount() const { return bound_.size() + added_.size(); }

  void Invoke(Args... args) const {
    std::vector<Listener> calls = bound_;
    calls.insert(calls.end(), added_.begin(), added_.end());
    for (const Listener& l : calls)
      if (l.fn) l.fn(args...);
  }

 private:
  std::vector<Listener> bound_;
  std::vector<Listener> added_;
};

}  // namespace Trelling
