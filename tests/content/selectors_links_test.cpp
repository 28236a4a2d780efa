// The Selectors demo's links come from its components' tables: each holds
// what its path names, and the demo's menu stand-in links the story board only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "engine/assets/assets.h"
#include "engine/core/links.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_path.h"
#include "engine/log/log.h"
#include "engine/store/preference_store.h"
#include "game/menu/hud_menu.h"
#include "game/widgets/selector/inventory_events.h"
#include "game/widgets/selector/skill_grid_events.h"
#include "game/widgets/selector/ui_vertical_list.h"
#include "tests/common/scene_harness.h"
#include "tests/content/scene_contract.h"

namespace {

struct SelectorsLinks : veld::test::SceneHarness {
  void SetUp() override {
    veld::assets().setRoot(std::string(VELDRUN_BINARY_DIR) + "/assets");
    content::registerAll(rt);
  }
};

TEST_F(SelectorsLinks, EveryDeclaredLinkHoldsWhatItsPathNames) {
  ASSERT_TRUE(rt.loadScene("Selectors"));
  scene_contract::checkEveryLinkTable(
      rt, {UIVerticalList::kTypeName, InventoryEvents::kTypeName, SkillGridEvents::kTypeName});
  frames(2);
  // The demo's menu controller takes none of the menu's own steps: no wallet is granted.
  EXPECT_FALSE(store.hasKey("keygold"));
  const auto* menu = comp<HUDMenu>("HUD");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->pn_StoryPlay.get(), at("pn_StoryPlay"));
  EXPECT_EQ(menu->storyPlay_Manager.get(), at("storyPlay_Manager"));
  for (const auto& l : lines.lines()) EXPECT_NE(l.level, veld::log::Level::Error) << l.text;
}

}  // namespace
