#pragma once
// Particles emitted at the object's position and simulated in world space:
// an emission rate or bursts, start speed, size, colour and lifetime, a cap,
// gravity; drawn as dots or as streaks stretched along their velocity. The
// EffectSystem advances them on scaled time.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace veld {

struct Particle {
  Vec2 position{};  // world units
  Vec2 velocity{};  // world units per second
  float size = 1;   // world units
  Color color{};
  float age = 0;       // seconds since emission
  float lifetime = 1;  // seconds it lives
};

enum class ParticleRenderMode : std::uint8_t {
  Dot,        // a square of the particle's size (a circle without a sprite)
  Stretched,  // a streak along the velocity: size x lengthScale + speed x velocityScale long
};

struct ParticleSettings {
  bool emitting = true;    // the rate emits while on
  float rate = 10;         // particles per second
  float startSpeed = 1;    // world units per second
  float startSize = 0.2f;  // world units
  Color startColor{};
  float lifetime = 1;      // seconds
  int maxParticles = 100;  // live particles at most; emission beyond it is dropped
  Vec2 gravity{};          // acceleration, world units per second squared
  float direction = 90;    // emission direction, world degrees (90: up)
  float spread = 360;      // full width of the emission cone, degrees
  ParticleRenderMode renderMode = ParticleRenderMode::Dot;
  float lengthScale = 1;    // Stretched: length per unit of size
  float velocityScale = 0;  // Stretched: length per unit of speed
  std::string sprite{};     // sprite path; empty: a plain shape
  int layer = 0;            // sorting layer
  int order = 0;            // order inside the layer
};

class ParticleSystem final : public Component, public Drawable {
  VELD_TYPE("veld.ParticleSystem")

 public:
  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  void setEmitting(bool on) { settings_.emitting = on; }
  bool emitting() const { return settings_.emitting; }

  // Emits up to `count` particles now (as many as the cap leaves room for).
  void emit(int count);
  void clear() { particles_.clear(); }
  // The live particles, oldest first; they may be changed in place.
  std::span<Particle> particles() { return particles_; }
  std::span<const Particle> particles() const { return particles_; }

  // Ages, moves and retires particles, then emits at the rate.
  void simulate(float dt);

  void draw(DrawList& out) const override;

 private:
  ParticleSettings settings_;
  std::vector<Particle> particles_;
  float owed_ = 0;  // fraction of a particle the rate has built up
};

}  // namespace veld
