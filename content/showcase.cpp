/*
 * Builds the "Showcase" scene, which puts sprites, skeletons, UI images, fills, text, sound and a
 * joystick on one screen. The world part is placed in world units and layered by sorting numbers.
 * The canvas part goes through small helpers that take pixel centres with y down. Its tap button
 * calls a counter component through a handle, and the counter updates its label, the preference
 * store and the click sound.
 */
#include "content/showcase.h"

#include <string>

#include "content/builder.h"
#include "engine/anim/animator_system.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/joystick.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content {

namespace {

using veld::Color;
using veld::Vec2;

// Counts taps on the button: the label shows the count and the store keeps it.
class ShowcaseCounter : public veld::Component {
  VELD_TYPE("ShowcaseCounter")

 public:
  static constexpr const char* kStoreKey = "showcase_taps";
  // Both handles are filled in by build and tested before use, so a counter without a label or a
  // sound still counts and stores.
  veld::Handle<veld::Text> label;
  veld::Handle<veld::SoundSource> sound;

  void onTap() {
    // Raised before anything reads it, so the label and the store get the same new number: the
    // third tap writes "Taps: 3" and stores 3.
    ++taps_;
    if (label) {
      label->setText("Taps: " + std::to_string(taps_));
      label->color = Color(1.0f, 0.85f, 0.3f);
    }
    // Outside the label's test, so the count is stored even when there is no text to show it.
    veld::prefs().setInt(kStoreKey, taps_);
    if (sound) sound->play();
  }

 private:
  int taps_ = 0;
};

// A rectangle placed by its centre in reference-screen pixels (y down) inside a full-screen parent.
veld::UIRect& placeBox(Node n, Vec2 center, Vec2 size) {
  auto& r = n.component<veld::UIRect>();
  // Both anchors at the parent's top left corner make the position an offset from there, and the
  // size stays fixed whatever the parent's size.
  r.anchorMin = r.anchorMax = {0, 1};
  // UI y grows upward while the pixels given here count downward, hence the minus: a centre of
  // {640, 34} becomes {640, -34}. The pivot is not set, so placing by the centre relies on its
  // default.
  r.anchoredPosition = {center.x, -center.y};
  r.sizeDelta = size;
  return r;
}

// Fills its parent's rectangle.
void stretch(Node n) {
  auto& r = n.component<veld::UIRect>();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  // With the anchors on opposite corners this is the difference from the parent's size, so zero
  // means an exact fit.
  r.sizeDelta = {0, 0};
}

// Pictures ignore the pointer by default, so decoration cannot cover a button; a caller that wants
// clicks turns raycastTarget on again.
Node image(Node parent, std::string name, Vec2 center, Vec2 size, std::string sprite, Color color = {}) {
  Node n = parent.child(std::move(name));
  placeBox(n, center, size);
  // Captures by reference and moves out of the parameter, which works only because the lambda runs
  // before this function returns.
  n.with<veld::Image>([&](veld::Image& i) {
    i.sprite = std::move(sprite);
    i.color = color;
    i.raycastTarget = false;
  });
  return n;
}

Node label(Node parent, std::string name, Vec2 center, Vec2 size, const std::string& text, float fontSize,
           Color color) {
  Node n = parent.child(std::move(name));
  placeBox(n, center, size);
  n.with<veld::Text>([&](veld::Text& t) {
    t.setText(text);
    t.fontSize = fontSize;
    t.color = color;
  });
  return n;
}

// A fighter of one hero's palette: legs, torso, head and arms on bones, with an idle sway.
void fighter(Node n, int hero, bool facingLeft) {
  n.with<veld::Skeleton>([&](veld::Skeleton& s) {
    // The root of the figure, turned 90 degrees to point up; a child's angle adds to its parent's.
    // legBack at 170 ends at 260 and legFront at -165 at -75, that is 285, so the legs stand 10
    // and 15 degrees either side of straight down.
    s.addBone({"hip", "", {0, 0}, 90, 0, 0});
    s.addBone({"legBack", "hip", {0, 0}, 170, 1.1f, 0.4f});
    s.addBone({"torso", "hip", {0, 0}, 0, 1.2f, 0.9f});
    s.addBone({"armBack", "torso", {1.05f, 0}, -160, 0.9f, 0.3f});
    s.addBone({"head", "torso", {1.15f, 0}, 0, 0.9f, 0.9f});
    s.addBone({"legFront", "hip", {0, 0}, -165, 1.1f, 0.4f});
    s.addBone({"armFront", "torso", {1.05f, 0}, -125, 0.9f, 0.3f});
    const std::string dir = "Sprites/Heroes/" + std::to_string(hero) + "/";
    // Parts are keyed by bone name, so the spelling must match the bones above. Each pair of limbs
    // shares one picture, and the hip has none because it only carries the others.
    veld::SkeletonSkin skin;
    skin.name = "hero" + std::to_string(hero);
    for (const char* b : {"legBack", "legFront"}) skin.parts[b] = {Color(), dir + "leg"};
    for (const char* b : {"armBack", "armFront"}) skin.parts[b] = {Color(), dir + "arm"};
    skin.parts["torso"] = {Color(), dir + "torso"};
    skin.parts["head"] = {Color(), dir + "head"};
    s.addSkin(skin);
    veld::SkeletonClip idle;
    idle.name = "idle";
    idle.length = 1.2f;
    // Each track's first and last keys are equal, so the loop closes without a jump. Halfway, at
    // 0.6 seconds, the hip is 0.06 lower and the arms have turned opposite ways, by 12 and -8
    // degrees.
    idle.tracks = {
        {"hip", {{0, 0, {0, 0}}, {0.6f, 0, {0, -0.06f}}, {1.2f, 0, {0, 0}}}},
        {"torso", {{0, 0, {}}, {0.6f, -4, {}}, {1.2f, 0, {}}}},
        {"armFront", {{0, 0, {}}, {0.6f, 12, {}}, {1.2f, 0, {}}}},
        {"armBack", {{0, 0, {}}, {0.6f, -8, {}}, {1.2f, 0, {}}}},
    };
    s.addClip(idle);
    // Finds the clip by name, so it has to come after addClip.
    s.play("idle", true);
    // Mirrors the finished pose, so one set of bones and keys serves both directions.
    s.setFlipX(facingLeft);
    s.setSorting(5, 0);
  });
}

void build(veld::Runtime& rt) {
  // The runtime is handed in and may already hold these systems, so each is added only when it is
  // not there; the clip below is treated the same way.
  if (!rt.system<veld::AnimatorSystem>()) rt.addSystem<veld::AnimatorSystem>();
  if (!rt.system<veld::AudioSystem>()) rt.addSystem<veld::AudioSystem>();
  if (!veld::audioClips().has("click")) veld::audioClips().add({"click", 0.035f, "Sounds/click.wav"});

  root(rt, "Main Camera").at({0, 0, -10}).with<veld::Camera>([](veld::Camera& c) {
    c.setOrthographicSize(5);
    c.setBackground({0.08f, 0.08f, 0.1f, 1});
  });

  // The first arena's three layers, filling the view (17.8 x 10 world units).
  auto world = root(rt, "World");
  for (int layer = 1; layer <= 3; ++layer)
    world.child("Layer" + std::to_string(layer)).with<veld::SpriteRenderer>([&](veld::SpriteRenderer& s) {
      s.setSprite("Sprites/1/bg1_" + std::to_string(layer));
      s.setSize({17.78f, 10});
      // Gives -9, -8 and -7, so later layers cover earlier ones and all three stay behind the
      // fighters at 5 and the effects at 6.
      s.setSorting(-10 + layer, 0);
    });
  fighter(world.child("Jinsai").at({-4.2f, -0.95f}), 0, false);
  fighter(world.child("Raskel").at({4.2f, -0.95f}), 4, true);
  world.child("Glow").at({-2.6f, 0.3f}).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/glow");
    s.setSize({1.6f, 1.6f});
    s.setColor({1, 0.8f, 0.3f, 0.8f});
    s.setSorting(6, 0);
  });
  world.child("Slash").at({2.4f, 0.4f}).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/slash");
    s.setSize({2.2f, 1.1f});
    s.setColor({0.7f, 0.9f, 1, 0.9f});
    s.setSorting(6, 0);
  });
  world.child("Spark").at({0, 0.2f}).with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/Effects/spark");
    s.setSize({0.9f, 0.9f});
    s.setSorting(6, 0);
  });

  auto canvas = root(rt, "Canvas").with<veld::Canvas>();
  label(canvas, "Title", {640, 34}, {800, 56}, "VELDRUN SHOWCASE", 40, {1, 1, 1, 1});

  // Health and mana bars on both sides, filled from the left.
  for (int side = 0; side < 2; ++side) {
    // 200 and 1080 both lie 440 from the middle at 640, so the two sides mirror each other.
    const float x = side == 0 ? 200.f : 1080.f;
    const std::string s = side == 0 ? "Left" : "Right";
    image(canvas, "HealthBg" + s, {x, 32}, {340, 28}, "Sprites/UI/bar_bg");
    // Shares its centre with the background but is 8 narrower and 6 lower, which leaves a rim of 4
    // at the sides and 3 above and below. It is created after the background so that it is drawn
    // on top.
    auto& health = image(canvas, "Health" + s, {x, 32}, {332, 22}, "Sprites/UI/bar_health").component<veld::Image>();
    health.fillMethod = veld::FillMethod::Horizontal;
    // A share from 0 to 1: 0.8 shows about 266 of the bar's 332 pixels.
    health.setFillAmount(side == 0 ? 0.8f : 0.45f);
    image(canvas, "ManaBg" + s, {x, 66}, {300, 22}, "Sprites/UI/bar_bg");
    auto& mana = image(canvas, "Mana" + s, {x, 66}, {292, 16}, "Sprites/UI/bar_mana").component<veld::Image>();
    mana.fillMethod = veld::FillMethod::Horizontal;
    mana.setFillAmount(side == 0 ? 0.35f : 0.9f);
  }

  // Every hero's avatar, then the icons.
  for (int id = 0; id < 10; ++id)
    image(canvas, "Avatar" + std::to_string(id), {352.f + 64.f * static_cast<float>(id), 110}, {60, 60},
          "Sprites/Heroes/" + std::to_string(id) + "/avatar");
  // Each name serves as object name and as sprite file name. The loop's 6 must match the list, and
  // its start of 480 centres six icons 64 apart: 480 to 800, around 640.
  const char* icons[] = {"gold", "gem", "lock", "star", "flag_en", "flag_vi"};
  for (int i = 0; i < 6; ++i)
    image(canvas, std::string("Icon_") + icons[i], {480.f + 64.f * static_cast<float>(i), 178}, {52, 52},
          std::string("Sprites/Icons/") + icons[i]);

  // The tap counter: its label sits on a panel above the button.
  auto counter = canvas.child("Counter");
  // The children are placed in screen pixels, which holds only if this parent covers the whole
  // canvas.
  stretch(counter);
  auto& count = counter.component<ShowcaseCounter>();
  auto& sound = counter.component<veld::SoundSource>();
  sound.setClip("click");
  count.sound = &sound;
  image(counter, "Panel", {640, 470}, {420, 90}, "Sprites/UI/panel");
  // The starting text agrees with the counter's initial zero, as the counter writes the label only
  // on a tap.
  count.label = &label(counter, "Label", {640, 470}, {400, 80}, "Taps: 0", 44, {1, 1, 1, 1}).component<veld::Text>();

  auto button = image(counter, "TapButton", {640, 600}, {280, 90}, "Sprites/UI/button", {1.0f, 0.62f, 0.2f, 1});
  // The image helper switched this off; without turning it back on the button would not receive
  // the pointer.
  button.component<veld::Image>().raycastTarget = true;
  button.with<veld::Button>([&](veld::Button& b) {
    // The stored click keeps its own copy of this handle, so a tap after the counter is gone finds
    // null and does nothing.
    veld::Handle<ShowcaseCounter> target(&count);
    b.onClick([target] {
      if (ShowcaseCounter* c = target.get()) c->onTap();
    });
  });
  auto caption = button.child("Caption");
  stretch(caption);
  caption.with<veld::Text>([](veld::Text& t) {
    t.setText("TAP ME");
    t.fontSize = 34;
    t.color = {0.15f, 0.08f, 0.02f, 1};
  });

  // A cooldown dial: a round button half covered by a radial fill.
  image(canvas, "Skill", {1160, 600}, {110, 110}, "Sprites/UI/button_round", {0.4f, 0.7f, 1, 1});
  // Same centre and size as the button, laid over it in half-transparent black; the radial fill of
  // 0.6 darkens 60 percent of the disc.
  auto dial = image(canvas, "Cooldown", {1160, 600}, {110, 110}, "Sprites/UI/button_round", {0, 0, 0, 0.55f});
  dial.component<veld::Image>().fillMethod = veld::FillMethod::Radial;
  dial.component<veld::Image>().setFillAmount(0.6f);

  auto stick = canvas.child("Joystick");
  // Spans 40 to 260 across and 470 to 690 down, inside the 720 pixel high screen.
  placeBox(stick, {150, 580}, {220, 220});
  stick.with<veld::Joystick>([](veld::Joystick& j) {
    j.zoneSprite = "Sprites/UI/joystick_zone";
    j.zoneHighlightSprite = "Sprites/UI/joystick_zone_on";
    j.knobSprite = "Sprites/UI/joystick_knob";
  });
}

}  // namespace

// Only hands over the builder; the objects are made when the runtime calls it for the scene.
void registerShowcase(veld::Runtime& rt) {
  rt.registerScene("Showcase", [](veld::Runtime& r, veld::Scene&) { build(r); });
}

}  // namespace content
