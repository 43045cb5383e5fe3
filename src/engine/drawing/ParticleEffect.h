// A burst or a stream of small sprites (plain squares without a sprite) thrown from the object's position,
// each with a lifetime, a speed and a size drawn from ranges, pulled by gravity, and coloured from
// startColor to endColor over its life. Drawn in the world, sorted with the other renderers by its
// sorting layer and order; particles move in world space (they stay where they were thrown when the
// object moves). It plays when its object becomes active (also when a template copy is made), advances
// in the animate phase, and goes with its object.
//
// An effect that does not loop emits during its duration and its particles never outlive it: a
// particle's life is cut to what remains of the duration, so an object removed after duration() loses
// nothing still to be seen. A looping effect starts its burst again each duration and lets particles
// live out their lifetimes.
//
// Random draws come from the effect's own generator, seeded from the engine's at each play, so runs repeat
// exactly and an effect takes one draw of the game's sequence per play.
#pragma once

#include "engine/core/Random.h"
#include "engine/drawing/Image.h"
#include "engine/drawing/Renderer.h"

#include <vector>

struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

class ParticleEffect final : public Renderer {
public:
    SpritePtr sprite; ///< nullptr: plain squares of the particle's colour
    bool loop = false;
    bool playOnEnable = true;
    int burst = 10;                       ///< particles thrown at the start (of each loop)
    float rate = 0.0f;                    ///< particles a second after that, while it emits (a stream)
    ParticleRange lifetime{0.5f, 1.0f};   ///< seconds
    ParticleRange speed{1.0f, 2.0f};      ///< world units a second
    ParticleRange size{0.1f, 0.2f};       ///< world units, the side of a particle
    float direction = 90.0f;              ///< degrees anticlockwise from +x: the middle of the throw
    float spread = 360.0f;                ///< degrees of the throw around `direction`
    float radius = 0.0f;                  ///< world units: particles start anywhere within this circle
    Vec3 gravity{0.0f};                   ///< world units a second per second
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSize = 1.0f;                 ///< a particle's size at the end of its life, as a fraction
    int maxParticles = 500;

    /// Seconds of emission (and, when not looping, of the whole effect).
    float duration() const { return duration_; }
    void setDuration(float seconds);

    /// Starts over: no particles, time 0; the burst is thrown in the next animate phase (this frame's).
    void play();
    /// Stops throwing; the particles in flight live on.
    void stop() { emitting_ = false; }
    /// Throwing, or particles still in flight.
    bool isPlaying() const { return playing_; }
    std::size_t particleCount() const { return particles_.size(); }
    /// Seconds since it started to play.
    double elapsed() const { return elapsed_; }

    void awake() override;
    void onEnable() override;
    void collect(DrawList& list) const override;
    void hashLook(ChangeHash& hash) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        double born;
        double dies;
        float size;
    };

    void advance();
    void emit();
    void spawn(int count, double cycleEnd);

    float duration_ = 1.0f;
    double exactDuration_ = 1.0; ///< the duration in the decimal seconds it was written as
    Random random_;
    std::vector<Particle> particles_;
    double elapsed_ = 0.0;
    long long cycle_ = 0;
    int streamed_ = 0; ///< stream particles thrown in this cycle
    bool burstDone_ = false;
    bool begun_ = false;
    bool playing_ = false;
    bool emitting_ = false;
};
