/*
 * Moves, ages and emits particles, then draws each as one world-space item. simulate() updates the
 * living ones, removes the expired, applies the cap and only then emits, so freed places can be
 * refilled in the same step and new particles don't move until the next.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/render/placement.h"

namespace veld {

void ParticleSystem::emit(int count) {
  // A lowered cap can make the difference negative, hence the floor at zero. Particles beyond the
  // room are dropped and not made up later.
  const int room = std::max(0, settings_.maxParticles - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  const Vec2 at = object().position().xy();
  for (int i = 0; i < count; ++i) {
    const float half = settings_.spread * 0.5f;
    // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to 105
    // degrees.
    const float angle = (settings_.direction + random().range(-half, half)) * kDegToRad;
    Particle p;
    p.position = at;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * settings_.startSpeed;
    p.size = settings_.startSize;
    p.color = settings_.startColor;
    p.lifetime = settings_.lifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already affects this step's movement.
    p.velocity = p.velocity + settings_.gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // A lowered cap drops the oldest.
  const auto cap = static_cast<std::size_t>(std::max(0, settings_.maxParticles));
  if (particles_.size() > cap)
    particles_.erase(particles_.begin(), particles_.end() - static_cast<std::ptrdiff_t>(cap));

  if (!settings_.emitting || settings_.rate <= 0) {
    // Clearing the fraction keeps a restart from emitting early.
    owed_ = 0;
    return;
  }
  // Fractions carry over between steps: a rate of 10 with dt 0.25 owes 2.5, emits 2 and keeps 0.5,
  // so the next step emits 3.
  owed_ += settings_.rate * dt;
  const float whole = std::floor(owed_);
  owed_ -= whole;
  emit(static_cast<int>(whole));
}

void ParticleSystem::draw(DrawList& out) const {
  const bool stretched = settings_.renderMode == ParticleRenderMode::Stretched;
  for (const Particle& p : particles_) {
    DrawItem item;
    item.space = DrawSpace::World;
    item.layer = settings_.layer;
    item.order = settings_.order;
    item.center = p.position;
    item.color = p.color;
    item.sprite = settings_.sprite;
    if (stretched) {
      const float speed = p.velocity.length();
      item.kind = item.sprite.empty() ? DrawKind::Rect : DrawKind::Sprite;
      // The length grows with speed: size 0.2, lengthScale 2, velocityScale 0.1 and speed 3 give
      // 0.4 + 0.3 = 0.7.
      item.size = {p.size * settings_.lengthScale + speed * settings_.velocityScale, p.size};
      item.rotation = itemRotation(p.velocity, false);
    } else {
      item.kind = item.sprite.empty() ? DrawKind::Circle : DrawKind::Sprite;
      item.size = {p.size, p.size};
    }
    out.add(std::move(item));
  }
}

}  // namespace veld
