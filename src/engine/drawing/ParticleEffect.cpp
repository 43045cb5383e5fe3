/*
 * Steps a set of particles once a frame and turns the live ones into coloured quads for the world
 * draw list. The frame hook runs advance(), which moves and expires particles and then calls
 * emit(). That works out how many are due and hands the count to spawn(), which draws their random
 * values. All of them measure time on elapsed_, which play() resets, so births, deaths and cycle
 * boundaries share one clock.
 */
#include "engine/drawing/ParticleEffect.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

void ParticleEffect::awake() {
    engine().addFrameHook(FramePhase::Animate, this, [this] { advance(); });
}

void ParticleEffect::onEnable() {
    if (playOnEnable) play();
}

void ParticleEffect::setDuration(float seconds) {
    duration_ = seconds > 0.0f ? seconds : 0.0f; // NaN too
    exactDuration_ = exactSeconds(duration_);
}

void ParticleEffect::play() {
    random_.reseed(engine().random().next());
    particles_.clear();
    elapsed_ = 0.0;
    cycle_ = 0;
    streamed_ = 0;
    burstDone_ = false;
    begun_ = false;
    playing_ = true;
    emitting_ = true;
}

void ParticleEffect::advance() {
    if (!playing_ || !isActiveAndEnabled()) return;
    // The first advance after play() adds no time, so the burst is thrown at time 0 and is first
    // shown where it starts.
    if (begun_) {
        const double dt = engine().frameSeconds();
        const float step = static_cast<float>(dt);
        elapsed_ += dt;
        for (Particle& particle : particles_) {
            // Velocity changes before position, so this step already moves at the new speed;
            // swapping the two lines would alter the paths.
            particle.velocity += gravity * step;
            particle.position += particle.velocity * step;
        }
        // Expired particles go before emit() runs, which frees their places under maxParticles for
        // this frame's throw.
        std::erase_if(particles_, [this](const Particle& p) { return timeReached(elapsed_, p.dies); });
    }
    begun_ = true;
    emit();
    double length = exactDuration_;
    bool over = !emitting_ || (!loop && timeReached(elapsed_, length));
    if (over) emitting_ = false;
    if (over && particles_.empty()) playing_ = false;
}

void ParticleEffect::emit() {
    if (!emitting_) return;
    double length = exactDuration_;
    bool loops = loop && length > 0.0;
    if (loops) {
        // A long frame may cross several cycles. With a duration of 1 and elapsed_ at 3.2, cycle_
        // climbs to 3 and a single burst follows, not one per cycle crossed.
        while (timeReached(elapsed_, static_cast<double>(cycle_ + 1) * length)) {
            ++cycle_;
            burstDone_ = false;
            streamed_ = 0;
        }
    } else if (timeReached(elapsed_, length)) {
        return; // its time is up: anything thrown now would have no life left
    }
    double cycleStart = static_cast<double>(cycle_) * length;
    double cycleEnd = loops ? INFINITY : length;
    if (!burstDone_) {
        burstDone_ = true;
        spawn(burst, cycleEnd);
    }
    if (rate > 0.0f) {
        // The total due is worked out afresh from the cycle's time, so rounding does not build up
        // over frames. At rate 10, 0.25 s gives floor(2.5) = 2. The small addend keeps a product
        // just under a whole number from coming out one short.
        int due = static_cast<int>(std::floor((elapsed_ - cycleStart) * rate + 1e-6));
        if (due > streamed_) {
            spawn(due - streamed_, cycleEnd);
            streamed_ = due;
        }
    }
}

void ParticleEffect::spawn(int count, double cycleEnd) {
    Vec3 origin = object().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = glm::radians(direction + random_.range(-spread * 0.5f, spread * 0.5f));
        float pace = random_.range(speed.min, speed.max);
        float life = random_.range(lifetime.min, lifetime.max);
        float side = random_.range(size.min, size.max);
        // The square root spreads starts evenly over the circle's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area.
        float reach = radius * std::sqrt(random_.range(0.0f, 1.0f));
        float around = glm::radians(random_.range(0.0f, 360.0f));
        Particle particle;
        particle.position = origin + Vec3(std::cos(around), std::sin(around), 0.0f) * reach;
        particle.velocity = Vec3(std::cos(angle), std::sin(angle), 0.0f) * pace;
        particle.born = elapsed_;
        // With a cycleEnd of 1, a particle born at 0.75 with a life of 0.5 dies at 1.0 instead of
        // 1.25. A looping effect passes infinity, so nothing is cut.
        particle.dies = std::min(elapsed_ + std::max(0.0, static_cast<double>(life)), cycleEnd);
        particle.size = side;
        if (particle.dies > particle.born + frame_time::kTolerance) particles_.push_back(particle);
    }
}

void ParticleEffect::collect(DrawList& list) const {
    if (particles_.empty()) return;
    DrawItem base = baseItem();
    if (sprite && sprite->image) {
        base.image = sprite->image;
        base.source = sprite->rect;
    }
    for (const Particle& particle : particles_) {
        double span = particle.dies - particle.born;
        float age = span > 0.0 ? static_cast<float>((elapsed_ - particle.born) / span) : 1.0f;
        DrawItem item = base;
        item.color = math::lerp(startColor, endColor, age);
        item.depth = particle.position.z;
        float half = particle.size * math::lerp(1.0f, endSize, age) * 0.5f;
        Vec2 c(particle.position);
        item.corners = {Vec2(c.x - half, c.y - half), Vec2(c.x + half, c.y - half), Vec2(c.x + half, c.y + half),
                        Vec2(c.x - half, c.y + half)};
        list.world.push_back(std::move(item));
    }
}
