// Emits and moves particles. docs/drawing.md explains each field.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// `Puff` is a billow with a lumpy, soft rim, for smoke and dust.
enum class ParticleLook { Soft, Disc, Ring, Star, Cube, Puff };
ENGINE_ENUM(ParticleLook, Soft, Disc, Ring, Star, Cube, Puff)

/// Starts afresh whenever it is enabled, so a pooled effect needs no resetting.
class ParticleSystem : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    struct Particle {
        Vec3 position;  // in the world; with `localSpace`, in the object's space
        Vec3 velocity;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        float angle = 0;  // degrees
        float spin = 0;   // degrees a second
    };

    /// Starts emitting from the beginning. Living particles stay.
    void Play();
    /// Living particles stay.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    /// True while it emits or has living particles.
    bool IsAlive() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }

    /// A particle as it looks now, in the world.
    struct Appearance {
        Vec3 position;
        Vec3 velocity;
        float size;
        Color color;
    };
    Appearance AppearanceOf(const Particle& particle) const;

    /// The engine calls it once a frame, after the late updates.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterDeserialize() const;

    bool playOnEnable = true;
    float delay = 0;
    float duration = 1;
    bool looping = false;
    int burst = 0;
    float rate = 0;

    float angle = 25;
    float radius = 0;
    Vec3 box;
    Vec3 offset;
    Quat rotation;

    // Each particle draws its own value between x and y.
    Vec2 lifetime{0.5f};
    Vec2 speed{2};
    Vec2 size{0.1f};
    Vec2 spin;

    float gravity = 0;  // metres a second squared, downwards
    float drag = 0;     // per second
    bool localSpace = false;

    ParticleLook look = ParticleLook::Soft;
    bool additive = false;
    float stretch = 0;  // seconds of its motion that a particle is drawn out over
    // Both are spread evenly over a particle's life.
    std::vector<float> sizes{1};
    std::vector<Color> colors{Colors::White};

    ENGINE_FIELDS(ParticleSystem, playOnEnable, delay, duration, looping, burst, rate, angle, radius, box, offset,
                  rotation, lifetime, speed, size, spin, gravity, drag, localSpace, look, additive, stretch, sizes,
                  colors)

private:
    void Move(float deltaTime);
    int CountDue(float deltaTime);
    Particle NewParticle() const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0;  // negative during the delay
    float owed = 0;       // the fraction of a particle that `rate` has built up
};

}  // namespace Engine
