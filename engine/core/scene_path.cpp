/*
 * Resolves slash-separated object paths token by token, and writes index paths in the same form.
 * Both lookups share one walk down the children; findPath first searches the loaded scenes for its
 * first token, and a token that matches nothing ends either lookup with null.
 */
#include "engine/core/scene_path.h"

#include <charconv>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace veld {

namespace {

// One token below `o`: "#k" by index, else by name.
SceneObject* step(const SceneObject& o, std::string_view token) {
  if (token.size() > 1 && token[0] == '#') {
    std::size_t index = 0;
    const char* first = token.data() + 1;
    const char* last = token.data() + token.size();
    auto [end, ec] = std::from_chars(first, last, index);
    // The digits must fill the token: "#2x" gives null and is not retried as a name.
    if (ec != std::errc() || end != last) return nullptr;
    return o.child(index);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (SceneObject* c = o.child(i); c->name() == token) return c;
  return nullptr;
}

SceneObject* walk(SceneObject* o, std::string_view rest) {
  while (o && !rest.empty()) {
    const std::size_t slash = rest.find('/');
    o = step(*o, rest.substr(0, slash));
    // A trailing slash leaves nothing to walk, so "A/" gives the same object as "A".
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return o;
}

}  // namespace

SceneObject* findPath(const Runtime& rt, std::string_view path) {
  if (path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  SceneObject* o = nullptr;
  // The first match is final: if it lacks the next child, other objects of that name are not
  // tried.
  rt.forEachObject(true, [&](SceneObject& x) {
    if (x.name() == first) o = &x;
    return o == nullptr;
  });
  return slash == std::string_view::npos ? o : walk(o, path.substr(slash + 1));
}

SceneObject* findPathFrom(const SceneObject& from, std::string_view relativePath) {
  if (relativePath.empty()) return nullptr;
  return walk(const_cast<SceneObject*>(&from), relativePath);
}

std::string indexPathOf(const SceneObject& obj) {
  std::string path;
  const SceneObject* o = &obj;
  // Climbs from the object to its root, so each index goes in front; a root gives just its name.
  while (o->parent()) {
    path.insert(0, "/#" + std::to_string(o->siblingIndex()));
    o = o->parent();
  }
  return o->name() + path;
}

}  // namespace veld
