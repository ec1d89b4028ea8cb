#pragma once
// The 2D physics world (Box2D underneath), stepped at the engine's fixed
// 0.02 s steps with gravity (0, -9.81).
//
// Each step: (1) the world is brought in line with the components: bodies
// and fixtures of new, changed, disabled or destroyed colliders and bodies
// are created, rebuilt or destroyed here, never inside the simulation;
// kinematic and static bodies are moved to their transforms when those
// changed; (2) the simulation steps; (3) dynamic bodies write their pose back
// to their transforms; (4) contacts are compared with the previous step and
// the callbacks go out: exits, then enters, then trigger stays, each pair in
// creation order of the colliders. Callbacks reach every active and enabled
// component of each collider's object (and of its body's object when that
// is a different one). Solid contacts need a dynamic body on one side;
// triggers also fire between a kinematic body and a static or kinematic
// one (a dragged object entering a zone); two static colliders never meet.
//
// Disabling a collider or deactivating its object ends its contacts at once
// with exit callbacks to both sides (only active components receive them).
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/ref.h"

namespace engine {

class Engine;
class GameObject;

struct RaycastHit2D {
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;
    glm::vec2 point{0.f};
    glm::vec2 textureCoord{0.f};  // see Collider2D::textureCoord
};

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    void fixedStep(double dt) override;

    glm::vec2 gravity() const;
    void setGravity(glm::vec2 g);

    // The front-most active collider containing a world point (triggers
    // included): the one with the smallest world z (closest to the camera),
    // and of equal z the one latest in tree order (drawn last, on top).
    Collider2D* overlapPoint(glm::vec2 worldPoint) const;
    // Every active collider containing the point, front-most first.
    std::vector<Collider2D*> overlapPointAll(glm::vec2 worldPoint) const;
    // A ray from the (orthographic) camera into the scene hits the world
    // point it passes through: the front-most collider there, with the
    // point's texture coordinates. `only` restricts the cast to one collider.
    std::optional<RaycastHit2D> raycast(glm::vec2 worldPoint, const Collider2D* only = nullptr) const;

    // True while the two objects' colliders touch or overlap (as of the last step).
    bool touching(const GameObject& a, const GameObject& b) const;
    size_t bodyCount() const;
    size_t contactCount() const { return contacts_.size(); }
    // A short description of an object's collider and body for dumps.
    std::string describe(const GameObject& o) const;

    // Called by the components.
    void addCollider(Collider2D* c);
    void removeCollider(Collider2D* c);
    void addBody(Rigidbody2D* rb);
    void removeBody(Rigidbody2D* rb);

private:
    struct BodyRecord;
    struct ColliderRecord {
        uint64_t id = 0;
        const Collider2D* key = nullptr;  // address the record is filed under
        Ref<Collider2D> collider;
        Ref<GameObject> object;
        bool removed = false;
        BodyRecord* body = nullptr;
        b2Fixture* fixture = nullptr;
        ColliderShape2D shape;  // in body space, as built
        bool builtTrigger = false;
        float builtBounciness = 0.f, builtFriction = 0.f;
        bool invalidLogged = false;
    };
    struct BodyRecord {
        Ref<GameObject> object;
        Ref<Rigidbody2D> rigidbody;
        b2Body* body = nullptr;
        glm::vec2 lastPosition{0.f};  // pose last written to or read from the transform
        float lastAngle = 0.f;        // degrees
        int fixtures = 0;
        bool massDirty = true;
        bool moving = false;  // a kinematic movePosition is in progress
    };
    struct ContactInfo {
        Ref<GameObject> a, b;  // the colliders' objects
        Ref<GameObject> bodyA, bodyB;
        bool trigger = false;
        glm::vec2 point{0.f}, normal{0.f}, relativeVelocity{0.f};
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    class Listener : public b2ContactListener {
    public:
        explicit Listener(PhysicsSystem& s) : system_(s) {}
        void BeginContact(b2Contact* contact) override;

    private:
        PhysicsSystem& system_;
    };

    void sync(float dt);
    BodyRecord* bodyFor(GameObject* object, Rigidbody2D* rb);
    void updateBody(BodyRecord& b, float dt);
    void updateFixture(ColliderRecord& c);
    void destroyFixture(ColliderRecord& c);
    void updateMass(BodyRecord& b);
    void writeBack();
    void collectContacts();
    void addKinematicTriggerOverlaps(std::map<PairKey, ContactInfo>& now);
    void endContactsOf(uint64_t colliderId);
    void deliver(const ContactInfo& info, int kind);  // 0 enter, 1 stay, 2 exit
    static PairKey key(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
    ColliderRecord* record(const Collider2D* c) const;

    Engine& engine_;
    Listener listener_{*this};
    std::unique_ptr<b2World> world_;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // creation order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::unordered_map<const Collider2D*, ColliderRecord*> byCollider_;
    std::unordered_map<const GameObject*, BodyRecord*> byObject_;  // checked against the record's Ref
    std::map<PairKey, ContactInfo> contacts_;
    std::map<PairKey, glm::vec2> beginVelocity_;  // relative velocity when a contact began
    bool delivering_ = false;
};

}  // namespace engine
