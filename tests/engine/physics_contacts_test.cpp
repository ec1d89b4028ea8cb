// 2D physics: falling bodies, trigger and collision callbacks delivered
// after the step, and contacts ended by disabling or deactivating.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using engine::BodyType2D;
using engine::Collision2D;
using engine::GameObject;

// Writes every physics hook it receives as "Name:event:Other".
struct ContactRecorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    Collision2D lastEnter;
    void note(const char* what, const GameObject& other) {
        log->push_back(gameObject()->name() + ":" + what + ":" + other.name());
    }
    void onTriggerEnter2D(GameObject& o) override { note("tenter", o); }
    void onTriggerStay2D(GameObject& o) override { note("tstay", o); }
    void onTriggerExit2D(GameObject& o) override { note("texit", o); }
    void onCollisionEnter2D(const Collision2D& c) override {
        note("center", *c.other);
        lastEnter = c;
    }
    void onCollisionExit2D(const Collision2D& c) override { note("cexit", *c.other); }
};

struct PhysicsTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine: shutdown still sends exits
    enginetest::CoreEngine core{"physics"};
    engine::PhysicsSystem* physics = nullptr;

    PhysicsTest() { physics = core->addSystem(std::make_unique<engine::PhysicsSystem>(*core)); }

    GameObject* object(const std::string& name, glm::vec2 pos) {
        GameObject* o = core->world().createObject(name);
        o->transform().setPosition(glm::vec3(pos, 0));
        o->addComponent<ContactRecorder>()->log = &log;
        return o;
    }
    GameObject* ball(const std::string& name, glm::vec2 pos, float radius = 0.5f) {
        GameObject* o = object(name, pos);
        o->addComponent<engine::CircleCollider2D>()->radius = radius;
        o->addComponent<engine::Rigidbody2D>();
        return o;
    }
    GameObject* box(const std::string& name, glm::vec2 pos, glm::vec2 size, bool trigger = false) {
        GameObject* o = object(name, pos);
        auto* c = o->addComponent<engine::BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    void step(int n = 1) { core->runFrame(0.02 * n); }  // n physics steps in one frame (n <= 8)
    void steps(int n) {
        for (int i = 0; i < n; ++i) core->runFrame(0.02);
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

TEST_F(PhysicsTest, DynamicBodyFallsWithGravityAndWritesItsPoseBack) {
    GameObject* b = ball("Ball", {0, 10});
    GameObject* still = ball("Floating", {5, 10});
    still->getComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
    steps(50);  // one second
    // Semi-implicit Euler over 50 steps of 0.02 s: 9.81 * 0.02^2 * (50 * 51 / 2).
    EXPECT_NEAR(b->transform().position().y, 10.f - 9.81f * 0.0004f * 1275.f, 1e-3);
    EXPECT_NEAR(b->getComponent<engine::Rigidbody2D>()->velocity().y, -9.81f, 1e-3);
    EXPECT_FLOAT_EQ(still->transform().position().y, 10.f);

    // Setting the transform of a dynamic body teleports it; spin is written back as z rotation.
    auto* rb = still->getComponent<engine::Rigidbody2D>();
    still->transform().setPosition({-3, 2, 7});
    rb->setAngularVelocity(90.f);
    steps(50);
    EXPECT_NEAR(still->transform().position().x, -3.f, 1e-4);
    EXPECT_FLOAT_EQ(still->transform().position().z, 7.f);             // depth is kept
    EXPECT_NEAR(still->transform().worldAngleZ(), 90.f * 0.95f, 3.f);  // angular drag 0.05
}

TEST_F(PhysicsTest, BallFallsThroughTriggerOntoGroundWithCallbacksOnBothSides) {
    ball("Ball", {0, 5});
    box("Zone", {0, 2.5f}, {4, 1}, /*trigger=*/true);
    GameObject* ground = box("Ground", {0, -0.5f}, {10, 1});  // no body: static
    steps(150);

    // The zone reports the ball once in, stays while overlapping, once out.
    EXPECT_EQ(count("Zone:tenter:Ball"), 1);
    EXPECT_EQ(count("Ball:tenter:Zone"), 1);
    EXPECT_EQ(count("Zone:texit:Ball"), 1);
    EXPECT_GT(count("Zone:tstay:Ball"), 2);
    const auto firstStay = std::find(log.begin(), log.end(), "Zone:tstay:Ball");
    EXPECT_LT(std::find(log.begin(), log.end(), "Zone:tenter:Ball"), firstStay);
    EXPECT_LT(firstStay, std::find(log.begin(), log.end(), "Zone:texit:Ball"));

    // The ground stops it: one collision enter each, the normal pointing from the
    // other toward the receiver, the relative velocity the other's minus its own.
    EXPECT_EQ(count("Ball:center:Ground"), 1);
    EXPECT_EQ(count("Ground:center:Ball"), 1);
    EXPECT_EQ(count("Ball:cexit:Ground"), 0);
    const Collision2D& hit = core->world().find("Ball")->getComponent<ContactRecorder>()->lastEnter;
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3);
    EXPECT_GT(hit.relativeVelocity.y, 5.f);
    EXPECT_NEAR(hit.point.y, 0.f, 0.05f);
    const Collision2D& back = ground->getComponent<ContactRecorder>()->lastEnter;
    EXPECT_NEAR(back.normal.y, -1.f, 1e-3);
    EXPECT_LT(back.relativeVelocity.y, -5.f);
    EXPECT_NEAR(core->world().find("Ball")->transform().position().y, 0.5f, 0.02f);
    EXPECT_TRUE(physics->touching(*core->world().find("Ball"), *ground));
}

TEST_F(PhysicsTest, CallbacksMayChangeTheWorld) {
    // A hook that creates, moves and destroys colliders during delivery.
    struct Mayhem : engine::Component {
        void onTriggerEnter2D(GameObject& other) override {
            GameObject* o = world().createObject("Spawned");
            o->addComponent<engine::CircleCollider2D>();
            o->addComponent<engine::Rigidbody2D>();
            world().destroy(&other);
            gameObject()->getComponent<engine::BoxCollider2D>()->setEnabled(false);
        }
    };
    ball("Ball", {0, 0});
    box("Zone", {0, 0}, {2, 2}, true)->addComponent<Mayhem>();
    steps(3);
    EXPECT_EQ(core->world().find("Ball"), nullptr);
    ASSERT_NE(core->world().find("Spawned"), nullptr);
    steps(3);
    EXPECT_LT(core->world().find("Spawned")->transform().position().y, 0.f);
    // The zone's collider was disabled inside its own enter: it ended at once.
    EXPECT_EQ(count("Zone:texit:Ball"), 1);
    EXPECT_EQ(count("Zone:tstay:Ball"), 0);
}

TEST_F(PhysicsTest, DisablingOrDeactivatingEndsContactsAtOnce) {
    GameObject* b = ball("Ball", {0, 0});
    b->getComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
    GameObject* zone = box("Zone", {0, 0}, {2, 2}, true);
    steps(2);
    ASSERT_EQ(count("Zone:tenter:Ball"), 1);

    // Disabling the zone's collider: exits at once, before any further step.
    log.clear();
    zone->getComponent<engine::BoxCollider2D>()->setEnabled(false);
    // The older collider's side hears first.
    EXPECT_EQ(log, (std::vector<std::string>{"Ball:texit:Zone", "Zone:texit:Ball"}));
    steps(3);
    EXPECT_EQ(log.size(), 2u);  // no stays, no second exit
    zone->getComponent<engine::BoxCollider2D>()->setEnabled(true);
    steps(1);
    EXPECT_EQ(count("Zone:tenter:Ball"), 1);

    // Deactivating the ball: only the zone (still active) hears the exit.
    log.clear();
    b->setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone:texit:Ball"}));
    steps(2);
    b->setActive(true);
    steps(1);
    EXPECT_EQ(count("Zone:tenter:Ball"), 1);

    // Destroying it: the exit comes with the destruction at the end of the frame.
    log.clear();
    core->world().destroy(b);
    steps(1);
    EXPECT_EQ(count("Zone:texit:Ball"), 1);
    steps(2);
    EXPECT_EQ(physics->contactCount(), 0u);
}

TEST_F(PhysicsTest, StaticAndKinematicBodiesFollowTheirTransforms) {
    GameObject* b = ball("Ball", {0, 0});
    b->getComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
    GameObject* zone = box("Zone", {10, 0}, {2, 2}, true);
    steps(2);
    EXPECT_EQ(count("Zone:tenter:Ball"), 0);
    zone->transform().setPosition({0.5f, 0, 0});  // a static collider moved by hand
    steps(1);
    EXPECT_EQ(count("Zone:tenter:Ball"), 1);

    // A kinematic body moved into a static trigger sets it off; a static one does not.
    GameObject* carried = box("Carried", {10, 5}, {0.5f, 0.5f});
    carried->addComponent<engine::Rigidbody2D>()->bodyType = BodyType2D::Kinematic;
    GameObject* plain = box("Plain", {10, 5}, {0.5f, 0.5f});
    steps(1);
    carried->transform().setPosition({0.5f, 0, 0});
    plain->transform().setPosition({0.5f, 0, 0});
    steps(2);
    EXPECT_EQ(count("Zone:tenter:Carried"), 1);
    EXPECT_EQ(count("Zone:tenter:Plain"), 0);
    carried->transform().setPosition({10, 5, 0});
    steps(1);
    EXPECT_EQ(count("Zone:texit:Carried"), 1);
    core->world().destroy(carried);
    core->world().destroy(plain);

    // A kinematic pusher moved with movePosition shoves a dynamic ball.
    GameObject* pusher = box("Pusher", {-3, 0}, {1, 1});
    auto* rb = pusher->addComponent<engine::Rigidbody2D>();
    rb->bodyType = BodyType2D::Kinematic;
    steps(1);
    for (int i = 1; i <= 50; ++i) {
        rb->movePosition({-3.f + 0.1f * i, 0.f});
        steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 2.f, 1e-3);
    EXPECT_EQ(count("Ball:center:Pusher"), 1);
    EXPECT_GT(b->transform().position().x, 2.4f);
    steps(1);  // each move lasts one step
    EXPECT_NEAR(rb->velocity().x, 0.f, 1e-6);
    EXPECT_NEAR(pusher->transform().position().x, 2.f, 1e-3);
}

TEST_F(PhysicsTest, BodySettingsForcesAndMass) {
    auto make = [&](const std::string& n, glm::vec2 p) {
        GameObject* o = ball(n, p);
        o->getComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
        return o->getComponent<engine::Rigidbody2D>();
    };
    // Impulses change velocity by impulse / mass, also when given before the body exists.
    engine::Rigidbody2D* heavy = make("Heavy", {0, 0});
    heavy->mass = 4.f;
    heavy->addForce({8, 0}, engine::ForceMode2D::Impulse);
    steps(1);
    EXPECT_NEAR(heavy->velocity().x, 2.f, 1e-4);
    EXPECT_NEAR(heavy->simulatedMass(), 4.f, 1e-4);
    // A force acts over one step: dv = F / m * dt.
    heavy->addForce({400, 0});
    steps(1);
    EXPECT_NEAR(heavy->velocity().x, 2.f + 400.f / 4.f * 0.02f, 1e-3);

    // A custom centre of mass, in the object's local space.
    engine::Rigidbody2D* offCentre = make("OffCentre", {10, 0});
    offCentre->autoCenterOfMass = false;
    offCentre->centerOfMass = {0.25f, 0};
    steps(1);
    EXPECT_NEAR(offCentre->worldCenterOfMass().x, 10.25f, 1e-4);

    // Resting bodies fall asleep unless told never to.
    box("Floor", {0, -20.5f}, {40, 1});
    GameObject* sleepy = ball("Sleepy", {-5, -19.5f});
    GameObject* awake = ball("Awake", {5, -19.5f});
    awake->getComponent<engine::Rigidbody2D>()->neverSleep = true;
    steps(150);
    EXPECT_TRUE(sleepy->getComponent<engine::Rigidbody2D>()->isSleeping());
    EXPECT_FALSE(awake->getComponent<engine::Rigidbody2D>()->isSleeping());

    // Bounciness: an elastic ball comes back up.
    GameObject* bouncy = ball("Bouncy", {15, -15});
    bouncy->getComponent<engine::CircleCollider2D>()->bounciness = 1.f;
    float highest = -100.f;
    steps(60);
    for (int i = 0; i < 60; ++i) {
        steps(1);
        highest = std::max(highest, bouncy->transform().position().y);
    }
    EXPECT_GT(highest, -16.f);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirParentsBody) {
    GameObject* body = object("Body", {0, 5});
    body->addComponent<engine::Rigidbody2D>();
    GameObject* part = core->world().createObject("Part", body);
    part->transform().setLocalPosition({2, 0, 0});
    part->addComponent<engine::BoxCollider2D>();
    part->addComponent<ContactRecorder>()->log = &log;
    box("Ground", {2, -0.5f}, {2, 1});
    steps(120);
    EXPECT_EQ(physics->bodyCount(), 2u);  // the part has no body of its own
    EXPECT_EQ(count("Part:center:Ground"), 1);
    EXPECT_EQ(count("Body:center:Ground"), 1);  // the body's object hears it too
    EXPECT_NEAR(part->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, RemovingARigidbodyLeavesItsCollidersStaticAndDestroyingCleansUp) {
    GameObject* body = object("Body", {0, 5});
    body->addComponent<engine::Rigidbody2D>();
    GameObject* part = core->world().createObject("Part", body);
    part->addComponent<engine::CircleCollider2D>();
    box("Zone", {0, 3}, {4, 1}, true);
    steps(40);  // falling through the zone
    ASSERT_EQ(count("Zone:tenter:Part"), 1);
    core->world().destroy(body->getComponent<engine::Rigidbody2D>());
    steps(1);
    const float y = part->transform().position().y;
    steps(20);
    EXPECT_FLOAT_EQ(part->transform().position().y, y);  // now a static collider of its own
    EXPECT_EQ(physics->bodyCount(), 2u);
    // Static meets static: the overlap with the zone ended there, once.
    EXPECT_EQ(count("Zone:texit:Part"), 1);
    core->world().destroy(body);
    steps(2);
    EXPECT_EQ(count("Zone:texit:Part"), 1);
    EXPECT_EQ(physics->bodyCount(), 1u);
    EXPECT_EQ(physics->overlapPoint({0, y}), nullptr);
}

TEST_F(PhysicsTest, AColliderScaledToNothingJoinsQuietlyWhenItGrows) {
    engine::LogCapture capture;
    GameObject* floor = box("Floor", {0, 0}, {6, 1});
    floor->transform().setLocalScale({0, 0, 1});
    steps(5);
    EXPECT_FALSE(capture.contains("has no area")) << "growing in from scale 0 is not a fault";
    floor->transform().setLocalScale({1, 1, 1});
    ball("Ball", {0, 2});
    steps(120);
    EXPECT_GT(core->world().find("Ball")->transform().position().y, 0.f) << "the grown floor holds the ball";
}

TEST_F(PhysicsTest, ShapesWithoutAreaAreLoggedAndLeftOut) {
    engine::LogCapture capture;
    ball("Ball", {0, 2});
    box("Flat", {0, 0}, {3, 0});
    GameObject* line = object("Line", {0, -1});
    line->addComponent<engine::PolygonCollider2D>()->points = {{0, 0}, {1, 0}, {2, 0}};
    GameObject* nine = object("Nine", {0, -3});
    auto* poly = nine->addComponent<engine::PolygonCollider2D>();
    poly->points.clear();
    for (int i = 0; i < 9; ++i)
        poly->points.push_back({std::cos(i * 6.2831853f / 9.f), std::sin(i * 6.2831853f / 9.f)});
    steps(100);
    EXPECT_TRUE(capture.contains("BoxCollider2D on Flat has no area")) << capture.lines().size();
    EXPECT_TRUE(capture.contains("PolygonCollider2D on Line has no area"));
    EXPECT_TRUE(capture.contains("PolygonCollider2D on Nine has 9 corners"));
    EXPECT_LT(core->world().find("Ball")->transform().position().y, -5.f);  // fell through all of them
    // A concave outline still hit-tests as drawn.
    poly->points = {{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}};
    EXPECT_TRUE(poly->overlapPoint({0.25f, -2.f}));
    EXPECT_FALSE(poly->overlapPoint({1.f, -1.5f}));
}

}  // namespace
