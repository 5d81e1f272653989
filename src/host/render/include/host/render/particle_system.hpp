#pragma once
// A simple particle system: a burst when played, an optional steady rate, particles that fly,
// shrink and fade. Its own random generator, seeded from the object's id, keeps the game's
// random sequence untouched by effects.

#include <cstdint>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {

template <class C>
class TypeDescription;

class ParticleSystem : public Component {
  public:
    enum class StopAction { None, Destroy };

    SpriteRef sprite;           ///< sprite of each particle (empty: a soft dot)
    int burst = 20;             ///< particles emitted at once when played
    float rate = 0.0f;          ///< particles per second while playing
    float duration = 1.0f;      ///< seconds of emission; then the system stops emitting
    bool loop = false;          ///< restart emission after `duration`
    bool playOnAwake = false;   ///< play at creation
    Vec2 lifetime{0.4f, 0.8f};  ///< seconds, min and max
    Vec2 speed{1.0f, 3.0f};     ///< world units per second, min and max
    Vec2 size{0.3f, 0.0f};      ///< world units at birth and at death
    float radius = 0.0f;        ///< particles start within this distance of the object
    Vec2 gravity;               ///< world units per second squared
    Color startColor;           ///< colour at birth
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};    ///< colour at death
    int maxParticles = 200;                    ///< particles alive at most
    StopAction stopAction = StopAction::None;  ///< what happens when it has played out
    int sortingOrder = 10;                     ///< larger values are drawn on top

    /// One live particle.
    struct Particle {
        Vec3 position;  ///< world units
        Vec2 velocity;  ///< world units per second
        float age = 0.0f;
        float life = 1.0f;
    };

    void Awake() override;
    void Update() override;
    /// Starts (or resumes) emission; a burst comes out at once unless resuming from a pause.
    void Play();
    /// Freezes the particles and emission where they are.
    void Pause();
    /// Stops emission; live particles play out.
    void Stop();
    /// True while emitting or while particles are alive and not paused.
    bool IsPlaying() const { return playing_; }
    /// True while paused.
    bool IsPaused() const { return paused_; }
    /// The live particles.
    const std::vector<Particle>& Particles() const { return particles_; }

    static void Describe(TypeDescription<ParticleSystem>& d);

  private:
    void Emit(int count);
    void FollowActivity();
    float Uniform(float a, float b);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float elapsed_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::uint32_t rng_ = 1;
};

}  // namespace host
