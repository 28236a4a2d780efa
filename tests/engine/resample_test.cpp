// A clip read faster or slower for a voice's pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/resample.h"

namespace {

using Samples = std::vector<std::int16_t>;

TEST(ResampleForPitch, PitchOneKeepsEverySample) {
  const Samples in{1, -1, 300, -300, 32767, -32768};
  EXPECT_EQ(veld::resampleForPitch(in, 2, 1.0f), in);
}

// Output frame k is read at position k times the pitch and may not pass the last input frame, so
// nine frames give floor(8 / pitch) + 1. At 1.5 that is 5 + 1 = 6 values, the second read halfway
// between 100 and 200.
TEST(ResampleForPitch, FasterReadsFewerFramesAndSlowerInterpolatesBetweenThem) {
  const Samples mono{0, 100, 200, 300, 400, 500, 600, 700, 800};
  struct Case {
    float pitch;
    Samples out;
  };
  const Case cases[] = {
      {2.0f, {0, 200, 400, 600, 800}},
      {0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800}},
      {1.5f, {0, 150, 300, 450, 600, 750}},
      {4.0f, {0, 400, 800}},
  };
  for (const Case& c : cases) EXPECT_EQ(veld::resampleForPitch(mono, 1, c.pitch), c.out) << c.pitch;
}

TEST(ResampleForPitch, ChannelsStayApartAndTheClipIsShortenedByThePitch) {
  // Left rises, right falls: a mix-up of channels would show at once.
  Samples stereo;
  for (int k = 0; k < 1000; ++k) {
    stereo.push_back(static_cast<std::int16_t>(k));
    stereo.push_back(static_cast<std::int16_t>(-k));
  }
  const Samples out = veld::resampleForPitch(stereo, 2, 1.2f);
  ASSERT_EQ(out.size() % 2, 0u);
  const std::size_t frames = out.size() / 2;
  // The last readable position is 999, so floor(832.5) + 1 = 833 frames come out.
  EXPECT_EQ(frames, static_cast<std::size_t>(std::floor(999 / 1.2)) + 1);
  for (std::size_t k = 0; k < frames; ++k) {
    // Sample k holds the value k, so the interpolated value is the read position itself, rounded:
    // output frame 3 reads at 3.6 and gives 4 on the left, -4 on the right.
    const long want = std::lround(static_cast<double>(k) * 1.2);
    EXPECT_EQ(out[2 * k], want) << k;
    EXPECT_EQ(out[2 * k + 1], -want) << k;
  }
}

// In the last check, halfway between 32767 and -32768 lies -0.5, which rounds away from zero to
// -1.
TEST(ResampleForPitch, OddInputsGiveASafeResult) {
  const Samples in{10, 20, 30, 40, 50};
  // A trailing half frame is dropped; nothing is read past the end.
  EXPECT_EQ(veld::resampleForPitch(in, 2, 1.0f), (Samples{10, 20, 30, 40}));
  EXPECT_EQ(veld::resampleForPitch(Samples{}, 2, 1.4f), Samples{});
  EXPECT_EQ(veld::resampleForPitch(in, 0, 1.0f), Samples{});
  // A pitch that gives no finite forward step leaves the clip as it was.
  for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    EXPECT_EQ(veld::resampleForPitch(in, 1, bad), in) << bad;
  // Full-scale samples do not wrap around.
  EXPECT_EQ(veld::resampleForPitch(Samples{32767, 32767, -32768, -32768}, 1, 0.5f),
            (Samples{32767, 32767, 32767, -1, -32768, -32768, -32768}));
}

}  // namespace
