#pragma once
// The scene as it stands, as a JSON document for tools and end-to-end tests
// (the program's --dump-scene): every object of the loaded scene and of the
// kept one, shown or hidden, depth first.
//
//   {"scene": "GamePlay", "frame": 360, "time": 6.0, "objects": [
//     {"path": "Canvas/#0/#2",          indexPathOf: findPath reads it back
//      "names": "Canvas/HUD/TopBar",    the names along the way
//      "kept": false,                   in the scene that survives loads
//      "activeSelf": true, "active": true,   own flag, and shown in the hierarchy
//      "position": [x, y, z],           world position
//      "components": ["veld.UIRect", ...],
//      "text": "90",                    a label's text
//      "image": {"sprite": "...", "fill": 1},   an image's shown sprite and fill amount
//      "button": {"interactable": true}}, ...]}
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace veld {

class Runtime;

nlohmann::json dumpScene(Runtime& rt);
// Writes the document; false with `error` set when the file cannot be written whole.
bool writeSceneDump(Runtime& rt, const std::filesystem::path& file, std::string& error);

}  // namespace veld
