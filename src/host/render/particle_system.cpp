/*
 * Simulates particles on the CPU: Play starts emission with a burst, Update emits at the steady
 * rate, then moves, ages and removes particles. Three flags steer this: playing_ lasts until the
 * last particle is gone, emitting_ covers the time new ones come out, and paused_ freezes both.
 * Methods that change playing_ or paused_ call FollowActivity afterwards, so that per-frame
 * updates match the flags.
 */
#include "host/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

void ParticleSystem::Awake() {
    // Seeded before Play, whose burst already draws random numbers. The added 1 keeps id 0 from
    // giving a zero seed, from which the shifts in Uniform would yield zero forever.
    rng_ = static_cast<std::uint32_t>(GetObject().Id()) * 2654435761u + 1u;
    if (playOnAwake) {
        Play();
    }
    FollowActivity();
}

void ParticleSystem::FollowActivity() {
    // Paused or played out, a system has nothing to do each frame until it is played again.
    SetUpdating(playing_ && !paused_);
}

// The low 24 bits fit a float exactly and are scaled to 0 to 1 with both ends included, so
// Uniform(0.4, 0.8) can return either limit.
float ParticleSystem::Uniform(float a, float b) {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return a + (b - a) * static_cast<float>(rng_ & 0xFFFFFF) / 16777215.0f;
}

void ParticleSystem::Play() {
    // Only a system paused while playing resumes; one paused before it ever played starts.
    const bool resume = paused_ && playing_;
    paused_ = false;
    // Playing again while already playing restarts the clock and adds another burst to the live
    // particles.
    if (!resume) {
        playing_ = true;
        emitting_ = true;
        elapsed_ = 0.0f;
        Emit(burst);
    }
    FollowActivity();
}

void ParticleSystem::Pause() {
    paused_ = true;
    FollowActivity();
}

// playing_ stays set so that Update can play out the live particles, and lifting the pause lets a
// frozen system do so too.
void ParticleSystem::Stop() {
    emitting_ = false;
    paused_ = false;
    FollowActivity();
}

void ParticleSystem::Emit(int count) {
    const Vec3 origin = GetObject().Position();
    // The cap cuts a burst short: with 190 of 200 alive, a burst of 20 adds 10.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float angle = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        Particle p;
        // Offset and velocity share one direction, so particles fly outwards from the centre.
        p.position = origin + Vec3(dir * Uniform(0.0f, radius));
        p.velocity = dir * Uniform(speed.x, speed.y);
        // A scene may give a lifetime of 0; the floor keeps life above zero.
        p.life = std::max(0.01f, Uniform(lifetime.x, lifetime.y));
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (paused_ || !playing_) {
        return;
    }
    const float dt = GetEngine().DeltaTime();
    elapsed_ += dt;
    if (emitting_) {
        // Fractions carry over between frames: at rate 10 and 0.016 seconds a frame, each adds
        // 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12.
        rateCarry_ += rate * dt;
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Emit(n);
        if (elapsed_ >= duration) {
            if (loop) {
                // A loop restarts the clock without a new burst.
                elapsed_ = 0.0f;
            } else {
                emitting_ = false;
            }
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += Vec3(p.velocity * dt);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    // A looping system gets here only after Stop, since its emitting_ flag stays set until then.
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        FollowActivity();
        if (stopAction == StopAction::Destroy) {
            // Comes last, so no member is touched after the object is given up for destruction.
            GetEngine().Destroy(GetObject());
        }
    }
}

void ParticleSystem::Describe(TypeDescription<ParticleSystem>& d) {
    d.CountsToward("particle systems", limits::kSceneParticleSystems);
    // The scene's particle total counts maxParticles, the most this system may hold, not the
    // number alive.
    d.AddsTo("particles", limits::kSceneParticles,
             [](const ParticleSystem& p) { return static_cast<double>(p.maxParticles); });
    d.Field("sprite", &ParticleSystem::sprite);
    d.Field("burst", &ParticleSystem::burst).Range(0, limits::kCount);
    d.Field("rate", &ParticleSystem::rate).Range(0.0, limits::kRate);
    d.Field("duration", &ParticleSystem::duration).Range(0.0, limits::kSeconds);
    d.Field("loop", &ParticleSystem::loop);
    d.Field("playOnAwake", &ParticleSystem::playOnAwake);
    d.Field("lifetime", &ParticleSystem::lifetime).Range(0.0, 60.0);
    d.Field("speed", &ParticleSystem::speed).Range(0.0, limits::kSpeed);
    d.Field("size", &ParticleSystem::size).Range(0.0, limits::kSize);
    d.Field("radius", &ParticleSystem::radius).Range(0.0, limits::kSize);
    d.Field("gravity", &ParticleSystem::gravity).Range(-limits::kSpeed, limits::kSpeed);
    d.Field("startColor", &ParticleSystem::startColor);
    d.Field("endColor", &ParticleSystem::endColor);
    d.Field("maxParticles", &ParticleSystem::maxParticles).Range(0, limits::kCount);
    d.Field("stopAction", &ParticleSystem::stopAction);
    d.Field("sortingOrder", &ParticleSystem::sortingOrder).Range(-limits::kOrder, limits::kOrder);
}

}  // namespace host
