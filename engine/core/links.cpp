/*
 * Turns the paths in a component's link table into scene objects and stores them in its members.
 * Resolving writes the members and logs what fails; checking repeats the lookups without writing
 * and compares them with what the members hold. Both return their problems and go on to the next
 * element after a failure.
 */
#include "engine/core/links.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/log/log.h"

namespace veld {

namespace {

bool ownPath(std::string_view path) { return path == "." || path.starts_with("./"); }

std::string problemLine(const Component& owner, const LinkProblem& p) {
  return "Link " + std::string(owner.typeName()) + "." + p.member + " on '" + owner.object().name() + "' from \"" +
         p.path + "\": " + p.what;
}

// How many objects of the loaded scenes carry the path's first name.
std::size_t carriersOfFirstName(const Runtime& rt, std::string_view path) {
  // Without a slash, find gives npos and substr takes the whole path; "HUD/Score" gives "HUD".
  const std::string_view first = path.substr(0, path.find('/'));
  std::size_t n = 0;
  rt.forEachObject(true, [&](SceneObject& o) {
    if (o.name() == first) ++n;
    // Only "more than one" matters to the caller, so the callback asks for no further objects
    // after the second match.
    return n < 2;
  });
  return n;
}

}  // namespace

SceneObject* LinkTable::target(const Component& owner, const Runtime& rt, std::string_view path) {
  if (path == ".") return &owner.object();
  // Dropping the two characters of "./" turns "./Rig/Hand" into "Rig/Hand", looked up from the
  // owner's object.
  if (path.starts_with("./")) return findPathFrom(owner.object(), path.substr(2));
  return findPath(rt, path);
}

std::vector<LinkProblem> LinkTable::resolve(Component& owner, const Runtime& rt) const {
  std::vector<LinkProblem> problems;
  for (const LinkRow& row : rows_) {
    const std::size_t count = row.paths.size();
    for (std::size_t i = 0; i < count; ++i) {
      SceneObject* t = target(owner, rt, row.paths[i]);
      // The setter runs for a missing target too, so that a list still gets its full size with an
      // empty element there. It returns true for a null target, which is why the next line tests t
      // as well.
      const bool typed = row.set(owner, i, count, t);
      if (t && typed) continue;
      LinkProblem p{std::string(row.member), std::string(row.paths[i]),
                    t ? "'" + t->name() + "' has no " + std::string(row.wants) : std::string("nothing there")};
      log::error(problemLine(owner, p));
      problems.push_back(std::move(p));
    }
  }
  return problems;
}

std::vector<LinkProblem> LinkTable::check(const Component& owner, const Runtime& rt) const {
  std::vector<LinkProblem> problems;
  for (const LinkRow& row : rows_) {
    for (std::size_t i = 0; i < row.paths.size(); ++i) {
      const std::string_view path = row.paths[i];
      auto report = [&](std::string what) {
        problems.push_back({std::string(row.member), std::string(path), std::move(what)});
      };
      const SceneObject* t = target(owner, rt, path);
      if (!t) {
        report("nothing there");
        continue;
      }
      if (!row.provides(t)) {
        report("'" + t->name() + "' has no " + std::string(row.wants));
        continue;
      }
      if (!row.holds(owner, i, t)) {
        report("the member does not hold it");
        continue;
      }
      // Reached only when the link itself is right, so an element reports at most one problem.
      // Paths from the owner's object skip this test, as they do not depend on a scene-wide name.
      if (!ownPath(path) && carriersOfFirstName(rt, path) > 1)
        report("more than one object is named '" + std::string(path.substr(0, path.find('/'))) + "'");
    }
  }
  return problems;
}

void resolveLinks(const Runtime& rt, SceneObject& root) {
  for (const auto& c : root.components())
    if (const LinkTable* table = c->links()) table->resolve(*c, rt);
  for (std::size_t i = 0; i < root.childCount(); ++i) resolveLinks(rt, *root.child(i));
}

}  // namespace veld
