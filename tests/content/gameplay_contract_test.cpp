// The fight scene as built: every object the fight reaches by name, child
// index or tag exists with the components it needs, the fight's components
// are linked, and the scene runs headless without an error line.
#include <gtest/gtest.h>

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
#include "game/fight/game_view.h"
#include "game/fight/hud_controller.h"
#include "game/fight/list_effect.h"
#include "game/fight/player_view.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_interface.h"
#include "tests/content/fight_scene.h"

namespace {

using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

using fight_test::kFrame;

// The scene built from the registry with a store prepared by the case.
struct GamePlayScene : fight_test::FightScene {};

// ---- objects by name and index, with their tags and components ----

using Has = std::function<bool(const veld::SceneObject&)>;
template <class T>
Has has() {
  return [](const veld::SceneObject& o) { return o.getComponent<T>() != nullptr; };
}
Has tagged(std::string tag) {
  return [tag](const veld::SceneObject& o) { return o.tag() == tag; };
}
Has children(std::size_t n) {
  return [n](const veld::SceneObject& o) { return o.childCount() == n; };
}
Has atLeastChildren(std::size_t n) {
  return [n](const veld::SceneObject& o) { return o.childCount() >= n; };
}
Has trigger(bool on) {
  return [on](const veld::SceneObject& o) {
    const auto* c = o.getComponent<veld::Collider>();
    return c && c->isTrigger() == on;
  };
}
Has hidden() {
  return [](const veld::SceneObject& o) { return !o.activeSelf(); };
}
Has radialFill() {
  return [](const veld::SceneObject& o) {
    const auto* i = o.getComponent<veld::Image>();
    return i && i->fillMethod == veld::FillMethod::Radial;
  };
}
Has barFill() {
  return [](const veld::SceneObject& o) {
    const auto* i = o.getComponent<veld::Image>();
    return i && i->fillMethod == veld::FillMethod::Horizontal;
  };
}

struct Expect {
  std::string path;
  std::vector<std::pair<const char*, Has>> checks;
};

std::vector<Expect> sceneTable() {
  std::vector<Expect> t = {
      {"GameManager", {{"GameView", has<GameView>()}, {"RandomByWeight", has<RandomByWeight>()},
                       {"SoundSource", has<veld::SoundSource>()}}},
      {"HUD", {{"HUDController", has<HUDController>()}, {"CanvasGroup", has<veld::CanvasGroup>()},
               {"SoundSource", has<veld::SoundSource>()}}},
      {"Canvas", {{"Canvas", has<veld::Canvas>()}}},
      {"Main Camera", {{"Camera", has<veld::Camera>()}, {"DualObjectCamera", has<DualObjectCamera>()},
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
      {"SetCollider", {{"CircleCollider", has<veld::CircleCollider>()}, {"trigger", trigger(true)},
                       {"Body", has<veld::Body>()}}},
      {"SetColliderEnemy", {{"CircleCollider", has<veld::CircleCollider>()}, {"trigger", trigger(true)},
                            {"Body", has<veld::Body>()}}},
      {"ListPlayer", {{"10 heroes", children(10)}}},
      {"ListEnemy", {{"10 opponents", children(10)}}},
      {"ListEffect", {{"ListEffect", has<ListEffect>()}}},
      {"AimMarker/#0", {{"12 gauge segments", children(12)}}},
      {"ArrowSkill", {}},
      {"MusicController", {{"MusicChange", has<MusicChange>()}, {"SoundSource", has<veld::SoundSource>()}}},
      {"Joystick", {{"Joystick", has<veld::Joystick>()}}},
      {"OutOfMana", {{"SoundSource", has<veld::SoundSource>()}, {"hidden", hidden()}}},
      {"Banner", {{"BannerController", has<BannerController>()}, {"Animator", has<veld::Animator>()},
                  {"art child 1", atLeastChildren(2)}, {"hidden", hidden()}}},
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
  for (const char* b : {"btnSkill1", "btnSkill2", "btnSkill3"}) {
    t.push_back({b, {{"Button", has<veld::Button>()}, {"HoldTrigger", has<veld::HoldTrigger>()}}});
    t.push_back({std::string(b) + "/#0", {{"lock", radialFill()}, {"hidden", hidden()}}});
  }
  for (const char* b : {"btnSkill2", "btnSkill3"}) t.push_back({std::string(b) + "/#1", {{"Button", has<veld::Button>()}}});
  for (const char* b : {"btnSkill4", "btnMetaHuman"}) {
    t.push_back({b, {{"Button", has<veld::Button>()}}});
    t.push_back({std::string(b) + "/#0", {{"lock", radialFill()}, {"hidden", hidden()}}});
  }
  for (const char* b : {"player_barHealth", "player_barHealthGreen", "player_barMana", "enemy_barHealth",
                        "enemy_barHeathGreen", "enemy_barMana"})
    t.push_back({b, {{"filled bar", barFill()}}});
  for (int k = 0; k < 4; ++k)
    t.push_back({"EffMap/#" + std::to_string(k), {{"particles", [](const veld::SceneObject& o) {
                                                     return o.getComponentInChildren<veld::ParticleSystem>(true) != nullptr;
                                                   }}}});
  for (int i = 0; i < 14; ++i) t.push_back({"pn_POPUP/#" + std::to_string(i), {{"hidden", hidden()}}});
  return t;
}

TEST_F(GamePlayScene, EveryObjectTheFightReachesIsThere) {
  load();
  for (const Expect& e : sceneTable()) {
    const veld::SceneObject* o = at(e.path);
    ASSERT_NE(o, nullptr) << e.path;
    for (const auto& [what, check] : e.checks) EXPECT_TRUE(check(*o)) << e.path << ": " << what;
  }
}

// ---- the fighters: one template, ten heroes on each side ----

struct FighterRow {
  std::string list;  // "ListPlayer" or "ListEnemy"
  int child;
  const char* name;  // the data table's hero name
  PlayerView::Character asPlayer;
  EnemyView::Character asEnemy;
  int avatar;  // hero id of the opponent's avatar (opponent table of the set-up)
};

using PC = PlayerView::Character;
using EC = EnemyView::Character;

// Heroes by id as the data table names them; opponents in the set-up's table order.
const std::vector<FighterRow>& fighterTable() {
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
    const bool picked = f == view->listPlayer->child(0) || f == &view->enemyView->object();
    EXPECT_EQ(f->activeSelf(), picked) << where;
    EXPECT_EQ(f->childCount(), enemy ? 10u : 12u) << where;
    auto* sk = f->getComponent<veld::Skeleton>();
    ASSERT_NE(sk, nullptr) << where;
    for (const char* bone : {"bone3", "bone4", "bone7", "bone11", "bone12"})
      EXPECT_GE(sk->boneIndex(bone), 0) << where << " " << bone;
    EXPECT_TRUE(sk->setSkin("bien hinh")) << where;
    {
      // Every drawn limb wears the palette of the fighter's own hero.
      veld::DrawList drawn;
      sk->draw(drawn);
      const std::string palette = "Sprites/Heroes/" + std::to_string(row.avatar) + "/";
      int limbs = 0;
      for (const veld::DrawItem& item : drawn.items())
        if (!item.sprite.empty()) {
          ++limbs;
          EXPECT_EQ(item.sprite.rfind(palette, 0), 0u) << where << " draws " << item.sprite;
        }
      EXPECT_GE(limbs, 10) << where;
    }
    EXPECT_TRUE(sk->setSkin("co ban")) << where;
    EXPECT_NE(f->getComponent<veld::Animator>(), nullptr) << where;
    auto* body = f->getComponent<veld::Body>();
    ASSERT_NE(body, nullptr) << where;
    EXPECT_EQ(body->gravityScale(), 0.f) << where;
    auto* circle = f->getComponent<veld::CircleCollider>();
    ASSERT_NE(circle, nullptr) << where;
    EXPECT_TRUE(circle->isTrigger()) << where;

    if (enemy) {
      auto* v = f->getComponent<EnemyView>();
      ASSERT_NE(v, nullptr) << where;
      EXPECT_EQ(v->character, row.asEnemy) << where;
      for (const auto* box : {&v->objColliderHandL, &v->objColliderHandR, &v->objColliderLegL, &v->objColliderLegR}) {
        ASSERT_TRUE(*box) << where;
        EXPECT_EQ((*box)->tag(), "boxEnemyMelee") << where;
        EXPECT_NE((*box)->getComponent<veld::Collider>(), nullptr) << where;
      }
      for (const auto* a : {&v->boneHandLeft, &v->boneHandRight}) {
        ASSERT_TRUE(*a) << where;
        EXPECT_EQ((*a)->childCount(), 3u) << where;
      }
      EXPECT_TRUE(v->objColliderTieu && v->boneHong && v->boneEyes && v->boneBalls && v->boneDao &&
                  v->bonePhiTieu && v->boneLegL && v->boneLegR)
          << where;
      EXPECT_TRUE(v->listPlayer && v->gameView && v->rdscripts && v->listEffect) << where;
      EXPECT_GE(v->boneHong->childCount(), 4u) << where;
    } else {
      auto* v = f->getComponent<PlayerView>();
      ASSERT_NE(v, nullptr) << where;
      EXPECT_EQ(v->character, row.asPlayer) << where;
      for (const auto* box : {&v->objCollHandL, &v->objCollHandR, &v->objCollLegL, &v->objCollLegR}) {
        ASSERT_TRUE(*box) << where;
        EXPECT_EQ((*box)->tag(), "boxMelee") << where;
        EXPECT_FALSE((*box)->activeSelf()) << where;
      }
      for (const auto* a : {&v->objHandLeft, &v->objHandRight}) {
        ASSERT_TRUE(*a) << where;
        EXPECT_EQ((*a)->childCount(), 3u) << where;
      }
      EXPECT_TRUE(v->boneThan && v->boneThan->childCount() >= 4) << where;
      EXPECT_TRUE(v->boneDao && v->boneDao->childCount() >= 1) << where;
      EXPECT_TRUE(v->obj_ItemEquip && v->obj_ItemEquip->getComponent<veld::SpriteRenderer>() &&
                  v->obj_ItemEquip->childCount() >= 1)
          << where;
      EXPECT_TRUE(v->effArrowSkill && v->pos_LimitSkillL && v->pos_LimitSkillR && v->powerUp && v->posHand) << where;
      EXPECT_TRUE(v->gameView && v->listEffect && v->listEnemy) << where;
      EXPECT_TRUE(rt.hasTemplate(v->eff_vacham) && rt.hasTemplate(v->effRestoreMana)) << where;
      EXPECT_FALSE(v->sprOn.empty() || v->sprOff.empty()) << where;
    }
  }
}

// The opponent the fight falls back on when its link is empty.
TEST_F(GamePlayScene, FallbackOpponentIsTheFirstOpponentObject) {
  load();
  EXPECT_EQ(at("ListEnemy/#0"), at("New Brovak"));
}

// ---- the animator graph answers every parameter the fight sets ----

struct AnimRow {
  std::vector<std::string> bools;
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
  const char* allBools[] = {"isMove", "isHit", "isMelee", "isPower", "isDash", "isSkill", "isRestoreMana",
                            "isMetaHuman", "isMeleeBT", "isBlock", "isDie"};
  for (const char* list : {"ListPlayer/#0", "ListEnemy/#1"}) {
    auto* anim = at(list)->getComponent<veld::Animator>();
    for (const AnimRow& row : rows) {
      for (const char* b : allBools) anim->setBool(b, false);
      anim->setFloat("posX", 0);
      anim->setFloat("countSTT", 0);
      anim->step(kFrame);  // back to rest first
      for (const auto& b : row.bools) anim->setBool(b, true);
      for (const auto& [name, value] : row.floats) anim->setFloat(name, value);
      anim->step(kFrame);
      anim->step(kFrame);
      std::string set;
      for (const auto& b : row.bools) set += b + " ";
      EXPECT_EQ(anim->currentState(), row.state) << list << " with " << set;
    }
  }
}

// ---- links of the fight's components ----

struct Link {
  const char* name;
  std::function<bool(const GameView&, const HUDController&)> present;
};

TEST_F(GamePlayScene, FightComponentsAreLinked) {
  load();
  const GameView* gv = at("GameManager")->getComponent<GameView>();
  const HUDController* hud = at("HUD")->getComponent<HUDController>();
  ASSERT_TRUE(gv && hud);
  const std::vector<Link> links = {
      {"hudcontroller", [](const GameView& g, const HUDController&) { return bool(g.hudcontroller) && bool(g.hudController); }},
      {"musicController", [](const GameView& g, const HUDController&) { return bool(g.musicController); }},
      {"cameraMain/cam", [](const GameView& g, const HUDController&) { return g.cameraMain && g.cam && g.cameraMain->childCount() >= 9; }},
      {"buttons", [](const GameView& g, const HUDController&) {
         return g.btnSkill1 && g.btnSkill2 && g.btnSkill3 && g.btnSkill4 && g.btnMetaHuman && g.btnvanC && g.btnDame &&
                g.btnFreeCoins && g.btnRegenHealth;
       }},
      {"pop-ups", [](const GameView& g, const HUDController&) { return g.pn_POPUP && g.pn_TryTransform && g.pn_BuyOrTestHeroes; }},
      {"bars", [](const GameView& g, const HUDController&) {
         return g.player_barHealth && g.player_barHealthGreen && g.player_barMana && g.enemy_barHealth &&
                g.enemy_barHeathGreen && g.enemy_barMana && g.img_TimeRestoreMetaHuman;
       }},
      {"labels", [](const GameView& g, const HUDController&) { return g.txt_roundTime && g.txt_gold && g.txt_tut && g.txt_healthPL && g.txt_healthEn; }},
      {"avatars", [](const GameView& g, const HUDController&) { return g.img_AvtPlayer && g.img_AvtEnemy && g.lstIconsChar.size() == 10; }},
      {"round marks", [](const GameView& g, const HUDController&) {
         return g.winPlayer.size() == 2 && g.winEnemy.size() == 2 && g.winPlayer[1] && g.winEnemy[1] && g.WinOnOff.size() >= 2;
       }},
      {"emblems", [](const GameView& g, const HUDController&) { return g.lstIconsEquip.size() == 8; }},
      {"banner", [](const GameView& g, const HUDController&) { return g.banners && g.banners->anim && g.banners->gameview && g.banners->soundManager2; }},
      {"covers", [](const GameView& g, const HUDController& h) { return g.img_nen && h.img_LoadScene && h.canvasGroup; }},
      {"joystick", [](const GameView& g, const HUDController&) { return bool(g.joysticks); }},
      {"sounds", [](const GameView& g, const HUDController&) { return g.soundManager && g.soundManager->getComponent<ListSound>() && g.audio; }},
      {"aiming", [](const GameView& g, const HUDController&) { return g.toaDoSkill && g.toaDoSkill->child(0) && g.toaDoSkill->child(0)->childCount() == 12; }},
      {"tutorial", [](const GameView& g, const HUDController&) { return g.img_HandTut && g.pn_tutorials && g.imgChe; }},
      {"arena", [](const GameView& g, const HUDController&) { return g.bg.size() == 3 && g.bg[0] && g.bg[1] && g.bg[2] && g.effMap; }},
      {"lists", [](const GameView& g, const HUDController&) { return g.listEnemy && g.listPlayer && g.outofMana; }},
      {"layer links", [](const GameView&, const HUDController& h) { return h.gamemanager && h.theCamera && h.soundAudioSource && h.pnPopUp; }},
      {"result panels", [](const GameView&, const HUDController& h) {
         return h.popup_Victory && h.popup_Lose && h.vl_Score && h.vl_RP && h.vl_Gold && h.txt_GoldMore && h.txt_KCMore &&
                h.vlLose_score && h.vlLose_RP && h.vlLose_Gold && h.homeInWin && h.homeInLose && h.btnReplay;
       }},
      {"offers", [](const GameView&, const HUDController& h) {
         return h.pn_Push && h.txt_inforPush && h.img_Push && h.pn_FreeCoin && h.popup_UnlockHeroes && h.txt_buyHeroInfor &&
                h.btn_buyHeroVideo && h.btn_BuyHeroOk && h.pn_Rate && h.pn_SaleHeroes && h.pn_MakePower && h.pn_GiftBox;
       }},
  };
  for (const Link& l : links) EXPECT_TRUE(l.present(*gv, *hud)) << l.name;
  // Both containers are one object: the not-enough-gold pop-up is child 5 of each.
  EXPECT_EQ(gv->pn_POPUP.get(), hud->pnPopUp.get());
  EXPECT_EQ(hud->pn_Push.get(), hud->pnPopUp->child(9));
  EXPECT_EQ(hud->pn_FreeCoin.get(), hud->pn_Push->child(0));
  EXPECT_EQ(hud->popup_Victory.get(), gv->pn_POPUP->child(2));
  EXPECT_EQ(hud->popup_Lose.get(), gv->pn_POPUP->child(3));
  EXPECT_EQ(hud->pn_Rate.get(), hud->pnPopUp->child(11));

  auto* camera = at("Main Camera")->getComponent<DualObjectCamera>();
  EXPECT_TRUE(camera->listEnemy && camera->listPlayer && camera->gameView);
  ASSERT_TRUE(camera->bg);
  EXPECT_LT(camera->bg->child(0)->position().x, camera->bg->child(1)->position().x);
  EXPECT_LT(camera->xMin, camera->xMax);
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
  bool saw(std::string_view tag) const {
    for (const auto& t : entered)
      if (t == tag) return true;
    return false;
  }
};

struct Placement {
  const char* what;
  veld::Vec3 hero, enemy;
  bool heroHitBoxes;
  const char* heroSees;   // a tag the hero's object must be told about ("" none)
  const char* enemySees;  // likewise for the opponent
};

TEST_F(GamePlayScene, FightersMeetWallsEachOtherAndHitBoxes) {
  const std::vector<Placement> rows = {
      {"hero against the right wall", {14.2f, -2.1f, 0}, {-6, -2.1f, 0}, false, "Limited", ""},
      {"opponent against the left wall", {6, -2.1f, 0}, {-14.2f, -2.1f, 0}, false, "", "Limited"},
      {"bodies touch", {0, -2.1f, 0}, {0.6f, -2.1f, 0}, false, "Enemy", "Player"},
      {"hero's melee boxes strike", {0, -2.1f, 0}, {1.0f, -2.1f, 0}, true, "", "boxMelee"},
  };
  for (const Placement& row : rows) {
    load();
    veld::SceneObject* hero = at("ListPlayer/#0");
    veld::SceneObject* enemy = at("ListEnemy/#1");
    auto& heroProbe = hero->addComponent<ContactProbe>();
    auto& enemyProbe = enemy->addComponent<ContactProbe>();
    hero->setPosition(row.hero);
    enemy->setPosition(row.enemy);
    enemy->getComponent<veld::Skeleton>()->setFlipX(true);
    hero->setActive(true);
    enemy->setActive(true);
    if (row.heroHitBoxes) {
      auto* v = hero->getComponent<PlayerView>();
      for (const auto* box : {&v->objCollHandL, &v->objCollHandR, &v->objCollLegL, &v->objCollLegR}) (*box)->setActive(true);
    }
    frames(10);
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
  load();
  for (const char* path : {"ListPlayer/#0", "ListEnemy/#1"}) {
    veld::SceneObject* f = at(path);
    f->setPosition({0, -2.1f, 0});
    f->setActive(true);
    frames(2);
    f->getComponent<veld::Body>()->setGravityScale(0.5f);
    f->getComponent<veld::CircleCollider>()->setTrigger(false);
    frames(240);
    const float y = f->position().y;
    EXPECT_LT(y, -2.5f) << path << " did not fall";
    EXPECT_GT(y, -5.0f) << path << " fell out of the view";
    EXPECT_NEAR(f->getComponent<veld::Body>()->velocity().y, 0, 0.05f) << path << " still moving";
    f->setActive(false);
  }
}

// ---- sounds and resources ----

TEST_F(GamePlayScene, EveryClipFieldNamesARegisteredClip) {
  load();
  for (const char* bank : {"SoundManager", "Sound_Enemy2", "Sound_Banner", "Sound_UI"}) {
    const ListSound* sounds = at(bank)->getComponent<ListSound>();
    ASSERT_NE(sounds, nullptr) << bank;
    for (const auto& [field, member] : ListSound::ClipFields()) {
      const std::string& clip = sounds->*member;
      EXPECT_TRUE(veld::audioClips().has(clip)) << bank << "." << field << " = \"" << clip << "\"";
      const veld::AudioClip* c = veld::audioClips().find(clip);
      if (c && generated()) {
        EXPECT_TRUE(std::filesystem::exists(veld::assets().root() / c->path)) << c->path;
      }
    }
  }
  for (const std::string& clip : at("MusicController")->getComponent<MusicChange>()->lstAudio)
    EXPECT_TRUE(veld::audioClips().has(clip)) << clip;
  EXPECT_EQ(at("MusicController")->getComponent<MusicChange>()->lstAudio.size(), 4u);
}

TEST_F(GamePlayScene, EveryArenaHasItsThreeBackgrounds) {
  if (!generated()) GTEST_SKIP() << "assets not generated in this build tree (build the assets target)";
  for (int a = 1; a <= 4; ++a)
    for (int l = 1; l <= 3; ++l) {
      const std::string path = "Sprites/" + std::to_string(a) + "/bg" + std::to_string(a) + "_" + std::to_string(l);
      EXPECT_TRUE(veld::assets().hasSprite(path)) << path;
    }
}

TEST_F(GamePlayScene, FightBannerShowsItsArt) {
  load();
  veld::SceneObject* bannerObj = at("Banner");
  auto* banner = bannerObj->getComponent<BannerController>();
  bannerObj->setActive(true);
  frames(1);
  EXPECT_FALSE(bannerObj->findChild("FightArt")->activeSelf());
  banner->StartFight();
  frames(2);
  EXPECT_TRUE(bannerObj->findChild("FightArt")->activeSelf());
  EXPECT_FALSE(bannerObj->findChild("WinArt")->activeSelf());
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

TEST_F(GamePlayScene, RunsTwoSecondsWithoutAnErrorLine) {
  const std::vector<StoredStart> starts = {
      {"first start (tutorial)", [](veld::PreferenceStore&) {}},
      {"story", [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "storyPlay");
         s.setInt("idHero", 4);
         s.setInt("idEnemy", 14);
       }},
      {"fight mode", [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "fightPlay");
         s.setInt("idHero", 9);
         s.setInt("idBossFP", 7);
       }},
      {"multiplayer", [](veld::PreferenceStore& s) {
         s.setString("isTut", "false");
         s.setString("", "multiplay");
         s.setInt("idHero", 2);
         s.setInt("idBossMultiPlayer", 10);
       }},
  };
  for (const StoredStart& start : starts) {
    store.deleteAll();
    start.prepare(store);
    lines.clear();
    load();
    frames(120);
    EXPECT_EQ(errors(), std::vector<std::string>{}) << start.name;
  }
}

}  // namespace
