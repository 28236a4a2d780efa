// Skills on screen: a frame of the real fight scene with shots and a homing
// effect in flight, drawn by the desktop drawer offscreen. With
// VELDRUN_SHOT_DIR set, the frame is also written there as a PNG to look at.
#include <png.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "content/gameplay/skill_templates.h"
#include "engine/platform/sdl/offscreen.h"
#include "engine/render/draw_list.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::SkillScene;

void writePng(const veld::Pixels& px, const std::string& file) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(px.width);
  img.height = static_cast<png_uint_32>(px.height);
  img.format = PNG_FORMAT_BGRA;
  png_image_write_to_file(&img, file.c_str(), 0, px.argb.data(), 0, nullptr);
}

struct SkillsOnScreen : SkillScene {};

TEST_F(SkillsOnScreen, ShotsAndAHomingEffectInFlightAreDrawnBetweenTheFighters) {
  if (!generated()) GTEST_SKIP() << "assets not generated in this build tree (build the assets target)";
  kestrinAgainstBrovak();
  hero()->isBienhinh = true;
  cast(0.3f, 1.3);  // three ticks: 2 shots, 6 while transformed
  foeSkills()->Power(0, "0.1");
  foeSkills()->Skill(0, "0.1");
  runFor(0.3);

  veld::DrawList list;
  veld::collectDrawList(list);
  // Items of the skill templates drawn in the world between the two fighters.
  const float a = hero()->object().position().x, b = enemy()->object().position().x;
  const float lo = std::min(a, b) - 0.5f, hi = std::max(a, b) + 0.5f;
  int inFlight = 0;
  for (const auto& item : list.items())
    for (const auto& t : content::gameplay::SkillTemplates())
      if ((t.family == content::gameplay::SkillFamily::Shot || t.family == content::gameplay::SkillFamily::Homing) &&
          item.space == veld::DrawSpace::World && item.color.r == t.color.r && item.color.g == t.color.g &&
          item.color.b == t.color.b && item.center.x > lo && item.center.x < hi) {
        ++inFlight;
        break;
      }
  EXPECT_GE(inFlight, 2);

  std::string error;
  auto px = veld::renderOffscreen(list, 1280, 720, error);
  ASSERT_TRUE(px) << error;
  if (const char* dir = std::getenv("VELDRUN_SHOT_DIR")) writePng(*px, std::string(dir) + "/skills_in_flight.png");
}

}  // namespace

namespace {

TEST_F(SkillsOnScreen, TheBeamIsAJaggedLineFromTheHandToTheTarget) {
  if (!generated()) GTEST_SKIP() << "assets not generated in this build tree (build the assets target)";
  kestrinAgainstBrovak();
  cast(0.1f, 0.7);
  runFor(0.3);
  veld::DrawList list;
  veld::collectDrawList(list);
  // The arc starts at its copy, made where the hand was at the release.
  veld::SceneObject* beam = nullptr;
  rt.forEachObject(false, [&](veld::SceneObject& o) {
    if (o.name() == "Skill/Player/objSkill1") beam = &o;
    return !beam;
  });
  ASSERT_TRUE(beam);
  const veld::Vec2 hand = beam->position().xy();
  const veld::Vec2 target = enemy()->object().child(6)->position().xy();
  int lines = 0;
  bool fromHand = false, toTarget = false;
  for (const auto& item : list.items())
    if (item.kind == veld::DrawKind::Line && item.space == veld::DrawSpace::World) {
      ++lines;
      fromHand = fromHand || veld::distance(item.center, hand) < 0.05f;
      toTarget = toTarget || veld::distance(item.end, target) < 0.05f;
    }
  EXPECT_GE(lines, 8);
  EXPECT_TRUE(fromHand);
  EXPECT_TRUE(toTarget);
  std::string error;
  auto px = veld::renderOffscreen(list, 1280, 720, error);
  ASSERT_TRUE(px) << error;
  if (const char* dir = std::getenv("VELDRUN_SHOT_DIR")) writePng(*px, std::string(dir) + "/skill_beam.png");
}

}  // namespace
