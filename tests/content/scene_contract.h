#pragma once
// What the scene contract tests share: checks on one object, a table of
// objects by path with their checks, and the walk over every link table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"

namespace scene_contract {

using Has = std::function<bool(const veld::SceneObject&)>;
template <class T>
Has has() {
  return [](const veld::SceneObject& o) { return o.getComponent<T>() != nullptr; };
}
inline Has tagged(std::string tag) {
  return [tag](const veld::SceneObject& o) { return o.tag() == tag; };
}
inline Has children(std::size_t n) {
  return [n](const veld::SceneObject& o) { return o.childCount() == n; };
}
inline Has atLeastChildren(std::size_t n) {
  return [n](const veld::SceneObject& o) { return o.childCount() >= n; };
}
inline Has hidden() {
  return [](const veld::SceneObject& o) { return !o.activeSelf(); };
}

struct Expect {
  std::string path;
  std::vector<std::pair<const char*, Has>> checks;
};

// Each row's object is found by `at` and passes each of its checks.
template <class At>
void checkObjects(const std::vector<Expect>& table, At&& at) {
  for (const Expect& e : table) {
    const veld::SceneObject* o = at(e.path);
    ASSERT_NE(o, nullptr) << e.path;
    for (const auto& [what, check] : e.checks) EXPECT_TRUE(check(*o)) << e.path << ": " << what;
  }
}

// Every link table of the loaded scene holds what its paths name (one
// failure per link that does not), and each of `types` carries a table.
inline void checkEveryLinkTable(veld::Runtime& rt, std::initializer_list<std::string_view> types) {
  std::vector<std::string> withTable;
  rt.forEachObject(true, [&](veld::SceneObject& o) {
    for (const auto& c : o.components()) {
      const veld::LinkTable* table = c->links();
      if (!table) continue;
      withTable.emplace_back(c->typeName());
      for (const veld::LinkProblem& p : table->check(*c, rt))
        ADD_FAILURE() << c->typeName() << " on '" << veld::indexPathOf(o) << "' (" << o.name() << "): " << p.member
                      << " from \"" << p.path << "\": " << p.what;
    }
    return true;
  });
  for (std::string_view type : types)
    EXPECT_NE(std::find(withTable.begin(), withTable.end(), type), withTable.end()) << type;
}

}  // namespace scene_contract
