#include "engine/anim/particles_system.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"

ENGINE_COMPONENT(engine::ParticleSystem, "ParticleSystem")

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
// However a scene sets maxParticles, one system never holds more than this.
constexpr int kHardLimit = 10000;

}  // namespace

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

Random& ParticleSystem::random() const {
    if (Engine* e = engine()) return e->random();
    // A bare world (tools): a fixed source of its own, still repeatable.
    static Random fallback(1);
    return fallback;
}

void ParticleSystem::play() {
    playing_ = true;
    emitting_ = true;
    burstPending_ = burstCount > 0;
    emitted_ = 0.0;
    emitDebt_ = 0.0;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    burstPending_ = false;
    if (clearParticles) particles_.clear();
}

int ParticleSystem::capacity() const { return std::clamp(maxParticles, 0, kHardLimit); }

void ParticleSystem::emit(int count) {
    count = std::min(count, capacity() - static_cast<int>(particles_.size()));
    Random& rng = random();
    for (int i = 0; i < count; ++i) spawnOne(rng);
}

void ParticleSystem::spawnOne(Random& rng) {
    if (lifetime <= 0.f || static_cast<int>(particles_.size()) >= capacity()) return;
    Particle p;
    p.lifetime = lifetime;
    // Draws in a fixed order: angle, speed, size, then the disc point.
    const float base = direction + (gameObject() ? transform().worldAngleZ() : 0.f);
    const float angle = (base + rng.rangeFloat(-spread * 0.5f, spread * 0.5f)) * kDegToRad;
    const float speed = rng.rangeFloat(std::min(startSpeed.x, startSpeed.y),
                                       std::max(startSpeed.x, startSpeed.y));
    p.startSize = rng.rangeFloat(std::min(startSize.x, startSize.y), std::max(startSize.x, startSize.y));
    glm::vec3 offset(0.f);
    if (shapeRadius > 0.f) {
        // Square root of the radius fraction: even density over the disc.
        const float r = shapeRadius * std::sqrt(rng.value01());
        const float a = rng.rangeFloat(0.f, 360.f) * kDegToRad;
        offset = glm::vec3(r * std::cos(a), r * std::sin(a), 0.f);
    }
    p.velocity = glm::vec3(std::cos(angle) * speed, std::sin(angle) * speed, 0.f);
    p.position = (worldSpace && gameObject() ? transform().position() : glm::vec3(0.f)) + offset;
    particles_.push_back(p);
}

void ParticleSystem::simulate(double dtIn) {
    const float dt = static_cast<float>(std::max(0.0, dtIn * simulationSpeed));
    // Age and move the living (exact for constant gravity, so the path does
    // not depend on the frame rate); then remove the dead.
    const glm::vec3 g(gravity, 0.f);
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt + 0.5f * g * dt * dt;
        p.velocity += g * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (emitting_) {
        Random& rng = random();
        if (burstPending_) {
            burstPending_ = false;
            emit(burstCount);
        }
        double span = dt;
        if (!looping) {
            span = std::min<double>(dt, std::max(0.0, duration - emitted_));
            emitted_ += dt;
            if (emitted_ >= duration) emitting_ = false;
        }
        emitDebt_ += span * std::max(0.f, emissionRate);
        // Only as many as there is room for: a huge rate cannot stall the frame.
        const double room = capacity() - static_cast<double>(particles_.size());
        const int n = static_cast<int>(std::min(emitDebt_, std::max(0.0, room)));
        emitDebt_ = std::min(emitDebt_ - n, 1.0);
        for (int i = 0; i < n; ++i) spawnOne(rng);
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::liveParticles(std::vector<ParticleView>& out) const {
    const glm::mat4 toWorld = (!worldSpace && gameObject()) ? transform().localToWorld() : glm::mat4(1.f);
    for (const auto& p : particles_) {
        const float life = p.lifetime > 0.f ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
        ParticleView v;
        v.position = worldSpace ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1.f));
        v.size = p.startSize * (1.f + (endSizeScale - 1.f) * life);
        v.color = startColor * evaluateGradient(colorOverLife, life);
        out.push_back(v);
    }
}

std::vector<ParticleView> ParticleSystem::liveParticles() const {
    std::vector<ParticleView> out;
    out.reserve(particles_.size());
    liveParticles(out);
    return out;
}

}  // namespace engine
