// The window's frame statistics and the settings benchmarks use: a line per
// frame with its times, frames without the 60 fps cap, a chosen renderer,
// the CPU rasteriser's threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/sdl/window.h"
#include "program_support.h"

namespace {

using namespace e2e;

struct FrameLine {
  long frame = -1;
  double time = 0, update = 0, drawList = 0, render = 0, present = 0, interval = 0;
};

std::vector<FrameLine> frameLines(const std::string& text, std::string& header) {
  std::vector<FrameLine> out;
  const auto lines = linesOf(text);
  if (lines.empty()) return out;
  header = lines[0];
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    FrameLine f;
    if (in >> f.frame >> f.time >> f.update >> f.drawList >> f.render >> f.present >> f.interval) out.push_back(f);
  }
  return out;
}

TEST_F(Program, FrameStatisticsHaveALinePerFrameOnEveryRenderer) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  for (const char* renderer : {"opengl", "software"}) {
    const fs::path stats = dir_ / (std::string(renderer) + ".tsv");
    const Outcome r = veldrun({"--scene", "Showcase", "--frames", "40", "--uncapped", "--renderer", renderer,
                               "--frame-stats", stats.string(), "--data-dir", (dir_ / "data").string(), "--verbose"},
                              std::string(renderer) + ".out", true);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(std::string("renderer: ") + renderer), std::string::npos) << r.output;
    std::string header;
    const auto frames = frameLines(readText(stats), header);
    EXPECT_EQ(header, "frame\ttime_s\tupdate_ms\tdraw_list_ms\trender_ms\tpresent_ms\tinterval_ms");
    ASSERT_EQ(frames.size(), 40u) << renderer;
    double last = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const FrameLine& f = frames[i];
      EXPECT_EQ(f.frame, static_cast<long>(i));
      EXPECT_GE(f.time, last) << "frame " << i;
      EXPECT_GE(f.update, 0);
      EXPECT_GE(f.drawList, 0);
      EXPECT_GE(f.render, 0);
      EXPECT_GE(f.present, 0);
      // Uncapped, a frame is presented after the next one's update: the
      // interval since the frame before's present holds this frame's
      // drawing and present and the next frame's update and draw list.
      const double next = i + 1 < frames.size() ? frames[i + 1].update + frames[i + 1].drawList : 0;
      EXPECT_GE(f.interval + 1e-3, f.render + f.present + next) << "frame " << i;
      if (i > 0) {
        EXPECT_NEAR(f.interval, (f.time - last) * 1e3, 2e-3) << "frame " << i;
      }
      last = f.time;
    }
  }
}

TEST_F(Program, FrameStatisticsThatCannotBeWrittenFailTheRun) {
  if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  std::vector<std::string> files{(dir_ / "no" / "such" / "folder.tsv").string()};
  if (fs::exists("/dev/full")) files.push_back("/dev/full");
  for (const std::string& file : files) {
    const Outcome r = veldrun({"--scene", "Showcase", "--frames", "150", "--uncapped", "--frame-stats", file,
                               "--data-dir", (dir_ / "data").string()},
                              "unwritable.out", true);
    EXPECT_EQ(r.exitCode, 1) << file << ": " << r.output;
    EXPECT_NE(r.output.find("frame statistics"), std::string::npos) << file << ": " << r.output;
  }
}

// The rasteriser's threads are limited to what was asked and to the cores,
// and never where somebody set them already or nothing was asked.
TEST(RasterThreads, AreLimitedOnlyWhenNobodyChoseAlready) {
  const char* before = std::getenv("LP_NUM_THREADS");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  const std::string cores = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
  struct Case {
    const char* preset;  // null: unset
    int asked;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {nullptr, 1, "1"},
      {nullptr, 100000, cores},
      {nullptr, 0, std::nullopt},
      {nullptr, -2, std::nullopt},
      {"7", 1, "7"},
      {"", 1, ""},
  };
  for (const Case& c : cases) {
    if (c.preset)
      setenv("LP_NUM_THREADS", c.preset, 1);
    else
      unsetenv("LP_NUM_THREADS");
    veld::limitRasterThreads(c.asked);
    const char* now = std::getenv("LP_NUM_THREADS");
    EXPECT_EQ(now ? std::optional<std::string>(now) : std::nullopt, c.expected)
        << "preset " << (c.preset ? c.preset : "(unset)") << ", asked " << c.asked;
  }
  if (saved)
    setenv("LP_NUM_THREADS", saved->c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
}

}  // namespace
