#pragma once
// A selector's event: listeners bound in the scene (the editor's wiring),
// then listeners added at run time, called in that order with a copy of the
// lists, so a listener may add or remove listeners while it runs. A
// listener bound with the component it calls is skipped once that
// component is gone.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/named.h"

namespace Trelling {

template <class... Args>
class Event {
 public:
  using Listener = veld::NamedCall<void(Args...)>;

  // A scene binding: kept for the event's whole life.
  void Bind(Listener listener) { bound_.push_back({{}, false, std::move(listener)}); }
  // A scene binding to a method of `target` (VELD_NAMED_FOR(target, Method)).
  void Bind(veld::Component& target, Listener listener) { bound_.push_back({&target, true, std::move(listener)}); }
  // A run-time listener, removed again by its name.
  void AddListener(Listener listener) { added_.push_back({{}, false, std::move(listener)}); }
  void RemoveListener(std::string_view name) {
    std::erase_if(added_, [&](const Entry& e) { return e.call.name == name; });
  }
  std::size_t ListenerCount() const { return bound_.size() + added_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> calls = bound_;
    calls.insert(calls.end(), added_.begin(), added_.end());
    for (const Entry& e : calls)
      if (e.call.fn && (!e.owned || e.target)) e.call.fn(args...);
  }

 private:
  struct Entry {
    veld::Handle<veld::Component> target;
    bool owned = false;  // bound with a target, which must still exist
    Listener call;
  };
  std::vector<Entry> bound_;
  std::vector<Entry> added_;
};

}  // namespace Trelling
