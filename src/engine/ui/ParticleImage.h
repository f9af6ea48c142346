#pragma once

#include <vector>

#include "engine/motion/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ui {

/// Throws copies of a sprite out of its object's origin in timed bursts, and lets them fall or fly to an attractor.
/// Lengths are canvas units; for an effect among sprites, put it on a world canvas.
class ParticleImage : public Graphic {
public:
    /// Each particle draws its own value from the range.
    struct Range {
        float min = 0, max = min;
    };

    ParticleImage() { raycastTarget = false; }

    engine::Sprite sprite;
    /// When there are any, each particle takes one of them.
    std::vector<Color> colors;
    Range lifetime{1};
    /// The sprite's longer side.
    Range startSize{60};
    Range speed{200, 400};
    /// Degrees, counter-clockwise from the right.
    Range direction{0, 360};
    Range startRotation;
    /// Degrees a second.
    Range rotationOverLifetime;
    /// How far from the origin a particle may start.
    float radius = 0;
    /// Air resistance: the speed falls by the factor e in 1 / `drag` seconds.
    float drag = 0;
    Vec2 gravity;
    // Over a particle's life, from 0 to 1.
    engine::Curve sizeOverLifetime{{0, 1}};
    engine::Curve alphaOverLifetime{{0, 1}};
    /// How much of the way to the attractor it has been pulled.
    engine::Curve attraction{{0.25f, 0}, {1, 1, engine::Ease::InQuad}};
    engine::Ref<engine::Object> attractor;

    /// Plays its bursts from the start whenever it is enabled.
    bool playOnEnable = true;
    /// Switches its object off after the last particle, ready for the next activation.
    bool deactivateWhenDone = false;
    engine::Event<> onParticleFinished, onLastParticleFinished;

    /// `count` particles, `time` seconds into the play. One added after the play is over starts a new play.
    void AddBurst(float time, int count);
    void ClearBursts() { bursts_.clear(); }
    void Play();
    /// Drops the particles and the bursts still to come, without events.
    void Stop();
    bool IsPlaying() const { return isPlaying_; }
    int ParticleCount() const { return int(particles_.size()); }

    void Draw(Painter& painter) override;

private:
    struct Burst {
        float time;
        int count;
        bool isSpent = false;
    };
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size, rotation, spin, lifetime, age = 0;
    };

    void OnEnable() override;
    void Update() override;

    void EmitDueBursts();
    Particle NewParticle() const;
    void Move(float seconds);

    std::vector<Burst> bursts_;
    std::vector<Particle> particles_;
    float time_ = 0;
    bool isPlaying_ = false;
};

}  // namespace ui
