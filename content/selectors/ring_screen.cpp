// The ring tab: a turning radial selector of the ten heroes in the world.
// The selected hero stands at the ring's right, under the marker; the far
// side of the ring is hidden.
#include <array>

#include "content/selectors/demo_parts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/widgets/selector/radial_selector.h"

namespace content::selectors {

namespace {
constexpr std::array<const char*, 10> kHeroes{"Jinsai",  "Brovak",  "Ilvane", "Kestrin", "Raskel",
                                              "Morcant", "Aldrake", "Pellow", "Gorrath", "Threnn"};
constexpr float kRadius = 2.5f;
}  // namespace

DemoScreen buildRingScreen(DemoContext& c) {
  Node screen = root(c.rt, "RingScreen").active(false);
  // The start hero lands on the container; the ring's centre lies kRadius to its left.
  const veld::Vec3 spot = worldAt({640, 420}) + veld::Vec3{kRadius, 0, 0};
  screen.child("Marker").at(spot).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/glow");
    s.setSize({2.2f, 2.2f});
    s.setColor({0.5f, 0.85f, 1, 0.75f});
    s.setSorting(1, 0);
  });

  Node ring = screen.child("HeroRing").at(spot);
  Node items = ring.child("Items");
  for (std::size_t id = 0; id < kHeroes.size(); ++id) {
    Node hero = items.child(kHeroes[id]);
    hero.with<veld::SpriteRenderer>([id](veld::SpriteRenderer& s) {
      s.setSprite("Sprites/Heroes/" + std::to_string(id) + "/avatar");
      s.setSize({1.1f, 1.1f});
      s.setSorting(2, 0);
    });
    hero.child("Halo").with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
      s.setSprite("Sprites/Effects/spark");
      s.setSize({0.4f, 0.4f});
      s.setColor({1, 1, 1, 0.6f});
      s.setSorting(3, 0);
    });
  }
  auto& selector = ring.component<Trelling::RadialSelector>();
  selector.radius = kRadius;
  selector.rotateHorizontally = 90;  // the axis points out of the screen: a flat ring
  selector.spacing = 36;
  selector.selectorSpeed = 3;
  selector.slideItems = true;
  selector.loopItems = true;
  selector.visibility = 3;
  selector.maxScale = 1.5f;
  selector.minScale = 0.8f;

  Node ui = c.screens.child("RingCaptions").active(false);
  auto& caption = ring.component<SelectionCaption>();
  caption.selector = &selector;
  caption.prefix = "Hero: ";
  caption.text = &uiText(ui, "Selected", {1060, 420}, {340, 50}, "", 34, {0.6f, 0.9f, 1, 1});
  selector.onSelect.Bind(caption, VELD_NAMED_FOR(caption, ShowSelected));
  uiText(ui, "Title", {640, 170}, {1000, 44}, "RADIAL SELECTOR  -  turning, looping, the far side hidden", 26);

  return {"Ring",
          "Drag left or right, or use the arrow keys: the ring turns the next hero under the marker.",
          {&screen.object(), &ui.object()}};
}

}  // namespace content::selectors
