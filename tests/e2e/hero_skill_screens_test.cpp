// Each hero's skills on screen: a frame of the real fight scene with one of
// the hero's skills in flight, drawn by the desktop drawer offscreen; the
// frame must hold items drawn in that hero's skill colour between the
// fighters. With VELDRUN_SHOT_DIR set, each frame is written there as a PNG.
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "content/gameplay/skill_templates.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/render/draw_list.h"
#include "tests/common/named_cases.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::SkillScene;
using veld::test::PrintTo;

// One row of the table at the end: hero, stt, hold and transformed set up the cast, after picks
// the moment looked at, and field names the colour to find.
struct ScreenCase {
  const char* name;
  int hero;  // hero id
  float stt;
  double hold;
  bool transformed;
  double after;       // seconds after the release step
  // Names the template without its folder, and its number need not follow stt: pellow_volley casts
  // with 0.3 yet looks for PELLOW_Skill2.
  const char* field;  // a template of the skill, whose colour is looked for
};

class HeroSkillOnScreen : public SkillScene, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(HeroSkillOnScreen, ShowsTheSkillInTheHerosColour) {
  if (!generated()) GTEST_SKIP() << "assets not generated in this build tree (build the assets target)";
  const ScreenCase& c = GetParam();
  storyFight(c.hero, 2);
  start();
  untilBattle();
  // Set directly on the hero, and before the cast, so that the skill starts in the form the row
  // asks for.
  hero()->isBienhinh = c.transformed;
  cast(c.stt, c.hold);
  // The draw list is a single moment, so a row's delay has to end while the skill is still being
  // drawn.
  runFor(c.after);

  const std::string templ = std::string("Skill/Player/") + c.field;
  const auto& all = content::gameplay::SkillTemplates();
  const auto t = std::find_if(all.begin(), all.end(), [&](const auto& x) { return x.name == templ; });
  // A misspelt field stops the test here, before t is dereferenced for its colour.
  ASSERT_NE(t, all.end()) << templ;
  veld::DrawList list;
  veld::collectDrawList(list);
  const float a = hero()->object().position().x, b = enemy()->object().position().x;
  // Either fighter may stand on the left, hence min and max; fighters at -2 and 3 give the open
  // range -3 to 4.
  const float lo = std::min(a, b) - 1.0f, hi = std::max(a, b) + 1.0f;
  int drawn = 0;
  // Red, green and blue must equal the template's exactly, while alpha is ignored; the World test
  // keeps items of other draw spaces out of the count.
  for (const auto& item : list.items())
    if (item.space == veld::DrawSpace::World && item.color.r == t->color.r && item.color.g == t->color.g &&
        item.color.b == t->color.b && item.center.x > lo && item.center.x < hi)
      ++drawn;
  EXPECT_GE(drawn, 1) << templ;

  std::string error;
  // Drawn even when no PNG is wanted, so a failing renderer fails the test; the pixels themselves
  // are not checked.
  auto px = veld::renderOffscreen(list, 1280, 720, error);
  ASSERT_TRUE(px) << error;
  if (const char* dir = std::getenv("VELDRUN_SHOT_DIR")) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(px->width);
    img.height = static_cast<png_uint_32>(px->height);
    // libpng names the byte order in memory: a 32-bit ARGB word on a little-endian machine lies
    // there as B, G, R, A.
    img.format = PNG_FORMAT_BGRA;
    const std::string file = std::string(dir) + "/hero_" + c.name + ".png";
    png_image_write_to_file(&img, file.c_str(), 0, px->argb.data(), 0, nullptr);
  }
}

// The row's name becomes the test's name and part of the PNG's, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroSkillOnScreen,
                         ::testing::Values(ScreenCase{"jinsai_orb", 0, 0.1f, 0.5, false, 0.05, "JINSAI_Skill2"},
                                           ScreenCase{"jinsai_beam", 0, 0.2f, 0.5, false, 0.25, "JINSAI_Skill2"},
                                           ScreenCase{"brovak_volley", 1, 0.3f, 2.0, false, 0.3, "Brovak_Skill3"},
                                           ScreenCase{"ilvane_volley", 2, 0.3f, 2.0, false, 0.3, "ILVANE_Skill3"},
                                           ScreenCase{"raskel_blast", 4, 0.3f, 0.5, false, 0.2, "RASKEL_Skill3"},
                                           ScreenCase{"morcant_fall", 5, 0.3f, 2.0, false, 0.45, "MORCANT_Skill3"},
                                           ScreenCase{"aldrake_fan", 6, 0.2f, 2.0, false, 0.3, "ALDRAKE_Skill2"},
                                           ScreenCase{"pellow_volley", 7, 0.3f, 2.0, false, 0.5, "PELLOW_Skill2"},
                                           ScreenCase{"harvik_volley", 8, 0.3f, 2.0, false, 0.5, "HARVIK_Skill3"},
                                           ScreenCase{"threnn_volley", 9, 0.3f, 2.0, false, 0.45, "THRENN_Skill3"},
                                           ScreenCase{"threnn_sweep", 9, 0.3f, 0.3, true, 0.7, "THRENN_Skill3"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
