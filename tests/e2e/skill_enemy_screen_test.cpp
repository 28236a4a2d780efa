// The opponent's skills on screen: for each of the thirty slots, a frame of
// the real fight scene a moment after the release, drawn by the desktop
// drawer offscreen, holds the skill's effect in its colour. With
// VELDRUN_SHOT_DIR set, each frame is also written there as a PNG to look at.
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/gameplay/skill_templates.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/render/draw_list.h"
#include "tests/content/skill_enemy_scene.h"

namespace {

using foe_test::FoeScene;

// Writes the pixels as they lie in memory: a 32-bit ARGB word on a little-endian machine is stored
// as B, G, R, A, which is the format named here. A row stride of 0 tells libpng that rows are
// packed without padding.
void writePng(const veld::Pixels& px, const std::string& file) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(px.width);
  img.height = static_cast<png_uint_32>(px.height);
  img.format = PNG_FORMAT_BGRA;
  png_image_write_to_file(&img, file.c_str(), 0, px.argb.data(), 0, nullptr);
}

// The opponent's own glows, and the thrown weapon's.
constexpr veld::Color kFoeGlow{1, 0.45f, 0.35f, 1}, kThrowGlow{0.75f, 0.45f, 1, 1};

// One row of the table: which story fight to start, which skill slot to charge and release, when
// to look, and what colour to look for. The glow matters for rows without a template.
struct Shot {
  const char* name;
  int story;
  const char* stt;
  double at;          // seconds after the release
  const char* templ;  // the effect's template (nullptr: a glow of the opponent)
  veld::Color glow = kFoeGlow;
};
// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as Shot.
void PrintTo(const Shot& s, std::ostream* os) { *os << s.name; }

// Compares red, green and blue within 0.01 and leaves alpha out, so an effect that is partly faded
// still matches. The caller checks alpha on its own.
bool SameColour(veld::Color a, veld::Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

// FoeScene already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class FoeSkillsOnScreen : public FoeScene, public ::testing::WithParamInterface<Shot> {};

TEST_P(FoeSkillsOnScreen, TheEffectIsDrawnInItsColour) {
  if (!generated()) GTEST_SKIP() << "assets not generated in this build tree (build the assets target)";
  const Shot& s = GetParam();
  fightStory(s.story);
  standApart();
  charge(s.stt);
  runFor(0.5);
  release(s.stt);
  // The draw list below is taken at this single moment, so the row's time must fall while the
  // effect is showing.
  runFor(s.at);

  veld::Color want = s.glow;
  // A template's colour replaces the glow. For Brovak1 the name looked up is
  // "Skill/Enemy/BROVAK_Skill1".
  if (s.templ)
    for (const auto& t : content::gameplay::SkillTemplates())
      if (t.name == std::string("Skill/Enemy/") + s.templ) want = t.color;
  veld::DrawList list;
  veld::collectDrawList(list);
  // Counts entries of the draw list, not pixels. Only world items count, so a screen element of
  // the same colour cannot satisfy the check, and neither can an item with alpha of 0.2 or less.
  int drawn = 0;
  for (const auto& item : list.items())
    if (item.space == veld::DrawSpace::World && SameColour(item.color, want) && item.color.a > 0.2f) ++drawn;
  EXPECT_GE(drawn, 1) << "nothing of the skill is drawn";

  std::string error;
  // Draws the same list that was just counted. The count is an EXPECT, so a frame where the effect
  // was not found is still drawn and can be written out for a look.
  auto px = veld::renderOffscreen(list, 1280, 720, error);
  ASSERT_TRUE(px) << error;
  if (const char* dir = std::getenv("VELDRUN_SHOT_DIR")) writePng(*px, std::string(dir) + "/foe_" + s.name + ".png");
}

// Ten opponents with three slots each. Template names do not always follow the row's name: the
// Gorrath rows use HARVIK templates, and Pellow3 uses PELLOW_Skill2. Morcant1 alone overrides the
// default glow.
INSTANTIATE_TEST_SUITE_P(
    Opponent, FoeSkillsOnScreen,
    ::testing::Values(
        Shot{"Brovak1", 2, "0.1", 0.3, "BROVAK_Skill1"}, Shot{"Brovak2", 2, "0.2", 0.3, "BROVAK_Skill2"},
        Shot{"Brovak3", 2, "0.3", 0.25, "BROVAK_Skill3"}, Shot{"Kestrin1", 1, "0.1", 0.35, "KESTRIN_Skill1"},
        Shot{"Kestrin2", 1, "0.2", 0.3, "KESTRIN_Skill2"}, Shot{"Kestrin3", 1, "0.3", 0.25, "KESTRIN_Skill3"},
        Shot{"Gorrath1", 9, "0.1", 0.15, "HARVIK_Skill1"}, Shot{"Gorrath2", 9, "0.2", 0.35, "HARVIK_Skill2"},
        Shot{"Gorrath3", 9, "0.3", 0.45, "HARVIK_Skill3"}, Shot{"Pellow1", 6, "0.1", 0.2, nullptr},
        Shot{"Pellow2", 6, "0.2", 0.2, nullptr}, Shot{"Pellow3", 6, "0.3", 0.35, "PELLOW_Skill2"},
        Shot{"Jinsai1", 4, "0.1", 0.05, nullptr}, Shot{"Jinsai2", 4, "0.2", 0.35, "JINSAI_Skill2"},
        Shot{"Jinsai3", 4, "0.3", 0.2, nullptr}, Shot{"Aldrake1", 10, "0.1", 0.35, "ALDRAKE_Skill1"},
        Shot{"Aldrake2", 10, "0.2", 0.5, "ALDRAKE_Skill2"}, Shot{"Aldrake3", 10, "0.3", 0.2, "ALDRAKE_Skill3"},
        Shot{"Threnn1", 3, "0.1", 0.2, nullptr}, Shot{"Threnn2", 3, "0.2", 0.25, "THRENN_Skill2"},
        Shot{"Threnn3", 3, "0.3", 0.35, "THRENN_Skill3"}, Shot{"Raskel1", 8, "0.1", 0.2, nullptr},
        Shot{"Raskel2", 8, "0.2", 0.2, "RASKEL_Skill2"}, Shot{"Raskel3", 8, "0.3", 0.2, "RASKEL_Skill3"},
        Shot{"Ilvane1", 7, "0.1", 0.2, "ILVANE_Skill1"}, Shot{"Ilvane2", 7, "0.2", 0.2, "ILVANE_Skill2"},
        Shot{"Ilvane3", 7, "0.3", 0.35, "ILVANE_Skill3"}, Shot{"Morcant1", 5, "0.1", 0.2, nullptr, kThrowGlow},
        Shot{"Morcant2", 5, "0.2", 0.25, "MORCANT_Skill2"}, Shot{"Morcant3", 5, "0.3", 0.4, "MORCANT_Skill3"}),
    [](const ::testing::TestParamInfo<Shot>& row) { return std::string(row.param.name); });

}  // namespace
