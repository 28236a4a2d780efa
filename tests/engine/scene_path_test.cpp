/*
 * Looks objects up by path in a small tree with a hidden popup, and checks that names, zero-based
 * "#n" child indices and the index path built from an object all lead to the expected place.
 */
#include "engine/core/scene_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace {

struct ScenePath : ::testing::Test {
  veld::Runtime rt;
  veld::SceneObject* popups = nullptr;
  veld::SceneObject* title = nullptr;

  void SetUp() override {
    auto& canvas = rt.createObject("Canvas");
    popups = &canvas.createChild("pn_POPUP");
    popups->createChild("Pause");
    auto& victory = popups->createChild("Victory");
    title = &victory.createChild("Title");
    popups->setActive(false);
  }
};

TEST_F(ScenePath, ReadsNamesAndIndicesThroughHiddenObjects) {
  struct Row {
    const char* path;
    std::string expect;  // object name, "" none
  };
  // Victory is child 1 of pn_POPUP and Title is child 0 of Victory, so "#1/#0" reaches Title. A
  // first name may sit below the root, but later names match direct children, so "Canvas/Victory"
  // finds nothing.
  const std::vector<Row> rows = {
      {"pn_POPUP", "pn_POPUP"},
      {"Canvas/pn_POPUP/#1/Title", "Title"},
      {"pn_POPUP/#1/#0", "Title"},
      {"pn_POPUP/#0", "Pause"},
      {"pn_POPUP/#2", ""},
      {"pn_POPUP/#", ""},
      {"pn_POPUP/#1x", ""},
      {"pn_POPUP/#-1", ""},
      {"Nowhere", ""},
      {"", ""},
      {"pn_POPUP/", "pn_POPUP"},
      {"Canvas/Victory", ""},
  };
  for (const Row& r : rows) {
    veld::SceneObject* o = veld::findPath(rt, r.path);
    EXPECT_EQ(o ? o->name() : "", r.expect) << r.path;
  }
  EXPECT_EQ(veld::findPathFrom(*popups, "#1/Title"), title);
  // An empty path gives null, not the start object.
  EXPECT_EQ(veld::findPathFrom(*popups, ""), nullptr);
}

TEST_F(ScenePath, IndexPathReadsBack) {
  const std::string p = veld::indexPathOf(*title);
  EXPECT_EQ(p, "Canvas/#0/#1/#0");
  EXPECT_EQ(veld::findPath(rt, p), title);
}

}  // namespace
