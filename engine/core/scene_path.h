#pragma once
// Scene paths as content, links, scripts and tests write them:
//   "pn_POPUP/#2/Title": the first token names any object of the loaded
//   scenes, shown or hidden (the first met depth-first, kept scene last);
//   each later token is a child by name or, written "#k", by index.
// A path relative to an object starts at that object's children.
#include <string>
#include <string_view>

namespace veld {

class Runtime;
class SceneObject;

SceneObject* findPath(const Runtime& rt, std::string_view path);
SceneObject* findPathFrom(const SceneObject& from, std::string_view relativePath);

// The path that names `obj` by its root's name and its children's indices
// ("Canvas/#0/#3"), which findPath reads back.
std::string indexPathOf(const SceneObject& obj);

}  // namespace veld
