// Particle systems: the same seed gives the same particles, lifetimes end,
// bursts, limits, duration, gravity and colour over life.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/particles_system.h"

namespace {

using enginetest::CoreEngine;

struct ParticleEngine : CoreEngine {
    ParticleEngine() : CoreEngine("particles") {
        engine->addSystem(std::make_unique<engine::AnimationSystem>(*engine));
    }
    engine::ParticleSystem* make(std::function<void(engine::ParticleSystem&)> setup) {
        auto* o = engine->world().createObject("Sparks");
        auto ps = std::make_unique<engine::ParticleSystem>();
        setup(*ps);
        return static_cast<engine::ParticleSystem*>(o->attach(std::move(ps)));
    }
};

void sparkly(engine::ParticleSystem& p) {
    p.emissionRate = 30.f;
    p.burstCount = 5;
    p.lifetime = 0.5f;
    p.startSpeed = {1.f, 3.f};
    p.spread = 90.f;
    p.startSize = {0.5f, 1.f};
    p.shapeRadius = 0.2f;
    p.gravity = {0.f, -9.8f};
}

std::vector<engine::ParticleView> runSeeded(uint64_t seed) {
    ParticleEngine e;
    e->random().seed(seed);
    auto* ps = e.make(sparkly);
    e.frame(20);
    return ps->liveParticles();
}

TEST(Particles, FixedSeedGivesTheSameParticles) {
    const auto a = runSeeded(42), b = runSeeded(42), c = runSeeded(43);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].size, b[i].size);
    }
    ASSERT_EQ(a.size(), c.size()) << "counts depend on the rate, not on chance";
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) differs = differs || a[i].position != c[i].position;
    EXPECT_TRUE(differs);
}

TEST(Particles, BurstRateLifetimeAndStop) {
    ParticleEngine e;
    auto* ps = e.make([](engine::ParticleSystem& p) {
        p.emissionRate = 60.f;
        p.burstCount = 10;
        p.lifetime = 0.25f;
    });
    EXPECT_TRUE(ps->isPlaying());
    e.frame();
    EXPECT_EQ(ps->particleCount(), 11u) << "the burst and one frame of the rate";
    e.frame(59);
    // 0.25 s lifetimes at 60 per second: 15 alive at any time, the burst is gone.
    EXPECT_EQ(ps->particleCount(), 15u);
    for (const auto& p : ps->particles()) EXPECT_LT(p.age, p.lifetime);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive()) << "live particles finish their lives";
    e.frame(15);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isAlive());

    ps->maxParticles = 4;
    ps->play();
    e.frame(10);
    EXPECT_EQ(ps->particleCount(), 4u);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0u);
    // Absurd settings from a scene are held to the hard limit without stalling.
    ps->maxParticles = 1000000000;
    ps->emissionRate = 1e12f;
    e.frame();
    EXPECT_EQ(ps->particleCount(), 10000u);
    ps->clear();
    ps->lifetime = 0.f;  // as a switched-off emitter: nothing at all
    e.frame(10);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST(Particles, DurationGravityColourAndSimulationSpeed) {
    ParticleEngine e;
    auto* ps = e.make([](engine::ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.5f;
        p.emissionRate = 10.f;
        p.lifetime = 1.f;
        p.startSpeed = {2.f, 2.f};
        p.direction = 0.f;  // along +x
        p.gravity = {0.f, -4.f};
        p.startColor = {1.f, 0.5f, 1.f, 1.f};
        p.colorOverLife = {{0.f, glm::vec4(1.f)}, {1.f, glm::vec4(1.f, 1.f, 1.f, 0.f)}};
        p.endSizeScale = 0.f;
    });
    e->world().find("Sparks")->transform().setPosition({1.f, 1.f, 0.f});
    e.frame(60);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 5u) << "half a second at 10 per second";
    e.frame(40);
    EXPECT_FALSE(ps->isPlaying()) << "a finished one-shot stops once its particles are gone";

    ps->play();
    ps->simulationSpeed = 2.f;
    e.frame(3);  // 0.05 s of frames, 0.1 s of simulation: one particle, just born
    ASSERT_EQ(ps->particleCount(), 1u);
    e->runFrame(0.25);  // half a second of its life; the rest of the duration emits 4 more
    const auto views = ps->liveParticles();
    ASSERT_EQ(views.size(), 1u + 4u);
    const auto& first = views.front();
    // Born at (1, 1), flying at 2 along +x with gravity −4: after 0.5 s at (2, 0.5).
    EXPECT_NEAR(first.position.x, 2.f, 1e-4);
    EXPECT_NEAR(first.position.y, 0.5f, 1e-4);
    EXPECT_NEAR(first.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(first.color.g, 0.5f, 1e-4) << "start colour times the gradient";
    EXPECT_NEAR(first.size, 0.5f, 1e-4);
}

}  // namespace
