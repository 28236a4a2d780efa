// The drawer's shortcuts (nothing drawn past the screen, opaque sprites
// without blending, an arena's layers composed into one picture) against
// the plain drawing of every item whole, on the real fight scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "tests/common/named_cases.h"
#include "tests/content/fight_scene.h"
#include "tests/e2e/program_support.h"

namespace {

using veld::test::PrintTo;

// Pixels of `a` that `b` does not have at the same place, nor at a place
// `reach` pixels away along x or y: cutting a stretched picture at the
// screen's edge may move where a pixel samples its picture by under one of
// the picture's pixels (1.8 screen pixels across, 1 down for the arena).
// Columns within `margin` of the left and right edges are left out (their
// neighbours past the edge are not on the screen to look at).
std::size_t unmatched(const veld::Pixels& a, const veld::Pixels& b, int reachX, int reachY, int margin = 0) {
  std::size_t n = 0;
  const auto px = [](const veld::Pixels& p, int x, int y) {
    return p.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < a.height; ++y)
    for (int x = margin; x < a.width - margin; ++x) {
      const std::uint32_t v = px(a, x, y);
      bool found = false;
      for (int dy = -reachY; dy <= reachY && !found; ++dy)
        for (int dx = -reachX; dx <= reachX && !found; ++dx) {
          const int sx = x + dx, sy = y + dy;
          found = sx >= 0 && sy >= 0 && sx < a.width && sy < a.height && px(b, sx, sy) == v;
        }
      if (!found) ++n;
    }
  return n;
}

std::size_t differing(const veld::Pixels& a, const veld::Pixels& b) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.argb.size(); ++i) n += a.argb[i] != b.argb[i];
  return n;
}

struct ShotCase {
  std::string name;
  int arena;
  float cameraX;  // the fight camera's x (it stays within +-7)
};

class DrawerShortcuts : public fight_test::FightScene, public ::testing::WithParamInterface<ShotCase> {
 protected:
  void showArena(int a) {
    for (int k = 1; k <= 3; ++k)
      at("bg" + std::to_string(k))
          ->getComponent<veld::SpriteRenderer>()
          ->setSprite("Sprites/" + std::to_string(a) + "/bg" + std::to_string(a) + "_" + std::to_string(k));
  }
  veld::DrawList frame() {
    veld::DrawList list;
    list.camera = veld::CameraView{};
    veld::collectDrawList(list);
    return list;
  }
  std::unique_ptr<veld::OffscreenCanvas> canvas(veld::DrawShortcuts shortcuts) {
    std::string error;
    auto c = veld::OffscreenCanvas::open(1280, 720, error, shortcuts);
    EXPECT_TRUE(c) << error;
    return c;
  }
  veld::Pixels draw(veld::OffscreenCanvas& c, const veld::DrawList& list) {
    std::string error;
    auto px = c.draw(list, error);
    EXPECT_TRUE(px) << error;
    return px ? *px : veld::Pixels{};
  }
};

// The same frame drawn both ways. Composing the arena's opaque sky and the
// layers over it, and drawing opaque pictures without blending, give the
// very same pixels as laying each layer over the last on the screen.
TEST_P(DrawerShortcuts, ComposedAndOpaqueLookTheSameAsDrawnItemByItem) {
  const ShotCase& c = GetParam();
  storyFight(3, 5);
  start();
  untilBattle();
  showArena(c.arena);
  at("Main Camera")->setPosition({c.cameraX, 0, -10});
  const veld::DrawList list = frame();
  veld::DrawShortcuts whole;
  whole.cut = false;
  auto fast = canvas(whole), plain = canvas(veld::DrawShortcuts::none());
  ASSERT_TRUE(fast && plain);
  const veld::Pixels a = draw(*fast, list), b = draw(*plain, list);
  EXPECT_EQ(fast->counts().composedLayers, 3u) << "the arena's three layers are drawn as one picture";
  EXPECT_EQ(plain->counts().composedLayers, 0u);
  EXPECT_EQ(differing(a, b), 0u);
  // The fight's pictures share the atlas: runs of them go out as one draw.
  EXPECT_LT(fast->counts().draws * 4, plain->counts().draws)
      << fast->counts().draws << " draws batched, " << plain->counts().draws << " one by one";
  // A second frame reuses the picture; another arena composes a new one.
  draw(*fast, list);
  EXPECT_EQ(fast->counts().compositions, 1u);
  showArena(c.arena % 4 + 1);
  const veld::DrawList next = frame();
  EXPECT_EQ(differing(draw(*fast, next), draw(*plain, next)), 0u);
  EXPECT_EQ(fast->counts().compositions, 2u);
}

// Cut at the screen's edges, the arena stretched 1.8 times across samples
// its picture where the whole one did, give or take one of the picture's
// pixels: every pixel of either is found in the other within two screen
// pixels across and one down.
TEST_P(DrawerShortcuts, TheArenaCutAtTheScreensEdgesShowsWhatTheWholeOneShows) {
  const ShotCase& c = GetParam();
  storyFight(3, 5);
  start();
  untilBattle();
  showArena(c.arena);
  at("Main Camera")->setPosition({c.cameraX, 0, -10});
  const veld::DrawList all = frame();
  veld::DrawList arena;
  arena.camera = all.camera;
  for (const veld::DrawItem& i : all.items())
    if (i.backdrop) arena.add(i);
  ASSERT_EQ(arena.items().size(), 3u);
  auto cut = canvas({}), plain = canvas(veld::DrawShortcuts::none());
  ASSERT_TRUE(cut && plain);
  const veld::Pixels a = draw(*cut, arena), b = draw(*plain, arena);
  EXPECT_EQ(unmatched(a, b, 2, 1), 0u);
  EXPECT_EQ(unmatched(b, a, 2, 1, 2), 0u);
}

INSTANTIATE_TEST_SUITE_P(Fight, DrawerShortcuts,
                         ::testing::Values(ShotCase{"Dawn", 1, 0}, ShotCase{"ForestLeftEnd", 2, -7},
                                           ShotCase{"NightRightEnd", 3, 7}, ShotCase{"EmbersBetweenPixels", 4, 2.37f}),
                         [](const ::testing::TestParamInfo<ShotCase>& p) { return p.param.name; });

// A layer shown inside a clip rectangle (as a scroll view's content is)
// cannot be part of a composed picture, which is drawn whole: the arena
// with its middle layer clipped is drawn layer by layer, as the plain
// drawing shows it.
TEST_F(DrawerShortcuts, AClippedLayerIsNotComposedIntoTheBackdrop) {
  storyFight(3, 5);
  start();
  untilBattle();
  const veld::DrawList all = frame();
  veld::DrawList arena;
  arena.camera = all.camera;
  for (veld::DrawItem i : all.items()) {
    if (!i.backdrop) continue;
    if (i.sprite.find("_2") != std::string::npos) {
      i.clipped = true;
      i.clipMin = {200, 100};
      i.clipMax = {600, 400};
    }
    arena.add(i);
  }
  ASSERT_EQ(arena.items().size(), 3u);
  veld::DrawShortcuts whole;
  whole.cut = false;
  auto fast = canvas(whole), plain = canvas(veld::DrawShortcuts::none());
  ASSERT_TRUE(fast && plain);
  const veld::Pixels a = draw(*fast, arena), b = draw(*plain, arena);
  EXPECT_EQ(fast->counts().composedLayers, 0u);
  EXPECT_EQ(differing(a, b), 0u);
}

// A run of shapes goes out as one draw while the texture, the blending and
// the clip stay the same; each change starts a new one, and the pixels are
// those of drawing the shapes one by one.
TEST_F(DrawerShortcuts, ShapesGoOutInOneDrawUntilTheTextureBlendingOrClipChanges) {
  veld::DrawList list;
  const auto add = [&](const char* sprite, float x, bool opaque = false, bool clipped = false) {
    veld::DrawItem i;
    i.kind = sprite ? veld::DrawKind::Sprite : veld::DrawKind::Rect;
    i.space = veld::DrawSpace::Screen;
    if (sprite) i.sprite = sprite;
    i.center = {x, 200};
    i.size = {90, 90};
    i.color = {1, 0.8f, 0.6f, 1};
    i.opaque = opaque;
    i.clipped = clipped;
    i.clipMin = {300, 150};
    i.clipMax = {700, 260};
    list.add(i);
  };
  const char* gem = "Sprites/Icons/emblem1";
  add(gem, 100), add("Sprites/Icons/emblem2", 160), add(gem, 220);  // one atlas page: 1
  add(nullptr, 280);                                                // a plain shape: 2
  add(gem, 340), add(gem, 400);                                     // 3
  add(gem, 460, true);                                              // drawn without blending: 4
  add(gem, 520, false, true), add(gem, 580, false, true);           // inside a clip: 5
  add(gem, 640);                                                    // 6
  veld::DrawShortcuts oneByOne;
  oneByOne.batch = false;
  auto batched = canvas({}), single = canvas(oneByOne);
  ASSERT_TRUE(batched && single);
  const veld::Pixels a = draw(*batched, list), b = draw(*single, list);
  EXPECT_EQ(batched->counts().draws, 6u);
  EXPECT_EQ(single->counts().draws, list.items().size());
  EXPECT_EQ(differing(a, b), 0u);
}

// A picture drawn without blending shows whatever its transparent pixels
// hold: every layer the arena marks opaque, in every arena, has none.
TEST_F(DrawerShortcuts, EveryArenaLayerMarkedOpaqueHasNoTransparentPixel) {
  storyFight(3, 5);
  start();
  int opaque = 0;
  for (int a = 1; a <= 4; ++a) {
    showArena(a);
    for (int k = 1; k <= 3; ++k) {
      const auto* s = at("bg" + std::to_string(k))->getComponent<veld::SpriteRenderer>();
      if (!s->opaque()) continue;
      ++opaque;
      const auto png = e2e::readPng(veld::assets().sprite(s->sprite()).file);
      ASSERT_TRUE(png) << s->sprite();
      std::size_t seeThrough = 0;
      for (std::size_t i = 3; i < png->px.size(); i += 4) seeThrough += png->px[i] != 255;
      EXPECT_EQ(seeThrough, 0u) << s->sprite();
    }
  }
  EXPECT_EQ(opaque, 4) << "each arena's sky";
}

}  // namespace
