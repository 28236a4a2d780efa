#pragma once
// A component's links to the scene, declared once as a table of rows
// (member, path...). The runtime fills every table of a scene right after
// its builder returns, before any creation step runs, and the same for a
// template's tree when it is built; a scene's contract test walks the same
// tables, so a link is written in one place only.
//
//   const veld::LinkTable* ScoreBoard::links() const {
//     static const veld::Links<ScoreBoard> table{
//         VELD_LINK(txt_score),                      // the object named after the member
//         VELD_LINK(layer, "HUD"),                   // that object's component of the member's type
//         VELD_LINK(marks, "Mark1", "Mark2"),        // a list: one path per element
//         VELD_LINK(anim, "."),                      // the component's own object
//         VELD_LINK(hand, "./Rig/Hand"),             // below the component's own object
//     };
//     return &table;
//   }
//
// Paths are read as engine/core/scene_path.h reads them. A member is a
// Handle<SceneObject>, a Handle<SomeComponent> (the component of that type on
// the object the path names) or a std::vector of either.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace veld {

class Runtime;

// A row element that does not resolve (or, when checked, is not what the member holds).
struct LinkProblem {
  std::string member;
  std::string path;
  std::string what;
};

// One row with its owner's type erased.
struct LinkRow {
  std::string_view member;  // the member's own name
  std::vector<std::string_view> paths;
  std::string_view wants;  // "object" or the component type's name
  // Element `index` of `count` := what `target` provides; a null target
  // leaves a single link as it was and an element of a list empty. False
  // when the target lacks the wanted component.
  std::function<bool(Component& owner, std::size_t index, std::size_t count, SceneObject* target)> set;
  // Whether `target` is, or carries, what the member wants.
  std::function<bool(const SceneObject* target)> provides;
  // Whether element `index` holds what `target` provides (and that is something).
  std::function<bool(const Component& owner, std::size_t index, const SceneObject* target)> holds;
};

class LinkTable {
 public:
  explicit LinkTable(std::vector<LinkRow> rows) : rows_(std::move(rows)) {}
  const std::vector<LinkRow>& rows() const { return rows_; }

  // Fills every member its paths name; one error line per element that does
  // not resolve (naming the component type, its object, the member and the
  // path), and the same as the result.
  std::vector<LinkProblem> resolve(Component& owner, const Runtime& rt) const;
  // Looks every path up again: what does not resolve to the wanted type, what
  // the member does not hold, and a scene path whose first name more than
  // one object carries (the lookup would take whichever comes first).
  std::vector<LinkProblem> check(const Component& owner, const Runtime& rt) const;

  // The object a path names for `owner` ("." and "./..." start at its own object).
  static SceneObject* target(const Component& owner, const Runtime& rt, std::string_view path);

 private:
  std::vector<LinkRow> rows_;
};

// Resolves the tables of every component in `root`'s tree, shown or hidden.
void resolveLinks(const Runtime& rt, SceneObject& root);

namespace detail {

template <class H>
struct LinkHandle : std::false_type {};
template <class X>
struct LinkHandle<Handle<X>> : std::true_type {
  using Target = X;
};

template <class M>
struct LinkMember {
  static constexpr bool list = false;
  using H = M;
};
template <class H0>
struct LinkMember<std::vector<H0>> {
  static constexpr bool list = true;
  using H = H0;
};

template <class P>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
  using Type = M;
};

template <class X>
X* linkTarget(const SceneObject* o) {
  if (!o) return nullptr;
  if constexpr (std::is_same_v<X, SceneObject>)
    return const_cast<SceneObject*>(o);
  else
    return o->getComponent<X>();
}

template <class X>
constexpr std::string_view linkWants() {
  if constexpr (std::is_same_v<X, SceneObject>)
    return "object";
  else if constexpr (requires { X::kTypeName; })
    return X::kTypeName;
  else
    return "component";
}

}  // namespace detail

// A row of T's table (made by VELD_LINK); only T's table takes it.
template <class T>
struct LinkRowOf {
  LinkRow row;
};

template <class T, class P>
LinkRowOf<T> linkRow(P member, std::string_view name, std::initializer_list<std::string_view> paths) {
  static_assert(std::is_base_of_v<Component, T>, "links belong to components");
  using M = typename detail::MemberPointer<P>::Type;
  using Kind = detail::LinkMember<M>;
  using H = typename Kind::H;
  static_assert(detail::LinkHandle<H>::value, "a link member is a Handle or a std::vector of Handles");
  using X = typename detail::LinkHandle<H>::Target;

  LinkRow r;
  r.member = name;
  r.paths.assign(paths.begin(), paths.end());
  if (r.paths.empty()) r.paths.push_back(name);  // the object is named after the member
  r.wants = detail::linkWants<X>();
  r.set = [member](Component& owner, std::size_t index, std::size_t count, SceneObject* target) {
    X* found = detail::linkTarget<X>(target);
    M& field = static_cast<T&>(owner).*member;
    if constexpr (Kind::list) {
      if (field.size() != count) field.resize(count);
      field[index] = found;
    } else {
      (void)count;
      (void)index;
      if (found) field = found;
    }
    return target == nullptr || found != nullptr;
  };
  r.provides = [](const SceneObject* target) { return detail::linkTarget<X>(target) != nullptr; };
  r.holds = [member](const Component& owner, std::size_t index, const SceneObject* target) {
    X* found = detail::linkTarget<X>(target);
    const M& field = static_cast<const T&>(owner).*member;
    if constexpr (Kind::list) {
      return found && index < field.size() && field[index].get() == found;
    } else {
      (void)index;
      return found && field.get() == found;
    }
  };
  return {std::move(r)};
}

template <class T>
class Links : public LinkTable {
 public:
  Links(std::initializer_list<LinkRowOf<T>> rows) : LinkTable(collect(rows)) {}

 private:
  static std::vector<LinkRow> collect(std::initializer_list<LinkRowOf<T>> rows) {
    std::vector<LinkRow> out;
    out.reserve(rows.size());
    for (const LinkRowOf<T>& r : rows) out.push_back(r.row);
    return out;
  }
};

}  // namespace veld

// VELD_LINK(member[, path...]) inside the owner's links(): the member with
// its own name, and the paths it is resolved from (none: the member's name).
#define VELD_LINK(member, ...)                                                                                  \
  ::veld::linkRow<std::remove_cvref_t<decltype(*this)>>(&std::remove_cvref_t<decltype(*this)>::member, #member, \
                                                        {__VA_ARGS__})
