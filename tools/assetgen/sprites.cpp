/*
 * Draws the game's pictures from simple shapes, gradients and noise and saves them as PNG files
 * below a Sprites folder. writeSprites only queues pairs of a drawing function and a path in a
 * Writer; the drawing happens in its run call, which shares the queue among threads. Queued
 * functions must therefore carry copies of their inputs, and the drawing functions may read shared
 * tables but not change them. Within a picture the order of calls is the stacking order: later
 * shapes cover earlier ones, so outlines and backgrounds come first.
 */
#include "tools/assetgen/sprites.h"

#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <stdexcept>
#include <string>

#include "tools/assetgen/image.h"

namespace assetgen {

namespace {

// The three layers of an arena share this size, so they line up when stacked. Most heights below
// are fractions of it: the floor line at 0.7 is y = 504.
constexpr int kBgW = 1280, kBgH = 720;

// Collects the images to draw; they are drawn and written on several
// threads (each image alone, so the files are the same on every run).
class Writer {
 public:
  explicit Writer(std::filesystem::path root) : root_(std::move(root)) {}
  // Only stores the job. The function runs later on another thread, so it must not refer to the
  // caller's locals. The path has no extension, and two jobs must not share one, or two threads
  // could write the same file.
  void save(std::function<Image()> draw, const std::string& path) { jobs_.push_back({std::move(draw), path}); }
  // Call it after the last save: the workers read jobs_ without a lock, which holds only while the
  // list does not change.
  int run() {
    // Done on one thread before the workers start, so each folder exists when a file in it is
    // opened. Folders that are already there are no error.
    for (const Job& j : jobs_) std::filesystem::create_directories((root_ / j.path).parent_path());
    // Hands each index to exactly one worker. With three jobs and two workers, 0, 1 and 2 are
    // drawn, and the values 3 and 4 end the two loops.
    std::atomic<std::size_t> next{0};
    std::mutex failMutex;
    std::string failed;
    const auto worker = [&] {
      for (std::size_t i = next++; i < jobs_.size(); i = next++) {
        const auto file = root_ / (jobs_[i].path + ".png");
        if (!jobs_[i].draw().savePng(file)) {
          // A failure is noted and the worker goes on with the next job. An exception leaving a
          // thread's function would end the program, so the error is raised after the join
          // instead. If several files fail, the last one noted is named.
          std::lock_guard lock(failMutex);
          failed = file.string();
        }
      }
    };
    // hardware_concurrency may return 0 when the number is unknown; the lower bound still gives
    // one worker.
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    // After the joins no worker is left, so failed can be read without the lock. Throwing before
    // them would destroy running threads, which ends the program.
    for (std::thread& t : threads) t.join();
    if (!failed.empty()) throw std::runtime_error("cannot write " + failed);
    return static_cast<int>(jobs_.size());
  }

 private:
  struct Job {
    std::function<Image()> draw;
    std::string path;
  };
  std::filesystem::path root_;
  std::vector<Job> jobs_;
};

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Points above 0 take the top colour and points below h the bottom one. Callers start a gradient
// lower down by passing a point whose y is already reduced.
Rgba vertical(Rgba top, Rgba bottom, P p, float h) { return mix(top, bottom, clamp01(p.y / h)); }

// Fills everything below the curve y = ridge(x), with a soft edge.
void fillBelow(Image& img, const std::function<float(float)>& ridge, const Paint& paint) {
  for (int x = 0; x < img.width(); ++x) {
    // The ridge is sampled once per column, at the middle of the pixel.
    const float top = ridge(static_cast<float>(x) + 0.5f);
    // Starts a row above the edge so that a partly covered pixel is not missed; the lower limit of
    // 0 handles a ridge above the picture.
    for (int y = std::max(0, static_cast<int>(top) - 1); y < img.height(); ++y) {
      // The share of the pixel that lies below the ridge. For a ridge at 10.25, row 9 gets 0, row
      // 10 gets 0.75 and row 11 gets 1.
      const float cover = clamp01(static_cast<float>(y) + 0.5f - top + 0.5f);
      img.blend(x, y, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), cover);
    }
  }
}

// Layered noise for ridges and textures.
float fbm(float x, float y, std::uint32_t seed) {
  // Sums four octaves, each twice as fine and half as strong as the one before. The weights 0.5,
  // 0.25, 0.125 and 0.0625 add up to 0.9375, so thresholds such as 0.52 or 0.62 in the callers
  // depend on the number of octaves.
  float v = 0, amp = 0.5f, f = 1;
  for (int i = 0; i < 4; ++i, amp *= 0.5f, f *= 2)
    v += amp * noise2(x * f, y * f, seed + static_cast<std::uint32_t>(i));
  return v;
}

// ---------------------------------------------------------------- arenas

struct Arena {
  // The palette shared by an arena's three layers. The accent serves for what glows: the sun, lit
  // windows or lava, depending on the arena.
  Rgba skyTop, skyLow;
  Rgba farBack, farFront;
  Rgba ground, groundDark;
  Rgba accent;
};

// Arena numbers start at 1 and this array at 0, so writeSprites subtracts one. The drawing
// functions get the number as well, because it also selects the scenery and the noise seed.
const std::array<Arena, 4> kArenas{{
    // 1: temple at dawn
    {hex(0xf08a6c), hex(0xffd9a0), hex(0x9a6f9a), hex(0x5e3f66), hex(0x9c8570), hex(0x6b5948), hex(0xffe6a8)},
    // 2: forest by day
    {hex(0x4f9ee8), hex(0xd2f0ff), hex(0x6fa37a), hex(0x2f6b3f), hex(0x5c9a3a), hex(0x6b4a2c), hex(0xfff6c8)},
    // 3: city at night
    {hex(0x070a24), hex(0x3a2a66), hex(0x2a2a4a), hex(0x141428), hex(0x3a3a46), hex(0x202028), hex(0xffd95a)},
    // 4: volcano
    {hex(0x3a0e0a), hex(0xf07a2a), hex(0x6a2a20), hex(0x2e1210), hex(0x3c2a26), hex(0x1e1412), hex(0xff8a1a)},
}};

Image sky(int a, const Arena& c) {
  Image img(kBgW, kBgH);
  const float h = static_cast<float>(kBgH);
  // The gradient ends at 85 percent of the height, y = 612; below that the colour stays at skyLow.
  img.paintAll([&](P p) { return vertical(c.skyTop, c.skyLow, p, h * 0.85f); });
  const std::uint32_t seed = static_cast<std::uint32_t>(a) * 101u;
  if (a == 1) {
    // A faint wide disc under a smaller, stronger one gives the sun a halo.
    img.circle({900, 420}, 110, withAlpha(c.accent, 0.35f));
    img.circle({900, 420}, 80, withAlpha(hex(0xfff4d8), 0.95f));
  } else if (a == 2) {
    img.circle({1080, 130}, 70, withAlpha(c.accent, 0.4f));
    img.circle({1080, 130}, 50, hex(0xfffbe6));
  } else if (a == 3) {
    // Each index yields its own position and size from the seeded noise, so the stars are
    // scattered yet the same on every run. The factor 0.7 keeps them to the upper part, above the
    // floor line.
    for (int i = 0; i < 220; ++i) {
      const float x = noise2(static_cast<float>(i) * 7.13f, 0.5f, seed) * kBgW;
      const float y = noise2(0.5f, static_cast<float>(i) * 5.77f, seed) * kBgH * 0.7f;
      img.circle({x, y}, 0.8f + 1.4f * noise2(static_cast<float>(i), 3.3f, seed), withAlpha(hex(0xffffff), 0.85f));
    }
    img.circle({300, 140}, 56, hex(0xf2f0dc));
    // Makes a crescent by covering part of the moon with the sky's colour at that height. The
    // gradient arguments must match those of the sky above, or the covering disc shows.
    img.circle({324, 124}, 50, vertical(c.skyTop, c.skyLow, {324, 124}, h * 0.85f));
  } else {
    img.circle({640, 300}, 140, withAlpha(c.accent, 0.25f));
    img.circle({640, 300}, 60, withAlpha(hex(0xffc070), 0.8f));
  }
  // Clouds, haze or smoke: soft bands of noise.
  const Rgba cloud = a == 3 ? withAlpha(hex(0x8a7ab0), 1) : a == 4 ? withAlpha(hex(0x2a1a18), 1) : hex(0xffffff);
  img.paintAll([&](P p) {
    // Full strength at y = 201.6, falling to zero 158.4 pixels above and below it.
    const float band = clamp01(1.f - std::fabs(p.y - h * 0.28f) / (h * 0.22f));
    // Outside the band the result would be invisible, so the four noise lookups are skipped.
    if (band <= 0) return Rgba{0, 0, 0, 0};
    // Dividing x by more than y stretches the noise sideways, which makes long, flat clouds.
    const float n = fbm(p.x / 220.f, p.y / 70.f, seed + 7);
    // Noise below 0.52 leaves clear sky. A value of 0.62 in the middle of the band gives 0.3 * 0.8
    // = 0.24 opacity.
    return withAlpha(cloud, clamp01((n - 0.52f) * 3.f) * band * 0.8f);
  });
  return img;
}

// Paints nothing above the ridges and scenery, so that the sky layer can show through there.
Image far(int a, const Arena& c) {
  Image img(kBgW, kBgH);
  const float h = static_cast<float>(kBgH);
  const std::uint32_t seed = static_cast<std::uint32_t>(a) * 313u;
  // A lighter, farther ridge, then a darker, nearer one.
  fillBelow(
      img, [&](float x) { return h * 0.42f + fbm(x / 260.f, 1.5f, seed) * h * 0.22f; },
      [&](P p) {
        // Moves the gradient down to run from y = 288 to 576 instead of from the top of the
        // picture.
        return vertical(c.farBack, shade(c.farBack, 0.8f), {p.x, p.y - h * 0.4f}, h * 0.4f);
      });
  if (a == 3) {
    // Towers with lit windows.
    for (int i = 0; i < 18; ++i) {
      // Towers stand 74 pixels apart, with a random shift. With the noise at 0 the last one begins
      // at 1238 and is 50 wide, which still passes the right edge at 1280.
      const float x0 = static_cast<float>(i) * 74.f + noise2(static_cast<float>(i), 1, seed) * 30.f - 20.f;
      const float w = 50.f + noise2(static_cast<float>(i), 2, seed) * 40.f;
      const float top = h * 0.25f + noise2(static_cast<float>(i), 3, seed) * h * 0.3f;
      img.box({x0, top}, {x0 + w, h}, 2, c.farFront);
      // Windows sit on a grid of 16 by 22 pixels. The right-hand limit leaves room for a window's
      // 7 pixels inside the wall, and the noise test leaves some of them dark.
      for (float wy = top + 12; wy < h * 0.8f; wy += 22)
        for (float wx = x0 + 8; wx < x0 + w - 10; wx += 16)
          if (noise2(wx * 0.37f, wy * 0.21f, seed) > 0.55f)
            img.box({wx, wy}, {wx + 7, wy + 10}, 1, withAlpha(c.accent, 0.9f));
    }
  } else {
    // The nearer ridge starts lower, and its different noise row and seed keep it from repeating
    // the outline of the farther one.
    fillBelow(
        img, [&](float x) { return h * 0.55f + fbm(x / 180.f, 4.5f, seed + 3) * h * 0.18f; },
        [&](P p) {
          return vertical(c.farFront, shade(c.farFront, 0.7f), {p.x, p.y - h * 0.5f}, h * 0.4f);
        });
  }
  if (a == 1) {
    // Pagodas: stacked roofs.
    for (float x : {260.f, 980.f}) {
      const float base = h * 0.66f;
      img.box({x - 34, base - 150}, {x + 34, base}, 2, shade(c.farFront, 0.8f));
      // Each roof sits 40 pixels higher and is 14 narrower on each side than the one below: half
      // widths 80, 66, 52 and 38. Its upper edge has 60 percent of the lower edge's width.
      for (int t = 0; t < 4; ++t) {
        const float y = base - 30.f - static_cast<float>(t) * 40.f;
        const float half = 80.f - static_cast<float>(t) * 14.f;
        img.polygon({{x - half, y}, {x + half, y}, {x + half * 0.6f, y - 18}, {x - half * 0.6f, y - 18}},
                    shade(c.farFront, 0.6f));
      }
      // The spire starts inside the top roof, so no gap shows between them.
      img.segment({x, base - 190}, {x, base - 150}, 3, shade(c.farFront, 0.6f));
    }
  } else if (a == 2) {
    // Trees: trunks and round crowns.
    for (int i = 0; i < 14; ++i) {
      const float x = 40.f + static_cast<float>(i) * 92.f + noise2(static_cast<float>(i), 9, seed) * 40.f;
      const float base = h * 0.7f;
      const float size = 34.f + noise2(static_cast<float>(i), 8, seed) * 26.f;
      img.box({x - 6, base - size * 2.2f}, {x + 6, base}, 3, hex(0x4a3020));
      // Three overlapping crowns in different shades give the tree volume; they come after the
      // trunk to hide its top.
      img.circle({x, base - size * 2.4f}, size, shade(c.farFront, 1.1f));
      img.circle({x - size * 0.5f, base - size * 2.0f}, size * 0.7f, shade(c.farFront, 0.95f));
      img.circle({x + size * 0.5f, base - size * 2.1f}, size * 0.75f, shade(c.farFront, 1.25f));
    }
  } else if (a == 4) {
    // Lava running down the peaks.
    img.paintAll([&](P p) {
      // Scaling y far more than x stretches the noise downwards, so its peaks form vertical
      // streams.
      const float n = fbm(p.x / 40.f, p.y / 200.f, seed + 11);
      // The opacity already in the picture serves as a mask that keeps lava off the empty sky, so
      // this step must follow the ridges.
      const float inRidge = img.get(static_cast<int>(p.x), static_cast<int>(p.y)).a;
      // Streams appear where the noise passes 0.62 and fade in between y = 324 and 468, so the
      // highest part of the picture stays free of lava.
      const float stream = clamp01((n - 0.62f) * 6.f) * inRidge * clamp01((p.y - h * 0.45f) / (h * 0.2f));
      return withAlpha(c.accent, stream * 0.85f);
    });
  }
  return img;
}

Image ground(int a, const Arena& c) {
  Image img(kBgW, kBgH);
  const float h = static_cast<float>(kBgH);
  // The floor line. Tiles, grass, road and cracks are all placed relative to it.
  const float top = h * 0.7f;
  const std::uint32_t seed = static_cast<std::uint32_t>(a) * 733u;
  fillBelow(
      img, [&](float x) { return top + (a == 2 ? noise2(x / 14.f, 0, seed) * 6.f : 0.f); },
      [&](P p) {
        const float n = fbm(p.x / 60.f, p.y / 25.f, seed);
        // The noise moves the colour at most about a third of the way to the dark tone, so the
        // gradient stays visible under the mottling.
        return mix(vertical(c.ground, c.groundDark, {p.x, p.y - top}, h - top), c.groundDark, n * 0.35f);
      });
  if (a == 1) {
    // Stone tiles.
    for (float y = top + 26; y < h; y += 34)
      img.box({0, y}, {static_cast<float>(kBgW), y + 3}, 0, withAlpha(c.groundDark, 0.7f));
    // Joints start at a different x in each row, which staggers the tiles: 46.8 for the row at 504
    // and 14.6 for the row at 538.
    for (float y = top; y < h; y += 34)
      for (float x = std::fmod(y * 1.7f, 90.f); x < kBgW; x += 90)
        img.box({x, y}, {x + 3, y + 34}, 0, withAlpha(c.groundDark, 0.6f));
  } else if (a == 2) {
    img.box({0, top - 2}, {static_cast<float>(kBgW), top + 14}, 4, hex(0x76c04a));
    // 260 blades at steps of 4.93 pixels reach x = 1277, so the grass spans the whole width. Each
    // blade leans three pixels to the right.
    for (int i = 0; i < 260; ++i) {
      const float x = static_cast<float>(i) * 4.93f;
      img.segment({x, top + 6}, {x + 3, top - 6 - noise2(static_cast<float>(i), 1, seed) * 12.f}, 1.3f, hex(0x8ad45a));
    }
  } else if (a == 3) {
    img.box({0, top}, {static_cast<float>(kBgW), top + 10}, 0, hex(0x5a5a66));
    for (float x = 20; x < kBgW; x += 160)
      img.box({x, top + 90}, {x + 80, top + 98}, 2, withAlpha(hex(0xf0e080), 0.8f));
  } else {
    img.paintAll([&](P p) {
      // Leaves the first eight pixels below the floor line without cracks, so the lip drawn at the
      // end stays readable.
      if (p.y < top + 8) return Rgba{0, 0, 0, 0};
      // The distance from the middle value 0.5 is small only along thin winding lines, and those
      // become the cracks. At 0.01 the opacity is 0.9 * 0.9 = 0.81; from 0.04 on there is none.
      const float n = std::fabs(fbm(p.x / 90.f, p.y / 30.f, seed + 5) - 0.5f);
      return withAlpha(c.accent, clamp01((0.04f - n) * 30.f) * 0.9f);
    });
  }
  // A darker lip where the fighters stand reads as the floor line.
  img.box({0, top}, {static_cast<float>(kBgW), top + 4}, 0, withAlpha(shade(c.groundDark, 0.6f), 0.6f));
  return img;
}

// ---------------------------------------------------------------- menu

Image menuBackground(int page) {
  // The dark and the light colour of each page. The page is the index, so it must lie between 0
  // and 5; another page needs an entry here and a higher limit in writeSprites.
  static const std::array<std::pair<std::uint32_t, std::uint32_t>, 6> kHues{{
      {0x14285a, 0x3a6ac8},
      {0x2a1450, 0x7a40c0},
      {0x0a3a3e, 0x1e8a8a},
      {0x4a0e18, 0xb02a3a},
      {0x123a1a, 0x3a8a3e},
      {0x3a260a, 0xb0782a},
  }};
  Image img(kBgW, kBgH);
  const Rgba dark = hex(kHues[static_cast<std::size_t>(page)].first),
             light = hex(kHues[static_cast<std::size_t>(page)].second);
  img.paintAll([&](P p) {
    // Distances are fractions of the width and height, so the glow is an ellipse shaped like the
    // screen, centred a little above the middle.
    const float dx = (p.x - kBgW * 0.5f) / kBgW, dy = (p.y - kBgH * 0.4f) / kBgH;
    // Reaches zero at a distance of 0.625, just before the upper corners at 0.64.
    const float glow = clamp01(1.f - std::sqrt(dx * dx + dy * dy) * 1.6f);
    // Adding x and y gives diagonal stripes, 40 pixels light and 40 plain. Since 4000 is a
    // multiple of 80, it does not shift them.
    const float stripe = std::fmod(p.x + p.y + 4000.f, 80.f) < 40.f ? 0.04f : 0.f;
    Rgba c = mix(dark, light, glow * 0.85f);
    return Rgba{clamp01(c.r + stripe), clamp01(c.g + stripe), clamp01(c.b + stripe), 1};
  });
  for (int i = 0; i < 9; ++i) {
    // The page is the noise seed, so each page gets its own arrangement of discs.
    const float x = noise2(static_cast<float>(i) * 3.1f, 1.7f, static_cast<std::uint32_t>(page)) * kBgW;
    const float y = noise2(2.3f, static_cast<float>(i) * 2.9f, static_cast<std::uint32_t>(page)) * kBgH;
    img.circle({x, y}, 40.f + static_cast<float>(i % 4) * 30.f, withAlpha(light, 0.12f));
  }
  return img;
}

// ---------------------------------------------------------------- heroes

struct Hero {
  // The colours from which a hero's limbs, avatar, standing figure and story card are drawn. The
  // hair colour is also used for the shoes, and the secondary one for belt, cuffs and trim.
  Rgba skin, primary, secondary, hair;
};

// Jinsai, Brovak, Ilvane, Kestrin, Raskel, Morcant, Aldrake, Pellow, Gorrath, Threnn.
const std::array<Hero, 10> kHeroes{{
    {hex(0xf2c9a0), hex(0xd8262a), hex(0xf4f0e6), hex(0x1a1410)},
    {hex(0xc88c62), hex(0x7a4a26), hex(0x9aa4ae), hex(0x3a2414)},
    {hex(0xf6dcc4), hex(0x1e9a9a), hex(0xdfe6ee), hex(0xf0f0f6)},
    {hex(0xe8b890), hex(0x3aa040), hex(0xf4d02a), hex(0x5a3a1a)},
    {hex(0xd9a27a), hex(0xf07a1a), hex(0x1e1e22), hex(0x8a1a10)},
    {hex(0xd8c0d8), hex(0x6a2a9a), hex(0x16121e), hex(0x2a1a3a)},
    {hex(0xf0c8a8), hex(0x2456c8), hex(0xf0c040), hex(0xd8b050)},
    {hex(0xfcd8c8), hex(0xf08ab8), hex(0xffffff), hex(0xc05a8a)},
    {hex(0x9a7a62), hex(0x3a3a40), hex(0xc82020), hex(0x101010)},
    {hex(0xe6eef6), hex(0x7ad8f0), hex(0x1a2a5a), hex(0xaaccee)},
}};

// The outline colour. A part is drawn first in ink and then a few pixels smaller in its own
// colour, so the difference in size is the width of the outline.
const Rgba kInk = hex(0x141018);

// Limb images lie along their bone: +x runs from the joint to the tip. For a
// bone pointing up, the fighter's front is the image's bottom edge.
Image head(const Hero& h) {
  Image img(128, 128);
  img.circle({64, 64}, 54, kInk);
  img.circle({64, 64}, 50, h.hair);
  // The face is moved left and down from the hair, which here means towards the neck and the
  // front. That leaves hair showing on the crown and at the back.
  img.circle({58, 72}, 44, h.skin);
  // Headband round the forehead, its tails trailing behind.
  img.fill(
      0, 0, 128, 128,
      [](P p) {
        // The larger of two distances is negative only where both are, so this keeps the strip
        // from x = 78 to 90 that lies inside the head. The strip is upright in the image because
        // the bone runs along x.
        return std::max(std::fabs(p.x - 84) - 6, sdCircle(p, {64, 64}, 50));
      },
      h.primary);
  img.segment({84, 18}, {96, 2}, 4, h.primary);
  img.segment({80, 18}, {72, 2}, 4, h.primary);
  img.circle({96, 100}, 7, kInk);
  img.circle({98, 102}, 2.5f, hex(0xffffff));
  img.segment({72, 112}, {82, 116}, 2, shade(h.skin, 0.6f));
  img.segment({40, 108}, {52, 112}, 2.5f, shade(h.skin, 0.55f));
  return img;
}

Image torso(const Hero& h) {
  Image img(128, 96);
  img.box({4, 6}, {124, 90}, 26, kInk);
  img.fill(
      0, 0, 128, 96,
      [](P p) {
        return sdBox(p, {8, 10}, {120, 86}, 22);
      },
      [&](P p) { return vertical(shade(h.primary, 1.15f), shade(h.primary, 0.8f), p, 96); });
  // Lapel and belt make the facing and the waist readable.
  img.segment({118, 30}, {66, 80}, 5, h.secondary);
  // The belt lies across the bone near the joint, which is the waist end of this image.
  img.box({14, 8}, {30, 88}, 4, h.secondary);
  img.box({18, 40}, {26, 56}, 2, shade(h.secondary, 0.7f));
  return img;
}

Image arm(const Hero& h) {
  Image img(128, 40);
  img.segment({18, 20}, {108, 20}, 17, kInk);
  // Sleeve, forearm, cuff and fist follow from the joint to the tip. The thinner forearm starts
  // inside the sleeve, so the two join without a gap.
  img.segment({18, 20}, {66, 20}, 14, h.primary);
  img.segment({62, 20}, {100, 20}, 11, h.skin);
  img.box({90, 7}, {100, 33}, 3, h.secondary);
  // The fist brings its own outline, drawn after the cuff so that the hand stands out in front of
  // it.
  img.circle({108, 20}, 17, kInk);
  img.circle({108, 20}, 14, h.skin);
  img.segment({104, 12}, {104, 28}, 1.5f, shade(h.skin, 0.6f));
  return img;
}

Image leg(const Hero& h) {
  Image img(144, 48);
  img.segment({20, 26}, {112, 26}, 20, kInk);
  img.segment({20, 26}, {108, 26}, 17, shade(h.primary, 0.8f));
  img.box({92, 8}, {104, 44}, 3, h.secondary);
  // The foot's toes point to the image's top: forward for a leg pointing down.
  img.box({104, 2}, {142, 46}, 12, kInk);
  // Three pixels inside the ink box on every side, with the corner radius reduced from 12 to 10 to
  // follow it.
  img.box({107, 5}, {139, 43}, 10, shade(h.hair, 0.9f));
  return img;
}

Image avatar(const Hero& h) {
  Image img(256, 256);
  img.circle({128, 128}, 124, kInk);
  img.fill(
      0, 0, 256, 256,
      [](P p) {
        return sdCircle(p, {128, 128}, 118);
      },
      [&](P p) { return vertical(shade(h.primary, 1.25f), shade(h.primary, 0.6f), p, 256); });
  // Comes before the shoulders, which are clipped just outside the ring and so cover its lower
  // part.
  img.ring({128, 128}, 114, 6, h.secondary);
  // Shoulders, then an upright head.
  img.fill(
      0, 0, 256, 256,
      [](P p) {
        // The box runs past the bottom of the image on purpose; the circle cuts it to the badge's
        // rim, so the shoulders seem to continue below.
        return std::max(sdBox(p, {40, 190}, {216, 300}, 50), sdCircle(p, {128, 128}, 118));
      },
      kInk);
  img.fill(
      0, 0, 256, 256,
      [](P p) {
        // Six pixels smaller than the ink shape at the top and sides, which leaves the outline,
        // but cut by the same circle.
        return std::max(sdBox(p, {46, 196}, {210, 300}, 46), sdCircle(p, {128, 128}, 118));
      },
      shade(h.primary, 0.85f));
  img.segment({100, 200}, {128, 250}, 6, h.secondary);
  img.segment({156, 200}, {128, 250}, 6, h.secondary);
  img.circle({128, 116}, 62, kInk);
  img.circle({128, 112}, 58, h.hair);
  img.circle({128, 124}, 50, h.skin);
  img.fill(
      0, 0, 256, 256,
      [](P p) {
        // Keeps y = 85 to 99 within the hair circle. It is drawn after the face so that it crosses
        // the forehead.
        return std::max(std::fabs(p.y - 92) - 7, sdCircle(p, {128, 112}, 58));
      },
      h.primary);
  // The highlights are shifted the same way in both eyes, so they look in one direction.
  for (float ex : {108.f, 148.f}) {
    img.circle({ex, 124}, 7, kInk);
    img.circle({ex + 2, 122}, 2.5f, hex(0xffffff));
  }
  img.segment({116, 152}, {140, 152}, 3, shade(h.skin, 0.55f));
  return img;
}

// ---------------------------------------------------------------- icons

Image coin() {
  Image img(128, 128);
  img.circle({64, 64}, 58, hex(0x8a5a08));
  // Leaves a five-pixel rim of the darker disc below.
  img.fill(
      0, 0, 128, 128,
      [](P p) {
        return sdCircle(p, {64, 64}, 53);
      },
      [](P p) { return vertical(hex(0xffe27a), hex(0xe0a018), p, 128); });
  img.ring({64, 64}, 42, 4, hex(0xc08010));
  img.polygon(starPoints({64, 66}, 28, 12, 5, 0), hex(0xfff4c0));
  return img;
}

Image gem() {
  Image img(128, 128);
  const std::vector<P> outline{{34, 20}, {94, 20}, {120, 50}, {64, 116}, {8, 50}};
  // A slightly larger copy of the outline, since a polygon has no radius to grow. Changing the
  // gem's shape means changing both lists.
  img.polygon({{30, 14}, {98, 14}, {126, 50}, {64, 122}, {2, 50}}, hex(0x3a0a4a));
  img.polygon(outline, hex(0xc040e0));
  // The lighter upper part shares its lower edge, y = 50, with the darker middle facet, so the
  // facets meet without a gap.
  img.polygon({{34, 20}, {94, 20}, {120, 50}, {8, 50}}, hex(0xe890ff));
  img.polygon({{44, 50}, {84, 50}, {64, 116}}, hex(0xa020c0));
  img.polygon({{46, 24}, {66, 24}, {52, 44}}, withAlpha(hex(0xffffff), 0.8f));
  return img;
}

Image lock() {
  Image img(128, 128);
  img.ring({64, 50}, 28, 16, hex(0x2a2a30));
  // Six pixels thinner than the ring below it, which leaves a dark edge on both the inner and the
  // outer side.
  img.ring({64, 50}, 28, 10, hex(0xb8bcc8));
  // Covers most of the lower half of the ring, so that the rest reads as a shackle.
  img.box({20, 54}, {108, 122}, 14, hex(0x2a2a30));
  img.fill(
      0, 0, 128, 128,
      [](P p) {
        return sdBox(p, {25, 59}, {103, 117}, 10);
      },
      [](P p) { return vertical(hex(0xffd24a), hex(0xd08a10), p, 128); });
  img.circle({64, 80}, 9, hex(0x2a2a30));
  img.box({60, 82}, {68, 104}, 3, hex(0x2a2a30));
  return img;
}

Image star() {
  Image img(128, 128);
  img.polygon(starPoints({64, 68}, 62, 28, 5, 0), hex(0xb06010));
  // Both radii shrink, so that the border remains visible in the notches as well as at the points.
  img.polygon(starPoints({64, 68}, 54, 23, 5, 0), hex(0xffd23a));
  img.polygon(starPoints({58, 60}, 20, 9, 5, 0), withAlpha(hex(0xfff6c8), 0.8f));
  return img;
}

// An emblem: a shield in its own colour with k + 1 points on its star.
Image emblem(int k) {
  // One colour per emblem: k must lie between 0 and 7.
  static constexpr std::uint32_t colours[8] = {0x3a7ad8, 0x4aa84a, 0x8a8a9a, 0x2ab0a0,
                                               0xd04030, 0x9040d0, 0x30a0e0, 0xe0a020};
  Image img(128, 128);
  const std::vector<P> shield{{14, 14}, {114, 14}, {114, 62}, {64, 122}, {14, 62}};
  img.polygon({{8, 8}, {120, 8}, {120, 64}, {64, 128}, {8, 64}}, kInk);
  img.polygon(shield, hex(colours[k]));
  img.polygon({{14, 14}, {114, 14}, {114, 30}, {14, 30}}, withAlpha(hex(0xffffff), 0.35f));
  // The star's count starts at three: k = 0 passes 3 and k = 7 passes 10.
  img.polygon(starPoints({64, 60}, 30, 13, k + 3, 0), hex(0xfff4c0));
  return img;
}

Image flag(bool english) {
  Image img(128, 96);
  const P lo{4, 8}, hi{124, 88};
  img.box({lo.x - 3, lo.y - 3}, {hi.x + 3, hi.y + 3}, 6, kInk);
  if (english) {
    img.box(lo, hi, 4, hex(0x1a3a8a));
    // Draws a stripe clipped to the flag's rounded box, so the diagonals do not spill over the
    // corners.
    const auto band = [&](P a, P b, float w, Rgba c) {
      img.fill(
          lo.x, lo.y, hi.x, hi.y, [=](P p) { return std::max(sdSegment(p, a, b, w), sdBox(p, lo, hi, 4)); }, c);
    };
    // The order matters: white diagonals, red diagonals, white cross, red cross. Each red stripe
    // is thinner than the white one beneath it, and the crosses cover the diagonals in the middle.
    band(lo, hi, 10, hex(0xffffff));
    band({lo.x, hi.y}, {hi.x, lo.y}, 10, hex(0xffffff));
    band(lo, hi, 4, hex(0xd02030));
    band({lo.x, hi.y}, {hi.x, lo.y}, 4, hex(0xd02030));
    band({64, lo.y}, {64, hi.y}, 14, hex(0xffffff));
    band({lo.x, 48}, {hi.x, 48}, 14, hex(0xffffff));
    band({64, lo.y}, {64, hi.y}, 8, hex(0xd02030));
    band({lo.x, 48}, {hi.x, 48}, 8, hex(0xd02030));
  } else {
    img.box(lo, hi, 4, hex(0xda251d));
    img.polygon(starPoints({64, 50}, 28, 11, 5, 0), hex(0xffdd00));
  }
  return img;
}

// ---------------------------------------------------------------- UI

// Light and neutral so a UI colour tints it.
Image button(int w, int h, float radius) {
  Image img(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  img.box({0, 0}, {fw, fh}, radius, hex(0x303038));
  img.fill(
      0, 0, fw, fh,
      [=](P p) {
        // Reducing the radius by the same four pixels as the box keeps the border equally wide
        // round the corners: 30 outside and 26 inside. A radius should therefore be above 4.
        return sdBox(p, {4, 4}, {fw - 4, fh - 4}, radius - 4);
      },
      [=](P p) { return vertical(hex(0xffffff), hex(0xc8ccd4), p, fh); });
  img.fill(
      0, 0, fw, fh,
      [=](P p) {
        // The gloss ends at 45 percent of the height, y = 43.2 for a button 96 high.
        return sdBox(p, {10, 8}, {fw - 10, fh * 0.45f}, radius * 0.6f);
      },
      withAlpha(hex(0xffffff), 0.5f));
  return img;
}

Image roundButton() {
  Image img(128, 128);
  img.circle({64, 64}, 62, hex(0x303038));
  img.fill(
      0, 0, 128, 128,
      [](P p) {
        return sdCircle(p, {64, 64}, 58);
      },
      [](P p) { return vertical(hex(0xffffff), hex(0xc8ccd4), p, 128); });
  img.fill(
      0, 0, 128, 128,
      [](P p) {
        // Cuts the circle at y = 58, leaving a gloss on the upper part only.
        return std::max(sdCircle(p, {64, 64}, 50), p.y - 58);
      },
      withAlpha(hex(0xffffff), 0.45f));
  return img;
}

Image panel() {
  Image img(256, 256);
  // The light box is left visible as a four-pixel border. Both layers are slightly transparent, so
  // some of what lies behind the panel shows.
  img.box({0, 0}, {256, 256}, 28, withAlpha(hex(0xc8d4ff), 0.9f));
  img.fill(
      0, 0, 256, 256,
      [](P p) {
        return sdBox(p, {4, 4}, {252, 252}, 24);
      },
      [](P p) { return withAlpha(vertical(hex(0x26304a), hex(0x141a2a), p, 256), 0.94f); });
  return img;
}

Image bar(Rgba top, Rgba bottom, float alpha) {
  Image img(256, 32);
  img.fill(
      0, 0, 256, 32,
      [](P p) {
        return sdBox(p, {1, 1}, {255, 31}, 14);
      },
      [=](P p) { return withAlpha(vertical(top, bottom, p, 32), alpha); });
  // The gloss is scaled by the same alpha as the bar, so a fainter bar gets a fainter shine: 0.225
  // at 0.9.
  img.fill(
      0, 0, 256, 32,
      [](P p) {
        return sdBox(p, {8, 4}, {248, 13}, 4);
      },
      withAlpha(hex(0xffffff), 0.25f * alpha));
  return img;
}

Image joystickZone(bool on) {
  Image img(256, 256);
  // The idle version is the same drawing at 60 percent of the opacity, for example 0.48 instead of
  // 0.8 for the ring.
  const float k = on ? 1.f : 0.6f;
  img.circle({128, 128}, 122, withAlpha(hex(0xffffff), 0.14f * k));
  img.ring({128, 128}, 118, 6, withAlpha(hex(0xffffff), 0.8f * k));
  for (int i = 0; i < 4; ++i) {
    // Quarter turns, starting at the right and going down, left and up, as y grows downwards.
    const float a = static_cast<float>(i) * 3.14159265f / 2;
    const float cx = std::cos(a), cy = std::sin(a);
    const P tip{128 + cx * 104, 128 + cy * 104};
    // The base corners lie 20 pixels behind the tip and 14 to either side, along the direction at
    // right angles to the arrow. For i = 0 the tip is (232, 128) and the corners are (212, 142)
    // and (212, 114).
    const P l{128 + cx * 84 - cy * 14, 128 + cy * 84 + cx * 14}, r{128 + cx * 84 + cy * 14, 128 + cy * 84 - cx * 14};
    img.polygon({tip, l, r}, withAlpha(hex(0xffffff), 0.7f * k));
  }
  return img;
}

Image joystickKnob() {
  Image img(128, 128);
  img.circle({64, 64}, 60, withAlpha(hex(0x202028), 0.6f));
  img.fill(
      0, 0, 128, 128,
      [](P p) {
        return sdCircle(p, {64, 64}, 54);
      },
      [](P p) { return withAlpha(vertical(hex(0xffffff), hex(0xb0b4c0), p, 128), 0.92f); });
  return img;
}

// ---------------------------------------------------------------- effects

Image glow() {
  Image img(128, 128);
  img.paintAll([](P p) {
    const float r = std::hypot(p.x - 64, p.y - 64) / 64;
    // Reaches zero at the edge of the square, so no border shows; only the corners lie beyond it
    // and are clamped. Squaring makes the falloff softer: halfway out the opacity is 0.25.
    const float a = clamp01(1 - r);
    return withAlpha(hex(0xffffff), a * a);
  });
  return img;
}

Image spark() {
  Image img(64, 64);
  img.paintAll([](P p) {
    const float r = std::hypot(p.x - 32, p.y - 32) / 32;
    return withAlpha(hex(0xfff0a0), clamp01(1 - r) * clamp01(1 - r) * 0.7f);
  });
  img.polygon(starPoints({32, 32}, 31, 6, 4, 0), hex(0xffe680));
  // A smaller star turned by 45 degrees fills the gaps between the long rays.
  img.polygon(starPoints({32, 32}, 18, 4, 4, 45), hex(0xffffff));
  return img;
}

Image slash() {
  Image img(256, 128);
  // A crescent whose tips fade out.
  img.fill(
      0, 0, 256, 128,
      [](P p) {
        // Negating a distance swaps inside and outside, so this keeps the first circle without the
        // second. In the middle the first begins at y = 10 and the second at y = 40, which makes
        // the crescent 30 pixels thick there.
        return std::max(sdCircle(p, {128, 150}, 140), -sdCircle(p, {128, 178}, 138));
      },
      [](P p) { return withAlpha(hex(0xffffff), clamp01(1 - std::fabs(p.x - 128) / 128) * 1.2f); });
  return img;
}

// ---------------------------------------------------------------- menu

// The same picture drained of its colour: the look of something locked.
Image greyed(const Image& src) {
  Image img(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const Rgba c = src.get(x, y);
      // The eye is most sensitive to green and least to blue, so the weights differ. They add up
      // to 1, so white keeps a brightness of 1.
      const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      // Darkens to 80 percent with slightly more blue, which gives a cool grey. The alpha is
      // copied unchanged, so the locked picture has the same outline as the coloured one.
      img.set(x, y, {l * 0.8f, l * 0.8f, l * 0.85f, c.a});
    }
  return img;
}

// The hero standing: the avatar's colours on a full-length silhouette.
Image idle(const Hero& h) {
  Image img(192, 256);
  // The ground shadow comes first so that the feet stand on it.
  img.circle({96, 242}, 40, withAlpha(kInk, 0.35f));
  // The legs begin at y = 160, above the lower edge of the torso at 170, and are drawn before it,
  // so the torso hides where they join.
  for (float lx : {74.f, 118.f}) {
    img.segment({lx, 160}, {lx, 236}, 15, kInk);
    img.segment({lx, 160}, {lx, 230}, 12, shade(h.primary, 0.8f));
    img.box({lx - 16, 226}, {lx + 16, 246}, 6, shade(h.hair, 0.9f));
  }
  img.box({52, 86}, {140, 170}, 24, kInk);
  img.fill(
      0, 0, 192, 256,
      [](P p) {
        return sdBox(p, {56, 90}, {136, 166}, 20);
      },
      [&](P p) { return vertical(shade(h.primary, 1.15f), shade(h.primary, 0.8f), p, 256); });
  img.segment({70, 92}, {120, 160}, 5, h.secondary);
  for (float ax : {40.f, 152.f}) {
    img.segment({ax, 98}, {ax, 160}, 13, kInk);
    img.segment({ax, 98}, {ax, 156}, 10, h.skin);
  }
  img.circle({96, 56}, 42, kInk);
  img.circle({96, 54}, 38, h.hair);
  img.circle({96, 62}, 32, h.skin);
  img.fill(
      0, 0, 192, 256,
      [](P p) {
        // The band covers y = 35 to 45, cut to the hair circle as in the avatar.
        return std::max(std::fabs(p.y - 40) - 5, sdCircle(p, {96, 54}, 38));
      },
      h.primary);
  for (float ex : {84.f, 108.f}) img.circle({ex, 62}, 4.5f, kInk);
  return img;
}

// A locked hero: a dark silhouette with a question mark's dot and hook.
Image heroLocked() {
  Image img(192, 256);
  const Rgba dark = hex(0x2a2a34);
  img.circle({96, 56}, 40, dark);
  img.box({54, 88}, {138, 170}, 24, dark);
  for (float lx : {74.f, 118.f}) img.segment({lx, 160}, {lx, 236}, 13, dark);
  // The light marks come last, because the lowest one reaches over the torso.
  img.ring({96, 52}, 16, 8, hex(0xb8bcc8));
  img.box({90, 66}, {102, 82}, 3, hex(0xb8bcc8));
  img.circle({96, 94}, 7, hex(0xb8bcc8));
  return img;
}

// A story stage card in the palette of the hero who fights there.
Image storyIcon(const Hero& h, int stage) {
  // Stages count from 1, so the pips use (stage - 1) / 5: stages 1 to 5 get one, 6 to 10 two, and
  // stage 20 gets four, at x = 24, 42, 60 and 78.
  Image img(160, 150);
  img.box({2, 2}, {158, 148}, 18, kInk);
  img.fill(
      0, 0, 160, 150,
      [](P p) {
        return sdBox(p, {6, 6}, {154, 144}, 14);
      },
      [&](P p) { return vertical(shade(h.primary, 1.2f), shade(h.primary, 0.45f), p, 150); });
  img.circle({80, 70}, 52, withAlpha(h.secondary, 0.35f));
  // Rank pips along the bottom: one per five stages.
  for (int i = 0; i <= (stage - 1) / 5; ++i)
    img.polygon(starPoints({24 + 18.f * static_cast<float>(i), 132}, 8, 3.5f, 5, 0), hex(0xffd23a));
  return img;
}

Image frameRing(Rgba c) {
  Image img(160, 150);
  img.fill(
      0, 0, 160, 150,
      [](P p) {
        // The outer box without the inner one leaves a frame eight pixels wide with an open
        // middle. The image has the size of a story card, so it fits round one.
        return std::max(sdBox(p, {2, 2}, {158, 148}, 18), -sdBox(p, {10, 10}, {150, 140}, 12));
      },
      c);
  return img;
}

Image curtain() {
  Image img(256, 128);
  img.paintAll([](P p) {
    // The colour depends only on x, giving upright folds that repeat about every 31 pixels.
    const float stripe = 0.5f + 0.5f * std::sin(p.x * 0.2f);
    return mix(hex(0x3a0c14), hex(0x7a1a26), stripe);
  });
  img.box({0, 118}, {256, 128}, 0, hex(0xd0a040));
  return img;
}

Image modeButton(bool on) {
  Image img(256, 96);
  const Rgba top = on ? hex(0xffd860) : hex(0x8a90a8), low = on ? hex(0xd08a10) : hex(0x4a5068);
  img.box({0, 0}, {256, 96}, 30, kInk);
  img.fill(
      0, 0, 256, 96,
      [](P p) {
        return sdBox(p, {4, 4}, {252, 92}, 26);
      },
      [=](P p) { return vertical(top, low, p, 96); });
  return img;
}

Image speaker(bool music, bool on) {
  Image img(128, 128);
  img.circle({64, 64}, 60, on ? hex(0x3a9a4a) : hex(0x8a3030));
  if (music) {
    img.segment({52, 34}, {52, 88}, 5, hex(0xffffff));
    img.segment({86, 28}, {86, 82}, 5, hex(0xffffff));
    img.segment({52, 34}, {86, 28}, 6, hex(0xffffff));
    img.circle({44, 90}, 11, hex(0xffffff));
    img.circle({78, 84}, 11, hex(0xffffff));
  } else {
    img.polygon({{30, 52}, {48, 52}, {70, 32}, {70, 96}, {48, 76}, {30, 76}}, hex(0xffffff));
    img.ring({70, 64}, 22, 5, withAlpha(hex(0xffffff), 0.9f));
  }
  // The crossing line is drawn last, over the symbol, so the off state can be told apart by more
  // than its colour.
  if (!on) img.segment({24, 104}, {104, 24}, 6, hex(0xffffff));
  return img;
}

Image gear() {
  Image img(128, 128);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 4;
    // Spokes from the centre, 45 degrees apart. The disc drawn over them hides all but the ends,
    // which become the teeth.
    img.segment({64, 64}, {64 + std::cos(a) * 54, 64 + std::sin(a) * 54}, 10, hex(0x505868));
  }
  img.circle({64, 64}, 40, hex(0x505868));
  img.circle({64, 64}, 16, hex(0xe8ecf4));
  return img;
}

Image giftBox(bool on) {
  Image img(128, 128);
  const Rgba body = on ? hex(0xe03a4a) : hex(0x7a7a88), ribbon = on ? hex(0xffd23a) : hex(0xb0b0bc);
  img.box({14, 50}, {114, 120}, 8, kInk);
  img.box({18, 54}, {110, 116}, 6, body);
  // The lid overlaps the top of the box and so follows it; the ribbon comes after both to run
  // across them.
  img.box({8, 36}, {120, 58}, 6, kInk);
  img.box({12, 40}, {116, 54}, 4, body);
  img.box({56, 38}, {72, 118}, 2, ribbon);
  img.circle({50, 28}, 14, ribbon);
  img.circle({78, 28}, 14, ribbon);
  return img;
}

Image wheel() {
  Image img(256, 256);
  img.circle({128, 128}, 126, kInk);
  for (int i = 0; i < 10; ++i) {
    // A tenth of a turn per sector. Sine for x and minus cosine for y put angle 0 at the top and
    // count clockwise.
    const float a0 = static_cast<float>(i) * 0.6283185f, a1 = a0 + 0.6283185f;
    // The extra point in the middle of the arc rounds the rim: with a single straight edge it
    // would dip to about 114 pixels from the centre, while two edges stay above 118.
    img.polygon({{128, 128},
                 {128 + 120 * std::sin(a0), 128 - 120 * std::cos(a0)},
                 {128 + 120 * std::sin((a0 + a1) / 2), 128 - 120 * std::cos((a0 + a1) / 2)},
                 {128 + 120 * std::sin(a1), 128 - 120 * std::cos(a1)}},
                i % 2 == 0 ? hex(0xf0c040) : hex(0xd04a3a));
  }
  // Hides the centre, where the sector tips meet.
  img.circle({128, 128}, 20, hex(0xffffff));
  return img;
}

Image pointer() {
  Image img(64, 80);
  // The long point faces down, so the mark at which it points lies below the image.
  img.polygon({{4, 4}, {60, 4}, {32, 76}}, kInk);
  img.polygon({{10, 8}, {54, 8}, {32, 66}}, hex(0xffffff));
  return img;
}

Image hand() {
  Image img(128, 128);
  img.box({40, 50}, {104, 120}, 20, kInk);
  img.box({44, 54}, {100, 116}, 17, hex(0xf6d6b8));
  img.segment({56, 54}, {56, 10}, 12, kInk);
  img.segment({56, 54}, {56, 12}, 9, hex(0xf6d6b8));
  return img;
}

Image versus() {
  Image img(128, 128);
  img.polygon(starPoints({64, 64}, 62, 40, 10, 0), hex(0xd02030));
  img.polygon(starPoints({64, 64}, 52, 34, 10, 0), hex(0xffd23a));
  // The two strokes share their lower end to form a V; the three after them join end to end as an
  // angular S.
  img.segment({34, 40}, {50, 88}, 6, kInk);
  img.segment({66, 40}, {50, 88}, 6, kInk);
  img.segment({98, 42}, {74, 46}, 6, kInk);
  img.segment({74, 46}, {96, 84}, 6, kInk);
  img.segment({96, 84}, {72, 88}, 6, kInk);
  return img;
}

// A flag of three bands, for the opponents of the multiplayer mode.
Image bands(Rgba a, Rgba b, Rgba c, bool vertical) {
  Image img(128, 96);
  img.box({1, 5}, {127, 91}, 6, kInk);
  for (int i = 0; i < 3; ++i) {
    // The colours run from left to right or from top to bottom. Three bands of 40 fill the width
    // from 4 to 124, and three of 26.7 fill the height from 8 to about 88. In this function,
    // vertical is the parameter and hides the gradient function of the same name.
    const Rgba col = i == 0 ? a : i == 1 ? b : c;
    if (vertical)
      img.box({4 + 40.f * static_cast<float>(i), 8}, {44 + 40.f * static_cast<float>(i), 88}, 2, col);
    else
      img.box({4, 8 + 26.7f * static_cast<float>(i)}, {124, 34.7f + 26.7f * static_cast<float>(i)}, 2, col);
  }
  return img;
}

}  // namespace

int writeSprites(const std::filesystem::path& out) {
  Writer w(out / "Sprites");
  for (int a = 1; a <= 4; ++a) {
    // A local copy that the lambdas capture by value; they run after this loop has ended. The file
    // numbers 1, 2 and 3 go from the back layer to the front one.
    const Arena c = kArenas[static_cast<std::size_t>(a - 1)];
    const std::string dir = std::to_string(a) + "/bg" + std::to_string(a) + "_";
    w.save([=] { return sky(a, c); }, dir + "1");
    w.save([=] { return far(a, c); }, dir + "2");
    w.save([=] { return ground(a, c); }, dir + "3");
  }
  for (int page = 0; page <= 5; ++page)
    w.save([=] { return menuBackground(page); }, "BGMenu/bg_" + std::to_string(page));
  // The position in kHeroes is the folder name, so reordering the table gives the heroes different
  // folders.
  for (std::size_t id = 0; id < kHeroes.size(); ++id) {
    const Hero h = kHeroes[id];
    const std::string dir = "Heroes/" + std::to_string(id) + "/";
    w.save([=] { return head(h); }, dir + "head");
    w.save([=] { return torso(h); }, dir + "torso");
    w.save([=] { return arm(h); }, dir + "arm");
    w.save([=] { return leg(h); }, dir + "leg");
    w.save([=] { return avatar(h); }, dir + "avatar");
    // Draws the avatar again instead of reading the saved file, so no job has to wait for another.
    w.save([=] { return greyed(avatar(h)); }, dir + "avatar_grey");
    w.save([=] { return idle(h); }, dir + "idle");
  }
  // The story board's twenty stage cards, in colour and greyed while locked.
  static constexpr int kStageHero[20] = {3, 1, 9, 0, 5, 7, 2, 4, 8, 6, 0, 5, 1, 3, 4, 7, 6, 9, 8, 2};
  for (int stage = 1; stage <= 20; ++stage) {
    // Stage 1 reads entry 0, which is 3, and so takes the colours of the hero in folder 3.
    const Hero h = kHeroes[static_cast<std::size_t>(kStageHero[stage - 1])];
    // Pads to two digits, as in icon_01 and icon_20, so the names sort in stage order.
    const std::string name = std::string("Story/icon_") + (stage < 10 ? "0" : "") + std::to_string(stage);
    w.save([=] { return storyIcon(h, stage); }, name);
    w.save([=] { return greyed(storyIcon(h, stage)); }, name + "_grey");
  }
  w.save([=] { return heroLocked(); }, "Menu/hero_locked");
  // The same picture as the line above under a second name, so each can be replaced on its own.
  w.save([=] { return heroLocked(); }, "Menu/hero_unknown");
  w.save([=] { return frameRing(hex(0xffd23a)); }, "Menu/select_frame");
  w.save([=] { return frameRing(hex(0x8a90a8)); }, "Menu/hero_frame");
  w.save([=] { return curtain(); }, "Menu/curtain");
  w.save([=] { return modeButton(true); }, "Menu/mode_on");
  w.save([=] { return modeButton(false); }, "Menu/mode_off");
  w.save([=] { return speaker(false, true); }, "Menu/sound_on");
  w.save([=] { return speaker(false, false); }, "Menu/sound_off");
  w.save([=] { return speaker(true, true); }, "Menu/music_on");
  w.save([=] { return speaker(true, false); }, "Menu/music_off");
  w.save([=] { return gear(); }, "Menu/gear");
  w.save([=] { return giftBox(true); }, "Menu/gift_box_on");
  w.save([=] { return giftBox(false); }, "Menu/gift_box_off");
  w.save([=] { return modeButton(true); }, "Menu/gift_video_on");
  w.save([=] { return modeButton(false); }, "Menu/gift_video_off");
  w.save([=] { return button(256, 96, 30); }, "Menu/name_full");
  w.save([=] { return greyed(button(256, 96, 30)); }, "Menu/name_black");
  w.save([=] { return emblem(0); }, "Menu/stat_power");
  w.save([=] { return wheel(); }, "Menu/wheel");
  w.save([=] { return button(128, 64, 20); }, "Menu/wheel_item");
  w.save([=] { return pointer(); }, "Menu/pointer");
  w.save([=] { return greyed(star()); }, "Menu/star_empty");
  w.save([=] { return hand(); }, "Menu/hand");
  w.save([=] { return versus(); }, "Menu/versus");
  w.save([=] { return bands(hex(0x1a3a8a), hex(0xffffff), hex(0xd02030), true); }, "Icons/flag_1");
  w.save([=] { return bands(hex(0x000000), hex(0xdd0000), hex(0xffcc00), false); }, "Icons/flag_2");
  w.save([=] { return bands(hex(0x009246), hex(0xffffff), hex(0xce2b37), true); }, "Icons/flag_3");
  w.save([=] { return bands(hex(0xffffff), hex(0x0039a6), hex(0xd52b1e), false); }, "Icons/flag_4");
  w.save([=] { return bands(hex(0x169b62), hex(0xffffff), hex(0xff883e), true); }, "Icons/flag_5");
  w.save([=] { return bands(hex(0xaa151b), hex(0xf1bf00), hex(0xaa151b), false); }, "Icons/flag_6");
  w.save([=] { return coin(); }, "Icons/gold");
  w.save([=] { return gem(); }, "Icons/gem");
  w.save([=] { return lock(); }, "Icons/lock");
  w.save([=] { return star(); }, "Icons/star");
  // Files count from 1 and emblem from 0, so emblem(0) is saved as emblem1.
  for (int k = 0; k < 8; ++k) w.save([=] { return emblem(k); }, "Icons/emblem" + std::to_string(k + 1));
  w.save([=] { return flag(true); }, "Icons/flag_en");
  w.save([=] { return flag(false); }, "Icons/flag_vi");
  w.save([=] { return button(256, 96, 30); }, "UI/button");
  w.save([=] { return roundButton(); }, "UI/button_round");
  w.save([=] { return panel(); }, "UI/panel");
  // The background uses the same shape as the health and mana bars, so a bar laid over it lines
  // up.
  w.save([=] { return bar(hex(0x40404a), hex(0x18181e), 0.9f); }, "UI/bar_bg");
  w.save([=] { return bar(hex(0xff6a4a), hex(0xc01a1a), 1); }, "UI/bar_health");
  w.save([=] { return bar(hex(0x6ab8ff), hex(0x1a4ac8), 1); }, "UI/bar_mana");
  w.save([=] { return joystickZone(false); }, "UI/joystick_zone");
  w.save([=] { return joystickZone(true); }, "UI/joystick_zone_on");
  w.save([=] { return joystickKnob(); }, "UI/joystick_knob");
  w.save([=] { return spark(); }, "Effects/spark");
  w.save([=] { return glow(); }, "Effects/glow");
  w.save([=] { return slash(); }, "Effects/slash");
  // Nothing has been drawn or written before this call. It returns the number of queued pictures,
  // or throws if one could not be saved.
  return w.run();
}

}  // namespace assetgen
