// The menu scene as built: every object the menu reaches by name, child
// index or tag exists with the components it needs, every declared link
// holds what its path names, and the scene runs from any stored start
// without an error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/links.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/color_shift.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_figure.h"
#include "engine/ui/ui_rect.h"
#include "game/core/audio/list_sound.h"
#include "game/core/util/random_by_weight.h"
#include "game/menu/boss_select.h"
#include "game/menu/form_gift.h"
#include "game/menu/hero_item.h"
#include "game/menu/hud_select_hero.h"
#include "game/menu/set_aspect_ratio.h"
#include "game/menu/shop_manager.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_interface.h"
#include "tests/content/menu_scene.h"
#include "tests/content/scene_contract.h"

namespace {

using namespace Veldrun::Menu;
using menu_test::MenuScene;

// Loads the menu scene through the shared fixture and compares it with tables of expected paths,
// child indices, links and assets. sceneTable() pairs each path with labelled checks that the
// first test hands to scene_contract, and the second test walks ChildRow records to tie index
// constants to the objects built there. The tests after that read numbered names, declared links,
// figure clips and packaged files. The last one fills the preference store before loading and
// repeats this for several starts. In each test load() comes before at(), comp() or menu(),
// because those look into the built scene.
struct MenuContract : MenuScene {};

using scene_contract::children;
using scene_contract::Expect;
using scene_contract::Has;
using scene_contract::has;
using scene_contract::hidden;
using scene_contract::tagged;
// The count is a lower bound here, while children(n) asks for the number itself. Use this one
// where the scene may hold extra children after those the menu indexes.
Has atLeast(std::size_t n) { return scene_contract::atLeastChildren(n); }
// Reads the object's own flag through activeSelf(), so the result speaks for this object and not
// for the parents above it.
Has shownSelf() {
  return [](const veld::SceneObject& o) { return o.activeSelf(); };
}
// Passes only when the component exists, is in grey mode and is switched on. A ColorShift that is
// present but disabled fails, since the object would then not start out grey. The null test comes
// first so that an object without the component fails the check instead of being dereferenced.
Has greyShift() {
  return [](const veld::SceneObject& o) {
    const auto* s = o.getComponent<veld::ColorShift>();
    return s && s->grey() && s->enabled();
  };
}
// A collider alone is not enough: one that is not marked as a trigger fails as well, and so does
// an object with no collider.
Has trigger() {
  return [](const veld::SceneObject& o) {
    const auto* c = o.getComponent<veld::Collider>();
    return c && c->isTrigger();
  };
}

// A path starts with an object's name and goes down by child name or by "#" and a child index
// counted from 0, so "pn_StoryPlay/#6/#0" is the first child of the seventh child of pn_StoryPlay.
// Each check has a label beside its predicate. Single objects are listed first and the loops add
// the repeated ones, so changing kStoryOpponents, kFightCells or kWheelSlots changes the expected
// rows with it.
std::vector<Expect> sceneTable() {
  // pn_ShowGift needs kWheelSlots + 1 children, one for each wheel segment and a further one at
  // the end, so a new wheel slot needs a new prize object too. The plain 10 in several rows is the
  // same count that the loop over h uses below, and the two must be changed together.
  std::vector<Expect> t = {
      {"HUD", {{"HUDMenu", has<HUDMenu>()}, {"ShopManager", has<ShopManager>()}}},
      {"Main Camera", {{"Camera", has<veld::Camera>()}, {"SetAspectRatio", has<SetAspectRatio>()}}},
      {"Platform", {{"QV_Interface", has<QV_Interface>()}, {"QV_Ad", has<QV_Ad>()}}},
      {"SoundManager", {{"SoundSource", has<veld::SoundSource>()}}},
      {"soundChar", {{"SoundMenuList", has<SoundMenuList>()}, {"SoundSource", has<veld::SoundSource>()}}},
      {"bg", {{"SpriteRenderer", has<veld::SpriteRenderer>()}}},
      {"Canvas", {{"Canvas", has<veld::Canvas>()}}},
      {"loading",
       {{"HudLoadingScreen", has<HudLoadingScreen>()},
        {"HeroItem", has<HeroItem>()},
        {"children", children(CurtainChild::kCount)},
        {"shown at start", shownSelf()}}},
      {"loading/#4", {{"hidden", hidden()}}},
      {"pn_Main", {{"HUDMain", has<HUDMain>()}, {"hidden", hidden()}, {"children", children(MainPanelChild::kCount)}}},
      {"pn_selectHero", {{"HUDSelectHero", has<HUDSelectHero>()}, {"hidden", hidden()}}},
      {"pn_StoryPlay", {{"hidden", hidden()}}},
      {"pn_StoryPlay/#6/#0", {{"Text", has<veld::Text>()}}},
      {"storyPlay_Manager/#2", {{"SpriteRenderer", has<veld::SpriteRenderer>()}}},
      {"BossScroll", {{"ScrollView", has<veld::ScrollView>()}}},
      {"gridBossInStory", {{"20 icons", children(static_cast<std::size_t>(kStoryOpponents))}}},
      {"pn_InforBoss", {{"children", children(InfoBossChild::kCount)}}},
      {"pn_Popup",
       {{"children", children(PopupChild::kCount)}, {"SoundSource", has<veld::SoundSource>()}, {"shown", shownSelf()}}},
      {"pn_ShowHang", {{"SoundSource", has<veld::SoundSource>()}, {"children", children(ShowHangChild::kCount)}}},
      {"PopupMessage", {{"children", children(MessageChild::kCount)}}},
      {"pn_runSetting",
       {{"Animator", has<veld::Animator>()}, {"CanvasGroup", has<veld::CanvasGroup>()}, {"hidden", hidden()}}},
      {"SettingRoot/#0", {{"hidden", hidden()}}},
      {"btnSetting", {{"Image", has<veld::Image>()}, {"Button", has<veld::Button>()}}},
      {"formGift", {{"FormGift", has<FormGift>()}, {"hidden", hidden()}}},
      {"img_loadScene", {{"Image", has<veld::Image>()}, {"hidden", hidden()}}},
      {"img_loadingbar",
       {{"filled",
         [](const veld::SceneObject& o) {
           // An Image with another fill method would still pass has<veld::Image>(), so the method
           // is compared here by itself.
           const auto* i = o.getComponent<veld::Image>();
           return i && i->fillMethod == veld::FillMethod::Horizontal;
         }}}},
      {"txt_percentLoading", {{"Text", has<veld::Text>()}}},
      {"shop_manager", {{"children", children(ShowcaseStageChild::kCount)}, {"hidden", hidden()}}},
      {"shop_manager/#3", {{"10 figures", children(10)}}},
      {"fightPlay_Grid", {{"10 cells", children(static_cast<std::size_t>(kFightCells))}}},
      {"obj_MoveRandom", {{"coll_random", tagged("coll_random")}, {"trigger", trigger()}}},
      {"fighting_Manager", {{"hidden", hidden()}}},
      {"pn_FightPlay/#0", {{"hidden pick", hidden()}}},
      {"pn_Multiplayer", {{"hidden", hidden()}}},
      {"inp_name", {{"InputField", has<veld::InputField>()}}},
      {"txt_Finding", {{"hidden", hidden()}}},
      {"grid_ListAniHeroes", {{"10 previews", children(10)}}},
      {"gridHeroes", {{"10 items", children(10)}}},
      {"listIcon", {{"10 icons", children(10)}}},
      {"Zone_coll_middle", {{"tag", tagged("coll_middle")}, {"trigger", trigger()}}},
      {"Zone_coll_up", {{"tag", tagged("coll_up")}, {"trigger", trigger()}}},
      {"Zone_coll_down", {{"tag", tagged("coll_down")}, {"trigger", trigger()}}},
      {"pn_Equip2", {{"hidden", hidden()}}},
      {"objSpinWheel", {{"children", atLeast(WheelPanelChild::kCount)}, {"SoundSource", has<veld::SoundSource>()}}},
      {"objSpinWheel/#3",
       {{"RandomByWeight", has<RandomByWeight>()},
        {"SoundSource", has<veld::SoundSource>()},
        {"10 segments", children(static_cast<std::size_t>(kWheelSlots))}}},
      {"pn_ShowGift", {{"prizes and the last", children(static_cast<std::size_t>(kWheelSlots) + 1)}}},
      {"formWatchAds", {{"hidden", hidden()}}},
      {"formRate", {{"hidden", hidden()}}},
      {"handTutorial", {{"bubbles", children(HandChild::kBubbleCount)}, {"hidden", hidden()}}},
      {"pn_Tutorial", {{"highlights", children(TutorialChild::kCount)}}},
  };
  // The three mode buttons must exist but start hidden, so the menu has to show them itself.
  for (const char* b : {"btnStoryPlay", "btnFightPlay", "btnMultiPlay"})
    t.push_back({b, {{"Button", has<veld::Button>()}, {"hidden", hidden()}}});
  // pn_Popup itself is expected to be shown while each of its children is hidden. A popup left
  // visible in the scene would be open from the first frame.
  for (std::size_t i = 0; i < PopupChild::kCount; ++i)
    t.push_back({"pn_Popup/#" + std::to_string(i), {{"hidden", hidden()}}});
  // The child numbers are written out in this loop, while ChildrenSitAtTheIndicesTheMenuReads
  // checks the BossIconChild constants against object names. Reordering an icon's children
  // therefore means updating both places.
  for (int k = 0; k < kStoryOpponents; ++k) {
    const std::string icon = "gridBossInStory/#" + std::to_string(k);
    // kPictureA and kPictureB are compared with k, the icon's place in the grid, and not with a
    // child index, although they live in BossIconChild. Those two opponents have a flat picture
    // where the others have an animated figure.
    const bool picture = k == BossIconChild::kPictureA || k == BossIconChild::kPictureB;
    t.push_back({icon, {{"children", children(BossIconChild::kCount)}}});
    t.push_back({icon + "/#1", {{"grey shift on", greyShift()}}});
    // The two picture icons are darkened by a grey shift. The others need a Skeleton together with
    // a UiFigure, and their tint must have red at 0, which is how a skeleton is checked for being
    // blacked out before the opponent is unlocked.
    t.push_back({icon + "/#2", {{"figure", picture ? greyShift() : Has([](const veld::SceneObject& o) {
                                   const auto* s = o.getComponent<veld::Skeleton>();
                                   return s && o.getComponent<veld::UiFigure>() && s->color().r == 0;
                                 })}}});
    t.push_back({icon + "/#3", {{"BossSelect", has<BossSelect>()}, {"Button", has<veld::Button>()}}});
    // Each icon starts with its lock shown and with its mark and frame hidden, so the scene as
    // built describes a store with no progress. Anything unlocked has to be applied on top of that
    // at run time.
    t.push_back({icon + "/#4", {{"lock shown", shownSelf()}}});
    t.push_back({icon + "/#0", {{"mark hidden", hidden()}}});
    t.push_back({icon + "/#6", {{"frame hidden", hidden()}}});
  }
  for (int c = 0; c < kFightCells; ++c)
    t.push_back({"fightPlay_Grid/#" + std::to_string(c),
                 {{"trigger", trigger()}, {"looks", children(FightCellChild::kCount)}}});
  // s runs from 1 because the segments are named from 1, while child indices run from 0: segment 1
  // is reached as "objSpinWheel/#3/#0/Hit". The trigger and the tag sit on the Hit child, not on
  // the segment.
  for (int s = 1; s <= kWheelSlots; ++s)
    t.push_back({"objSpinWheel/#3/#" + std::to_string(s - 1) + "/Hit",
                 {{"itemWheel", tagged("itemWheel")}, {"trigger", trigger()}}});
  // One pass for each of the ten heroes covers the ring icon, the grid item, the preview, the
  // showcase figure and the shop row, so the five lists must stay equally long. Showcase figures
  // also have to start hidden.
  for (int h = 0; h < 10; ++h) {
    t.push_back(
        {"listIcon/#" + std::to_string(h), {{"trigger", trigger()}, {"children", children(RingIconChild::kCount)}}});
    t.push_back({"gridHeroes/#" + std::to_string(h), {{"children", atLeast(HeroGridChild::kCount)}}});
    t.push_back({"grid_ListAniHeroes/#" + std::to_string(h), {{"Skeleton", has<veld::Skeleton>()}}});
    t.push_back({"shop_manager/#3/#" + std::to_string(h), {{"Skeleton", has<veld::Skeleton>()}, {"hidden", hidden()}}});
    t.push_back({"pn_BuyHeroes/Row/#" + std::to_string(h), {{"ItemHeroBuy", tagged("ItemHeroBuy")}}});
  }
  // Emblem slots are found by name and counted from 1, so s = 0 looks for "pn_Equip2/Item1".
  for (int s = 0; s < kEmblemSlots; ++s)
    t.push_back({"pn_Equip2/Item" + std::to_string(s + 1), {{"children", children(EmblemSlotChild::kCount)}}});
  return t;
}

TEST_F(MenuContract, EveryObjectTheMenuReachesIsThere) {
  load();
  // The lambda hands the fixture's own path lookup to the shared checker, so that the table and
  // the other tests resolve a path in the same way.
  scene_contract::checkObjects(sceneTable(), [&](const std::string& path) { return at(path); });
}

// ---- the child indices the menu reads, against what the scene built there ----

struct ChildRow {
  // Path of the parent, in the same form as in sceneTable().
  std::string parent;
  // The constant under test. If its value shifts, the name found at that place no longer matches.
  std::size_t index;
  // The name expected at that index, which is what tells two children of the same type apart.
  std::string name;
};

TEST_F(MenuContract, ChildrenSitAtTheIndicesTheMenuReads) {
  load();
  using P = PopupChild;
  // An index counts only under the parent in its own row. EmblemUpgradeChild covers two levels:
  // kContent is a child of popup_UpgradeEquip, while kPicture, kStat1, kCost and the rest are
  // children of Content. A new constant gets a row here with the name of the object it should
  // reach.
  std::vector<ChildRow> rows = {
      {"pn_Popup", P::kStatUpgrade, "popup_UpgradeTT"},
      {"pn_Popup", P::kEmblemUpgrade, "popup_UpgradeEquip"},
      {"pn_Popup", P::kQuit, "PopupQuit"},
      {"pn_Popup", P::kShowcase, "pn_ShowHang"},
      {"pn_Popup", P::kNoGold, "PopupNotEnoughGold"},
      {"pn_Popup", P::kSaleHeroes, "pn_SaleHeroes"},
      {"pn_Popup", P::kShop, "pn_Shops"},
      {"pn_Popup", P::kMessage, "PopupMessage"},
      {"pn_Popup", P::kDownload, "PopupDownload"},
      {"PopupMessage", MessageChild::kFrame, "Frame"},
      {"PopupMessage", MessageChild::kOk, "btnOK"},
      {"PopupMessage", MessageChild::kText, "txtMessage"},
      {"PopupMessage", MessageChild::kGoToShop, "btnGoShop"},
      {"PopupMessage", MessageChild::kWatchVideo, "btnWatchVideo"},
      {"PopupMessage", MessageChild::kClose, "btnCloseMessage"},
      {"loading", CurtainChild::kUpper, "Upper"},
      {"loading", CurtainChild::kLower, "Lower"},
      {"loading", CurtainChild::kClosed, "Closed"},
      {"main_Manager", MainStageChild::kHero, "HeroPreview"},
      {"main_Manager", MainStageChild::kOpponent, "OpponentPreview"},
      {"fighting_Manager", FightStageChild::kHero, "HeroPicture"},
      {"fighting_Manager", FightStageChild::kOpponent, "BossPicture"},
      {"storyPlay_Manager", StoryStageChild::kPreview, "sprEnemy"},
      {"pn_StoryPlay", StoryBoardChild::kStageLabel, "itemSTT"},
      {"pn_InforBoss", InfoBossChild::kIcon, "HeroIcon"},
      {"pn_InforBoss", InfoBossChild::kTitle, "Title"},
      {"pn_InforBoss", InfoBossChild::kNumber, "Number"},
      {"pn_InforBoss", InfoBossChild::kReward, "Reward"},
      {"btnFightPlay", ModeButtonChild::kLock, "Lock"},
      {"btnMultiPlay", ModeButtonChild::kLock, "Lock"},
      {"img_khung", FrameChild::kMainOnly, "MainTitle"},
      {"shop_manager", ShowcaseStageChild::kEffectA, "EffectA"},
      {"shop_manager", ShowcaseStageChild::kEffectB, "EffectB"},
      {"shop_manager", ShowcaseStageChild::kFigures, "Figures"},
      {"pn_ShowHang", ShowHangChild::kOffer, "Offer"},
      {"pn_ShowHang", ShowHangChild::kFlash, "Flash"},
      {"pn_ShowHang/Offer", OfferChild::kBuy, "btnBuyTransformOffer"},
      {"pn_ShowHang/Offer", OfferChild::kText, "Text"},
      {"btnSaleHeroes", SaleButtonChild::kIcon, "SaleIcon"},
      {"SettingRoot", SettingParentChild::kBacking, "SettingBacking"},
      {"pn_FightPlay", FightBoardChild::kPick, "PickPanel"},
      {"pn_Main", MainPanelChild::kEmblemTarget, "EmblemTarget"},
      {"btnGiftVideo", VideoButtonChild::kAvailable, "Available"},
      {"popup_UpgradeTT", StatUpgradeChild::kGroupImage, "GroupImage"},
      {"popup_UpgradeTT", StatUpgradeChild::kText, "Text"},
      {"popup_UpgradeTT", StatUpgradeChild::kNo, "btnNoTT"},
      {"popup_UpgradeTT", StatUpgradeChild::kTutorialTarget, "btnUpgrade"},
      {"popup_UpgradeEquip", EmblemUpgradeChild::kContent, "Content"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kPicture, "Picture"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kStat1, "Stat1"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kStat2, "Stat2"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kStat3, "Stat3"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kPlusOne3, "PlusOne3"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kNo, "btnNoEquip"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kCost, "btnCost"},
      {"popup_UpgradeEquip/Content", EmblemUpgradeChild::kPicture2, "Picture2"},
      {"objSpinWheel", WheelPanelChild::kWheel, "Wheel"},
      {"objSpinWheel", WheelPanelChild::kFlag6, "SpinFlag"},
  };
  // These six rows per icon guard the constants against a reordered icon. The names are the same
  // under each icon, so a failure is told apart by the parent path in the message.
  for (int k = 0; k < kStoryOpponents; ++k) {
    const std::string icon = "gridBossInStory/#" + std::to_string(k);
    rows.push_back({icon, BossIconChild::kBeaten, "Beaten"});
    rows.push_back({icon, BossIconChild::kPicture, "Picture"});
    rows.push_back({icon, BossIconChild::kFigure, "Figure"});
    rows.push_back({icon, BossIconChild::kPress, "Press"});
    rows.push_back({icon, BossIconChild::kLock, "Lock"});
    rows.push_back({icon, BossIconChild::kFrame, "Frame"});
  }
  // The ring and grid parts are checked for each hero and not for one sample, since a single item
  // built differently would otherwise go unnoticed.
  for (int h = 0; h < 10; ++h) {
    const std::string ring = "listIcon/#" + std::to_string(h), grid = "gridHeroes/#" + std::to_string(h);
    rows.push_back({ring, RingIconChild::kNotSelected, "NotSelected"});
    rows.push_back({ring, RingIconChild::kSelected, "Selected"});
    rows.push_back({ring, RingIconChild::kFrameFlash, "FrameFlash"});
    rows.push_back({ring, RingIconChild::kLock, "Lock"});
    rows.push_back({ring, RingIconChild::kCircleFlash, "CircleFlash"});
    rows.push_back({ring, RingIconChild::kHighlight, "Highlight"});
    rows.push_back({grid, HeroGridChild::kPortrait, "Portrait"});
    rows.push_back({grid, HeroGridChild::kOwned, "Owned"});
    rows.push_back({grid, HeroGridChild::kChosen, "Chosen"});
    rows.push_back({"grid_ListAniHeroes/#" + std::to_string(h), HeroPreviewChild::kAura, "Aura"});
    rows.push_back({"pn_BuyHeroes/Row/#" + std::to_string(h), ShopHeroChild::kState, "State"});
    // kStateOwned is an index inside the State child and not inside the row, so its parent path
    // goes one level deeper than the row above.
    rows.push_back({"pn_BuyHeroes/Row/#" + std::to_string(h) + "/State", ShopHeroChild::kStateOwned, "Owned"});
  }
  for (int s = 0; s < kEmblemSlots; ++s) {
    const std::string slot = "pn_Equip2/Item" + std::to_string(s + 1);
    rows.push_back({slot, EmblemSlotChild::kLevel, "Level"});
    rows.push_back({slot, EmblemSlotChild::kLock, "Lock"});
    rows.push_back({slot, EmblemSlotChild::kOwned, "Owned"});
    rows.push_back({slot, EmblemSlotChild::kEquipped, "Equipped"});
    rows.push_back({slot, EmblemSlotChild::kHighlight, "Highlight"});
  }
  // Three looks of each cell are checked by name. The total number of looks is held by the child
  // count in sceneTable().
  for (int c = 0; c < kFightCells; ++c) {
    const std::string cell = "fightPlay_Grid/#" + std::to_string(c);
    rows.push_back({cell, FightCellChild::kLitA, "LitA"});
    rows.push_back({cell, FightCellChild::kUnlitA, "UnlitA"});
    rows.push_back({cell, FightCellChild::kLitC, "LitC"});
  }
  // Prizes are named from 0, unlike the wheel segments, so prize 0 goes with the segment named "1"
  // if both are taken by index. The extra last child of pn_ShowGift has no row here.
  for (int i = 0; i < kWheelSlots; ++i)
    rows.push_back({"pn_ShowGift", static_cast<std::size_t>(i), "Prize" + std::to_string(i)});
  // A missing parent or child ends the test at once, because the next line would use the null
  // pointer. A wrong name is only recorded, so one run lists all the misplaced children.
  for (const ChildRow& r : rows) {
    const veld::SceneObject* parent = at(r.parent);
    ASSERT_NE(parent, nullptr) << r.parent;
    const veld::SceneObject* c = parent->child(r.index);
    ASSERT_NE(c, nullptr) << r.parent << " has no child " << r.index;
    EXPECT_EQ(c->name(), r.name) << r.parent << " child " << r.index;
  }
}

// The names that carry a number: story icons by their sixth and seventh
// characters, ring icons and emblem slots by their fifth, wheel segments whole.
TEST_F(MenuContract, NumberedNamesReadBackAsTheirIndex) {
  load();
  // Runs the menu's own parser on the real names, so renaming the icons or changing the parser
  // breaks this test and not just the story board.
  for (int k = 0; k < kStoryOpponents; ++k)
    EXPECT_EQ(HUDMenu::IconIndexOfName(at("gridBossInStory/#" + std::to_string(k))->name()), k);
  // The fifth character is compared with a single digit, which works for indices 0 to 9 only. An
  // eleventh ring icon would need another way of reading the name.
  for (int h = 0; h < 10; ++h) EXPECT_EQ(at("listIcon/#" + std::to_string(h))->name()[4], '0' + h);
  // Segment names are one higher than their child index: the child at index 0 must be called "1"
  // and the last one must be called by the value of kWheelSlots.
  for (int s = 1; s <= kWheelSlots; ++s)
    EXPECT_EQ(at("objSpinWheel/#3/#" + std::to_string(s - 1))->name(), std::to_string(s));
}

// Every link a menu component declares resolves to an object of the wanted
// type that the member holds, and its first name names one object only.
TEST_F(MenuContract, EveryDeclaredLinkHoldsWhatItsPathNames) {
  load();
  // The checker goes by type name, so a menu component with a link table of its own is covered
  // only once its kTypeName is added to this list.
  scene_contract::checkEveryLinkTable(
      rt, {HUDMenu::kTypeName, HUDMain::kTypeName, HudLoadingScreen::kTypeName, HUDSelectHero::kTypeName,
           HeroItem::kTypeName, ShopManager::kTypeName, BossSelect::kTypeName, FormGift::kTypeName});
}

// What the links lead to, beyond their being there.
TEST_F(MenuContract, TheMenuControllerReachesItsPanelsAndLists) {
  load();
  const HUDMenu* m = menu();
  // Stops here when the controller is missing, since the rest of the test reads its members.
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->btnInShops.size(), 3u);
  EXPECT_EQ(m->obj_Shops.size(), 3u);
  // Tab button i and shop page i must share a parent, which holds the two lists to the same
  // hierarchy.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m->btnInShops[i]->parent(), m->obj_Shops[i]->parent()) << i;
  // The same panels are reached in two ways, by a declared link and by index through popup(). Both
  // must give one object, or the menu could show one panel and fill in another.
  EXPECT_EQ(m->pn_Shops.get(), popup(PopupChild::kShop));
  EXPECT_EQ(m->pn_ShowHang.get(), popup(PopupChild::kShowcase));
  // The scroll view on the grid's parent must have the grid itself as its content, or dragging
  // would move something other than the boss icons.
  EXPECT_EQ(m->gridBossInStory->parent()->getComponent<veld::ScrollView>()->content.get(),
            m->gridBossInStory->getComponent<veld::UIRect>());
  // The settings panel and its backing have to be siblings, because the backing is reached through
  // the panel's parent.
  EXPECT_EQ(m->pn_runSetting->parent()->child(SettingParentChild::kBacking), at("SettingBacking"));
  // Each of these lists needs one entry per hero, so a new hero means extending all four.
  for (const auto* list : {&m->lstSpriHeros, &m->lstIconHeros, &m->listSprIdle, &m->lstTitleHeros})
    EXPECT_EQ(list->size(), 10u);
  EXPECT_EQ(m->lstImgBtnMode.size(), 2u);
  EXPECT_EQ(m->lstSpriSound.size(), 2u);
  EXPECT_EQ(m->lstSprMusic.size(), 2u);
  const auto* select = comp<HUDSelectHero>("pn_selectHero");
  EXPECT_EQ(select->lst_LevelAllChar.size(), 10u);
  EXPECT_EQ(select->lst_VariableChar.size(), 6u);
  const auto* shop = comp<ShopManager>("HUD");
  // The shop holds nine price texts but ten hero items, so the two lists cannot be walked with one
  // shared bound.
  EXPECT_EQ(shop->lst_TxtprHeroes.size(), 9u);
  EXPECT_EQ(shop->lstItemHeroes.size(), 10u);
}

// The menu figures play the four clips the story board and the showcase ask for.
TEST_F(MenuContract, MenuFiguresCarryTheMenuClipsAndBothSkins) {
  load();
  std::vector<std::string> figures;
  // The two picture icons are left out because sceneTable() expects a grey-shifted picture there
  // and not a skeleton.
  for (int k = 0; k < kStoryOpponents; ++k)
    if (k != BossIconChild::kPictureA && k != BossIconChild::kPictureB)
      figures.push_back("gridBossInStory/#" + std::to_string(k) + "/#2");
  for (int h = 0; h < 10; ++h) figures.push_back("shop_manager/#3/#" + std::to_string(h));
  for (const std::string& f : figures) {
    auto* s = comp<veld::Skeleton>(f);
    ASSERT_NE(s, nullptr) << f;
    // All five clip names must exist on each figure, showcase and story board alike. The strings
    // are lookup keys and have to match the skeleton data letter for letter.
    for (const char* clip : {"len", "da luot", "bay len", "tren khong trung", "idle"})
      EXPECT_TRUE(s->hasClip(clip)) << f << " " << clip;
    // setSkin() reports whether the skin was found, so the calls serve as the check. They also
    // change the figure, which is left with the second skin.
    EXPECT_TRUE(s->setSkin("bien hinh")) << f;
    EXPECT_TRUE(s->setSkin("co ban")) << f;
  }
}

TEST_F(MenuContract, EverySpriteAndClipTheMenuNamesIsPackaged) {
  // Without built assets each lookup below would fail, so the test is skipped before it loads
  // anything.
  if (!generated()) GTEST_SKIP() << "assets not generated in this build tree (build the assets target)";
  load();
  const HUDMenu* m = menu();
  // Names are gathered from three sources: the controller's lists and single fields, the
  // background pages, and whatever the scene objects carry. The list may hold duplicates, which
  // only repeat a lookup.
  std::vector<std::string> sprites;
  for (const auto* list :
       {&m->lstSpriHeros, &m->lstIconHeros, &m->listSprIdle, &m->lstImgBtnMode, &m->lstSpriSound, &m->lstSprMusic})
    sprites.insert(sprites.end(), list->begin(), list->end());
  sprites.insert(sprites.end(), {m->sprCharLock, m->img_nameFull, m->img_nameBlack, m->sprLockChar_Small});
  // The page names are put together from a number, so no object or list need mention them: this
  // adds bg_0, bg_1 and bg_2.
  for (int page = 0; page <= 2; ++page) sprites.push_back("Sprites/BGMenu/bg_" + std::to_string(page));
  rt.forEachObject(true, [&](veld::SceneObject& o) {
    // An empty name means that no picture is set, so it is left out and not looked up as a missing
    // file.
    if (const auto* i = o.getComponent<veld::Image>(); i && !i->sprite.empty()) sprites.push_back(i->sprite);
    if (const auto* s = o.getComponent<veld::SpriteRenderer>(); s && !s->sprite().empty())
      sprites.push_back(s->sprite());
    // A greyed image draws a separate variant of its sprite, so that file has to be packaged as
    // well as the coloured one.
    if (const auto* shift = o.getComponent<veld::ColorShift>(); shift && shift->grey())
      if (const auto* i = o.getComponent<veld::Image>()) sprites.push_back(veld::ColorShift::greyVariant(i->sprite));
    return true;
  });
  for (const std::string& s : sprites) EXPECT_TRUE(veld::assets().hasSprite(s)) << s;
  // Sounds are gathered in the same way: clips set on scene sources, the four that the loading
  // curtain names, and the voices listed on soundChar.
  std::vector<std::string> clips;
  rt.forEachObject(true, [&](veld::SceneObject& o) {
    if (const auto* s = o.getComponent<veld::SoundSource>(); s && !s->clip().empty()) clips.push_back(s->clip());
    return true;
  });
  const auto* c = curtain();
  clips.insert(clips.end(), {c->audioRotation, c->audioCloseOpen, c->audioClick, c->music_menu});
  for (const std::string& clip : comp<SoundMenuList>("soundChar")->lstVoices) clips.push_back(clip);
  for (const std::string& clip : clips) EXPECT_TRUE(veld::audioClips().has(clip)) << clip;
}

// ---- the scene runs headless from any stored start ----

struct StoredStart {
  // Printed when the start fails, to tell the cases apart.
  const char* name;
  // Writes the keys for this start. It gets the store before the scene is loaded, and the fresh
  // case writes nothing.
  std::function<void(veld::PreferenceStore&)> prepare;
};

TEST_F(MenuContract, RunsFromAnyStoredStartWithoutAnErrorLine) {
  // The value types and spelling matter: isTut is stored as the string "false" and enemyUnlock1 as
  // "True", while the back-to and sale flags are integers.
  const std::vector<StoredStart> starts = {
      {"fresh store", [](veld::PreferenceStore&) {}},
      {"after the tutorial",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setInt("keygold", 100);
         s.setString("enemyUnlock1", "True");
       }},
      {"back to the upgrades",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setInt("backtoPowerHeroes", 1);
       }},
      {"back to the hero page",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setInt("backtoBuyHeroes", 1);
       }},
      {"a sale running",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setInt("isSaleHeroes", 1);
         s.setInt("idheroGift", 4);
         s.setString("start_timeSaleHeroes", "1:11:59:0");
       }},
  };
  for (const StoredStart& start : starts) {
    // The order matters. fresh() comes first so that keys from the previous start do not carry
    // over, then the store is filled, and only then is the scene loaded, so its start-up code
    // finds the values in place.
    fresh();
    start.prepare(store);
    // Drops the lines collected so far, so that the ones compared below belong to this start.
    lines.clear();
    load();
    // Runs the scene on after loading, so that errors from later frames count as well as those
    // from start-up.
    runFor(4);
    // Comparing with an empty list, and not testing for emptiness, makes a failure print the error
    // lines themselves. The loop then goes on to the next start.
    EXPECT_EQ(errors(), std::vector<std::string>{}) << start.name;
  }
}

}  // namespace
