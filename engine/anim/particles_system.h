#pragma once
// ParticleSystem: a simple 2D particle emitter, simulated by the animation
// system (order 400) every frame. All chance comes from the engine's random
// source, so a fixed seed gives the same particles every run.
//
// Fields (scene files):
//   playOnAwake (true), looping (true), duration (5 s of emission when not looping),
//   emissionRate (10 per second), burstCount (0: emitted at once on play),
//   lifetime (1 s; 0 or less emits nothing), startSpeed [min, max] (units/s),
//   direction (90: degrees from +x, turned with the object), spread (0: cone width
//   in degrees), gravity [x, y] (units/s²), startSize [min, max], endSizeScale (1:
//   size factor at death), startColor, colorOverLife (gradient keys, multiplied
//   with startColor), simulationSpeed (1), sprite (name), maxParticles (100; at most 10000),
//   shapeRadius (0: a point; else a random point in a disc), worldSpace (true:
//   particles stay where they were born when the emitter moves), unscaledTime.
//
// Drawing: the renderer reads liveParticles() (world positions, size,
// colour) and draws each with the system's `sprite`.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/particles_gradient.h"
#include "engine/scene/registry.h"

namespace engine {

class Random;

struct Particle {
    glm::vec3 position{0.f};  // world space, or local to the emitter when !worldSpace
    glm::vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float startSize = 1.f;
};

// One particle as the renderer needs it.
struct ParticleView {
    glm::vec3 position{0.f};  // world space
    float size = 1.f;
    glm::vec4 color{1.f};
};

class ParticleSystem : public Component {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.f;
    float emissionRate = 10.f;
    int burstCount = 0;
    float lifetime = 1.f;
    glm::vec2 startSpeed{1.f, 1.f};
    float direction = 90.f;
    float spread = 0.f;
    glm::vec2 gravity{0.f, 0.f};
    glm::vec2 startSize{1.f, 1.f};
    float endSizeScale = 1.f;
    glm::vec4 startColor{1.f};
    std::vector<GradientKey> colorOverLife;
    float simulationSpeed = 1.f;
    std::string sprite;
    int maxParticles = 100;
    float shapeRadius = 0.f;
    bool worldSpace = true;
    bool unscaledTime = false;

    static void describe(TypeBuilder<ParticleSystem>& t) {
        t.field("playOnAwake", &ParticleSystem::playOnAwake)
            .field("looping", &ParticleSystem::looping)
            .field("duration", &ParticleSystem::duration)
            .field("emissionRate", &ParticleSystem::emissionRate)
            .field("burstCount", &ParticleSystem::burstCount)
            .field("lifetime", &ParticleSystem::lifetime)
            .field("startSpeed", &ParticleSystem::startSpeed)
            .field("direction", &ParticleSystem::direction)
            .field("spread", &ParticleSystem::spread)
            .field("gravity", &ParticleSystem::gravity)
            .field("startSize", &ParticleSystem::startSize)
            .field("endSizeScale", &ParticleSystem::endSizeScale)
            .field("startColor", &ParticleSystem::startColor)
            .field("colorOverLife", &ParticleSystem::colorOverLife)
            .field("simulationSpeed", &ParticleSystem::simulationSpeed)
            .field("sprite", &ParticleSystem::sprite)
            .field("maxParticles", &ParticleSystem::maxParticles)
            .field("shapeRadius", &ParticleSystem::shapeRadius)
            .field("worldSpace", &ParticleSystem::worldSpace)
            .field("unscaledTime", &ParticleSystem::unscaledTime);
    }

    void awake() override;

    // Starts emitting (again from the start of the duration, with the burst).
    void play();
    // Stops emitting; live particles finish their lives unless `clearParticles`.
    void stop(bool clearParticles = false);
    // Removes every live particle now.
    void clear() { particles_.clear(); }
    // Emits `count` particles now (capped by maxParticles).
    void emit(int count);

    // From play() until stop(), or until a non-looping system has emitted
    // for its duration and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Playing or any particle still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    size_t particleCount() const { return particles_.size(); }
    // The live particles in world space with their current size and colour.
    void liveParticles(std::vector<ParticleView>& out) const;
    std::vector<ParticleView> liveParticles() const;

    // Advances by `dt` seconds (times simulationSpeed); the animation system calls this.
    void simulate(double dt);

private:
    Random& random() const;
    int capacity() const;  // maxParticles, within the hard limit of 10000
    void spawnOne(Random& rng);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstPending_ = false;
    double emitted_ = 0.0;   // seconds of emission so far in this play
    double emitDebt_ = 0.0;  // fraction of a particle owed by the rate
};

}  // namespace engine
