// The menu's world stages: the main stage (hero and previewed opponent), the
// story stage, the hero showcase with a figure per hero, the fight-mode
// stage with its roulette cells, and the hero screen's ring and previews.
#include <cmath>
#include <string>

#include "content/gameplay/fighter_rig.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/menu/fight_item_select.h"
#include "game/menu/hero_item.h"
#include "game/menu/menu_children.h"

namespace content::menu {

namespace {

using namespace Veldrun::Menu;

veld::SpriteRenderer& sprite(Node n, const std::string& path, veld::Vec2 size, int layer = 1, int order = 0,
                             veld::Color color = {}) {
  auto& s = n.component<veld::SpriteRenderer>();
  s.setSprite(path);
  s.setSize(size);
  s.setSorting(layer, order);
  s.setColor(color);
  return s;
}

veld::BoneKey key(float t, float rot, veld::Vec2 off = {}) { return {t, rot, off}; }

}  // namespace

void rigMenuFigure(Node figure, int heroId) {
  auto& s = figure.component<veld::Skeleton>();
  gameplay::rigSkeleton(s, heroId, false);
  // Rising from the ground into the air, arms up.
  s.addClip({"bay len",
             0.6f,
             {{"bone1", {key(0, 0), key(0.6f, 0, {0, 0.6f})}},
              {"bone7", {key(0, 0), key(0.6f, 120)}},
              {"bone4", {key(0, 0), key(0.6f, 110)}},
              {"bone6", {key(0, 0), key(0.6f, 25)}},
              {"bone5", {key(0, 0), key(0.6f, -20)}}}});
  // A hop: down, up and back.
  s.addClip({"len",
             0.6f,
             {{"bone1", {key(0, 0), key(0.15f, 0, {0, -0.12f}), key(0.4f, 0, {0, 0.45f}), key(0.6f, 0, {0, 0.3f})}},
              {"bone7", {key(0, 0), key(0.4f, 140), key(0.6f, 90)}},
              {"bone4", {key(0, 0), key(0.4f, 130), key(0.6f, 80)}}}});
  // A sliding kick: low hip, front leg out.
  s.addClip({"da luot",
             0.7f,
             {{"bone1", {key(0, 0), key(0.2f, -15, {0.3f, -0.35f}), key(0.7f, 0, {0, 0.3f})}},
              {"bone6", {key(0, 0), key(0.2f, 95), key(0.5f, 80), key(0.7f, 20)}},
              {"bone9", {key(0, 0), key(0.2f, 10), key(0.7f, 0)}},
              {"bone2", {key(0, 0), key(0.2f, 20), key(0.7f, 0)}}}});
  // Gathering power to transform (the hero screen repeats it six times).
  s.addClip({"bien hinh",
             0.15f,
             {{"bone1", {key(0, 0, {0, -0.1f}), key(0.15f, 0, {0, 0.05f})}},
              {"bone7", {key(0, 40), key(0.15f, 95)}},
              {"bone4", {key(0, 30), key(0.15f, 85)}}}});
  // Hovering in the air (looped after the others).
  s.addClip({"tren khong trung",
             1.2f,
             {{"bone1", {key(0, 0, {0, 0.3f}), key(0.6f, 0, {0, 0.42f}), key(1.2f, 0, {0, 0.3f})}},
              {"bone6", {key(0, 25), key(0.6f, 35), key(1.2f, 25)}},
              {"bone5", {key(0, -20), key(0.6f, -30), key(1.2f, -20)}},
              {"bone9", {key(0, -40), key(1.2f, -40)}},
              {"bone7", {key(0, 60), key(0.6f, 70), key(1.2f, 60)}},
              {"bone4", {key(0, 50), key(0.6f, 40), key(1.2f, 50)}}}});
  s.play("idle", true);
}

void buildStages(MenuParts& m) {
  // Main stage: child 0 the hero, child 1 the previewed opponent.
  Node main = root(m.rt, "main_Manager").active(false);
  sprite(main.child("HeroPreview").at(worldAt({390, 380})), "Sprites/Heroes/0/avatar", {3.4f, 3.4f}, 2);
  sprite(main.child("OpponentPreview").at(worldAt({890, 380})), "Sprites/Heroes/3/avatar", {3.4f, 3.4f}, 2)
      .setFlipX(true);
  sprite(main.child("Versus").at(worldAt({640, 380})), "Sprites/Menu/versus", {1.6f, 1.6f}, 2);

  // Story stage: child 2 is the opponent preview the stage pickers write.
  Node story = root(m.rt, "storyPlay_Manager").active(false);
  sprite(story.child("Pedestal").at(worldAt({1130, 250})), "Sprites/Effects/glow", {3, 3}, 1, 0,
         {1, 0.55f, 0.3f, 0.5f});
  sprite(story.child("Shadow").at(worldAt({1130, 320})), "Sprites/Effects/glow", {2.4f, 0.4f}, 1, 1, {0, 0, 0, 0.6f});
  sprite(story.child("sprEnemy").at(worldAt({1130, 240})), "Sprites/Heroes/3/avatar", {2, 2}, 2);

  // The hero showcase: effects 0 and 1 show shortly after it opens; child 3
  // holds one figure per hero.
  Node show = root(m.rt, "shop_manager").active(false);
  sprite(hidden(show.child("EffectA")).at(worldAt({640, 430})), "Sprites/Effects/glow", {6, 6}, 1, 0,
         {1, 0.8f, 0.3f, 0.6f});
  sprite(hidden(show.child("EffectB")).at(worldAt({640, 520})), "Sprites/Effects/glow", {5, 1}, 1, 1, {1, 1, 1, 0.5f});
  sprite(show.child("Pedestal").at(worldAt({640, 540})), "Sprites/Effects/glow", {4, 0.8f}, 1, 2, {0, 0, 0, 0.6f});
  Node figures = show.child("Figures");
  for (int id = 0; id < 10; ++id) {
    Node f = hidden(figures.child("Figure" + std::to_string(id))).at(worldAt({640, 540}));
    rigMenuFigure(f, id);
    f.component<veld::Skeleton>().setSorting(3, 0);
  }

  // Fight-mode stage: child 1 the hero, child 2 the drawn opponent, then the
  // ten roulette cells and the marker that runs over them.
  Node fight = root(m.rt, "fighting_Manager").active(false);
  sprite(fight.child("Pedestal").at(worldAt({640, 370})), "Sprites/Effects/glow", {8, 3.4f}, 1, 0,
         {0.4f, 0.6f, 1, 0.3f});
  sprite(fight.child("HeroPicture").at(worldAt({295, 370})), "Sprites/Heroes/0/avatar", {2.1f, 2.1f}, 2);
  sprite(fight.child("BossPicture").at(worldAt({985, 370})), "Sprites/Heroes/3/avatar", {2.1f, 2.1f}, 2).setFlipX(true);
  Node grid = fight.child("fightPlay_Grid");
  for (int c = 0; c < kFightCells; ++c) {
    const float x = 440 + 100.0f * static_cast<float>(c % 5), y = 320 + 100.0f * static_cast<float>(c / 5);
    Node cell = grid.child("Cell" + std::to_string(c)).at(worldAt({x, y}));
    cell.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
    cell.with<veld::BoxCollider>([](veld::BoxCollider& b) {
      b.setSize({1.2f, 1.2f});
      b.setTrigger(true);
    });
    cell.with<FightItemSelect>();
    const char* looks[] = {"LitA", "UnlitA", "LitB", "UnlitB", "LitC"};
    for (std::size_t k = 0; k < FightCellChild::kCount; ++k) {
      const bool lit = k == FightCellChild::kLitA || k == FightCellChild::kLitB || k == FightCellChild::kLitC;
      Node look = cell.child(looks[k]).active(!lit);
      sprite(look, k == FightCellChild::kLitC ? "Sprites/Effects/glow" : "Sprites/UI/button_round", {1.2f, 1.2f}, 2,
             static_cast<int>(k), lit ? veld::Color{1, 0.85f, 0.35f, 1} : veld::Color{0.4f, 0.42f, 0.5f, 1});
    }
  }
  Node marker = fight.child("obj_MoveRandom").tag("coll_random").at(worldAt({440, 320}));
  marker.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
  marker.with<veld::CircleCollider>([](veld::CircleCollider& c) {
    c.setRadius(0.3f);
    c.setTrigger(true);
  });
  sprite(marker.child("MarkerRing"), "Sprites/UI/button_round", {1.4f, 1.4f}, 2, 8, {1, 1, 1, 0.35f});

  // Hero screen stage: the animated previews of the profile (child i hero
  // i, its child 0 the transformation aura), and the collection's ring of
  // ten icons with its three zones and the centred hero's big picture.
  Node heroes = root(m.rt, "selectHero_Manager").active(false);
  Node previews = heroes.child("grid_ListAniHeroes");
  for (int id = 0; id < 10; ++id) {
    Node p = hidden(previews.child("Preview" + std::to_string(id))).at(worldAt({880, 540}));
    rigMenuFigure(p, id);
    p.component<veld::Skeleton>().setSorting(3, 0);
    sprite(hidden(p.child("Aura")).local({0, 1.4f, 0}), "Sprites/Effects/glow", {4, 4}, 2, 0, {0.6f, 0.8f, 1, 0.6f});
  }
  Node ringStage = heroes.child("ringStage");
  // The ring: a circle whose right-most slot, the middle zone, is at the
  // hero screen's reference point (-5.546, 0.081); slot k lies 36 degrees
  // on clockwise from it, so a step forward moves every icon one slot down
  // the visible arc. The icons' parent is the circle's centre.
  constexpr float kRadius = 4, kMiddleX = -5.546f, kMiddleY = 0.081f;
  Node ring = ringStage.child("listIcon").at({kMiddleX - kRadius, kMiddleY, 0});
  auto slot = [&](int k) {
    const float a = -0.6283185f * static_cast<float>(k);
    return veld::Vec3{kMiddleX - kRadius + kRadius * std::cos(a), kMiddleY + kRadius * std::sin(a), 0};
  };
  for (int id = 0; id < 10; ++id) {
    Node icon = ring.child("Icon" + std::to_string(id)).at(slot(id));
    icon.scale({HeroItem::kScaleRest, HeroItem::kScaleRest, 0});
    icon.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
    icon.with<veld::CircleCollider>([](veld::CircleCollider& c) {
      c.setRadius(4);
      c.setTrigger(true);
    });
    icon.with<HeroItem>();
    struct Part {
      const char* name;
      std::string art;
      float size;
      int order;
      veld::Color color;
    };
    const std::string avatar = "Sprites/Heroes/" + std::to_string(id) + "/avatar";
    const Part parts[RingIconChild::kCount] = {
        {"NotSelected", "Sprites/UI/button_round", 8.6f, 1, {0.55f, 0.57f, 0.66f, 1}},
        {"Selected", "Sprites/UI/button_round", 8.6f, 2, {1, 0.82f, 0.3f, 1}},
        {"Bought", "Sprites/Effects/glow", 9.4f, 0, {1, 0.9f, 0.5f, 0.55f}},
        {"FrameFlash", "Sprites/Menu/select_frame", 9.4f, 8, {1, 1, 1, 1}},
        {"Portrait", avatar, 7.4f, 3, {1, 1, 1, 1}},
        {"Lock", "Sprites/Icons/lock", 3.2f, 6, {1, 1, 1, 1}},
        {"CircleFlash", "Sprites/Effects/glow", 10, 9, {1, 1, 1, 1}},
        {"NotBought", "Sprites/UI/button_round", 7.4f, 4, {0.05f, 0.05f, 0.1f, 0.5f}},
        {"Highlight", "Sprites/Effects/glow", 13, -1, {1, 0.85f, 0.4f, 0.7f}},
    };
    for (std::size_t k = 0; k < RingIconChild::kCount; ++k) {
      const bool locked = id != 0;  // the store's owned heroes are marked when the screen opens
      const bool on = k == RingIconChild::kNotSelected || k == RingIconChild::kPortrait ||
                      (k == RingIconChild::kLock && locked) || (k == RingIconChild::kNotBought && locked) ||
                      (k == RingIconChild::kBought && !locked);
      Node part = icon.child(parts[k].name).active(on);
      if (k == RingIconChild::kLock) part.local({2.6f, -2.6f, 0});
      sprite(part, parts[k].art, {parts[k].size, parts[k].size}, 4, parts[k].order, parts[k].color);
    }
  }
  // The zones sit on the middle slot and the slots above and below it.
  const std::pair<const char*, int> zones[] = {{"coll_middle", 0}, {"coll_up", 9}, {"coll_down", 1}};
  for (const auto& [tag, k] : zones) {
    Node z = ringStage.child(std::string("Zone_") + tag).tag(tag).at(slot(k));
    z.with<veld::Body>([](veld::Body& b) { b.setType(veld::BodyType::Kinematic); });
    z.with<veld::BoxCollider>([](veld::BoxCollider& b) {
      b.setSize({0.6f, 0.6f});
      b.setTrigger(true);
    });
  }
  // The centred hero's big picture.
  sprite(ringStage.child("listHero").at(worldAt({480, 345})), "Sprites/Heroes/0/idle", {3.4f, 3.4f}, 2);
}

}  // namespace content::menu
