/*
 * Builds short sounds from swept tones and filtered noise and writes them as mono 16-bit WAV
 * files. writeSounds walks the recipe table and gives each recipe a fresh Sound, whose float
 * buffer the recipe fills by adding layers on top of each other. pcm then scales the finished mix
 * to a common peak and writeWav stores it. Tremolo scales what is already in the buffer, so a
 * recipe must call it after the layers it should affect. The noise seed comes from a recipe's
 * place in the table, so inserting an entry changes the noise of those after it.
 */
#include "tools/assetgen/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Samples per second for both synthesis and the WAV header, so changing it keeps pitch and length.
// Frequencies must stay below half of it, 11025 Hz, or they fold back as other pitches.
constexpr int kRate = 22050;
constexpr float kTau = 6.28318531f;

enum class Wave { Sine, Square, Saw, Triangle };

class Sound {
 public:
  // Multiplying by an odd constant spreads neighbouring seeds far apart and, modulo 2^32, never
  // maps two seeds to the same state.
  explicit Sound(std::uint32_t seed) : rng_(seed * 2654435761u + 1u) {}

  // A tone from f0 to f1 Hz (exponential sweep), starting at `at` seconds.
  // `curve` shapes the fade to silence (1 linear, higher: quicker).
  void tone(float at, float dur, float f0, float f1, Wave wave, float vol, float attack = 0.005f, float curve = 2,
            float vibratoHz = 0, float vibratoDepth = 0) {
    // Phase is summed in cycles, sample by sample, so a sweep or vibrato bends the pitch without a
    // jump in the waveform. Using frequency times time would click when the frequency changes.
    double phase = 0;
    const int n = static_cast<int>(dur * kRate);
    const int start = static_cast<int>(at * kRate);
    // Must come before the loop, which writes up to start + n - 1 without growing the buffer.
    grow(start + n);
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float u = t / dur;
      // Equal times give equal pitch ratios: from 300 to 720 Hz the halfway point is about 465 Hz,
      // not 510. Both frequencies must be above zero because of the division and the power.
      float f = f0 * std::pow(f1 / f0, u);
      if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(kTau * vibratoHz * t);
      phase += static_cast<double>(f) / kRate;
      const float ph = static_cast<float>(phase - std::floor(phase));
      float s = 0;
      switch (wave) {
        case Wave::Sine: s = std::sin(kTau * ph); break;
        // Square and saw carry strong overtones and sound louder than a sine of the same height,
        // so they peak at 0.6 and 0.7 instead of 1.
        case Wave::Square: s = ph < 0.5f ? 0.6f : -0.6f; break;
        case Wave::Saw: s = (2 * ph - 1) * 0.7f; break;
        // Starts at -1 for phase 0, crosses 0 at 0.25, peaks at 1 at 0.5 and falls back through 0
        // at 0.75.
        case Wave::Triangle: s = (ph < 0.5f ? 4 * ph - 1 : 3 - 4 * ph); break;
      }
      samples_[static_cast<std::size_t>(start + i)] += s * vol * envelope(t, dur, attack, curve);
    }
  }

  // Noise through a one-pole low-pass whose cutoff moves from c0 to c1 Hz.
  void noise(float at, float dur, float c0, float c1, float vol, float attack = 0.002f, float curve = 2) {
    const int n = static_cast<int>(dur * kRate);
    const int start = static_cast<int>(at * kRate);
    grow(start + n);
    float y = 0;
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float cutoff = c0 * std::pow(c1 / c0, t / dur);
      // Turns the cutoff into the share of the gap to the new input that the filter closes per
      // sample: about 0.58 at 3000 Hz and 0.18 at 700 Hz. For a positive cutoff it stays between 0
      // and 1, so y cannot run away.
      const float k = 1 - std::exp(-kTau * cutoff / kRate);
      y += k * (white() - y);
      // The filter takes level out of the noise; the factor 1.6 gives some of it back so that vol
      // compares better with a tone's.
      samples_[static_cast<std::size_t>(start + i)] += y * vol * 1.6f * envelope(t, dur, attack, curve);
    }
  }

  // Amplitude wobble over the whole sound.
  void tremolo(float hz, float depth) {
    // The gain swings between 1 and 1 - depth, so a depth of 0.5 moves between full and half level
    // and begins at 0.75.
    for (std::size_t i = 0; i < samples_.size(); ++i)
      samples_[i] *= 1 - depth * 0.5f * (1 + std::sin(kTau * hz * static_cast<float>(i) / kRate));
  }

  // Peak-normalised 16-bit samples.
  std::vector<std::int16_t> pcm() const {
    // The small floor keeps the division below defined when the buffer is empty or silent.
    float peak = 1e-6f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    // The loudest sample ends at 0.8 of full scale, about 26214. Volumes in a recipe therefore set
    // only the balance between its layers: changing vol in a recipe with a single layer leaves the
    // result just as loud.
    const float gain = 0.8f / peak;
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i)
      out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i] * gain, -1.f, 1.f) * 32767.f));
    return out;
  }

 private:
  // Multiplies a linear rise by a fade that already starts at time 0, not after the attack. With a
  // long attack the product stays well under 1: for a duration of 0.32, an attack of 0.14 and a
  // curve of 1.5, it is about 0.42 when the attack ends.
  static float envelope(float t, float dur, float attack, float curve) {
    const float a = attack > 0 ? std::min(1.f, t / attack) : 1.f;
    return a * std::pow(std::max(0.f, 1 - t / dur), curve);
  }
  float white() {
    // Relies on unsigned wraparound. Each call moves the state on, so a noise layer's samples
    // depend on the length of the noise layers before it.
    rng_ = rng_ * 1664525u + 1013904223u;
    // Uses the upper 24 bits, since the low bits of such a generator repeat quickly. Dividing by
    // 2^23 gives 0 up to just under 2, and the subtraction moves that to -1 up to just under 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 23) - 1.f;
  }
  // Never shrinks, so a short layer added after a long one keeps the long one's tail. New samples
  // are zero because layers are added with +=.
  void grow(int n) {
    if (static_cast<std::size_t>(n) > samples_.size()) samples_.resize(static_cast<std::size_t>(n), 0.f);
  }

  std::vector<float> samples_;
  std::uint32_t rng_;
};

// Writes the lowest byte first by shifting, as WAV requires, whatever the byte order of the
// machine.
void put32(std::ofstream& f, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v & 255), static_cast<char>((v >> 8) & 255), static_cast<char>((v >> 16) & 255),
                     static_cast<char>((v >> 24) & 255)};
  f.write(b, 4);
}
void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 255), static_cast<char>((v >> 8) & 255)};
  f.write(b, 2);
}

void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& pcm) {
  std::ofstream f(file, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  f.write("RIFF", 4);
  // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples. A sound of 3087 samples has 6174 data bytes and stores 6210 here.
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, kRate);
  // Bytes per second, bytes per sample frame and bits per sample all follow from one 16-bit
  // channel and have to change together.
  put32(f, kRate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (std::int16_t s : pcm) put16(f, static_cast<std::uint16_t>(s));
  // A stream that failed to open stays failed and ignores the writes, so this check reports that
  // case too.
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

// The name becomes the file name, so it must be unique or a later recipe overwrites an earlier
// one.
struct Recipe {
  const char* name;
  std::function<void(Sound&)> make;
};

using W = Wave;

const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> r{
      {"hit",
       [](Sound& s) {
         s.noise(0, 0.14f, 3000, 700, 0.8f);
         s.tone(0, 0.14f, 180, 60, W::Sine, 0.9f);
       }},
      {"punch",
       [](Sound& s) {
         s.tone(0, 0.16f, 140, 50, W::Sine, 1);
         s.noise(0, 0.06f, 1500, 600, 0.7f);
       }},
      {"kick",
       [](Sound& s) {
         s.tone(0, 0.22f, 110, 38, W::Sine, 1);
         s.noise(0, 0.04f, 2500, 900, 0.5f);
       }},
      {"hurt",
       [](Sound& s) {
         s.tone(0, 0.18f, 240, 140, W::Square, 0.6f);
         s.noise(0, 0.1f, 2000, 800, 0.4f);
       }},
      {"whoosh", [](Sound& s) { s.noise(0, 0.32f, 400, 2600, 0.9f, 0.14f, 1.5f); }},
      {"swing", [](Sound& s) { s.noise(0, 0.2f, 800, 3200, 0.9f, 0.05f); }},
      {"slash",
       [](Sound& s) {
         s.noise(0, 0.22f, 6000, 1500, 0.8f, 0.01f);
         s.tone(0, 0.2f, 900, 300, W::Saw, 0.25f);
       }},
      {"dash", [](Sound& s) { s.noise(0, 0.16f, 2200, 600, 0.9f, 0.01f, 1.2f); }},
      {"block",
       [](Sound& s) {
         // The two tones are not in a simple ratio, which gives a metallic ring, and the steep
         // curve cuts it short.
         s.tone(0, 0.25f, 1200, 1180, W::Sine, 0.5f, 0.001f, 4);
         s.tone(0, 0.25f, 1730, 1700, W::Sine, 0.4f, 0.001f, 4);
         s.noise(0, 0.05f, 5000, 3000, 0.5f);
       }},
      {"shield",
       [](Sound& s) {
         s.tone(0, 0.45f, 500, 520, W::Sine, 0.6f, 0.02f, 1.5f);
         s.tone(0, 0.45f, 750, 780, W::Sine, 0.4f, 0.02f, 1.5f);
         s.tremolo(16, 0.5f);
       }},
      {"jump", [](Sound& s) { s.tone(0, 0.14f, 300, 720, W::Square, 0.6f, 0.005f, 1); }},
      {"land",
       [](Sound& s) {
         s.noise(0, 0.09f, 500, 200, 0.9f);
         s.tone(0, 0.1f, 90, 50, W::Sine, 0.8f);
       }},
      {"click", [](Sound& s) { s.tone(0, 0.035f, 1800, 1700, W::Sine, 1, 0.001f, 3); }},
      // The menu's music: sixteen seconds of a calm four-chord loop with a plucked line over it.
      {"menu_music",
       [](Sound& s) {
         const float roots[] = {220.0f, 174.61f, 261.63f, 196.0f};
         const float line[] = {659.26f, 587.33f, 523.25f, 587.33f, 523.25f, 440.0f, 493.88f, 523.25f};
         for (int bar = 0; bar < 4; ++bar) {
           // Each bar lasts four seconds, and its held tones fade to zero exactly at the bar's
           // end, so bars do not overlap and the loop point is silent.
           const float at = 4.0f * static_cast<float>(bar), root = roots[bar];
           s.tone(at, 4, root * 0.5f, root * 0.5f, W::Sine, 0.35f, 0.3f, 1);
           s.tone(at, 4, root, root, W::Triangle, 0.18f, 0.4f, 1);
           s.tone(at, 4, root * 1.5f, root * 1.5f, W::Sine, 0.12f, 0.5f, 1);
           // Eight plucks per bar, each starting two notes further into the line than in the bar
           // before. In bar 3, pluck 3 plays entry (3 + 6) % 8 = 1, 587.33 Hz.
           for (int k = 0; k < 8; ++k)
             s.tone(at + 0.5f * static_cast<float>(k), 0.45f, line[(k + bar * 2) % 8], line[(k + bar * 2) % 8],
                    W::Triangle, 0.16f, 0.005f, 3);
         }
       }},
      {"tap", [](Sound& s) { s.tone(0, 0.025f, 1200, 1150, W::Triangle, 1, 0.001f, 3); }},
      {"back", [](Sound& s) { s.tone(0, 0.09f, 700, 480, W::Triangle, 0.9f); }},
      {"select",
       [](Sound& s) {
         s.tone(0, 0.07f, 880, 880, W::Triangle, 0.8f);
         s.tone(0.06f, 0.1f, 1320, 1320, W::Triangle, 0.8f);
       }},
      {"pause",
       [](Sound& s) {
         s.tone(0, 0.1f, 620, 620, W::Sine, 0.8f);
         s.tone(0.1f, 0.14f, 410, 410, W::Sine, 0.8f);
       }},
      {"coin",
       [](Sound& s) {
         s.tone(0, 0.07f, 988, 988, W::Square, 0.5f, 0.002f, 0.5f);
         s.tone(0.07f, 0.28f, 1319, 1319, W::Square, 0.5f);
       }},
      {"gem",
       [](Sound& s) {
         const float notes[] = {1568, 2093, 2637, 3136};
         for (int i = 0; i < 4; ++i)
           s.tone(0.05f * static_cast<float>(i), 0.25f, notes[i], notes[i], W::Sine, 0.5f, 0.002f, 3);
       }},
      {"buy",
       [](Sound& s) {
         s.tone(0, 0.06f, 1319, 1319, W::Square, 0.4f);
         s.tone(0.06f, 0.35f, 523, 523, W::Triangle, 0.6f);
         s.tone(0.06f, 0.35f, 659, 659, W::Triangle, 0.5f);
         s.tone(0.06f, 0.35f, 784, 784, W::Triangle, 0.5f);
       }},
      {"reward",
       [](Sound& s) {
         const float notes[] = {784, 988, 1175, 1568};
         for (int i = 0; i < 4; ++i)
           s.tone(0.08f * static_cast<float>(i), 0.3f, notes[i], notes[i], W::Triangle, 0.6f, 0.003f, 2);
       }},
      {"unlock",
       [](Sound& s) {
         s.tone(0, 0.03f, 2000, 1800, W::Square, 0.4f);
         s.tone(0.05f, 0.12f, 660, 660, W::Triangle, 0.7f);
         s.tone(0.15f, 0.3f, 990, 990, W::Triangle, 0.7f);
       }},
      {"error",
       [](Sound& s) {
         s.tone(0, 0.12f, 200, 190, W::Square, 0.6f, 0.002f, 0.5f);
         s.tone(0.16f, 0.16f, 170, 160, W::Square, 0.6f, 0.002f, 0.8f);
       }},
      {"countdown", [](Sound& s) { s.tone(0, 0.18f, 880, 880, W::Sine, 0.9f, 0.003f, 1.5f); }},
      {"ready",
       [](Sound& s) {
         s.tone(0, 0.3f, 660, 660, W::Triangle, 0.8f, 0.01f, 1.2f);
         s.tone(0, 0.3f, 990, 990, W::Sine, 0.3f, 0.01f, 1.2f);
       }},
      {"fight",
       [](Sound& s) {
         s.tone(0, 1.2f, 110, 108, W::Sine, 0.8f, 0.002f, 2.5f);
         s.tone(0, 1.0f, 165, 163, W::Sine, 0.5f, 0.002f, 2.5f);
         s.tone(0, 0.8f, 233, 231, W::Sine, 0.4f, 0.002f, 3);
         s.noise(0, 0.1f, 3000, 1000, 0.4f);
       }},
      {"ko",
       [](Sound& s) {
         s.tone(0, 0.7f, 600, 70, W::Saw, 0.6f, 0.01f, 1.2f);
         s.noise(0, 0.3f, 1500, 300, 0.5f);
       }},
      {"win",
       [](Sound& s) {
         const float notes[] = {523, 659, 784, 1047};
         for (int i = 0; i < 3; ++i)
           s.tone(0.12f * static_cast<float>(i), 0.14f, notes[i], notes[i], W::Square, 0.45f, 0.003f, 0.7f);
         // Starts at 0.36, where a fourth short note would fall, and holds the top two notes
         // together as the ending.
         s.tone(0.36f, 0.6f, notes[3], notes[3], W::Square, 0.45f, 0.003f, 1.5f);
         s.tone(0.36f, 0.6f, notes[2], notes[2], W::Triangle, 0.35f, 0.003f, 1.5f);
       }},
      {"lose",
       [](Sound& s) {
         const float notes[] = {392, 349, 311, 262};
         for (int i = 0; i < 4; ++i)
           s.tone(0.22f * static_cast<float>(i), 0.3f, notes[i], notes[i] * 0.97f, W::Saw, 0.5f, 0.01f, 1.2f);
       }},
      {"levelup",
       [](Sound& s) {
         for (int i = 0; i < 6; ++i) {
           // Each step is four semitones, so three steps make an octave: 440 Hz at i = 0, 880 Hz
           // at i = 3.
           const float f = 440 * std::pow(2.f, static_cast<float>(i) * 4 / 12.f);
           s.tone(0.06f * static_cast<float>(i), 0.12f, f, f, W::Square, 0.4f, 0.002f, 1);
         }
       }},
      {"heal",
       [](Sound& s) {
         const float notes[] = {660, 880, 1100};
         for (int i = 0; i < 3; ++i)
           s.tone(0.1f * static_cast<float>(i), 0.5f, notes[i], notes[i], W::Triangle, 0.5f, 0.05f, 2, 6, 0.01f);
       }},
      {"cast",
       [](Sound& s) {
         s.tone(0, 0.45f, 400, 1200, W::Sine, 0.8f, 0.02f, 1.5f, 9, 0.03f);
         s.noise(0.1f, 0.35f, 5000, 8000, 0.2f, 0.05f);
       }},
      {"charge",
       [](Sound& s) {
         s.tone(0, 0.9f, 150, 620, W::Saw, 0.6f, 0.3f, 0.6f);
         s.tremolo(18, 0.4f);
       }},
      {"fireball",
       [](Sound& s) {
         s.noise(0, 0.55f, 600, 2200, 0.9f, 0.05f, 1.5f);
         s.tone(0, 0.5f, 95, 70, W::Sine, 0.6f);
       }},
      {"thunder",
       [](Sound& s) {
         s.noise(0, 1.1f, 300, 120, 1, 0.01f, 1.5f);
         for (int i = 0; i < 5; ++i) s.noise(0.05f + 0.07f * static_cast<float>(i), 0.05f, 6000, 2000, 0.5f);
       }},
      {"explosion",
       [](Sound& s) {
         s.noise(0, 0.9f, 1400, 180, 1, 0.002f, 1.8f);
         s.tone(0, 0.6f, 70, 30, W::Sine, 0.9f);
       }},
      {"combo",
       [](Sound& s) {
         for (int i = 0; i < 3; ++i)
           s.tone(0.07f * static_cast<float>(i), 0.08f, 700.f + 250.f * static_cast<float>(i),
                  900.f + 250.f * static_cast<float>(i), W::Square, 0.45f);
       }},
      {"spin",
       [](Sound& s) {
         float t = 0;
         for (int i = 0; i < 24; ++i) {
           s.tone(t, 0.02f, 2400, 2200, W::Square, 0.4f, 0.001f, 3);
           // The gap grows by 4 ms per click, from 30 ms to 118 ms before the last one, like a
           // wheel slowing down.
           t += 0.03f + 0.004f * static_cast<float>(i);
         }
       }},
  };
  return r;
}

}  // namespace

int writeSounds(const std::filesystem::path& out) {
  const auto dir = out / "Sounds";
  std::filesystem::create_directories(dir);
  int n = 0;
  std::uint32_t seed = 1;
  for (const Recipe& r : recipes()) {
    // A new object per recipe keeps one sound's samples out of the next.
    Sound s(seed++);
    r.make(s);
    writeWav(dir / (std::string(r.name) + ".wav"), s.pcm());
    ++n;
  }
  return n;
}

}  // namespace assetgen
