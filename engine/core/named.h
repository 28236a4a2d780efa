#pragma once
// One macro takes a method and its own name together, so the text a method
// is dispatched by (bus handlers and updaters, delayed calls, animation
// events, completion actions, joystick callbacks) can never drift from the
// method's real name.
#include <functional>
#include <string>
#include <utility>

namespace veld {

template <class F>
struct Named {
  const char* name;
  F fn;
};
template <class F>
Named(const char*, F) -> Named<F>;

// A stored callable with the name it is registered and removed by.
template <class Sig>
struct NamedCall {
  std::string name;
  std::function<Sig> fn;

  template <class F>
  NamedCall(Named<F> n) : name(n.name), fn(std::move(n.fn)) {}  // NOLINT: VELD_NAMED(...) reads as one
};

}  // namespace veld

// VELD_NAMED(OnMoveUpdater) -> Named{"OnMoveUpdater", <calls this->OnMoveUpdater(args...)>}
#define VELD_NAMED(method)                                                                                            \
  ::veld::Named {                                                                                                     \
#method, [this](auto&&... args) -> decltype(auto) { return this->method(std::forward<decltype(args)>(args)...); } \
  }

// The same for a method of another object: VELD_NAMED_FOR(view, OnMoveUpdater).
#define VELD_NAMED_FOR(objectExpr, method)                                                                          \
  ::veld::Named {                                                                                                   \
#method,                                                                                                        \
        [&veldTarget = (objectExpr)](                                                                               \
             auto&&... args) -> decltype(auto) { return veldTarget.method(std::forward<decltype(args)>(args)...); } \
  }
