/*
 * Builds the whole document in memory from one entry per visited object, then turns it into text
 * for writeWholeFile. The entries form a flat list, so the hierarchy shows only in their paths.
 */
#include "engine/platform/scene_dump.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/platform/file_output.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace veld {

namespace {

std::string namePathOf(const SceneObject& obj) {
  std::string path = obj.name();
  // Each ancestor goes in front: "TopBar", then "HUD/TopBar", then "Canvas/HUD/TopBar".
  for (const SceneObject* o = obj.parent(); o; o = o->parent()) path.insert(0, o->name() + "/");
  return path;
}

nlohmann::json describe(Runtime& rt, const SceneObject& o) {
  nlohmann::json j;
  j["path"] = indexPathOf(o);
  j["names"] = namePathOf(o);
  j["kept"] = o.scene() == &rt.keptScene();
  j["activeSelf"] = o.activeSelf();
  j["active"] = o.activeInHierarchy();
  const Vec3 p = o.position();
  j["position"] = {p.x, p.y, p.z};
  nlohmann::json kinds = nlohmann::json::array();
  for (const auto& c : o.components()) kinds.push_back(std::string(c->typeName()));
  j["components"] = std::move(kinds);
  // This key and the two below exist only on objects with that component, so readers must test for
  // them.
  if (const Text* t = o.getComponent<Text>()) j["text"] = t->text();
  // A braced list of pairs that each start with a string becomes a JSON object, unlike the plain
  // numbers of the position.
  if (const Image* i = o.getComponent<Image>()) j["image"] = {{"sprite", i->shownSprite()}, {"fill", i->fillAmount()}};
  if (const Button* b = o.getComponent<Button>()) j["button"] = {{"interactable", b->interactable()}};
  return j;
}

}  // namespace

nlohmann::json dumpScene(Runtime& rt) {
  nlohmann::json doc;
  doc["scene"] = rt.sceneName();
  doc["frame"] = rt.clock().frameCount();
  doc["time"] = rt.clock().timePrecise();
  nlohmann::json objects = nlohmann::json::array();
  rt.forEachObject(true, [&](SceneObject& o) {
    objects.push_back(describe(rt, o));
    return true;
  });
  doc["objects"] = std::move(objects);
  return doc;
}

bool writeSceneDump(Runtime& rt, const std::filesystem::path& file, std::string& error) {
  // Texts that are not valid UTF-8 are written with replacement characters rather than failing the dump.
  const std::string text = dumpScene(rt).dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // The text is complete before the file is opened and truncated, so an exception while building
  // it leaves an earlier dump untouched.
  return writeWholeFile(file, text, error);
}

}  // namespace veld
