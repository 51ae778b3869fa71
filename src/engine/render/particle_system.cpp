/*
 * Runs the clock of an emitter and moves its particles. Advance first ages, moves and removes the
 * living ones, then has CountDue say how many births the elapsed time calls for and adds them with
 * NewParticle. Play rewinds the clock, while ending emission leaves Move at work until the last
 * particle has died. AppearanceOf then gives a particle's pose and colour in the world, whichever
 * space it is stored in.
 */
#include "engine/render/particle_system.h"

#include "engine/render/ramp.h"
#include "engine/render/render_scene.h"

namespace Engine {
namespace {

constexpr size_t MaxParticles = 1000;  // of one system

/// Evenly spread over the directions within `degrees` of +Z.
Vec3 DirectionInCone(float degrees, RandomGenerator& random) {
    // Equal steps in z cover equal areas of a sphere, so an even draw of z spreads the directions
    // evenly. At 90 degrees z runs from 0 to 1, a half sphere.
    const float z = random.Range(std::cos(degrees * Deg2Rad), 1.0f);
    const float around = random.Range(0.0f, 2 * Pi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

}  // namespace

void ParticleSystem::Play() {
    emitting = true;
    burstDue = true;
    cycleTime = -delay;
    owed = 0;
}

ParticleSystem::Appearance ParticleSystem::AppearanceOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    return {localSpace ? GetTransform().TransformPoint(particle.position) : particle.position,
            localSpace ? GetTransform().Rotation() * particle.velocity : particle.velocity,
            particle.size * SampleRamp(sizes, life), SampleRamp(colors, life)};
}

void ParticleSystem::Advance(float deltaTime) {
    Move(deltaTime);
    if (!emitting) return;
    // Births beyond the limit are dropped, not put off to a later frame.
    for (int due = CountDue(deltaTime); due > 0 && particles.size() < MaxParticles; --due) {
        particles.push_back(NewParticle());
    }
}

void ParticleSystem::Move(float deltaTime) {
    if (particles.empty()) return;
    // Gravity is turned into the object's space, so that local particles still fall straight down
    // in the world when the object is tilted.
    const Vec3 down = localSpace ? Inverse(GetTransform().Rotation()) * -Axis::Up : -Axis::Up;
    // An exponential makes drag independent of the frame rate: two half steps multiply to the same
    // factor as one whole step.
    const float kept = std::exp(-drag * deltaTime);
    for (Particle& particle : particles) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity + down * gravity * deltaTime) * kept;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::CountDue(float deltaTime) {
    // Only time after the delay counts: from -0.1 with a step of 0.3, a rate of 10 is owed for 0.2
    // seconds, which is 2 particles.
    const float from = std::max(cycleTime, 0.0f);
    cycleTime += deltaTime;
    if (cycleTime < 0) return 0;

    owed += rate * ((looping ? cycleTime : std::min(cycleTime, duration)) - from);
    const int streamed = static_cast<int>(owed);
    // The fraction is carried over. At a rate of 10 and frames of 0.016 seconds, 0.16 builds up
    // each frame and the first particle comes in the seventh.
    owed -= static_cast<float>(streamed);
    const int due = streamed + (std::exchange(burstDue, false) ? burst : 0);
    if (cycleTime >= duration) {
        emitting = burstDue = looping;
        // The overshoot starts the next cycle: 1.2 seconds into a duration of 1 becomes 0.2, whose
        // stream is already counted above. A frame that spans several cycles still earns a single
        // new burst.
        cycleTime = std::fmod(cycleTime, duration);
    }
    return due;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    RandomGenerator& random = RenderScene::Current().effectRandom;
    const auto between = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec3 inBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
    const Vec3 direction = rotation * DirectionInCone(angle, random);
    Particle particle{.position = offset + inBox * box + random.InsideUnitSphere() * radius,
                      .velocity = direction * between(speed),
                      .size = between(size),
                      .lifetime = between(lifetime),
                      .angle = between({0, 360}),
                      .spin = between(spin)};
    // Converted once, at birth, so that later movement of the object does not carry the particle
    // along.
    if (!localSpace) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().Rotation() * particle.velocity;
    }
    return particle;
}

void ParticleSystem::OnEnable() {
    RenderScene::Current().particleSystems.push_back(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    std::erase(RenderScene::Current().particleSystems, this);
    Stop();
    Clear();
}

void ParticleSystem::OnAfterDeserialize() const {
    // Both are divisors: `lifetime` in AppearanceOf, `duration` in the remainder that CountDue
    // takes.
    if (duration <= 0 || std::min(lifetime.x, lifetime.y) <= 0)
        throw JsonError("duration and lifetime must be above zero");
}

}  // namespace Engine
