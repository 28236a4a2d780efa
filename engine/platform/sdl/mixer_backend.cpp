/*
 * Plays voices through SDL_mixer, opening the device on the first play(). A voice keeps its
 * settings and position here and borrows a mixer channel only while it sounds: start() takes one,
 * halt() gives it back, and a change the mixer cannot make on a running channel is done by
 * starting again from the current position. Loaded clips and their pitched copies are cached and
 * shared between voices. advance() has to run regularly, as it moves positions on, frees the
 * channels of ended sounds and continues loops that began part-way.
 */
#include "engine/platform/sdl/mixer_backend.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/resample.h"
#include "engine/log/log.h"

namespace veld {

namespace {

// While the device opens, the sound libraries underneath (ALSA's above all,
// on a machine without a sound card) print their complaints straight to the
// process's stderr. They are caught in a temporary file and go to the log
// file instead, so the terminal shows our one warning line.
class StderrToLog {
 public:
  // Flushed first so that text already buffered still reaches the real stderr. If the temporary
  // file or the duplicate cannot be made, active_ stays false and stderr is left as it was.
  StderrToLog() {
    std::fflush(stderr);
    capture_ = std::tmpfile();
    saved_ = capture_ ? ::dup(STDERR_FILENO) : -1;
    active_ = saved_ >= 0 && ::dup2(::fileno(capture_), STDERR_FILENO) >= 0;
  }
  ~StderrToLog() { restore(); }
  StderrToLog(const StderrToLog&) = delete;
  StderrToLog& operator=(const StderrToLog&) = delete;

  // Called by hand and again by the destructor; each part clears its own marker, so the second
  // call does nothing.
  void restore() {
    if (active_) {
      // Pushes out what is still buffered while the descriptor points at the file.
      std::fflush(stderr);
      ::dup2(saved_, STDERR_FILENO);
      active_ = false;
    }
    if (saved_ >= 0) {
      ::close(saved_);
      saved_ = -1;
    }
    if (!capture_) return;
    // The redirected descriptor shares the file's offset, which the writes have left at the end.
    std::rewind(capture_);
    char line[1024];
    // Bounded: a library stuck in a loop of complaints cannot flood the log.
    for (int n = 0; n < 200 && std::fgets(line, sizeof line, capture_); ++n) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (!text.empty()) log::info("sound device: " + text);
    }
    std::fclose(capture_);
    capture_ = nullptr;
  }

 private:
  std::FILE* capture_ = nullptr;
  int saved_ = -1;
  bool active_ = false;
};

}  // namespace

MixerBackend::MixerBackend() = default;

MixerBackend::~MixerBackend() {
  // Clips are loaded only once the device is open, so otherwise there is nothing to free. Below,
  // channels stop first, then tails go before the pitched copies and clips whose samples they
  // point into.
  if (!opened_) return;
  Mix_HaltChannel(-1);
  for (auto& [id, v] : voices_)
    if (v.tail) Mix_FreeChunk(v.tail);
  for (auto& [key, p] : pitched_)
    if (p.chunk) Mix_FreeChunk(p.chunk);
  for (auto& [path, c] : clips_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::open() {
  // A failure is remembered, so the device is tried once and the warning appears once, not at each
  // play().
  if (opened_ || failed_) return opened_;
  StderrToLog quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    failed_ = true;
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Stderr comes back before the warning, which would otherwise be caught too if it is printed
    // there.
    quiet.restore();
    log::warning("No sound device (" + why + "); playing without sound");
    return false;
  }
  quiet.restore();
  opened_ = true;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels)) {
    // For 16-bit stereo at 44100 Hz this gives 16 / 8 * 2 = 4 bytes a frame and 176400 bytes a
    // second.
    frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    bytesPerSecond_ = freq * frameBytes_;
    sixteenBit_ = SDL_AUDIO_BITSIZE(format) == 16 && channels > 0;
    channels_ = channels;
  }
  channelUsed_.assign(static_cast<std::size_t>(Mix_AllocateChannels(32)), false);
  return true;
}

// A clip that fails to load is cached as well, with a null chunk, so it is neither read nor warned
// about again. Voices keep the pointer, so entries must stay in place while voices use them.
const MixerBackend::Clip* MixerBackend::load(const std::string& path) {
  auto it = clips_.find(path);
  if (it != clips_.end()) return &it->second;
  Clip c;
  const std::string file = (assets().root() / path).string();
  c.chunk = Mix_LoadWAV(file.c_str());
  if (!c.chunk)
    log::warning("Cannot load the sound " + file + ": " + Mix_GetError());
  else if (bytesPerSecond_ > 0)
    c.length = static_cast<float>(c.chunk->alen) / static_cast<float>(bytesPerSecond_);
  return &clips_.emplace(path, c).first->second;
}

// A channel must be both unmarked and silent. One whose sound has ended still belongs to its voice
// until halt() clears the mark; handing it out earlier would let the old voice stop the new sound.
// With 32 channels taken, the pool grows to 64 and channel 32 is used. The caller sets the mark.
int MixerBackend::freeChannel() {
  for (std::size_t i = 0; i < channelUsed_.size(); ++i)
    if (!channelUsed_[i] && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  const std::size_t had = channelUsed_.size();
  const int got = Mix_AllocateChannels(static_cast<int>(std::max<std::size_t>(had * 2, 8)));
  channelUsed_.resize(static_cast<std::size_t>(std::max(got, 0)), false);
  return channelUsed_.size() > had ? static_cast<int>(had) : -1;
}

void MixerBackend::halt(Voice& v) {
  if (v.channel >= 0) {
    Mix_HaltChannel(v.channel);
    channelUsed_[static_cast<std::size_t>(v.channel)] = false;
    v.channel = -1;
  }
  if (v.tail) {
    Mix_FreeChunk(v.tail);
    v.tail = nullptr;
  }
}

void MixerBackend::applyVolume(const Voice& v) const {
  if (v.channel < 0) return;
  // Muting leaves settings.volume alone, so unmuting brings it back. A volume of 0.5 becomes 64 of
  // the mixer's 128.
  const float vol = v.settings.mute ? 0.0f : std::clamp(v.settings.volume, 0.0f, 1.0f);
  Mix_Volume(v.channel, static_cast<int>(std::lround(vol * MIX_MAX_VOLUME)));
}

// Needs a voice with a loaded chunk. Pitches are cached in hundredths, so 1.499 and 1.501 share
// the copy for 150. Pitch 1, unusable pitches and devices without 16-bit samples get the clip's
// own chunk.
Mix_Chunk* MixerBackend::pitched(const Voice& v) {
  const float pitch = v.settings.pitch;
  const int hundredths = std::isfinite(pitch) ? static_cast<int>(std::lround(pitch * 100)) : 100;
  if (hundredths == 100 || hundredths <= 0 || !sixteenBit_) return v.clip->chunk;
  auto [it, made] = pitched_.try_emplace({v.clipPath, hundredths});
  PitchedClip& p = it->second;
  if (made) {
    const auto* raw = reinterpret_cast<const std::int16_t*>(v.clip->chunk->abuf);
    p.samples = resampleForPitch({raw, v.clip->chunk->alen / sizeof(std::int16_t)}, channels_,
                                 static_cast<float>(hundredths) / 100.0f);
    // The mixer does not copy these samples, so p.samples must stay unchanged for as long as the
    // chunk is in use.
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(std::int16_t)));
  }
  return p.chunk ? p.chunk : v.clip->chunk;
}

// `from` is taken by value because callers pass v.position, which is reset here. An early return
// leaves the voice without a channel, so it counts as not playing.
void MixerBackend::start(Voice& v, float from) {
  halt(v);
  v.position = 0;
  if (!v.clip || !v.clip->chunk) return;
  Mix_Chunk* chunk = pitched(v);
  const float speed = chunk == v.clip->chunk ? 1.0f : v.settings.pitch;
  from = std::max(0.0f, from);
  // The offset is cut to a whole frame, or the channels would get out of step: 1 s at pitch 1.1
  // and 176400 bytes a second gives byte 160363, cut to 160360 for 4-byte frames.
  if (from > 0 && bytesPerSecond_ > 0) {
    // Starting part-way: a chunk that points into the clip's samples (a
    // pitched copy is `speed` times shorter).
    const Uint32 offset = static_cast<Uint32>(from / speed * static_cast<float>(bytesPerSecond_)) /
                          static_cast<Uint32>(frameBytes_) * static_cast<Uint32>(frameBytes_);
    // At or past the end nothing plays; the unsigned subtraction below would wrap round.
    if (offset >= chunk->alen) return;
    v.tail = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (!v.tail) return;
    chunk = v.tail;
    v.position = from;
  }
  const int ch = freeChannel();
  if (ch < 0) return;
  // A looping voice that started part-way runs to the clip's end, then loops whole (see advance).
  const int loops = v.settings.loop && !v.tail ? -1 : 0;
  if (Mix_PlayChannel(ch, chunk, loops) < 0) return;
  v.channel = ch;
  channelUsed_[static_cast<std::size_t>(ch)] = true;
  applyVolume(v);
}

void MixerBackend::play(VoiceId voice, const AudioClip& clip, float from, const VoiceSettings& settings) {
  Voice& v = voices_[voice];
  v.settings = settings;
  v.clipPath = clip.path;
  // Settings and path are stored before this, so they are kept even without a device.
  if (!open()) return;
  v.clip = clip.path.empty() ? nullptr : load(clip.path);
  start(v, from);
}

void MixerBackend::stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  halt(it->second);
  it->second.position = 0;
}

void MixerBackend::setLoop(VoiceId voice, bool loop) {
  Voice& v = voices_[voice];
  // An unchanged value must not restart the sound. The same test guards setPitch().
  if (v.settings.loop == loop) return;
  v.settings.loop = loop;
  // The mixer fixes the loop count when a channel starts: restart where it is.
  if (isPlaying(voice)) start(v, v.position);
}

void MixerBackend::setMute(VoiceId voice, bool mute) {
  Voice& v = voices_[voice];
  v.settings.mute = mute;
  applyVolume(v);
}

void MixerBackend::setVolume(VoiceId voice, float volume) {
  Voice& v = voices_[voice];
  v.settings.volume = volume;
  applyVolume(v);
}

void MixerBackend::setPitch(VoiceId voice, float pitch) {
  Voice& v = voices_[voice];
  if (v.settings.pitch == pitch) return;
  v.settings.pitch = pitch;
  // A playing voice goes on at the new pitch from where it is.
  if (isPlaying(voice)) start(v, v.position);
}

void MixerBackend::seek(VoiceId voice, float seconds) {
  auto it = voices_.find(voice);
  if (it != voices_.end() && isPlaying(voice)) start(it->second, seconds);
}

bool MixerBackend::isPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  // The channel test comes first because Mix_Playing(-1) counts all playing channels instead of
  // asking about one.
  return it != voices_.end() && it->second.channel >= 0 && Mix_Playing(it->second.channel);
}

float MixerBackend::position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && isPlaying(voice) ? it->second.position : 0.0f;
}

void MixerBackend::advance(float unscaledSeconds) {
  for (auto& [id, v] : voices_) {
    if (v.channel < 0) continue;
    if (!Mix_Playing(v.channel)) {
      // A looping voice that started part-way goes on from the clip's start.
      if (v.settings.loop && v.tail) {
        // From 0 no tail is made, so this time the mixer loops the whole clip by itself.
        start(v, 0);
        continue;
      }
      halt(v);
      v.position = 0;
      continue;
    }
    const float pitch = v.settings.pitch;
    // Position is counted in clip time, not read from the mixer: 0.016 s at pitch 2 adds 0.032.
    // Where pitched() falls back to the plain clip for the device's format or a bad pitch, the
    // rate is 1.
    v.position += unscaledSeconds * (sixteenBit_ && std::isfinite(pitch) && pitch > 0 ? pitch : 1.0f);
    if (v.clip && v.clip->length > 0 && v.settings.loop) v.position = std::fmod(v.position, v.clip->length);
  }
}

}  // namespace veld
