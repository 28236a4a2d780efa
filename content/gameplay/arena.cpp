/*
 * Builds the static world of a fight: backdrop, walls, floor, four sets of ambient particles and
 * the camera with its marker children. The two builders create separate root objects and don't
 * depend on each other, but both take their dimensions from ArenaSize. They return handles to the
 * nodes that later code switches or fills. The weather sets and the ultimate overlay are created
 * inactive, so they stay hidden until something activates them.
 */
#include "content/gameplay/arena.h"

#include <string>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/dual_object_camera.h"
#include "game/fight/fight_children.h"

namespace content::gameplay {

namespace {

using veld::Color;
using veld::Vec2;

// A solid, unmoving box.
void solid(Node parent, std::string name, veld::Vec3 at, Vec2 size, const char* tag) {
  Node n = parent.child(std::move(name)).at(at);
  if (tag) n.tag(tag);
  n.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Static); });
  n.with<veld::BoxCollider>([&](veld::BoxCollider& c) { c.setSize(size); });
}

// The rows in buildArena fill this by position, so a change to the field order must be made there
// too. Directions are angles in degrees: 270 sends the leaves down, 90 sends the embers up.
struct Weather {
  Color color;
  float rate, speed, size, lifetime, direction, spread;
  Vec2 gravity;
  float y;  // emitters' height
  bool streaks;
};

// One arena's ambient particles, from three emitters across its width.
void weather(Node set, const Weather& w) {
  for (int i = 0; i < 3; ++i) {
    // The three emitters stand at x = -10, 0 and 10.
    Node e = set.child("Emitter" + std::to_string(i + 1)).at({-10.f + 10.f * static_cast<float>(i), w.y, 0});
    e.with<veld::ParticleSystem>([&](veld::ParticleSystem& p) {
      auto& s = p.settings();
      s.rate = w.rate;
      s.startSpeed = w.speed;
      s.startSize = w.size;
      s.startColor = w.color;
      s.lifetime = w.lifetime;
      // An emitter holds about rate times lifetime particles: rain, the densest set, needs 40 *
      // 0.8 = 32, well below this cap.
      s.maxParticles = 80;
      s.gravity = w.gravity;
      s.direction = w.direction;
      s.spread = w.spread;
      s.renderMode = w.streaks ? veld::ParticleRenderMode::Stretched : veld::ParticleRenderMode::Dot;
      s.velocityScale = w.streaks ? 0.05f : 0;
      s.sprite = w.streaks ? "" : "Sprites/Effects/glow";
      // In front of the backdrops (-30 to -10) and behind the ultimate overlay (-2).
      s.layer = -5;
    });
  }
}

}  // namespace

Arena buildArena(veld::Runtime& rt) {
  Node map = root(rt, "Map");
  Node background = map.child("Background");
  background.child("LimitLeft").at({-ArenaSize::kLimitX, 0, 0});
  background.child("LimitRight").at({ArenaSize::kLimitX, 0, 0});
  // Arena 1 until the set-up picks one.
  Arena a{background, {background.child("bg1"), background.child("bg2"), background.child("bg3")}, map.child("EffMap")};
  for (int k = 0; k < 3; ++k)
    a.layers[static_cast<std::size_t>(k)].with<veld::SpriteRenderer>([&](veld::SpriteRenderer& s) {
      s.setSprite("Sprites/1/bg1_" + std::to_string(k + 1));
      s.setSize({2 * ArenaSize::kHalfWidth, 10});
      // Gives -30, -20 and -10, so bg1 is drawn furthest back.
      s.setSorting(-30 + 10 * k, 0);
      // The layers stay together and the sky has no transparent pixel: the
      // drawer composes them into one opaque picture.
      s.setBackdrop(1);
      s.setOpaque(k == 0);
    });

  // Centred at y = -1 and 14 high, the walls reach from -8 to 6, beyond the camera's view of -5 to
  // 5.
  solid(map, "WallLeft", {-ArenaSize::kWallX, -1, 0}, {1, 14}, "Limited");
  solid(map, "WallRight", {ArenaSize::kWallX, -1, 0}, {1, 14}, "Limited");
  // Two units longer than the backdrop at each end, so it runs on beneath both walls. It passes no
  // tag, unlike them.
  solid(map, "Floor", {0, ArenaSize::kFloorY, 0}, {2 * ArenaSize::kHalfWidth + 4, 0.8f}, nullptr);

  // Dust at dawn, falling leaves, rain at night, rising embers.
  const Weather sets[] = {
      {{1, 0.9f, 0.7f, 0.5f}, 3, 0.3f, 0.12f, 6, 0, 360, {0.05f, 0.02f}, 0, false},
      {{0.5f, 0.8f, 0.3f, 0.9f}, 2, 0.6f, 0.2f, 8, 270, 60, {0.2f, -0.3f}, 5.5f, false},
      {{0.6f, 0.7f, 1, 0.5f}, 40, 14, 0.05f, 0.8f, 260, 6, {0, -4}, 5.5f, true},
      {{1, 0.55f, 0.15f, 0.9f}, 6, 1.2f, 0.12f, 5, 90, 50, {0, 0.3f}, -5, false},
  };
  for (int i = 0; i < 4; ++i) {
    Node set = a.effMap.child("Arena" + std::to_string(i + 1));
    weather(set, sets[i]);
    set.active(false);
  }
  return a;
}

FightCamera buildFightCamera(veld::Runtime& rt) {
  Node cam = root(rt, "Main Camera").tag("MainCamera").at({-0.1f, 0, -10});
  cam.with<veld::Camera>([](veld::Camera& c) {
    c.setOrthographicSize(5);
    c.setBackground({0.05f, 0.05f, 0.08f, 1});
  });
  cam.with<DualObjectCamera>([](DualObjectCamera& d) {
    d.minDistance = 10;
    d.xMin = -ArenaSize::kCameraXLimit;
    d.xMax = ArenaSize::kCameraXLimit;
  });
  // The other children are spare places for screen effects of the skills.
  using Child = Veldrun::Fight::CameraChild;
  // Children are identified by index, and child() appends, so creation order is the contract:
  // another child added before this loop would shift every CameraChild position.
  for (std::size_t i = 0; i < Child::kCount; ++i) {
    std::string name = "Point" + std::to_string(i);
    float y = 0;
    if (i == Child::kBottomMarker) name = "LimitBottom", y = ArenaSize::kBottomMarkerY;
    if (i == Child::kTopMarker) name = "LimitTop", y = ArenaSize::kTopMarkerY;
    if (i == Child::kUltimateOverlay) name = "UltimateOverlay";
    // The local z of 10 cancels the camera's -10, which puts these children on the fight's plane
    // at z = 0.
    Node c = cam.child(name).local({0, y, 10});
    if (i == Child::kUltimateOverlay) {
      c.with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
        s.setSize({24, 12});
        s.setColor({0.05f, 0.02f, 0.1f, 0.6f});
        s.setSorting(-2, 0);
      });
      c.active(false);
    }
  }
  return {cam};
}

}  // namespace content::gameplay
