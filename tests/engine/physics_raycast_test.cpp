// The cast from the camera through a screen point onto a quad's collider,
// giving texture coordinates (what drawing canvases paint with); and
// physics components read from scene files.
#include <gtest/gtest.h>

#include <memory>

#include "core_fixture.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/screen_raycast.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/scene_builder.h"

namespace {

using engine::GameObject;

// Members initialise in declaration order, so core must stay first: the two system initialisers
// dereference it. The engine takes ownership through the unique_ptr, and the raw pointers are
// borrowed for as long as core lives.
struct RaycastTest : ::testing::Test {
    enginetest::CoreEngine core{"raycast"};
    engine::InputSystem* input = core->addSystem(std::make_unique<engine::InputSystem>(*core));
    engine::PhysicsSystem* physics = core->addSystem(std::make_unique<engine::PhysicsSystem>(*core));

    // Size and offset are in the object's local space, before scale and rotation. No Rigidbody2D
    // is added, so the collider is static and stays where the test put it.
    GameObject* quad(const std::string& name, glm::vec3 pos, glm::vec2 size, float angle = 0.f,
                     glm::vec2 scale = {1, 1}, glm::vec2 offset = {0, 0}) {
        GameObject* o = core->world().createObject(name);
        o->transform().setPosition(pos);
        o->transform().setLocalEulerAngles({0, 0, angle});
        o->transform().setLocalScale({scale, 1});
        auto* c = o->addComponent<engine::BoxCollider2D>();
        c->size = size;
        c->offset = offset;
        return o;
    }
};

TEST_F(RaycastTest, TextureCoordinatesHonourRotationScaleAndOffset) {
    struct Case {
        const char* name;
        float angle;
        glm::vec2 scale, offset, world;
        // Empty when the cast is expected to miss.
        std::optional<glm::vec2> uv;
    };
    // A 4 x 2 box on an object at (2, 3).
    const Case cases[] = {
        {"plain", 0, {1, 1}, {0, 0}, {1, 2.5f}, glm::vec2(0.25f, 0.25f)},
        {"near the bottom-left corner", 0, {1, 1}, {0, 0}, {0.004f, 2.002f}, glm::vec2(0.001f, 0.001f)},
        {"near the top-right corner", 0, {1, 1}, {0, 0}, {3.996f, 3.998f}, glm::vec2(0.999f, 0.999f)},
        // Local (-1, -0.5) turned a quarter turn lands at (+0.5, -1) from the centre.
        {"rotated", 90, {1, 1}, {0, 0}, {2.5f, 2}, glm::vec2(0.25f, 0.25f)},
        // Scaled (2, 1) first: local (-1, -0.5) is (-2, -0.5), turned: (0.5, -2).
        {"rotated and scaled", 90, {2, 1}, {0, 0}, {2.5f, 1}, glm::vec2(0.25f, 0.25f)},
        {"mirrored", 0, {-1, 1}, {0, 0}, {3, 2.5f}, glm::vec2(0.25f, 0.25f)},
        {"offset", 0, {1, 1}, {1, 0}, {2, 3}, glm::vec2(0.25f, 0.5f)},
        {"outside", 0, {1, 1}, {0, 0}, {4.5f, 3}, std::nullopt},
        {"outside when rotated", 90, {1, 1}, {0, 0}, {3.5f, 3}, std::nullopt},
    };
    for (const Case& c : cases) {
        GameObject* o = quad(c.name, {2, 3, 0}, {4, 2}, c.angle, c.scale, c.offset);
        // No frame has run since the quad was made, so the cast has to see new colliders without
        // waiting for a step.
        auto hit = physics->raycast(c.world);
        // Once both sides agree, a hit guarantees that c.uv holds a value for the dereferences
        // below.
        ASSERT_EQ(hit.has_value(), c.uv.has_value()) << c.name;
        if (hit) {
            EXPECT_EQ(hit->object, o) << c.name;
            EXPECT_NEAR(hit->textureCoord.x, c.uv->x, 1e-4) << c.name;
            EXPECT_NEAR(hit->textureCoord.y, c.uv->y, 1e-4) << c.name;
        }
        // Destruction takes effect at the end of a frame. Without the frame, this quad would still
        // overlap the next case's quad at the same position.
        core->world().destroy(o);
        core.frame();
    }
}

TEST_F(RaycastTest, CastFromAScreenPointFindsTheFrontQuadOrTheOneAsked) {
    input->setScreenMapping(std::make_shared<engine::FixedScreenMapping>(glm::vec2(540, 1080), 5.4f));
    GameObject* back = quad("Back", {0, 0, 5}, {4, 4});
    // Both quads cover the tested point: Back spans -2 to 2 on each axis, Front 0 to 2. Depth
    // decides, with z 0 in front of z 5.
    GameObject* front = quad("Front", {1, 1, 0}, {2, 2});
    // Window (440, 440) is world (1.7, 1.0): 100 pixels per unit, origin at (270, 540).
    const glm::vec2 world(input->screenToWorld({440, 440}));
    // (440 - 270) / 100 = 1.7; window y grows downward, so world y is (540 - 440) / 100 = 1.
    EXPECT_NEAR(world.x, 1.7f, 1e-4);
    auto hit = physics->raycast(world);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, front);
    // Relative to Front's centre the point is (0.7, 0), so u = 0.7 / 2 + 0.5 = 0.85.
    EXPECT_NEAR(hit->textureCoord.x, 0.85f, 1e-4);
    EXPECT_NEAR(hit->textureCoord.y, 0.5f, 1e-4);
    auto viaScreen = engine::raycastFromScreen(*core, {440, 440});
    ASSERT_TRUE(viaScreen);
    EXPECT_EQ(viaScreen->object, front);
    // Naming a collider limits the cast to it, so Front does not block Back.
    auto behind = engine::raycastFromScreen(*core, {440, 440}, back->getComponent<engine::BoxCollider2D>());
    ASSERT_TRUE(behind);
    EXPECT_NEAR(behind->textureCoord.x, (1.7f + 2.f) / 4.f, 1e-4);
    // A disabled collider is not there for the cast.
    front->getComponent<engine::BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(physics->raycast(world)->object, back);
    // Asking for a disabled collider misses; it does not fall back to Back, which is under the
    // same point.
    EXPECT_FALSE(physics->raycast(world, front->getComponent<engine::BoxCollider2D>()));
}

TEST_F(RaycastTest, PhysicsComponentsLoadFromSceneFilesWithClearErrors) {
    engine::LogCapture capture;
    const auto doc = engine::Json::parse(R"({"roots": [
        {"name": "Lift", "position": [0, 5, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [2, 0.5], "offset": [0, 0.25], "bounciness": 0.5}]},
        {"name": "Rock", "position": [5, 5, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 2, "neverSleep": true},
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": true}]},
        {"name": "Odd", "components": [
            {"type": "Rigidbody2D", "bodyType": "Floaty"},
            {"type": "PolygonCollider2D", "points": [[0, 0], [1]]}]}
    ]})");
    engine::SceneBuilder builder(core->world(), [](std::string_view) { return std::nullopt; });
    auto result = builder.buildScene(doc, "Test.json");
    // Both errors belong to Odd: the unknown body type name and the point with a single number.
    // They do not keep Lift and Rock from being built.
    EXPECT_EQ(result.errors, 2);
    EXPECT_TRUE(capture.contains("bodyType expects")) << capture.lines().front();
    EXPECT_TRUE(capture.contains("Odd"));

    GameObject* lift = core->world().find("Lift");
    auto* box = lift->getComponent<engine::BoxCollider2D>();
    EXPECT_EQ(box->size, glm::vec2(2, 0.5f));
    EXPECT_FLOAT_EQ(box->bounciness, 0.5f);
    auto* rock = core->world().find("Rock")->getComponent<engine::Rigidbody2D>();
    // Rock gives bodyType as the number 0 while Lift uses a name; both forms are accepted.
    EXPECT_EQ(rock->bodyType, engine::BodyType2D::Dynamic);
    EXPECT_TRUE(rock->neverSleep);
    // One second of frames. At twice gravity Rock drops about 10 units from y = 5, well past the
    // check at 0.
    core.frame(60);
    EXPECT_FLOAT_EQ(lift->transform().position().y, 5.f);  // kinematic: no gravity
    EXPECT_LT(core->world().find("Rock")->transform().position().y, 0.f);
    // A copy is a full second body.
    GameObject* copy = core->world().instantiate(*lift);
    EXPECT_EQ(copy->getComponent<engine::Rigidbody2D>()->bodyType, engine::BodyType2D::Kinematic);
    // A single 1/60 s frame can be shorter than the 0.02 s physics step; two frames cover at least
    // one step, by which time the copy must have its body.
    core.frame(2);
    EXPECT_TRUE(copy->getComponent<engine::Rigidbody2D>()->hasBody());
}

}  // namespace
