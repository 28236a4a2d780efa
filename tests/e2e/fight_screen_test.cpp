// What the real program shows over a fight, read from its screenshots on a
// virtual display: the pause menu opened during the "FIGHT!" banner is drawn
// over the banner, and the free-coins pop-up's text stays inside its panel.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "program_support.h"

namespace {

// The button green of RESUME, the banner's gold of "FIGHT!", the labels' white.
bool green(int r, int g, int b) { return g > 120 && g > r + 40 && g > b + 40; }
bool gold(int r, int g, int b) { return r > 170 && g > 140 && b < 120 && r > g; }
bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }

class FightScreen : public e2e::Program {
 protected:
  void SetUp() override {
    if (!e2e::onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    e2e::Program::SetUp();
  }

  // A story fight (tutorial done) in the window, the script played, the
  // frame at `seconds` saved; the screenshot, or a failure with the output.
  std::optional<e2e::Rgba> shoot(const std::string& name, const std::string& script, double seconds) {
    const e2e::fs::path data =
        dataWith(name + "_data", R"("":{"text":"storyPlay"},"isTut":{"text":"false"},)"
                                 R"("idHero":{"int":3},"idEnemy":{"int":2},"firstLose":{"int":1})");
    const e2e::fs::path scriptFile = write(name + ".json", script), png = dir_ / (name + ".png");
    const e2e::Outcome run =
        veldrun({"--scene", "GamePlay", "--data-dir", data.string(), "--script", scriptFile.string(), "--screenshot",
                 png.string(), "--seconds", std::to_string(seconds)},
                name + ".log", /*windowed=*/true);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::optional<e2e::Rgba> shot = e2e::readPng(png);
    EXPECT_TRUE(shot) << "no screenshot " << png << "\n" << run.output;
    if (shot) {
      EXPECT_EQ(shot->width, 1280);
      EXPECT_EQ(shot->height, 720);
      if (shot->width != 1280 || shot->height != 720) return std::nullopt;
    }
    return shot;
  }
};

// The banner shows from the end of the 2 s fade-in for 2.6 s; the pause
// stops it where it stands.
TEST_F(FightScreen, ThePauseMenuOpenedDuringTheFightBannerIsDrawnOverIt) {
  // RESUME's button, inside its rounded border (the button is 300 x 70 at 640, 340).
  constexpr int x0 = 510, y0 = 315, x1 = 770, y1 = 365;
  const int area = (x1 - x0) * (y1 - y0);

  const std::optional<e2e::Rgba> banner = shoot("banner", R"([{"wait": 3}])", 3.1);
  ASSERT_TRUE(banner);
  EXPECT_GT(e2e::countPixels(*banner, x0, y0, x1, y1, gold), area / 10)
      << "the banner's FIGHT! is not where RESUME will be";

  const std::optional<e2e::Rgba> paused =
      shoot("paused", R"([{"wait": 3}, {"tap": "Canvas/HUD/TopBar/btnPause"}, {"wait": 0.4}])", 3.5);
  ASSERT_TRUE(paused);
  EXPECT_GT(e2e::countPixels(*paused, x0, y0, x1, y1, green), area / 2) << "RESUME is covered";
  EXPECT_LT(e2e::countPixels(*paused, x0, y0, x1, y1, gold), area / 100) << "the banner's FIGHT! shows over RESUME";
}

// The pop-up's panel spans 330..950; its text runs below the picture, in
// the rows above the buttons.
TEST_F(FightScreen, TheFreeCoinsTextStaysInsideItsPanel) {
  const std::optional<e2e::Rgba> shot =
      shoot("freecoins", R"([{"wait": 5.5}, {"tap": "Canvas/HUD/TopBar/btnFreeCoins"}, {"wait": 0.4}])", 6);
  ASSERT_TRUE(shot);
  constexpr int top = 340, bottom = 462;
  EXPECT_GT(e2e::countPixels(*shot, 345, top, 935, bottom, white), 1000) << "no text in the panel";
  EXPECT_EQ(e2e::countPixels(*shot, 0, top, 330, bottom, white), 0) << "text left of the panel";
  EXPECT_EQ(e2e::countPixels(*shot, 950, top, 1280, bottom, white), 0) << "text right of the panel";
}

}  // namespace
