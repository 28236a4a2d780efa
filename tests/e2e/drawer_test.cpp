// SdlDrawer through the software renderer: where items land, fills, sprites
// from the packaged PNGs and the plain fallback, lines and text.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/render/draw_list.h"
#include "engine/services/ad_network.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace veld {
namespace {

class SdlDrawer : public ::testing::Test {
 protected:
  SdlDrawer() {
    assets().setRoot(std::string(VELDRUN_BINARY_DIR) + "/assets");
    list.camera.background = {0, 0, 0, 1};
  }
  DrawItem& add(DrawKind kind, DrawSpace space, Vec2 center, Vec2 size, Color color = {1, 0, 0, 1}) {
    DrawItem i;
    i.kind = kind;
    i.space = space;
    i.center = center;
    i.size = size;
    i.color = color;
    list.add(i);
    return const_cast<DrawItem&>(list.items().back());
  }
  Pixels render() {
    std::string error;
    auto px = renderOffscreen(list, 1280, 720, error);
    EXPECT_TRUE(px) << error;
    return px ? *px : Pixels{};
  }
  static bool red(const Pixels& p, int x, int y) {
    const auto c = p.at(x, y);
    return c.r > 200 && c.g < 60 && c.b < 60;
  }
  static bool dark(const Pixels& p, int x, int y) {
    const auto c = p.at(x, y);
    return c.r < 30 && c.g < 30 && c.b < 30;
  }
  DrawList list;
};

TEST_F(SdlDrawer, ScreenItemsUseCanvasPixelsFromTheTopLeft) {
  add(DrawKind::Rect, DrawSpace::Screen, {100, 50}, {40, 20});
  const Pixels p = render();
  EXPECT_TRUE(red(p, 100, 50));
  EXPECT_TRUE(red(p, 82, 42));
  EXPECT_TRUE(dark(p, 100, 65));
  EXPECT_TRUE(dark(p, 125, 50));
  EXPECT_TRUE(dark(p, 1180, 670));
}

TEST_F(SdlDrawer, WorldItemsGoThroughTheCamera) {
  list.camera.position = {0, 0};
  list.camera.orthographicSize = 5;  // 72 pixels a unit
  add(DrawKind::Rect, DrawSpace::World, {2, 1}, {0.5f, 0.5f});
  Pixels p = render();
  EXPECT_TRUE(red(p, 640 + 144, 360 - 72));
  EXPECT_TRUE(dark(p, 640 + 144, 360 + 72));
  // The camera follows: the same item now sits at the screen's centre.
  list.camera.position = {2, 1};
  p = render();
  EXPECT_TRUE(red(p, 640, 360));
}

TEST_F(SdlDrawer, RotationTurnsCounterClockwiseOnScreen) {
  DrawItem& bar = add(DrawKind::Rect, DrawSpace::World, {0, 0}, {4, 0.3f});
  bar.rotation = 45;
  const Pixels p = render();
  // Up and to the right of the centre, not down and to the right.
  EXPECT_TRUE(red(p, 640 + 60, 360 - 60));
  EXPECT_TRUE(dark(p, 640 + 60, 360 + 60));
}

TEST_F(SdlDrawer, ASpriteIsDrawnFromItsPngAndTinted) {
  DrawItem& s = add(DrawKind::Sprite, DrawSpace::Screen, {640, 360}, {400, 400});
  s.sprite = "Sprites/BGMenu/bg_3";  // an opaque crimson page
  s.color = {1, 1, 1, 1};
  Pixels p = render();
  const auto c = p.at(640, 300);
  EXPECT_GT(c.r, c.g + 40);
  EXPECT_GT(c.r, c.b + 40);
  // The item's colour multiplies it: a blue tint leaves no red.
  list.clear();
  add(DrawKind::Sprite, DrawSpace::Screen, {640, 360}, {400, 400}, {0, 0, 1, 1}).sprite = "Sprites/BGMenu/bg_3";
  p = render();
  EXPECT_LT(p.at(640, 300).r, 10);
}

TEST_F(SdlDrawer, SmallSpritesShareTheAtlasWithoutTouchingEachOther) {
  // Both are small enough for the shared texture; each must show only its own pixels.
  DrawItem& flag = add(DrawKind::Sprite, DrawSpace::Screen, {400, 360}, {400, 300}, {1, 1, 1, 1});
  flag.sprite = "Sprites/Icons/flag_vi";  // red with a yellow star
  DrawItem& gem = add(DrawKind::Sprite, DrawSpace::Screen, {1000, 360}, {300, 300}, {1, 1, 1, 1});
  gem.sprite = "Sprites/Icons/gem";  // violet
  const Pixels p = render();
  const auto star = p.at(400, 350), field = p.at(250, 260), violet = p.at(1000, 330);
  EXPECT_TRUE(star.r > 200 && star.g > 180 && star.b < 80) << star.r << "," << star.g << "," << star.b;
  EXPECT_TRUE(field.r > 180 && field.g < 80 && field.b < 80) << field.r << "," << field.g << "," << field.b;
  EXPECT_TRUE(violet.r > 120 && violet.b > 150 && violet.g < 120) << violet.r << "," << violet.g << "," << violet.b;
}

TEST_F(SdlDrawer, LabelsStillShowWhenTheirAtlasSpaceRunsOut) {
  // Far more distinct large labels than the shared texture holds at once. The
  // first label comes back last, after its space has been given to others:
  // it must be drawn afresh, not from what now lies there.
  for (int i = 0; i < 240; ++i) {
    const float y = i == 0 ? 60.f : i == 239 ? 660.f : 360.f;
    DrawItem& t = add(DrawKind::Text, DrawSpace::Screen, {640, y}, {1200, 56}, {1, 1, 1, 1});
    t.text = "Label number " + std::to_string(i == 239 ? 0 : i) + " with room to spare";
    t.fontSize = 48;
  }
  const Pixels p = render();
  int ink = 0, differ = 0;
  for (int y = 35; y < 85; ++y)
    for (int x = 0; x < 1280; ++x) {
      ink += p.at(x, y).r > 128;
      differ += (p.at(x, y).r > 128) != (p.at(x, y + 600).r > 128);
    }
  EXPECT_GT(ink, 500);
  EXPECT_EQ(differ, 0);
}

TEST_F(SdlDrawer, AMissingSpriteIsAPlainRectangle) {
  add(DrawKind::Sprite, DrawSpace::Screen, {300, 300}, {100, 100}).sprite = "Sprites/Nowhere/nothing";
  const Pixels p = render();
  EXPECT_TRUE(red(p, 300, 300));
  EXPECT_TRUE(red(p, 260, 340));
}

TEST_F(SdlDrawer, HorizontalAndVerticalFillsStartLeftAndBottom) {
  DrawItem& h = add(DrawKind::Rect, DrawSpace::Screen, {300, 300}, {200, 100});
  h.fill = FillMethod::Horizontal;
  h.fillAmount = 0.25f;
  DrawItem& v = add(DrawKind::Rect, DrawSpace::Screen, {900, 300}, {100, 200});
  v.fill = FillMethod::Vertical;
  v.fillAmount = 0.25f;
  const Pixels p = render();
  EXPECT_TRUE(red(p, 210, 300));
  EXPECT_TRUE(dark(p, 260, 300));
  EXPECT_TRUE(red(p, 900, 390));
  EXPECT_TRUE(dark(p, 900, 340));
}

TEST_F(SdlDrawer, RadialFillIsAPieFromTheTopClockwiseAtAnySize) {
  // Odd sizes once produced texture coordinates a hair outside 0..1, which SDL rejects whole.
  for (float size : {110.f, 200.f, 97.f}) {
    list.clear();
    DrawItem& r = add(DrawKind::Sprite, DrawSpace::Screen, {640, 360}, {size, size});
    r.sprite = "Sprites/BGMenu/bg_0";
    r.color = {1, 1, 1, 1};
    r.fill = FillMethod::Radial;
    r.fillAmount = 0.25f;
    const Pixels p = render();
    const int q = static_cast<int>(size / 4);
    const auto lit = [&](int x, int y) { return p.at(x, y).b > 40; };
    EXPECT_TRUE(lit(640 + q, 360 - q)) << size;   // top right
    EXPECT_FALSE(lit(640 + q, 360 + q)) << size;  // bottom right
    EXPECT_FALSE(lit(640 - q, 360 - q)) << size;  // top left
  }
}

TEST_F(SdlDrawer, LinesRunFromCentreToEnd) {
  DrawItem& l = add(DrawKind::Line, DrawSpace::Screen, {100, 100}, {6, 6});
  l.end = {300, 100};
  const Pixels p = render();
  EXPECT_TRUE(red(p, 200, 100));
  EXPECT_TRUE(dark(p, 200, 110));
  EXPECT_TRUE(dark(p, 320, 100));
}

TEST_F(SdlDrawer, TextIsDrawnAlignedInItsBox) {
  const auto inkColumns = [](const Pixels& p, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 330; y < 390; ++y)
        if (p.at(x, y).r > 128) {
          ++n;
          break;
        }
    return n;
  };
  for (int align : {0, 2}) {
    list.clear();
    DrawItem& t = add(DrawKind::Text, DrawSpace::Screen, {640, 360}, {800, 60}, {1, 1, 1, 1});
    t.text = "HELLO";
    t.fontSize = 40;
    t.align = align;
    const Pixels p = render();
    const int left = inkColumns(p, 240, 640), right = inkColumns(p, 640, 1040);
    if (align == 0) {
      EXPECT_GT(left, 40);
      EXPECT_EQ(right, 0);
    } else {
      EXPECT_EQ(left, 0);
      EXPECT_GT(right, 40);
    }
  }
}

TEST_F(SdlDrawer, TheCameraBackgroundFillsTheScreen) {
  list.camera.background = {0, 0.5f, 1, 1};
  const Pixels p = render();
  const auto c = p.at(10, 700);
  EXPECT_EQ(c.r, 0);
  EXPECT_NEAR(c.g, 128, 1);
  EXPECT_EQ(c.b, 255);
}

// After a win the result panel's text showed through the ad overlay: the
// overlay is opaque, whatever lies under it.
TEST(AdOverlayDrawn, NothingOfTheGameShowsThroughIt) {
  log::setStderr(false);
  assets().setRoot(std::string(VELDRUN_BINARY_DIR) + "/assets");
  Runtime rt;
  SceneObject& canvas = rt.createObject("Canvas");
  canvas.addComponent<Canvas>();
  SceneObject& panel = canvas.createChild("Panel");
  UIRect& r = panel.addComponent<UIRect>();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  panel.addComponent<Image>().color = {1, 1, 1, 1};
  AdNetwork& net = adNetwork();
  net.init("");
  net.showRewardedVideo();
  for (int i = 0; i < 3; ++i) rt.frame(1.0f / 60.0f);
  ASSERT_TRUE(net.showing());

  DrawList list;
  collectDrawList(list);
  std::string error;
  const auto px = renderOffscreen(list, 1280, 720, error);
  ASSERT_TRUE(px) << error;
  // Corners and edges of the backdrop, away from its texts and its button.
  for (const auto& [x, y] : {std::pair{20, 700}, std::pair{640, 700}, std::pair{20, 20}, std::pair{400, 600}}) {
    const auto c = px->at(x, y);
    EXPECT_NEAR(c.r, 20, 2) << x << "," << y;
    EXPECT_NEAR(c.g, 26, 2) << x << "," << y;
    EXPECT_NEAR(c.b, 56, 2) << x << "," << y;
  }
  log::setStderr(true);
}

}  // namespace
}  // namespace veld
