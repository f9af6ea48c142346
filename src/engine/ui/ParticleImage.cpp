/*
 * Runs a small particle simulation and draws it with one sprite. Bursts wait on a clock that Play
 * resets; Update ages and moves the living particles, drops the expired, emits what is due and
 * then tells the listeners. Draw applies the curves over each particle's life without changing the
 * simulation.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/scene/Application.h"
#include "engine/ui/Painter.h"

namespace ui {
namespace {

/// Particles draw from a generator of their own, so that an effect never changes what the game's rules draw.
struct ParticleChance : engine::RandomGenerator {
    ParticleChance() : RandomGenerator(0) {}
};

float Pick(ParticleImage::Range range) { return engine::App().Service<ParticleChance>().Range(range.min, range.max); }

}  // namespace

void ParticleImage::AddBurst(float time, int count) {
    // An effect that has already run out starts its clock again, so the new burst's time counts
    // from now. In a running effect it counts from that effect's start.
    if (!isPlaying_ && playOnEnable && IsActiveAndEnabled()) {
        time_ = 0;
        isPlaying_ = true;
    }
    bursts_.push_back({time, count});
}

void ParticleImage::Play() {
    Stop();
    for (Burst& burst : bursts_) burst.isSpent = false;
    time_ = 0;
    isPlaying_ = true;
}

void ParticleImage::Stop() {
    particles_.clear();
    // Spent bursts stay silent when AddBurst restarts the clock; only Play makes them due again.
    for (Burst& burst : bursts_) burst.isSpent = true;
    isPlaying_ = false;
}

void ParticleImage::OnEnable() {
    Graphic::OnEnable();
    if (playOnEnable) Play();
}

void ParticleImage::Update() {
    if (!isPlaying_) return;
    time_ += engine::Time().deltaTime;
    Move(engine::Time().deltaTime);
    const auto finished = std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });
    // Emitting comes after moving, so new particles are first drawn at age 0 where they were born.
    EmitDueBursts();
    // A burst still to come keeps the effect running through a gap without particles.
    isPlaying_ = !particles_.empty() ||
                 std::any_of(bursts_.begin(), bursts_.end(), [](const Burst& burst) { return !burst.isSpent; });

    const bool wasLast = finished > 0 && !isPlaying_;
    // Listeners run once the list and the flag are settled, and the loop uses only a count, so a
    // listener may add bursts or play again.
    for (size_t i = 0; i < finished; ++i) onParticleFinished.Invoke();
    if (!wasLast) return;
    // Done before the last event, so a listener can switch the object on again.
    if (deactivateWhenDone) GetObject().SetActive(false);
    onLastParticleFinished.Invoke();
}

void ParticleImage::EmitDueBursts() {
    for (Burst& burst : bursts_) {
        // The tolerance lets a burst fire when the summed frame times fall a hair short of its
        // time.
        if (burst.isSpent || burst.time > time_ + engine::kTimeTolerance) continue;
        burst.isSpent = true;
        for (int i = 0; i < burst.count; ++i) particles_.push_back(NewParticle());
    }
}

ParticleImage::Particle ParticleImage::NewParticle() const {
    const float angle = glm::radians(Pick(direction));
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    // Position and velocity share one heading, so particles fly straight out from the centre. The
    // initializers run in the order written, so moving one changes which random number each value
    // gets. The remainder wraps a colour pick that equals the count back to 0.
    return {.position = heading * Pick({0, radius}),
            .velocity = heading * Pick(speed),
            .color = colors.empty() ? engine::kWhite : colors[size_t(Pick({0, float(colors.size())})) % colors.size()],
            .size = Pick(startSize),
            .rotation = Pick(startRotation),
            .spin = Pick(rotationOverLifetime),
            .lifetime = Pick(lifetime)};
}

void ParticleImage::Move(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two half steps keep the same
    // share as one whole step.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
}

void ParticleImage::Draw(Painter& painter) {
    if (particles_.empty() || !sprite) return;
    // Found anew for each drawing, so the particles follow an attractor that moves.
    const Vec2 goal = attractor ? GetObject().InverseTransformPoint(attractor->Position()) : Vec2();
    // The longer side becomes 1, so a particle's size is that of its longer side: a 200 by 100
    // sprite gives 1 by 0.5.
    const Rect shape = Rect::Around({0, 0}, sprite.Size() / std::max(sprite.Size().x, sprite.Size().y));
    for (const Particle& particle : particles_) {
        const float life = engine::InverseLerp(0, particle.lifetime, particle.age);
        // At attraction 0 the particle keeps its simulated place, and at 1 it sits on the
        // attractor.
        const Vec2 position = engine::Lerp(particle.position, goal, attractor ? attraction.Evaluate(life) : 0);
        const Vec2 size{particle.size * sizeOverLifetime.Evaluate(life)};
        const Color tint = color * particle.color * engine::kWhite.WithAlpha(alphaOverLifetime.Evaluate(life));
        engine::DrawSprite(painter.List(), painter.ToScreen() * engine::Affine::From(position, particle.rotation, size),
                           sprite, shape, painter.Tinted(tint), {});
    }
}

}  // namespace ui
