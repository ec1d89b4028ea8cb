// Keeping the Box2D world in line with the components, and stepping it.
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>

#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Serves as a distance in world units and as an angle in degrees.
constexpr float kPoseEpsilon = 1e-4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType toB2(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic:
            return b2_dynamicBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// Difference of two angles in degrees, wrapped to (-180, 180].
float angleDelta(float a, float b) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 350 against 10 gives
    // 340, then -20.
    float d = std::fmod(a - b, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

// Rotates first, then translates, and holds no scale. Its inverse in updateFixture therefore
// leaves the object's scale in the fixture's shape.
glm::mat4 poseMatrix(glm::vec2 p, float degrees) {
    glm::mat4 m = glm::translate(glm::mat4(1.f), glm::vec3(p, 0.f));
    return glm::rotate(m, degrees * kPi / 180.f, glm::vec3(0.f, 0.f, 1.f));
}

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))) {
    // Box2D keeps only the pointer, so the listener has to stay alive while the world steps.
    world_->SetContactListener(&listener_);
    engine_.addObjectAnnotator([this](const GameObject& o) { return describe(o); });
}

// The components' body pointers are cleared before the world goes, because destroying it frees the
// bodies they point to.
PhysicsSystem::~PhysicsSystem() {
    for (auto& b : bodies_)
        if (Rigidbody2D* rb = b->rigidbody.get()) rb->body_ = nullptr;
    world_.reset();
}

glm::vec2 PhysicsSystem::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::setGravity(glm::vec2 g) { world_->SetGravity(b2Vec2(g.x, g.y)); }

PhysicsSystem::ColliderRecord* PhysicsSystem::record(const Collider2D* c) const {
    auto it = byCollider_.find(c);
    return it == byCollider_.end() ? nullptr : it->second;
}

// Only records the collider; its fixture is made in the next sync, once its body is known. A
// collider disabled and enabled again between steps finds its old record and keeps its id and
// fixture.
void PhysicsSystem::addCollider(Collider2D* c) {
    ColliderRecord* rec = record(c);
    if (!rec) {
        auto owned = std::make_unique<ColliderRecord>();
        // Ids only grow, so the lower id in a contact pair is the older record.
        owned->id = nextId_++;
        owned->key = c;
        rec = owned.get();
        colliders_.push_back(std::move(owned));
        byCollider_[c] = rec;
    }
    // Also when an address is reused by a new collider before the next step.
    rec->collider.reset(c);
    rec->object.reset(c->gameObject());
    rec->removed = false;
}

void PhysicsSystem::removeCollider(Collider2D* c) {
    ColliderRecord* rec = record(c);
    if (!rec || rec->removed) return;
    // Set before the exits are delivered, so a callback that disables the same collider again
    // returns early above. The fixture is destroyed later, in sync.
    rec->removed = true;
    endContactsOf(rec->id);
}

void PhysicsSystem::addBody(Rigidbody2D*) {
    // Bodies are found from the components at the next step.
}

// Only cuts the link between component and body. The next sync either drops the body or keeps it
// as a static one for colliders left on the object.
void PhysicsSystem::removeBody(Rigidbody2D* rb) {
    for (auto& b : bodies_)
        if (b->rigidbody.get() == rb) {
            rb->body_ = nullptr;
            b->rigidbody.reset();
        }
}

// The order matters: sync brings component changes into the world before it steps, and writeBack
// moves the objects before collectContacts runs callbacks, so those see the new poses.
void PhysicsSystem::fixedStep(double dt) {
    sync(static_cast<float>(dt));
    world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
    writeBack();
    collectContacts();
}

// Finds or creates the single body of an object. The map is keyed by raw address, so a hit counts
// only if the record still refers to this very object.
PhysicsSystem::BodyRecord* PhysicsSystem::bodyFor(GameObject* object, Rigidbody2D* rb) {
    BodyRecord* found = nullptr;
    if (auto it = byObject_.find(object); it != byObject_.end() && it->second->object.get() == object)
        found = it->second;
    if (!found) {
        auto owned = std::make_unique<BodyRecord>();
        found = owned.get();
        found->object.reset(object);
        // Remembering the starting pose keeps updateBody from taking it for a move made from
        // outside.
        found->lastPosition = glm::vec2(object->transform().position());
        found->lastAngle = object->transform().worldAngleZ();
        b2BodyDef def;
        def.type = rb ? toB2(rb->bodyType) : b2_staticBody;
        def.position.Set(found->lastPosition.x, found->lastPosition.y);
        def.angle = found->lastAngle * kPi / 180.f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(found);
        found->body = world_->CreateBody(&def);
        byObject_[object] = found;
        bodies_.push_back(std::move(owned));
    }
    // The body outlives a change of Rigidbody2D: the old component loses its pointer, and the mass
    // is worked out again for the new one.
    if (found->rigidbody.get() != rb) {
        if (Rigidbody2D* old = found->rigidbody.get()) old->body_ = nullptr;
        found->rigidbody.reset(rb);
        found->massDirty = true;
    }
    if (rb) rb->body_ = found->body;
    return found;
}

// Can be called again without effect, since the fixture pointer is cleared. The mass is marked
// dirty because Box2D recomputes it from the remaining fixtures.
void PhysicsSystem::destroyFixture(ColliderRecord& c) {
    if (c.fixture && c.body && c.body->body) {
        c.body->body->DestroyFixture(c.fixture);
        --c.body->fixtures;
        c.body->massDirty = true;
    }
    c.fixture = nullptr;
}

void PhysicsSystem::sync(float dt) {
    // 1. Colliders that were disabled or destroyed lose their fixtures.
    for (auto& rec : colliders_) {
        // Also catches a collider that is gone or inactive without having been marked removed.
        if (!rec->removed && rec->collider && rec->collider->isActiveAndEnabled()) continue;
        destroyFixture(*rec);
        rec->removed = true;
    }
    std::erase_if(colliders_, [this](const std::unique_ptr<ColliderRecord>& rec) {
        if (!rec->removed) return false;
        // Erased by the stored address, since the collider itself may no longer exist.
        byCollider_.erase(rec->key);
        return true;
    });

    // 2. Each collider belongs to its nearest active Rigidbody2D's body, or to
    //    a static body of its own object.
    std::unordered_set<BodyRecord*> used;
    for (auto& rec : colliders_) {
        Collider2D* c = rec->collider.get();
        Rigidbody2D* rb = c->attachedRigidbody();
        BodyRecord* b = bodyFor(rb ? rb->gameObject() : c->gameObject(), rb);
        if (rec->body != b) {
            // A fixture belongs to one body, so it is destroyed on the old one; updateFixture
            // builds it anew on the next.
            destroyFixture(*rec);
            rec->body = b;
        }
        used.insert(b);
    }
    // Rigidbodies without colliders still move.
    for (Rigidbody2D* rb : engine_.world().findComponents<Rigidbody2D>())
        if (rb->isActiveAndEnabled() && !rb->gameObject()->isPendingDestroy())
            used.insert(bodyFor(rb->gameObject(), rb));

    // 3. Bodies nobody uses any more go.
    std::erase_if(bodies_, [&](const std::unique_ptr<BodyRecord>& b) {
        if (used.count(b.get()) && b->object) return false;
        // DestroyBody frees the body's fixtures as well, so records pointing at them are cleared
        // first.
        for (auto& rec : colliders_)
            if (rec->body == b.get()) {
                rec->fixture = nullptr;
                rec->body = nullptr;
            }
        if (Rigidbody2D* rb = b->rigidbody.get()) rb->body_ = nullptr;
        world_->DestroyBody(b->body);
        // Searched by value because the object, whose address is the key, may already be gone.
        for (auto it = byObject_.begin(); it != byObject_.end(); ++it)
            if (it->second == b.get()) {
                byObject_.erase(it);
                break;
            }
        return true;
    });

    // 4. Body settings and poses, then the fixtures in body space, then masses.
    for (auto& b : bodies_) updateBody(*b, dt);
    // Needs the poses that updateBody has just refreshed, as shapes are expressed relative to
    // them.
    for (auto& rec : colliders_) updateFixture(*rec);
    for (auto& b : bodies_)
        if (b->massDirty) updateMass(*b);
    // Velocities, forces and impulses given before the body existed (or
    // before its mass was known) act now.
    for (auto& b : bodies_)
        if (Rigidbody2D* rb = b->rigidbody.get()) rb->applyPending();
}

void PhysicsSystem::updateBody(BodyRecord& b, float dt) {
    b2Body* body = b.body;
    Rigidbody2D* rb = b.rigidbody.get();
    const b2BodyType type = rb ? toB2(rb->bodyType) : b2_staticBody;
    if (body->GetType() != type) {
        body->SetType(type);
        b.massDirty = true;
    }
    if (rb) {
        body->SetGravityScale(rb->gravityScale);
        // "Allowed" being equal to "never" means that the two disagree, so the body is changed
        // only then.
        if (body->IsSleepingAllowed() == rb->neverSleep) body->SetSleepingAllowed(!rb->neverSleep);
        body->SetLinearDamping(rb->linearDrag);
        body->SetAngularDamping(rb->angularDrag);
        if (body->IsFixedRotation() != rb->freezeRotation) body->SetFixedRotation(rb->freezeRotation);
    }
    // A transform changed by anyone but the simulation moves the body there.
    const Transform& t = b.object->transform();
    const glm::vec2 pos(t.position());
    const float angle = t.worldAngleZ();
    // writeBack stores each pose it writes, so a difference here comes from elsewhere, such as
    // game code or a moved parent.
    if (glm::length(pos - b.lastPosition) > kPoseEpsilon ||
        std::fabs(angleDelta(angle, b.lastAngle)) > kPoseEpsilon) {
        body->SetTransform(b2Vec2(pos.x, pos.y), angle * kPi / 180.f);
        body->SetAwake(true);
        b.lastPosition = pos;
        b.lastAngle = angle;
    }
    // The velocity set for a move target is meant for one step; without this reset the kinematic
    // body would drift on.
    if (b.moving) {
        body->SetLinearVelocity(b2Vec2(0.f, 0.f));
        b.moving = false;
    }
    if (rb && rb->moveTarget_) {
        if (type == b2_kinematicBody && dt > 0.f) {
            // The speed that covers the distance in one step: from x = 1 to 1.5 with dt = 0.02 it
            // is 25 units per second.
            const glm::vec2 v = (*rb->moveTarget_ - b.lastPosition) / dt;
            body->SetLinearVelocity(b2Vec2(v.x, v.y));
            b.moving = true;
        } else {
            log("physics: movePosition on " + b.object->path() + " needs a kinematic body");
        }
        // Dropped even when refused, so one request logs one message.
        rb->moveTarget_.reset();
    }
}

void PhysicsSystem::updateFixture(ColliderRecord& rec) {
    Collider2D* c = rec.collider.get();
    BodyRecord* b = rec.body;
    if (!c || !b) return;
    // Maps the collider's local space to the body's. For an unrotated body at x = 5 and a child at
    // x = 7, the shape lands at x = 2.
    const glm::mat4 relative = glm::inverse(poseMatrix(b->lastPosition, b->lastAngle)) *
                               c->gameObject()->transform().localToWorld();
    ColliderShape2D shape = c->localShape().transformed(relative);
    const bool same = shape.nearlyEquals(rec.shape) && rec.builtTrigger == c->isTrigger &&
                      rec.builtBounciness == c->bounciness && rec.builtFriction == c->friction;
    // An unchanged collider keeps its fixture, and one already reported as unusable is not tried
    // or logged again until something changes.
    if (same && (rec.fixture || rec.invalidLogged)) return;
    destroyFixture(rec);
    rec.shape = shape;
    rec.builtTrigger = c->isTrigger;
    rec.builtBounciness = c->bounciness;
    rec.builtFriction = c->friction;

    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape* b2shape = nullptr;
    std::string problem;
    if (shape.kind == ColliderShape2D::Kind::Circle) {
        if (shape.radius > 1e-4f) {
            circle.m_p.Set(shape.center.x, shape.center.y);
            circle.m_radius = shape.radius;
            b2shape = &circle;
        } else {
            problem = "has a radius of zero";
        }
    } else {
        // The simulation sees the hull, so dents in a concave outline are filled.
        std::vector<glm::vec2> hull = convexHull2D(shape.points);
        if (hull.empty()) {
            problem = "has no area";
        } else if (hull.size() > b2_maxPolygonVertices) {
            problem = "has " + std::to_string(hull.size()) + " corners on its convex hull (at most " +
                      std::to_string(b2_maxPolygonVertices) + ")";
        } else {
            std::vector<b2Vec2> pts;
            pts.reserve(hull.size());
            for (glm::vec2 p : hull) pts.emplace_back(p.x, p.y);
            polygon.Set(pts.data(), static_cast<int32>(pts.size()));
            b2shape = &polygon;
        }
    }
    if (!b2shape) {
        // A collider scaled to nothing (an object growing in from scale 0) is
        // an animation, not a fault: it joins once it has a size.
        const bool noArea = shape.kind == ColliderShape2D::Kind::Circle || convexHull2D(shape.points).empty();
        if (noArea) {
            // Measured without the object's scale, to tell a shape that is empty in itself from
            // one that is merely scaled away.
            const ColliderShape2D own = c->localShape();
            const bool ownArea = own.kind == ColliderShape2D::Kind::Circle
                                     ? own.radius > 1e-4f
                                     : !convexHull2D(own.points).empty();
            // Leaves no fixture and no logged flag, so the next sync tries again. A 1 by 1 box at
            // scale 0 waits here until it grows.
            if (ownArea) return;
        }
        if (!rec.invalidLogged)
            log("physics: " + c->typeName() + " on " + c->gameObject()->path() + " " + problem +
                "; it takes no part in the simulation");
        rec.invalidLogged = true;
        return;
    }
    rec.invalidLogged = false;
    b2FixtureDef def;
    def.shape = b2shape;
    def.density = 1.f;
    def.friction = std::max(0.f, c->friction);
    def.restitution = std::clamp(c->bounciness, 0.f, 1.f);
    def.isSensor = c->isTrigger;
    // The contact code reads the record back from this pointer. Records are held by unique_ptr, so
    // their addresses stay put when the list grows.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
    // Box2D copies the shape, so the local circle or polygon may go out of scope.
    rec.fixture = b->body->CreateFixture(&def);
    ++b->fixtures;
    b->massDirty = true;
    b->body->SetAwake(true);
}

void PhysicsSystem::updateMass(BodyRecord& b) {
    b.massDirty = false;
    b2Body* body = b.body;
    // Box2D first derives mass, centre and inertia from the fixtures at density 1; the steps below
    // scale that result to the mass asked for.
    body->ResetMassData();
    Rigidbody2D* rb = b.rigidbody.get();
    if (!rb || body->GetType() != b2_dynamicBody) return;
    float mass = rb->mass;
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(mass > 0.f)) {
        log("physics: Rigidbody2D on " + b.object->path() + " has mass " + std::to_string(mass) +
            "; using 1");
        mass = 1.f;
    }
    b2MassData md;
    body->GetMassData(&md);
    // Box2D gives inertia about the body's origin, so the parallel axis term is removed here and
    // added back for the final centre. A 2 by 2 box centred at x = 1 has mass 4 and inertia 6.67,
    // or 2.67 about its centre; at mass 2 that becomes 1.33 + 2 = 3.33.
    const float inertiaAtCentre = md.I - md.mass * b2Dot(md.center, md.center);
    // Without fixtures there is no mass to divide by, and the inertia stays zero.
    const float scale = md.mass > 0.f ? mass / md.mass : 0.f;
    b2Vec2 centre = md.center;
    if (!rb->autoCenterOfMass) {
        // Goes through world space so that the object's scale is applied before the point is
        // turned into body space.
        const glm::vec3 w = b.object->transform().transformPoint(glm::vec3(rb->centerOfMass, 0.f));
        centre = body->GetLocalPoint(b2Vec2(w.x, w.y));
    }
    md.mass = mass;
    md.center = centre;
    md.I = inertiaAtCentre * scale + mass * b2Dot(centre, centre);
    body->SetMassData(&md);
}

void PhysicsSystem::writeBack() {
    for (auto& b : bodies_) {
        if (b->body->GetType() == b2_staticBody || !b->object) continue;
        const b2Vec2 p = b->body->GetPosition();
        const glm::vec2 pos(p.x, p.y);
        const float angle = b->body->GetAngle() * 180.f / kPi;
        // Tiny changes are not written, but the last pose is kept as well, so slow drift adds up
        // until it passes the limit.
        if (glm::length(pos - b->lastPosition) <= kPoseEpsilon * 0.1f &&
            std::fabs(angleDelta(angle, b->lastAngle)) <= kPoseEpsilon * 0.1f)
            continue;
        Transform& t = b->object->transform();
        // The simulation has no depth, so the object's own z is kept.
        t.setPosition(glm::vec3(pos, t.position().z));
        glm::vec3 e = t.localEulerAngles();
        // Adding the world difference to the local angle leaves the parent's rotation out of it:
        // parent 30, local 10 and a body at 45 give a difference of 5 and a local angle of 15.
        e.z += angleDelta(angle, t.worldAngleZ());
        t.setLocalEulerAngles(e);
        b->lastPosition = pos;
        b->lastAngle = angle;
    }
}

size_t PhysicsSystem::bodyCount() const { return bodies_.size(); }

// Builds the text for one object: its live colliders with their world bounds, then its body,
// separated by spaces. It stays empty when the object has neither.
std::string PhysicsSystem::describe(const GameObject& o) const {
    std::string out;
    char buf[160];
    for (auto& rec : colliders_) {
        if (rec->removed || rec->object.get() != &o || !rec->collider) continue;
        const Collider2D* c = rec->collider.get();
        glm::vec2 lo, hi;
        c->worldShape().bounds(lo, hi);
        std::snprintf(buf, sizeof buf, "%s[%.2f,%.2f..%.2f,%.2f]%s", c->typeName().c_str(), lo.x, lo.y, hi.x,
                      hi.y, c->isTrigger ? " trigger" : "");
        out += (out.empty() ? "" : " ") + std::string(buf);
    }
    for (auto& b : bodies_) {
        // A static body made for a collider without a Rigidbody2D is not listed.
        if (b->object.get() != &o || !b->rigidbody) continue;
        const b2Vec2 v = b->body->GetLinearVelocity();
        std::snprintf(buf, sizeof buf, "body %s v=(%.2f,%.2f)%s", bodyTypeName(b->rigidbody->bodyType), v.x,
                      v.y, b->body->IsAwake() ? "" : " asleep");
        out += (out.empty() ? "" : " ") + std::string(buf);
    }
    return out;
}

}  // namespace engine

ENGINE_SYSTEM(200, "physics",
              [](engine::Engine& e) { e.addSystem(std::make_unique<engine::PhysicsSystem>(e)); })
