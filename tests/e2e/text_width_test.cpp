// The UI's own text measure, which headless runs lay labels out with,
// against the desktop's font that draws them: a label that fits headless
// must fit in the window too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_text_width.h"
#include "engine/ui/text_layout.h"

namespace veld {
namespace {

TEST(TextWidthAgainstTheFont, MatchesWhatTheDesktopDraws) {
  if (!drawnTextWidth("A", 20, false)) GTEST_SKIP() << "the desktop's font is not installed";
  std::string ascii;
  for (char c = ' '; c <= '~'; ++c) ascii += c;
  const std::vector<std::string> texts{
      ascii,
      "DOWNLOAD NEW GAME AND CLAIM 5000 GOLD",
      "Watch a video to unlock him",
      "+3000 GOLD (AD)",
      "iiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "0123456789 0123456789 0123456789",
  };
  for (int px = 10; px <= 120; ++px)
    for (const std::string& t : texts) {
      const std::optional<int> real = drawnTextWidth(t, px, static_cast<float>(px) >= kBoldFromPixels);
      ASSERT_TRUE(real);
      const float ours = textWidthPixels(t, static_cast<float>(px));
      // Glyph by glyph as the hinting rounds them: equal, but for a pixel another font build might give.
      EXPECT_NEAR(ours, static_cast<float>(*real), 1) << '"' << t << "\" at " << px << " px";
    }
}

}  // namespace
}  // namespace veld
