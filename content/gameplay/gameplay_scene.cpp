// The fight scene: every object the fight reaches by name, index or tag,
// with its components. The fight's components declare their links in their
// own tables (engine/core/links.h); the runtime fills them once this builder
// has returned.
#include "content/gameplay/gameplay_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/builder.h"
#include "content/gameplay/arena.h"
#include "content/gameplay/fight_bindings.h"
#include "content/gameplay/fight_hud.h"
#include "content/gameplay/fight_sounds.h"
#include "content/gameplay/fighter_rig.h"
#include "content/gameplay/hero_roster.h"
#include "content/gameplay/skill_templates.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/platform/systems.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/list_sound.h"
#include "game/core/util/random_by_weight.h"
#include "game/fight/game_view.h"
#include "game/fight/list_effect.h"
#include "game/platform/qv_ad.h"
#include "game/skills/skill_enemy_manager.h"
#include "game/skills/skill_player_manager.h"
#include "game/platform/qv_interface.h"

namespace content {

namespace {

using Veldrun::View::Game::GameView;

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
  arena.background.child("pos_LimitSkillL").at({-8, 0, 0});
  arena.background.child("pos_LimitSkillR").at({8, 0, 0});

  // Child k of "ListPlayer" is hero k; "ListEnemy" follows the opponent table.
  Node listPlayer = root(rt, "ListPlayer");
  for (int id = 0; id < 10; ++id) gameplay::buildFighter(listPlayer, id, gameplay::Side::Player);
  Node listEnemy = root(rt, "ListEnemy");
  for (int hero : gameplay::kOpponentHero) gameplay::buildFighter(listEnemy, hero, gameplay::Side::Enemy);

  hitProxy(rt, "SetCollider", {-2.67f, 6.38f, 0});
  hitProxy(rt, "SetColliderEnemy", {1.38f, 6.13f, 0});
  aimArrow(rt);
  aimMarker(rt);

  soundObject(rt, "SoundManager");
  soundObject(rt, "Sound_Enemy2");
  soundObject(rt, "Sound_Banner");
  soundObject(rt, "Sound_UI");
  Node music = root(rt, "MusicController");
  music.with<veld::SoundSource>([](veld::SoundSource& s) { s.setVolume(0.3f); });
  music.with<MusicChange>([](MusicChange& m) { m.lstAudio = gameplay::arenaMusic(); });
  // The hero skills' players, their templates wired from the skill table,
  // and what the skills need of the fighters and the camera.
  Node skillPlayer = root(rt, "SkillPlayer_Manager");
  Node skillEnemy = root(rt, "SkillEnemy_Manager");
  gameplay::wireSkillPlayers(skillPlayer.component<Veldrun::Manager::SkillPlayerManager>(),
                             skillEnemy.component<Veldrun::Manager::SkillEnemyManager>());
  gameplay::dressForSkills(listPlayer.object(), listEnemy.object(), camera.object.object());

  root(rt, "ListEffect").with<ListEffect>([](ListEffect& fx) {
    using E = gameplay::FightEffects;
    fx.player_vacham1 = fx.player_vacham2 = fx.player_vacham3 = E::kPlayerHit;
    fx.enemy_vacham1 = fx.enemy_vacham2 = fx.enemy_vacham3 = E::kEnemyHit;
    fx.eff_vachamMelee = E::kMeleeHit;
    fx.eff_HitUltimate = E::kUltimateHit;
    fx.miss = E::kSpark;
    fx.crit = E::kCrit;
  });

  // The fight controller, with the sprite lists the scene gives it; its links
  // (like those of every fight component) are its own table's.
  Node manager = root(rt, "GameManager");
  manager.with<RandomByWeight>();
  manager.with<veld::SoundSource>([](veld::SoundSource& s) { s.setClip("ready"); });
  manager.with<GameView>([](GameView& gv) {
    gv.WinOnOff = {"Sprites/UI/bar_bg", "Sprites/Icons/star"};
    for (int id = 0; id < 10; ++id) gv.lstIconsChar.push_back("Sprites/Heroes/" + std::to_string(id) + "/avatar");
    for (int k = 1; k <= 8; ++k) gv.lstIconsEquip.push_back("Sprites/Icons/emblem" + std::to_string(k));
    for (int a = 1; a <= 4; ++a)
      for (int k = 1; k <= 3; ++k)
        gv.lstbgs.push_back("Sprites/" + std::to_string(a) + "/bg" + std::to_string(a) + "_" + std::to_string(k));
  });

  gameplay::buildFightHud(rt);
  gameplay::bindControls(rt);
}

}  // namespace

void registerGamePlay(veld::Runtime& rt) {
  gameplay::registerFightEffects(rt);
  gameplay::registerSkillTemplates(rt);
  rt.registerScene("GamePlay", [](veld::Runtime& r, veld::Scene&) { build(r); });
}

}  // namespace content
