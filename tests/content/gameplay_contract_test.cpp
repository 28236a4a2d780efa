// The fight scene as built: every object the fight reaches by name, child
// index or tag exists with the components it needs, the fight's components
// are linked, and the scene runs headless without an error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "content/gameplay/fight_sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_source.h"
#include "engine/core/links.h"
#include "engine/core/runtime.h"
#include "engine/ui/joystick.h"
#include "engine/log/log.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/platform/systems.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/list_sound.h"
#include "game/core/util/random_by_weight.h"
#include "game/fight/banner_controller.h"
#include "game/fight/dual_object_camera.h"
#include "game/fight/enemy_view.h"
#include "game/fight/fight_children.h"
#include "game/fight/fighter_state_behavior.h"
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"
#include "game/fight/list_effect.h"
#include "game/fight/player_view.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_interface.h"
#include "tests/content/fight_scene.h"
#include "tests/content/scene_contract.h"

namespace {

using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

using fight_test::kFrame;

// The scene built from the registry with a store prepared by the case.
struct GamePlayScene : fight_test::FightScene {};

// ---- objects by name and index, with their tags and components ----

using scene_contract::atLeastChildren;
using scene_contract::children;
using scene_contract::Expect;
using scene_contract::Has;
using scene_contract::has;
using scene_contract::hidden;
using scene_contract::tagged;
// Builds a check for a collider of the given kind. An object without a collider fails for both
// values of the argument, so trigger(false) demands a solid collider and is not satisfied by a
// missing one. The flag is captured by value because the returned check outlives this call.
Has trigger(bool on) {
  return [on](const veld::SceneObject& o) {
    const auto* c = o.getComponent<veld::Collider>();
    return c && c->isTrigger() == on;
  };
}
// The fill method is compared as well as the component, since a plain image in this place would
// pass a mere presence check but could not show a lock or a countdown as a turning sector.
Has radialFill() {
  return [](const veld::SceneObject& o) {
    const auto* i = o.getComponent<veld::Image>();
    return i && i->fillMethod == veld::FillMethod::Radial;
  };
}
// The same check for the health and mana bars, which must fill sideways.
Has barFill() {
  return [](const veld::SceneObject& o) {
    const auto* i = o.getComponent<veld::Image>();
    return i && i->fillMethod == veld::FillMethod::Horizontal;
  };
}

// Lists scene paths with the named checks each object must pass. A part such as "#4" picks a child
// by its index counted from 0, and an empty list of checks asks for nothing beyond the object
// itself. Families of similar objects are added by the loops after the literal table. A path may
// occur more than once, as "pn_POPUP/#2" does, and its checks then add up.
std::vector<Expect> sceneTable() {
  std::vector<Expect> t = {
      {"GameManager",
       {{"GameView", has<GameView>()},
        {"RandomByWeight", has<RandomByWeight>()},
        {"SoundSource", has<veld::SoundSource>()}}},
      {"HUD",
       {{"HUDController", has<HUDController>()},
        {"CanvasGroup", has<veld::CanvasGroup>()},
        {"SoundSource", has<veld::SoundSource>()}}},
      {"Canvas", {{"Canvas", has<veld::Canvas>()}}},
      {"Main Camera",
       {{"Camera", has<veld::Camera>()},
        {"DualObjectCamera", has<DualObjectCamera>()},
        {"9 children", atLeastChildren(9)}}},
      {"Main Camera/#4", {{"bottom marker", [](const veld::SceneObject&) { return true; }}}},
      {"Main Camera/#5", {{"top marker", [](const veld::SceneObject&) { return true; }}}},
      {"Main Camera/#8", {{"hidden overlay", hidden()}, {"SpriteRenderer", has<veld::SpriteRenderer>()}}},
      {"Background/#0", {{"left limit", [](const veld::SceneObject& o) { return o.position().x < -10; }}}},
      {"Background/#1", {{"right limit", [](const veld::SceneObject& o) { return o.position().x > 10; }}}},
      {"WallLeft", {{"Limited", tagged("Limited")}, {"Body", has<veld::Body>()}, {"solid", trigger(false)}}},
      {"WallRight", {{"Limited", tagged("Limited")}, {"Body", has<veld::Body>()}, {"solid", trigger(false)}}},
      {"Floor", {{"Body", has<veld::Body>()}, {"solid", trigger(false)}}},
      {"EffMap", {{"4 arena effects", children(4)}}},
      {"SoundManager", {{"ListSound", has<ListSound>()}, {"SoundSource", has<veld::SoundSource>()}}},
      {"Sound_Enemy2", {{"ListSound", has<ListSound>()}, {"SoundSource", has<veld::SoundSource>()}}},
      {"Platform", {{"QV_Interface", has<QV_Interface>()}, {"QV_Ad", has<QV_Ad>()}}},
      {"SkillPlayer_Manager", {}},
      {"SetCollider",
       {{"CircleCollider", has<veld::CircleCollider>()}, {"trigger", trigger(true)}, {"Body", has<veld::Body>()}}},
      {"SetColliderEnemy",
       {{"CircleCollider", has<veld::CircleCollider>()}, {"trigger", trigger(true)}, {"Body", has<veld::Body>()}}},
      {"ListPlayer", {{"10 heroes", children(10)}}},
      {"ListEnemy", {{"10 opponents", children(10)}}},
      {"ListEffect", {{"ListEffect", has<ListEffect>()}}},
      {"AimMarker/#0", {{"12 gauge segments", children(12)}}},
      {"ArrowSkill", {}},
      {"MusicController", {{"MusicChange", has<MusicChange>()}, {"SoundSource", has<veld::SoundSource>()}}},
      {"Joystick", {{"Joystick", has<veld::Joystick>()}}},
      {"OutOfMana", {{"SoundSource", has<veld::SoundSource>()}, {"hidden", hidden()}}},
      {"Banner",
       {{"BannerController", has<BannerController>()},
        {"Animator", has<veld::Animator>()},
        {"art child 1", atLeastChildren(2)},
        {"hidden", hidden()}}},
      {"pn_POPUP", {{"14 pop-ups", children(14)}, {"hidden", hidden()}}},
      {"pn_POPUP/#2", {{"victory children 12-14", children(15)}}},
      {"pn_POPUP/#3", {{"defeat children 8-10", atLeastChildren(11)}}},
      {"pn_POPUP/#6/#1", {{"nine hero pictures", children(9)}}},
      {"pn_POPUP/#7/#2", {{"nine hero pictures", children(9)}}},
      {"pn_POPUP/#9/#0", {{"push panel", has<veld::Image>()}}},
      {"img_nen", {{"Image", has<veld::Image>()}}},
      {"img_LoadScene", {{"Image", has<veld::Image>()}, {"hidden", hidden()}}},
      {"btnDame/#0", {{"flash", has<veld::Image>()}, {"hidden", hidden()}}},
      {"btnvanC", {{"Button", has<veld::Button>()}, {"HoldTrigger", has<veld::HoldTrigger>()}}},
      {"btnFreeCoins", {{"Button", has<veld::Button>()}}},
      {"btnRegenHealth", {{"Button", has<veld::Button>()}}},
      {"txt_roundTime", {{"Text", has<veld::Text>()}}},
      {"img_TimeRestoreMetaHuman", {{"radial", radialFill()}}},
  };
  // These three must carry a HoldTrigger beside the Button, because they are played by pressing
  // and releasing. Their child 0 is the lock, which has to be hidden at the start or the skill
  // would look locked from the first frame.
  for (const char* b : {"btnSkill1", "btnSkill2", "btnSkill3"}) {
    t.push_back({b, {{"Button", has<veld::Button>()}, {"HoldTrigger", has<veld::HoldTrigger>()}}});
    t.push_back({std::string(b) + "/#0", {{"lock", radialFill()}, {"hidden", hidden()}}});
  }
  // Child 1 on these two is a button of its own, apart from the skill button it sits on.
  for (const char* b : {"btnSkill2", "btnSkill3"})
    t.push_back({std::string(b) + "/#1", {{"Button", has<veld::Button>()}}});
  // Dash and transformation share the lock at child 0 with the skills, but no hold trigger is
  // asked of them.
  for (const char* b : {"btnSkill4", "btnMetaHuman"}) {
    t.push_back({b, {{"Button", has<veld::Button>()}}});
    t.push_back({std::string(b) + "/#0", {{"lock", radialFill()}, {"hidden", hidden()}}});
  }
  for (const char* b : {"player_barHealth", "player_barHealthGreen", "player_barMana", "enemy_barHealth",
                        "enemy_barHeathGreen", "enemy_barMana"})
    t.push_back({b, {{"filled bar", barFill()}}});
  // The particle system is looked for in the whole subtree, so it may sit below the arena effect's
  // root object.
  for (int k = 0; k < 4; ++k)
    t.push_back({"EffMap/#" + std::to_string(k), {{"particles", [](const veld::SceneObject& o) {
                                                     return o.getComponentInChildren<veld::ParticleSystem>(true) !=
                                                            nullptr;
                                                   }}}});
  // Each pop-up must be hidden on its own account, in addition to the hidden container. Otherwise
  // showing the container for one pop-up would bring others up with it.
  for (int i = 0; i < 14; ++i) t.push_back({"pn_POPUP/#" + std::to_string(i), {{"hidden", hidden()}}});
  return t;
}

TEST_F(GamePlayScene, EveryObjectTheFightReachesIsThere) {
  load();
  // The table holds only paths, so the lookup in the loaded scene is handed over as a function. It
  // works on the scene that load() has just built, which is why the load comes first.
  scene_contract::checkObjects(sceneTable(), [&](const std::string& path) { return at(path); });
}

// ---- the fighters: one template, ten heroes on each side ----

struct FighterRow {
  std::string list;  // "ListPlayer" or "ListEnemy"
  int child;
  const char* name;  // the data table's hero name
  // Every row fills in both enum values, but the test reads asPlayer for rows of ListPlayer and
  // asEnemy for rows of ListEnemy.
  PlayerView::Character asPlayer;
  EnemyView::Character asEnemy;
  // This id also names the sprite folder the rig must draw from. For heroes it equals the child
  // index; for opponents it usually differs, as with Brovak, who is child 0 of ListEnemy but has
  // avatar 1.
  int avatar;  // hero id of the opponent's avatar (opponent table of the set-up)
};

using PC = PlayerView::Character;
using EC = EnemyView::Character;

// Heroes by id as the data table names them; opponents in the set-up's table order.
const std::vector<FighterRow>& fighterTable() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid.
  static const std::vector<FighterRow> t = {
      {"ListPlayer", 0, "Jinsai", PC::Jinsai, EC::Jinsai, 0},
      {"ListPlayer", 1, "Brovak", PC::Brovak, EC::Brovak, 1},
      {"ListPlayer", 2, "Ilvane", PC::Ilvane, EC::Ilvane, 2},
      {"ListPlayer", 3, "Kestrin", PC::Kestrin, EC::Kestrin, 3},
      {"ListPlayer", 4, "Raskel", PC::Raskel, EC::Raskel, 4},
      {"ListPlayer", 5, "Morcant", PC::Morcant, EC::Morcant, 5},
      {"ListPlayer", 6, "Aldrake", PC::Aldrake, EC::Aldrake, 6},
      {"ListPlayer", 7, "Pellow", PC::Pellow, EC::Pellow, 7},
      {"ListPlayer", 8, "Gorrath", PC::Gorrath, EC::Gorrath, 8},
      {"ListPlayer", 9, "Threnn", PC::Threnn, EC::Threnn, 9},
      {"ListEnemy", 0, "Brovak", PC::Brovak, EC::Brovak, 1},
      {"ListEnemy", 1, "Kestrin", PC::Kestrin, EC::Kestrin, 3},
      {"ListEnemy", 2, "Aldrake", PC::Aldrake, EC::Aldrake, 6},
      {"ListEnemy", 3, "Jinsai", PC::Jinsai, EC::Jinsai, 0},
      {"ListEnemy", 4, "Raskel", PC::Raskel, EC::Raskel, 4},
      {"ListEnemy", 5, "Gorrath", PC::Gorrath, EC::Gorrath, 8},
      {"ListEnemy", 6, "Morcant", PC::Morcant, EC::Morcant, 5},
      {"ListEnemy", 7, "Ilvane", PC::Ilvane, EC::Ilvane, 2},
      {"ListEnemy", 8, "Pellow", PC::Pellow, EC::Pellow, 7},
      {"ListEnemy", 9, "Threnn", PC::Threnn, EC::Threnn, 9},
  };
  return t;
}

// Goes through all twenty fighters, the inactive ones included, since any of them can be picked by
// some stored start. What both sides share is checked first, then the links that differ between
// PlayerView and EnemyView. The ASSERT lines guard the pointers that the lines after them follow.
TEST_F(GamePlayScene, FightersCarryTheirHeroRigAndAnchors) {
  load();
  for (const FighterRow& row : fighterTable()) {
    const std::string where = row.list + "/#" + std::to_string(row.child);
    veld::SceneObject* f = at(where);
    ASSERT_NE(f, nullptr) << where;
    const bool enemy = row.list == "ListEnemy";
    EXPECT_NE(f->name().find(row.name), std::string::npos) << where << " is " << f->name();
    EXPECT_EQ(f->tag(), enemy ? "Enemy" : "Player") << where;
    // Only the fighters the set-up picked are shown (the first start's tutorial fight).
    const GameView* view = at("GameManager")->getComponent<GameView>();
    // Compares object addresses, so exactly two of the twenty may be active: child 0 of the heroes
    // and whichever opponent enemyView holds. A third active fighter would fail here under its own
    // path.
    const bool picked = f == view->listPlayer->child(0) || f == &view->enemyView->object();
    EXPECT_EQ(f->activeSelf(), picked) << where;
    EXPECT_EQ(f->childCount(), enemy ? 10u : 12u) << where;
    auto* sk = f->getComponent<veld::Skeleton>();
    ASSERT_NE(sk, nullptr) << where;
    // These bones are looked up by name, so a rig that renames one gives a negative index.
    for (const char* bone : {"bone3", "bone4", "bone7", "bone11", "bone12"})
      EXPECT_GE(sk->boneIndex(bone), 0) << where << " " << bone;
    // The return value tells whether the rig has this skin. It stays set for the drawing check
    // that follows, so the sprite paths are tested under it; the other skin is set afterwards and
    // is the one the fighter is left with.
    EXPECT_TRUE(sk->setSkin("bien hinh")) << where;
    {
      // Every drawn limb wears the palette of the fighter's own hero.
      veld::DrawList drawn;
      sk->draw(drawn);
      const std::string palette = "Sprites/Heroes/" + std::to_string(row.avatar) + "/";
      int limbs = 0;
      // Items without a sprite name have no path to compare and do not count as limbs.
      for (const veld::DrawItem& item : drawn.items())
        if (!item.sprite.empty()) {
          ++limbs;
          // Searching backwards from position 0 can match only at the very start, which makes this
          // a prefix test. The slash that closes the palette path keeps folder 1 from also
          // accepting a name such as 10.
          EXPECT_EQ(item.sprite.rfind(palette, 0), 0u) << where << " draws " << item.sprite;
        }
      // Guards the loop above: with an empty draw list it would check nothing and pass.
      EXPECT_GE(limbs, 10) << where;
    }
    EXPECT_TRUE(sk->setSkin("co ban")) << where;
    EXPECT_NE(f->getComponent<veld::Animator>(), nullptr) << where;
    auto* body = f->getComponent<veld::Body>();
    ASSERT_NE(body, nullptr) << where;
    // Without gravity a living fighter keeps its height although its circle is a trigger that no
    // floor can hold. The knock-out changes both settings, as the landing test further down does
    // by hand.
    EXPECT_EQ(body->gravityScale(), 0.f) << where;
    auto* circle = f->getComponent<veld::CircleCollider>();
    ASSERT_NE(circle, nullptr) << where;
    EXPECT_TRUE(circle->isTrigger()) << where;

    if (enemy) {
      auto* v = f->getComponent<EnemyView>();
      ASSERT_NE(v, nullptr) << where;
      EXPECT_EQ(v->character, row.asEnemy) << where;
      // The list holds the addresses of the four links, so the members themselves are tested and
      // each is known to be set before it is followed.
      for (const auto* box : {&v->objColliderHandL, &v->objColliderHandR, &v->objColliderLegL, &v->objColliderLegR}) {
        ASSERT_TRUE(*box) << where;
        EXPECT_EQ((*box)->tag(), "boxEnemyMelee") << where;
        EXPECT_NE((*box)->getComponent<veld::Collider>(), nullptr) << where;
      }
      for (const auto* a : {&v->boneHandLeft, &v->boneHandRight}) {
        ASSERT_TRUE(*a) << where;
        EXPECT_EQ((*a)->childCount(), 3u) << where;
      }
      ASSERT_TRUE(v->boneHong) << where;
      EXPECT_GE(v->boneHong->childCount(), 4u) << where;
    } else {
      auto* v = f->getComponent<PlayerView>();
      ASSERT_NE(v, nullptr) << where;
      EXPECT_EQ(v->character, row.asPlayer) << where;
      for (const auto* box : {&v->objCollHandL, &v->objCollHandR, &v->objCollLegL, &v->objCollLegR}) {
        ASSERT_TRUE(*box) << where;
        EXPECT_EQ((*box)->tag(), "boxMelee") << where;
        // The hero's strike boxes must start switched off, or standing next to an opponent would
        // already count as a strike. The contact test below switches them on to play a blow.
        EXPECT_FALSE((*box)->activeSelf()) << where;
      }
      for (const auto* a : {&v->objHandLeft, &v->objHandRight}) {
        ASSERT_TRUE(*a) << where;
        EXPECT_EQ((*a)->childCount(), 3u) << where;
      }
      // The link is tested before the child count in the same expression, so an empty link is
      // reported as a failed check and is not followed.
      EXPECT_TRUE(v->boneThan && v->boneThan->childCount() >= 4) << where;
      EXPECT_TRUE(v->boneDao && v->boneDao->childCount() >= 1) << where;
      EXPECT_TRUE(v->obj_ItemEquip && v->obj_ItemEquip->getComponent<veld::SpriteRenderer>() &&
                  v->obj_ItemEquip->childCount() >= 1)
          << where;
      // These two members hold template names, so the test asks the runtime whether something is
      // registered under each.
      EXPECT_TRUE(rt.hasTemplate(v->eff_vacham) && rt.hasTemplate(v->effRestoreMana)) << where;
      // Fails when either of the two sprite names is empty.
      EXPECT_FALSE(v->sprOn.empty() || v->sprOff.empty()) << where;
    }
  }
}

// The opponent the fight falls back on when its link is empty.
TEST_F(GamePlayScene, FallbackOpponentIsTheFirstOpponentObject) {
  load();
  // One object is reached in two ways, by its place in the list and by its name. Reordering
  // ListEnemy or renaming the opponent breaks one of the two lookups and shows here.
  EXPECT_EQ(at("ListEnemy/#0"), at("New Brovak"));
}

// ---- the animator graph answers every parameter the fight sets ----

struct AnimRow {
  // All of these are switched on together, so a row with several of them also fixes which one
  // wins: isHit beats isMove and isSkill, and isDie beats isHit.
  std::vector<std::string> bools;
  // Values that choose between states under the same flag: posX picks Run at 1 and WalkBack at -1,
  // and countSTT picks Power at 0.1 and 0.2, PowerHeavy at 0.3 and PowerDash at 0.4.
  std::vector<std::pair<std::string, float>> floats;
  std::string state;
};

TEST_F(GamePlayScene, FighterAnimatorPlaysTheStateOfEachParameter) {
  load();
  const std::vector<AnimRow> rows = {
      {{}, {}, "Idle"},
      {{"isMove"}, {{"posX", 1}}, "Run"},
      {{"isMove"}, {{"posX", -1}}, "WalkBack"},
      {{"isPower"}, {{"countSTT", 0.1f}}, "Power"},
      {{"isPower"}, {{"countSTT", 0.2f}}, "Power"},
      {{"isPower"}, {{"countSTT", 0.3f}}, "PowerHeavy"},
      {{"isPower"}, {{"countSTT", 0.4f}}, "PowerDash"},
      {{"isSkill"}, {}, "Skill"},
      {{"isSkill", "isPower"}, {{"countSTT", 0.1f}}, "Skill"},
      {{"isDash", "isMove"}, {}, "Dash"},
      {{"isMelee"}, {}, "Melee"},
      {{"isMeleeBT", "isMelee"}, {}, "MeleeBT"},
      {{"isRestoreMana"}, {}, "RestoreMana"},
      {{"isMetaHuman"}, {}, "MetaHuman"},
      {{"isBlock"}, {}, "Block"},
      {{"isHit", "isMove", "isSkill"}, {}, "Hit"},
      {{"isDie", "isHit"}, {}, "Die"},
  };
  // Every flag used in the rows has to be listed here. One left out would stay on after its row
  // and take part in all the rows that follow.
  const char* allBools[] = {"isMove",        "isHit",       "isMelee",   "isPower", "isDash", "isSkill",
                            "isRestoreMana", "isMetaHuman", "isMeleeBT", "isBlock", "isDie"};
  // One fighter from each side, to cover the animator of heroes and of opponents.
  for (const char* list : {"ListPlayer/#0", "ListEnemy/#1"}) {
    auto* anim = at(list)->getComponent<veld::Animator>();
    for (const AnimRow& row : rows) {
      // All rows run on the same animator, so flags and numbers are cleared and one step is taken
      // before the next row is set. The step matters because the state changes when the animator
      // is stepped, not when a parameter is written.
      for (const char* b : allBools) anim->setBool(b, false);
      anim->setFloat("posX", 0);
      anim->setFloat("countSTT", 0);
      anim->step(kFrame);  // back to rest first
      for (const auto& b : row.bools) anim->setBool(b, true);
      for (const auto& [name, value] : row.floats) anim->setFloat(name, value);
      // The state is read after two steps, which leaves the graph a second step to arrive if one
      // is not enough.
      anim->step(kFrame);
      anim->step(kFrame);
      // Collects the flags for the failure message, since several rows expect the same state.
      std::string set;
      for (const auto& b : row.bools) set += b + " ";
      EXPECT_EQ(anim->currentState(), row.state) << list << " with " << set;
    }
  }
}

// ---- links of the fight's components ----

// Every link a fight component declares resolves, in the scene as built, to
// an object of the wanted type that the member holds, and its first name
// names one object only; no link is written twice here.
TEST_F(GamePlayScene, EveryDeclaredLinkHoldsWhatItsPathNames) {
  load();
  // The fight classes that reach the scene carry a table.
  scene_contract::checkEveryLinkTable(
      rt, {GameView::kTypeName, HUDController::kTypeName, PlayerView::kTypeName, EnemyView::kTypeName,
           BannerController::kTypeName, DualObjectCamera::kTypeName});
}

// A named condition over both components. The name is printed on failure, because a lambda that
// returns false says nothing about which link was missing.
struct Link {
  const char* name;
  std::function<bool(const GameView&, const HUDController&)> present;
};

// What the links lead to, beyond their being there.
TEST_F(GamePlayScene, FightComponentsAreLinked) {
  load();
  const GameView* gv = at("GameManager")->getComponent<GameView>();
  const HUDController* hud = at("HUD")->getComponent<HUDController>();
  // Both pointers are checked once here, because the conditions below receive references and
  // cannot test them.
  ASSERT_TRUE(gv && hud);
  // Inside each condition the order of the && terms counts: a link is tested before it is
  // followed.
  const std::vector<Link> links = {
      {"cameraMain/cam", [](const GameView& g,
                            const HUDController&) { return g.cameraMain && g.cam && g.cameraMain->childCount() >= 9; }},
      {"avatars",
       [](const GameView& g, const HUDController&) {
         return g.img_AvtPlayer && g.img_AvtEnemy && g.lstIconsChar.size() == 10;
       }},
      {"round marks",
       [](const GameView& g, const HUDController&) {
         // The size is compared before element 1 is read, because indexing a vector past its end
         // is undefined and would not simply give an empty link.
         return g.winPlayer.size() == 2 && g.winEnemy.size() == 2 && g.winPlayer[1] && g.winEnemy[1] &&
                g.WinOnOff.size() >= 2;
       }},
      {"emblems", [](const GameView& g, const HUDController&) { return g.lstIconsEquip.size() == 8; }},
      {"sounds",
       [](const GameView& g, const HUDController&) {
         return g.soundManager && g.soundManager->getComponent<ListSound>() && g.audio;
       }},
      {"aiming",
       [](const GameView& g, const HUDController&) {
         // Each level is tested before the next is entered: the marker, then its child 0, then the
         // twelve segments the gauge needs.
         return g.toaDoSkill && g.toaDoSkill->child(0) && g.toaDoSkill->child(0)->childCount() == 12;
       }},
      {"arena", [](const GameView& g,
                   const HUDController&) { return g.bg.size() == 3 && g.bg[0] && g.bg[1] && g.bg[2] && g.effMap; }},
  };
  for (const Link& l : links) EXPECT_TRUE(l.present(*gv, *hud)) << l.name;
  // Both containers are one object: the not-enough-gold pop-up is child 5 of each.
  EXPECT_EQ(gv->pn_POPUP.get(), hud->pnPopUp.get());
  // The controllers hold direct links to objects that are also reached by index, and both ways
  // must end at the same object. If a pop-up were inserted in the middle of the container, the
  // link would still be right while the index pointed at its neighbour.
  EXPECT_EQ(hud->pn_Push.get(), hud->pnPopUp->child(9));
  EXPECT_EQ(hud->pn_FreeCoin.get(), hud->pn_Push->child(0));
  // Compares a link of the HUD with a child of the fight view's container, which can hold only
  // because both containers are one object.
  EXPECT_EQ(hud->popup_Victory.get(), gv->pn_POPUP->child(2));
  EXPECT_EQ(hud->popup_Lose.get(), gv->pn_POPUP->child(3));
  EXPECT_EQ(hud->pn_Rate.get(), hud->pnPopUp->child(11));

  auto* camera = at("Main Camera")->getComponent<DualObjectCamera>();
  ASSERT_TRUE(camera->bg);
  // The left limit must really lie to the left; if the two children were swapped, the range the
  // camera takes from them would be upside down.
  EXPECT_LT(camera->bg->child(0)->position().x, camera->bg->child(1)->position().x);
  EXPECT_LT(camera->xMin, camera->xMax);
}

// ---- the child indices the fight reads, against what the scene built there ----

struct ChildRow {
  std::string parent;  // a scene path
  std::size_t index;   // the fight's constant
  std::string name;    // the child the scene built there
};

// Ties each index constant of the fight to the name of the child built at that place. The fight
// reaches these children by number, so inserting or moving one would compile and run but act on
// the wrong object. Here it fails with the parent, the index and the name found.
TEST_F(GamePlayScene, ChildrenSitAtTheIndicesTheFightReads) {
  load();
  namespace F = Veldrun::Fight;
  using P = F::PopupChild;
  std::vector<ChildRow> rows = {
      {"pn_POPUP", P::kPause, "PopupPause"},
      {"pn_POPUP", P::kLeave, "PopupLeave"},
      {"pn_POPUP", P::kVictory, "popup_Victory"},
      {"pn_POPUP", P::kDefeat, "popup_Lose"},
      {"pn_POPUP", P::kTutorialDone, "PopupTutorialDone"},
      {"pn_POPUP", P::kNoGold, "PopupNotEnoughGold"},
      {"pn_POPUP", P::kTryTransform, "pn_TryTransform"},
      {"pn_POPUP", P::kBuyOrTry, "pn_BuyOrTestHeroes"},
      {"pn_POPUP", P::kRatePopup, "PopupRate"},
      {"pn_POPUP", P::kPush, "pn_Push"},
      {"pn_POPUP", P::kSaleHeroes, "pn_SaleHeroes"},
      {"pn_POPUP", P::kRatePanel, "pn_Rate"},
      {"pn_POPUP", P::kGiftBox, "pn_GiftBox"},
      {"pn_POPUP", P::kUnlockHero, "popup_UnlockHeroes"},
      {"popup_Victory", F::VictoryChild::kNextStage, "btnNext"},
      {"popup_Victory", F::VictoryChild::kStageUnlocked, "txtStageUnlocked"},
      {"popup_Victory", F::VictoryChild::kNextFight, "btnNewFight"},
      {"popup_Lose", F::DefeatChild::kReplay, "btnReplay"},
      {"popup_Lose", F::DefeatChild::kTryAgain, "txtTryAgain"},
      {"popup_Lose", F::DefeatChild::kRankLost, "txtRankLost"},
      {"pn_TryTransform", F::OfferChild::kTryTransformPictures, "HeroPictures"},
      {"pn_BuyOrTestHeroes", F::OfferChild::kBuyOrTryPictures, "HeroPictures"},
      {"pn_Push", F::PushChild::kPanel, "pn_FreeCoin"},
      {"btnSkill4", F::ButtonChild::kLock, "Lock"},
      {"btnMetaHuman", F::ButtonChild::kLock, "Lock"},
      {"Banner", F::BannerChild::kRibbon, "Ribbon"},
      {"Banner", F::BannerChild::kFlare, "Flare"},
      {"Banner", F::BannerChild::kFightArt, "FightArt"},
      {"Banner", F::BannerChild::kWinArt, "WinArt"},
      {"Banner", F::BannerChild::kLoseArt, "LoseArt"},
      {"Main Camera", F::CameraChild::kBottomMarker, "LimitBottom"},
      {"Main Camera", F::CameraChild::kTopMarker, "LimitTop"},
      {"Main Camera", F::CameraChild::kUltimateOverlay, "UltimateOverlay"},
      {"Background", F::BackgroundChild::kLimitLeft, "LimitLeft"},
      {"Background", F::BackgroundChild::kLimitRight, "LimitRight"},
      {"AimMarker", F::AimChild::kGauge, "Gauge"},
      {"EffMap", F::EffMapChild::kTutorial, "Arena2"},
  };
  for (const char* b : {"btnSkill1", "btnSkill2", "btnSkill3"}) rows.push_back({b, F::ButtonChild::kLock, "Lock"});
  for (const char* b : {"btnSkill2", "btnSkill3"}) rows.push_back({b, F::ButtonChild::kBuyTag, "BuyTag"});
  // OfArena takes the arena number counted from 1, so the loop runs from 1 to 4 while the children
  // themselves are counted from 0.
  for (int a = 1; a <= 4; ++a) rows.push_back({"EffMap", F::EffMapChild::OfArena(a), "Arena" + std::to_string(a)});
  for (const char* list : {"ListPlayer", "ListEnemy"})
    for (int k = 0; k < 10; ++k) {
      // Gives paths such as "ListEnemy/#3", so the layout is checked on all ten fighters of a side
      // and not just on a sample.
      const std::string f = std::string(list) + "/#" + std::to_string(k);
      const bool hero = std::string_view(list) == "ListPlayer";
      rows.push_back({f, hero ? F::HeroChild::kRig : F::EnemyChild::kRig, "Rig"});
      // This path mixes an index with names: the emblem is found below the child called Rig, whose
      // place the row before has just fixed.
      rows.push_back({f + "/Rig/Emblem", F::EmblemChild::kShine, "Shine"});
      if (hero) {
        // Heroes and opponents have different layouts, with 12 and 10 children, so the same part
        // needs a separate constant for each side. Using a hero constant on an opponent could
        // reach a different part.
        rows.push_back({f, F::HeroChild::kHitAnchor, "HitAnchor"});
        rows.push_back({f, F::HeroChild::kSkillOrigin, "SkillOrigin"});
        rows.push_back({f, F::HeroChild::kFlashA, "FlashA"});
        rows.push_back({f, F::HeroChild::kFlashB, "FlashB"});
        rows.push_back({f, F::HeroChild::kChargeAura, "ChargeAura"});
        rows.push_back({f, F::HeroChild::kTrailRight, "TrailRight"});
        rows.push_back({f, F::HeroChild::kTrailLeft, "TrailLeft"});
      } else {
        rows.push_back({f, F::EnemyChild::kSkillOrigin, "SkillOrigin1"});
        rows.push_back({f, F::EnemyChild::kSkillEffect, "SkillEffect"});
        rows.push_back({f, F::EnemyChild::kTrailRight, "TrailRight"});
        rows.push_back({f, F::EnemyChild::kTrailLeft, "TrailLeft"});
        rows.push_back({f, F::EnemyChild::kHitAnchor, "HitAnchor"});
      }
    }
  for (const ChildRow& r : rows) {
    const veld::SceneObject* parent = at(r.parent);
    ASSERT_NE(parent, nullptr) << r.parent;
    // Parent and child are asserted before the name is read, so a missing object ends the test
    // with its path instead of following a null pointer.
    const veld::SceneObject* c = parent->child(r.index);
    ASSERT_NE(c, nullptr) << r.parent << " has no child " << r.index;
    EXPECT_EQ(c->name(), r.name) << r.parent << " child " << r.index;
  }
  // The counts the fight's constants give.
  EXPECT_EQ(at("pn_POPUP")->childCount(), P::kCount);
  // Exact counts, unlike the scene table, which asks the camera for at least nine children. A
  // child added at the end moves no index and would pass the rows above, so it shows only here.
  EXPECT_EQ(at("EffMap")->childCount(), F::EffMapChild::kCount);
  EXPECT_EQ(at("Main Camera")->childCount(), F::CameraChild::kCount);
  EXPECT_EQ(at("ListPlayer/#0")->childCount(), F::HeroChild::kCount);
  EXPECT_EQ(at("ListEnemy/#0")->childCount(), F::EnemyChild::kCount);
}

// ---- who fights: every part of the fight reads the set-up's one value ----

struct WhoFights {
  const char* name;
  // Writes the stored values of the case. It runs on an emptied store and before the scene is
  // loaded.
  std::function<void(veld::PreferenceStore&)> prepare;
  std::int32_t hero;        // the hero object shown, its record and the opponent's target
  std::int32_t chosenHero;  // "idHero" as stored
  bool trial;
};

// Each case stores one hero while the fight must show another. The tutorial keeps a stored 4 but
// shows hero 0, the trial shows the gift hero 6 while 2 stays chosen, and the unknown 42 falls
// back to 0 while chosenHero still reads 42. The view, the shown object and the opponent's target
// must all follow the hero that was settled on.
TEST_F(GamePlayScene, EveryFightPartReadsTheSetUpsHero) {
  const std::vector<WhoFights> rows = {
      {"tutorial with a stored hero",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "true");
         s.setInt("idHero", 4);
       },
       0, 4, false},
      {"hero trial",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "storyPlay");
         s.setInt("idHero", 2);
         s.setInt("isTestedHeroes", 1);
         s.setInt("idheroGift", 6);
       },
       6, 2, true},
      {"unknown hero",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "fightPlay");
         s.setInt("idHero", 42);
         s.setInt("idBossFP", 3);
       },
       0, 42, false},
  };
  for (const WhoFights& row : rows) {
    SCOPED_TRACE(row.name);
    // The whole store is emptied, so keys of an earlier case, such as isTestedHeroes, cannot turn
    // the next one into a trial.
    store.deleteAll();
    row.prepare(store);
    // Loaded anew for every case after the store is ready, since the set-up is worked out from the
    // stored values when the fight starts.
    load();
    frames(1);
    const GameView* view = at("GameManager")->getComponent<GameView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->setup.hero, row.hero);
    EXPECT_EQ(view->setup.chosenHero, row.chosenHero);
    EXPECT_EQ(view->setup.heroTrial, row.trial);
    // The hero id doubles as the child index in the list, which is why an id like 42 has to be
    // replaced before the fight uses it.
    veld::SceneObject* shown = view->listPlayer->child(static_cast<std::size_t>(row.hero));
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(view->player.get(), shown->getComponent<PlayerView>());
    ASSERT_TRUE(view->enemyView);
    // Compared by address: the opponent must aim at the very object on show and not at another
    // hero's.
    EXPECT_EQ(view->enemyView->thePlayer.get(), shown);
  }
}

// ---- the contacts the hit rules depend on ----

// Records the tags of the colliders that enter its object.
class ContactProbe : public veld::Component {
  VELD_TYPE("Test.ContactProbe")

 public:
  std::vector<std::string> entered;
  std::vector<std::string> collided;
  void onTriggerEnter(veld::Collider& other) override { entered.push_back(other.tag()); }
  void onCollisionEnter(veld::Collider& other) override { collided.push_back(other.tag()); }
  // Answers from the trigger entries. The list grows with each contact and is not cleared, so this
  // tells whether a tag was met at any time since the probe was added, even if the two have parted
  // since.
  bool saw(std::string_view tag) const {
    for (const auto& t : entered)
      if (t == tag) return true;
    return false;
  }
};

// One starting position for a hero and an opponent, with the tag each must be told about after a
// few frames. The two expectations are separate because a contact may matter to one side only: in
// the strike case the opponent must see "boxMelee" while nothing is asked of the hero.
struct Placement {
  const char* what;
  veld::Vec3 hero, enemy;
  // Switches on the hero's four strike boxes, which are off in the scene as built.
  bool heroHitBoxes;
  const char* heroSees;   // a tag the hero's object must be told about ("" none)
  const char* enemySees;  // likewise for the opponent
};

TEST_F(GamePlayScene, FightersMeetWallsEachOtherAndHitBoxes) {
  const std::vector<Placement> rows = {
      // Past the limits at +-14.2 (a dash stops at them before its body meets a wall).
      {"hero against the right wall", {14.3f, -2.1f, 0}, {-6, -2.1f, 0}, false, "Limited", ""},
      {"opponent against the left wall", {6, -2.1f, 0}, {-14.3f, -2.1f, 0}, false, "", "Limited"},
      {"bodies touch", {0, -2.1f, 0}, {0.6f, -2.1f, 0}, false, "Enemy", "Player"},
      {"hero's melee boxes strike", {0, -2.1f, 0}, {1.0f, -2.1f, 0}, true, "", "boxMelee"},
  };
  for (const Placement& row : rows) {
    // A fresh scene for each placement, so the contacts and positions of the last one are gone.
    // The object pointers have to be fetched again afterwards, since the earlier ones belong to
    // the scene that was replaced.
    load();
    veld::SceneObject* hero = at("ListPlayer/#0");
    veld::SceneObject* enemy = at("ListEnemy/#1");
    // The probes are added before the fighters are moved and stepped, because entering is reported
    // once, at the moment it happens. A probe added later would miss a contact that had already
    // begun.
    auto& heroProbe = hero->addComponent<ContactProbe>();
    auto& enemyProbe = enemy->addComponent<ContactProbe>();
    hero->setPosition(row.hero);
    enemy->setPosition(row.enemy);
    // Mirrors the opponent's rig, so that it stands turned the other way from the hero's.
    enemy->getComponent<veld::Skeleton>()->setFlipX(true);
    // Both are switched on by hand, because the scene shows only the two fighters its set-up
    // picked and these need not be the same pair.
    hero->setActive(true);
    enemy->setActive(true);
    if (row.heroHitBoxes) {
      auto* v = hero->getComponent<PlayerView>();
      for (const auto* box : {&v->objCollHandL, &v->objCollHandR, &v->objCollLegL, &v->objCollLegR})
        (*box)->setActive(true);
    }
    // Contacts come out of the physics steps and not out of setPosition, so some frames must pass
    // before the probes are read.
    frames(10);
    // Looks at the first character, which is zero for an empty tag, so a side without an
    // expectation is skipped.
    if (*row.heroSees) {
      EXPECT_TRUE(heroProbe.saw(row.heroSees)) << row.what;
    }
    if (*row.enemySees) {
      EXPECT_TRUE(enemyProbe.saw(row.enemySees)) << row.what;
    }
    // Mid-arena no wall is touched.
    if (row.hero.x < 10 && row.hero.x > -10) {
      EXPECT_FALSE(heroProbe.saw("Limited")) << row.what;
    }
  }
}

// A knocked-out fighter's circle stops being a trigger and it falls at half
// gravity: the floor catches it inside the view.
TEST_F(GamePlayScene, KnockedOutFighterLandsOnTheFloor) {
  // The two fighters are dropped at the same spot, one after the other, in one scene. Each is
  // first placed and stepped while it still floats, and then gets the two changes of a knock-out:
  // gravity to make it fall, and a solid circle so that the floor can stop it. With the circle
  // left as a trigger it would drop straight through.
  load();
  for (const char* path : {"ListPlayer/#0", "ListEnemy/#1"}) {
    veld::SceneObject* f = at(path);
    f->setPosition({0, -2.1f, 0});
    f->setActive(true);
    frames(2);
    f->getComponent<veld::Body>()->setGravityScale(0.5f);
    f->getComponent<veld::CircleCollider>()->setTrigger(false);
    // Long enough to fall and come to rest: the headless run below counts 120 frames as two
    // seconds, so this is four.
    frames(240);
    const float y = f->position().y;
    // From a start at -2.1 the fighter must sink by more than 0.4 to pass, while the lower bound
    // of -5 catches one that went through the floor.
    EXPECT_LT(y, -2.5f) << path << " did not fall";
    EXPECT_GT(y, -5.0f) << path << " fell out of the view";
    // The height alone could be read in mid-fall; a speed near zero shows that the floor really
    // holds the body.
    EXPECT_NEAR(f->getComponent<veld::Body>()->velocity().y, 0, 0.05f) << path << " still moving";
    // Taken away before the next fighter is dropped at the same place, which might otherwise land
    // on this one.
    f->setActive(false);
  }
}

// ---- sounds and resources ----

TEST_F(GamePlayScene, EveryClipFieldNamesARegisteredClip) {
  load();
  // The banks share one component type with the same fields, so each must be filled in separately;
  // a clip set in one does not help another.
  for (const char* bank : {"SoundManager", "Sound_Enemy2", "Sound_Banner", "Sound_UI"}) {
    const ListSound* sounds = at(bank)->getComponent<ListSound>();
    ASSERT_NE(sounds, nullptr) << bank;
    // The fields come as pairs of a name and a member pointer, and the pointer is applied to the
    // bank at hand. A field added to ClipFields is therefore checked here without any change to
    // this test.
    for (const auto& [field, member] : ListSound::ClipFields()) {
      const std::string& clip = sounds->*member;
      EXPECT_TRUE(veld::audioClips().has(clip)) << bank << "." << field << " = \"" << clip << "\"";
      const veld::AudioClip* c = veld::audioClips().find(clip);
      // The pointer is tested because an unregistered clip has already failed on the line above
      // and has no path to read. The file itself is looked for only in a build tree where the
      // assets were generated.
      if (c && generated()) {
        EXPECT_TRUE(std::filesystem::exists(veld::assets().root() / c->path)) << c->path;
      }
    }
  }
  for (const std::string& clip : at("MusicController")->getComponent<MusicChange>()->lstAudio)
    EXPECT_TRUE(veld::audioClips().has(clip)) << clip;
  // The loop above would accept an empty list, so the number of tracks is checked as well.
  EXPECT_EQ(at("MusicController")->getComponent<MusicChange>()->lstAudio.size(), 4u);
}

TEST_F(GamePlayScene, EveryArenaHasItsThreeBackgrounds) {
  // The pictures are products of the build, so their absence in a tree without them is reported as
  // a skip and not as a failure.
  if (!generated()) GTEST_SKIP() << "assets not generated in this build tree (build the assets target)";
  for (int a = 1; a <= 4; ++a)
    for (int l = 1; l <= 3; ++l) {
      // For arena 2 and layer 3 this gives "Sprites/2/bg2_3"; the two loops ask for twelve such
      // pictures.
      const std::string path = "Sprites/" + std::to_string(a) + "/bg" + std::to_string(a) + "_" + std::to_string(l);
      EXPECT_TRUE(veld::assets().hasSprite(path)) << path;
    }
}

TEST_F(GamePlayScene, FightBannerShowsItsArt) {
  load();
  veld::SceneObject* bannerObj = at("Banner");
  auto* banner = bannerObj->getComponent<BannerController>();
  // The banner is hidden in the scene as built, so it is switched on before its animator can be
  // expected to play. The first check then proves that the fight art is off until StartFight asks
  // for it.
  bannerObj->setActive(true);
  frames(1);
  EXPECT_FALSE(bannerObj->findChild("FightArt")->activeSelf());
  banner->StartFight();
  // The calls start the change and the frames carry it out, so the art is looked at after
  // stepping.
  frames(2);
  EXPECT_TRUE(bannerObj->findChild("FightArt")->activeSelf());
  EXPECT_FALSE(bannerObj->findChild("WinArt")->activeSelf());
  // The win follows on the same banner without a reset, so the last two checks also prove that the
  // fight art is taken down and does not stay beneath the win art.
  banner->StartWin();
  banner->EndFightingBanner();
  frames(2);
  EXPECT_TRUE(bannerObj->findChild("WinArt")->activeSelf());
  EXPECT_FALSE(bannerObj->findChild("FightArt")->activeSelf());
}

// ---- the scene runs headless from any stored start ----

struct StoredStart {
  const char* name;
  std::function<void(veld::PreferenceStore&)> prepare;
};

// Starts the fight from four different stores and expects a silent log for 120 frames each time.
// The empty preparation of the first case is deliberate: on a store without keys the fight opens
// as the tutorial.
TEST_F(GamePlayScene, RunsTwoSecondsWithoutAnErrorLine) {
  const std::vector<StoredStart> starts = {
      {"first start (tutorial)", [](veld::PreferenceStore&) {}},
      {"story",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "storyPlay");
         s.setInt("idHero", 4);
         s.setInt("idEnemy", 14);
       }},
      {"fight mode",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "fightPlay");
         s.setInt("idHero", 9);
         s.setInt("idBossFP", 7);
       }},
      {"multiplayer",
       [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "multiplay");
         s.setInt("idHero", 2);
         s.setInt("idBossMultiPlayer", 10);
       }},
  };
  for (const StoredStart& start : starts) {
    store.deleteAll();
    start.prepare(store);
    // Cleared before the load and not after it, so that errors logged while the scene is built
    // count too, while those of the previous start are not charged to this one.
    lines.clear();
    load();
    frames(120);
    // Comparing with an empty list, instead of testing for emptiness, prints the offending lines
    // themselves when the check fails.
    EXPECT_EQ(errors(), std::vector<std::string>{}) << start.name;
  }
}

// ---- what the hero's play reaches on every hero rig ----

TEST_F(GamePlayScene, EveryHeroRigHasTheStatesSpritesAndHooksItsPlayReaches) {
  load();
  // Walk, dash, melee, charge, release, transform, hit, die.
  const char* states[] = {"Run",       "WalkBack",    "Dash",  "Melee",     "MeleeBT", "Power", "PowerHeavy",
                          "PowerDash", "RestoreMana", "Skill", "MetaHuman", "Hit",     "Die"};
  for (int id = 0; id < 10; ++id) {
    const std::string where = "ListPlayer/#" + std::to_string(id);
    veld::SceneObject* f = at(where);
    ASSERT_NE(f, nullptr) << where;
    auto* anim = f->getComponent<veld::Animator>();
    // The states are asked for by name without being played, which complements the animator test
    // above: that one plays them on a single hero, this one makes sure no rig lacks any.
    for (const char* st : states) EXPECT_TRUE(anim->hasState(st)) << where << " " << st;
    EXPECT_NE(f->getComponent<FighterStateBehavior>(), nullptr) << where << ": the hand-glow hook";
    namespace C = Veldrun::Fight;
    // These parts are switched on in passing during play. Each must start hidden yet already have
    // its sprite, so that activating the object is enough to make it visible.
    for (std::size_t child : {C::HeroChild::kFlashA, C::HeroChild::kFlashB, C::HeroChild::kTrailRight,
                              C::HeroChild::kTrailLeft, C::HeroChild::kChargeAura}) {
      auto* sprite = f->child(child)->getComponent<veld::SpriteRenderer>();
      ASSERT_NE(sprite, nullptr) << where << " child " << child;
      EXPECT_FALSE(sprite->sprite().empty()) << where << " child " << child;
      EXPECT_FALSE(f->child(child)->activeSelf()) << where << " child " << child;
    }
  }
  // The aiming marker's twelve segments and the arrow, parked out of sight.
  veld::SceneObject* gauge = at("AimMarker")->child(Veldrun::Fight::AimChild::kGauge);
  // Asserted first, because the loop below follows twelve child pointers without testing them.
  ASSERT_EQ(gauge->childCount(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NE(gauge->child(i)->getComponent<veld::SpriteRenderer>(), nullptr);
  EXPECT_GT(at("ArrowSkill")->childCount(), 0u);
  // The held controls carry their press trigger; the melee button its flash.
  for (const char* b : {"btnSkill1", "btnSkill2", "btnSkill3", "btnvanC"})
    EXPECT_NE(at(b)->getComponent<veld::HoldTrigger>(), nullptr) << b;
  // The image must be on the child at the index the fight uses for the flash, since it is reached
  // by number and not by name.
  EXPECT_NE(at("btnDame")->child(Veldrun::Fight::ButtonChild::kFlash)->getComponent<veld::Image>(), nullptr);
  // The joystick reports to the fight controller.
  auto* stick = at("Joystick")->getComponent<veld::Joystick>();
  // The stick stores its handlers as plain names, so the compiler cannot notice when a method of
  // the fight controller is renamed. These two checks fix the names the scene wires in.
  EXPECT_EQ(stick->moveName(), "OnJoystickMove");
  EXPECT_EQ(stick->moveEndName(), "OnJoystickMoveEnd");
}

}  // namespace
