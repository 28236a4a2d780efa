// The screen aspect class from the camera on the classifier's own object.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "game/menu/set_aspect_ratio.h"

namespace {

TEST(SetAspectRatio, TheFourRatiosHaveTheirCodesAndAnyOtherKeepsTheLast) {
  veld::log::setStderr(false);
  veld::Runtime rt;
  veld::SceneObject& o = rt.createObject("Main Camera");
  auto& cam = o.addComponent<veld::Camera>();
  auto& a = o.addComponent<SetAspectRatio>();
  struct Row {
    float w, h;
    int code;
    const char* text;
  };
  // One classifier takes all the rows in turn, so their order matters: a ratio outside the four
  // leaves the code of the row before. 2160x1080 reads 0 at first but 3 after 2560x1600, and
  // 1000x100 reads 4 after 1280x720.
  const std::vector<Row> rows = {
      {2160, 1080, 0, "2.00"},  // fresh: the code stays 0
      {1920, 1080, 4, "1.78"}, {2048, 1536, 1, "1.33"}, {2160, 1440, 2, "1.50"},
      {2560, 1600, 3, "1.60"}, {2160, 1080, 3, "2.00"},  // keeps the last code
      {1280, 720, 4, "1.78"},  {1000, 100, 4, "10.0"},
  };
  for (const Row& r : rows) {
    cam.setAspect(r.w / r.h);
    EXPECT_EQ(a.setWindowAspectRatio(), r.code) << r.w << "x" << r.h;
    EXPECT_EQ(a.indexScreen, r.code);
    // The text is four characters long in each row: 1.7777 is rounded to "1.78", while ten has
    // room for one decimal, "10.0".
    EXPECT_EQ(a.screenRatio, r.text) << r.w << "x" << r.h;
  }
  EXPECT_EQ(SetAspectRatio::current.get(), &a);
  veld::log::setStderr(true);
}

}  // namespace
