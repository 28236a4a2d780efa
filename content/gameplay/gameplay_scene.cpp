// The fight scene: every object the fight reaches by name, index or tag,
// with its components and the links of the fight's components wired.
#include "content/gameplay/gameplay_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/builder.h"
#include "content/gameplay/arena.h"
#include "content/gameplay/fight_banner.h"
#include "content/gameplay/fight_bindings.h"
#include "content/gameplay/fight_hud.h"
#include "content/gameplay/fight_sounds.h"
#include "content/gameplay/fighter_rig.h"
#include "content/gameplay/hero_roster.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/joystick.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/platform/systems.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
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

namespace content {

namespace {

using gameplay::FightHud;
using gameplay::Obj;
using Veldrun::View::Game::GameView;
using Veldrun::View::Game::PlayerView;

template <class T>
T* part(Obj o) {
  return o ? o->getComponent<T>() : nullptr;
}

// A sound object: a one-channel player with its clip bank.
Node soundObject(veld::Runtime& rt, const char* name) {
  Node n = root(rt, name);
  n.with<veld::SoundSource>();
  gameplay::fillBank(n.component<ListSound>());
  return n;
}

// A hit proxy that the skills tag and move onto the target; parked off-screen.
Node hitProxy(veld::Runtime& rt, const char* name, veld::Vec3 parked) {
  Node n = root(rt, name).at(parked);
  n.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
  n.with<veld::CircleCollider>([](veld::CircleCollider& c) {
    c.setRadius(0.6f);
    c.setTrigger(true);
  });
  return n;
}

// The aiming marker: child 0 holds the 12 gauge segments in a ring.
Node aimMarker(veld::Runtime& rt) {
  Node m = root(rt, "AimMarker").at({20.4f, 2.6f, 0});
  Node gauge = m.child("Gauge");
  for (int i = 0; i < 12; ++i) {
    const float deg = 90.f - 30.f * static_cast<float>(i);
    const float rad = deg * 3.14159265f / 180.f;
    gauge.child("Segment" + std::to_string(i + 1))
        .local({1.1f * std::cos(rad), 1.1f * std::sin(rad), 0})
        .rotation({0, 0, deg + 90})
        .with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
          s.setSprite("Sprites/UI/bar_bg");
          s.setSize({0.42f, 0.2f});
          s.setSorting(9, 0);
        });
  }
  m.child("Ring").with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/glow");
    s.setSize({1.8f, 1.8f});
    s.setColor({1, 0.4f, 0.3f, 0.7f});
    s.setSorting(9, 0);
  });
  return m;
}

// The aiming arrow: points along its own +x, parked off-screen.
Node aimArrow(veld::Runtime& rt) {
  Node a = root(rt, "ArrowSkill").at({28.4f, -3.2f, 0});
  a.child("Shaft").local({1.3f, 0, 0}).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSize({2.6f, 0.14f});
    s.setColor({1, 0.9f, 0.4f, 0.9f});
    s.setSorting(9, 0);
  });
  a.child("Tip").local({2.7f, 0, 0}).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/spark");
    s.setSize({0.7f, 0.7f});
    s.setSorting(9, 1);
  });
  return a;
}

std::vector<veld::Handle<veld::Image>> images(const std::array<Obj, 2>& objs) {
  std::vector<veld::Handle<veld::Image>> out;
  for (Obj o : objs) out.emplace_back(part<veld::Image>(o));
  return out;
}

void build(veld::Runtime& rt) {
  // Animators, physics and sound must be driven from this scene's first frame,
  // also when the program installs its systems after loading it.
  veld::installRuntimeSystems(rt);
  gameplay::registerFightClips();

  // The platform services of this scene: rewarded videos, interstitials and
  // the cross-promotion; they find the fight by the names "HUD" and "GameManager".
  Node platform = root(rt, "Platform");
  platform.with<QV_Interface>();
  platform.with<QV_Ad>();

  gameplay::FightCamera camera = gameplay::buildFightCamera(rt);
  gameplay::Arena arena = gameplay::buildArena(rt);
  Node limitL = arena.background.child("pos_LimitSkillL").at({-8, 0, 0});
  Node limitR = arena.background.child("pos_LimitSkillR").at({8, 0, 0});

  // Child k of "ListPlayer" is hero k; "ListEnemy" follows the opponent table.
  Node listPlayer = root(rt, "ListPlayer");
  for (int id = 0; id < 10; ++id) gameplay::buildFighter(listPlayer, id, gameplay::Side::Player);
  Node listEnemy = root(rt, "ListEnemy");
  for (int hero : gameplay::kOpponentHero) gameplay::buildFighter(listEnemy, hero, gameplay::Side::Enemy);

  hitProxy(rt, "SetCollider", {-2.67f, 6.38f, 0});
  hitProxy(rt, "SetColliderEnemy", {1.38f, 6.13f, 0});
  Node arrow = aimArrow(rt);
  Node marker = aimMarker(rt);

  Node sounds = soundObject(rt, "SoundManager");
  Node enemySounds = soundObject(rt, "Sound_Enemy2");
  Node voices = soundObject(rt, "Sound_Banner");
  Node uiSounds = soundObject(rt, "Sound_UI");
  Node music = root(rt, "MusicController");
  music.with<veld::SoundSource>([](veld::SoundSource& s) { s.setVolume(0.3f); });
  music.with<MusicChange>([](MusicChange& m) { m.lstAudio = gameplay::arenaMusic(); });
  // The hero skills' players live here (their components come with the skills).
  Node skillPlayer = root(rt, "SkillPlayer_Manager");
  Node skillEnemy = root(rt, "SkillEnemy_Manager");
  (void)skillPlayer;
  (void)skillEnemy;

  Node effects = root(rt, "ListEffect");
  auto& fx = effects.component<ListEffect>();
  using E = gameplay::FightEffects;
  fx.player_vacham1 = fx.player_vacham2 = fx.player_vacham3 = E::kPlayerHit;
  fx.enemy_vacham1 = fx.enemy_vacham2 = fx.enemy_vacham3 = E::kEnemyHit;
  fx.eff_vachamMelee = E::kMeleeHit;
  fx.eff_HitUltimate = E::kUltimateHit;
  fx.miss = E::kSpark;
  fx.crit = E::kCrit;

  Node manager = root(rt, "GameManager");
  auto& rnd = manager.component<RandomByWeight>();
  manager.with<veld::SoundSource>([](veld::SoundSource& s) { s.setClip("ready"); });
  auto& gv = manager.component<GameView>();

  FightHud h = gameplay::buildFightHud(rt);
  auto& hud = Node(*h.hud).component<HUDController>();
  gameplay::rigBanner(Node(*h.banner));
  auto& banner = Node(*h.banner).component<BannerController>();

  // ---- the fight controller ----
  gv.hudcontroller = gv.hudController = &hud;
  gv.musicController = &music.object();
  gv.cameraMain = &camera.object.object();
  gv.cam = &camera.object.component<veld::Camera>();
  gv.btnSkill1 = part<veld::Button>(h.btnSkill1);
  gv.btnSkill2 = part<veld::Button>(h.btnSkill2);
  gv.btnSkill3 = part<veld::Button>(h.btnSkill3);
  gv.btnSkill4 = part<veld::Button>(h.btnSkill4);
  gv.btnMetaHuman = part<veld::Button>(h.btnMetaHuman);
  gv.btnvanC = part<veld::Button>(h.btnvanC);
  gv.btnDame = part<veld::Button>(h.btnDame);
  gv.btnFreeCoins = part<veld::Button>(h.btnFreeCoins);
  gv.btnRegenHealth = part<veld::Button>(h.btnRegenHealth);
  gv.pn_POPUP = h.popups;
  gv.pn_TryTransform = h.tryTransform;
  gv.pn_BuyOrTestHeroes = h.buyOrTry;
  gv.player_barHealth = part<veld::Image>(h.playerHealth);
  gv.player_barHealthGreen = part<veld::Image>(h.playerHealthGreen);
  gv.player_barMana = part<veld::Image>(h.playerMana);
  gv.enemy_barHealth = part<veld::Image>(h.enemyHealth);
  gv.enemy_barHeathGreen = part<veld::Image>(h.enemyHealthGreen);
  gv.enemy_barMana = part<veld::Image>(h.enemyMana);
  gv.img_TimeRestoreMetaHuman = part<veld::Image>(h.imgTimeRestoreMetaHuman);
  gv.img_TimeMetaHuman = part<veld::Image>(h.imgTimeMetaHuman);
  gv.txt_roundTime = part<veld::Text>(h.txtRoundTime);
  gv.txt_gold = part<veld::Text>(h.txtGold);
  gv.txt_tut = part<veld::Text>(h.txtTut);
  gv.txt_healthPL = part<veld::Text>(h.txtHealthPL);
  gv.txt_healthEn = part<veld::Text>(h.txtHealthEn);
  gv.img_AvtPlayer = part<veld::Image>(h.avatarPlayer);
  gv.img_AvtEnemy = part<veld::Image>(h.avatarEnemy);
  gv.winPlayer = images(h.winPlayer);
  gv.winEnemy = images(h.winEnemy);
  gv.WinOnOff = {"Sprites/UI/bar_bg", "Sprites/Icons/star"};
  for (int id = 0; id < 10; ++id) gv.lstIconsChar.push_back("Sprites/Heroes/" + std::to_string(id) + "/avatar");
  for (int k = 1; k <= 8; ++k) gv.lstIconsEquip.push_back("Sprites/Icons/emblem" + std::to_string(k));
  gv.banners = &banner;
  gv.img_nen = part<veld::Image>(h.imgNen);
  gv.joysticks = part<veld::Joystick>(h.joystick);
  gv.soundManager = &sounds.object();
  gv.toaDoSkill = &marker.object();
  gv.img_HandTut = h.imgHandTut;
  gv.img_posJoysticks = h.joystick;
  for (int a = 1; a <= 4; ++a)
    for (int k = 1; k <= 3; ++k)
      gv.lstbgs.push_back("Sprites/" + std::to_string(a) + "/bg" + std::to_string(a) + "_" + std::to_string(k));
  for (Node& layer : arena.layers) gv.bg.emplace_back(&layer.object());
  gv.effMap = &arena.effMap.object();
  gv.pn_tutorials = h.pnTutorials;
  gv.imgChe = part<veld::Image>(h.imgChe);
  gv.listEnemy = &listEnemy.object();
  gv.listPlayer = &listPlayer.object();
  gv.outofMana = h.outOfMana;
  gv.audio = &manager.component<veld::SoundSource>();

  // ---- the pop-up layer ----
  hud.gamemanager = &manager.object();
  hud.theCamera = &camera.object.object();
  hud.soundClick = &uiSounds.object();
  hud.popup_Victory = h.victory;
  hud.popup_Lose = h.defeat;
  hud.vl_Score = part<veld::Text>(h.vlScore);
  hud.vl_RP = part<veld::Text>(h.vlRP);
  hud.vl_Gold = part<veld::Text>(h.vlGold);
  hud.txt_GoldMore = part<veld::Text>(h.txtGoldMore);
  hud.txt_KCMore = part<veld::Text>(h.txtKCMore);
  hud.btn_VideoDoubleResult = part<veld::Button>(h.btnVideoDouble);
  hud.vlLose_score = part<veld::Text>(h.vlLoseScore);
  hud.vlLose_RP = part<veld::Text>(h.vlLoseRP);
  hud.vlLose_Gold = part<veld::Text>(h.vlLoseGold);
  hud.pn_Push = h.push;
  hud.txt_inforPush = part<veld::Text>(h.txtInforPush);
  hud.img_Push = part<veld::Image>(h.imgPush);
  hud.homeInWin = part<veld::Button>(h.homeInWin);
  hud.homeInLose = part<veld::Button>(h.homeInLose);
  hud.btnReplay = part<veld::Button>(h.btnReplay);
  hud.pnPopUp = h.popups;
  hud.pn_FreeCoin = h.pushPanel;
  hud.txt_buyHeroCaption = part<veld::Text>(h.txtBuyHeroCaption);
  hud.txt_buyHeroInfor = part<veld::Text>(h.txtBuyHeroInfor);
  hud.btn_buyHeroVideo = part<veld::Button>(h.btnBuyHeroVideo);
  hud.btn_BuyHeroOk = part<veld::Button>(h.btnBuyHeroOk);
  hud.popup_UnlockHeroes = h.unlockHero;
  hud.pn_Rate = h.rate;
  hud.pn_TryTransform = h.tryTransform;
  hud.pn_SaleHeroes = h.saleHeroes;
  hud.pn_TryTestHeroes = h.buyOrTry;
  hud.pn_MakePower = h.makePower;
  hud.pn_GiftBox = h.giftBox;
  hud.soundAudioSource = &uiSounds.object();
  hud.img_LoadScene = part<veld::Image>(h.imgLoadScene);
  hud.canvasGroup = part<veld::CanvasGroup>(h.hud);

  // ---- the banner ----
  banner.anim = part<veld::Animator>(h.banner);
  banner.gameview = &gv;
  banner.listSound = &voices.component<ListSound>();
  banner.soundManager2 = &voices.object();

  // ---- the camera ----
  auto& follow = camera.object.component<DualObjectCamera>();
  follow.listEnemy = &listEnemy.object();
  follow.listPlayer = &listPlayer.object();
  follow.bg = &arena.background.object();
  follow.gameView = &gv;

  // ---- the fighters ----
  for (std::size_t i = 0; i < listPlayer->childCount(); ++i) {
    auto* v = listPlayer->child(i)->getComponent<PlayerView>();
    v->gameView = &gv;
    v->listEffect = &fx;
    v->listEnemy = &listEnemy.object();
    v->effArrowSkill = &arrow.object();
    v->pos_LimitSkillL = &limitL.object();
    v->pos_LimitSkillR = &limitR.object();
  }
  for (std::size_t i = 0; i < listEnemy->childCount(); ++i) {
    auto* v = listEnemy->child(i)->getComponent<EnemyView>();
    v->listPlayer = &listPlayer.object();
    v->gameView = &gv;
    v->rdscripts = &rnd;
    v->listEffect = &fx;
    v->hudcontroller = &hud;
  }
  (void)enemySounds;

  gameplay::bindControls(h, gv, hud);
}

}  // namespace

void registerGamePlay(veld::Runtime& rt) {
  gameplay::registerFightEffects(rt);
  rt.registerScene("GamePlay", [](veld::Runtime& r, veld::Scene&) { build(r); });
}

}  // namespace content
