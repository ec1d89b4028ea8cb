/*
 * Holds the state of a body component and passes it on to the Box2D body while one exists. Setters
 * and pushes made before that are queued in the pending fields, and applyPending replays the queue
 * into the body. Getters fall back to a queued or neutral value when there is no body. Enabling
 * and disabling only register the component with the physics system, which owns the body pointer.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cctype>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
}  // namespace

const char* bodyTypeName(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic:
            return "Dynamic";
        case BodyType2D::Kinematic:
            return "Kinematic";
        case BodyType2D::Static:
            return "Static";
    }
    // Reached only by a value outside the enumerators, such as one cast from a bad integer.
    return "Dynamic";
}

// Every rejected value leaves out as it was, since it is assigned only after a match. A fractional
// number such as 1.0 is neither an integer nor a string, so it ends at the final error.
void FieldCodec<BodyType2D>::read(const Json& j, BodyType2D& out, LoadContext& ctx) {
    if (j.is_number_integer()) {
        const long long v = j.get<long long>();
        // The range is tested on the wide integer, before the cast, so a huge number cannot wrap
        // into a valid type.
        if (v < 0 || v > 2) return detail::fieldError(ctx, "bodyType must be 0, 1 or 2");
        out = static_cast<BodyType2D>(v);
        return;
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (BodyType2D t : {BodyType2D::Dynamic, BodyType2D::Kinematic, BodyType2D::Static}) {
            std::string name = bodyTypeName(t);
            std::string lower = name;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Accepts exactly two spellings per type: "Static" and "static" match, "STATIC" does
            // not.
            if (s == name || s == lower) {
                out = t;
                return;
            }
        }
    }
    detail::fieldError(ctx, "bodyType expects \"Dynamic\", \"Kinematic\" or \"Static\"");
}

void Rigidbody2D::onEnable() {
    Engine* e = engine();
    if (PhysicsSystem* p = e ? e->system<PhysicsSystem>() : nullptr) p->addBody(this);
}

void Rigidbody2D::onDisable() {
    Engine* e = engine();
    if (PhysicsSystem* p = e ? e->system<PhysicsSystem>() : nullptr) p->removeBody(this);
}

glm::vec2 Rigidbody2D::velocity() const {
    // A queued velocity wins, so a caller reads back what it set before the body existed.
    if (pendingVelocity_) return *pendingVelocity_;
    if (!body_) return glm::vec2(0.f);
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(glm::vec2 v) {
    if (body_) body_->SetLinearVelocity(toB2(v));
    else pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    if (pendingAngularVelocity_) return *pendingAngularVelocity_;
    // Box2D works in radians, so dividing by the factor gives degrees: pi rad/s reads as 180.
    return body_ ? body_->GetAngularVelocity() / kDegToRad : 0.f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::addForce(glm::vec2 force, ForceMode2D mode) {
    // Pushes go through the queue even when a body exists, so both cases share the code in
    // applyPending.
    pending_.push_back({force, std::nullopt, 0.f, mode});
    if (body_) applyPending();
}

void Rigidbody2D::addForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
    pending_.push_back({force, worldPoint, 0.f, mode});
    if (body_) applyPending();
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    pending_.push_back({glm::vec2(0.f), std::nullopt, torque, mode});
    if (body_) applyPending();
}

// Only stores the target; a later call made before it is used replaces it.
void Rigidbody2D::movePosition(glm::vec2 worldPosition) { moveTarget_ = worldPosition; }

void Rigidbody2D::applyPending() {
    if (!body_) return;
    // Velocities must be set before the pushes: a queued velocity of (2, 0) and an impulse of (3,
    // 0) on a mass of 1 give (5, 0), while the reverse order would overwrite the impulse.
    if (pendingVelocity_) body_->SetLinearVelocity(toB2(*pendingVelocity_));
    if (pendingAngularVelocity_) body_->SetAngularVelocity(*pendingAngularVelocity_ * kDegToRad);
    pendingVelocity_.reset();
    pendingAngularVelocity_.reset();
    for (const PendingPush& p : pending_) {
        // Without a point the push acts at the centre of mass, so it adds no spin.
        const b2Vec2 at = p.point ? toB2(*p.point) : body_->GetWorldCenter();
        if (p.mode == ForceMode2D::Force) {
            if (p.force != glm::vec2(0.f)) body_->ApplyForce(toB2(p.force), at, true);
            if (p.torque != 0.f) body_->ApplyTorque(p.torque, true);
        } else {
            if (p.force != glm::vec2(0.f)) body_->ApplyLinearImpulse(toB2(p.force), at, true);
            if (p.torque != 0.f) body_->ApplyAngularImpulse(p.torque, true);
        }
    }
    pending_.clear();
}

glm::vec2 Rigidbody2D::position() const {
    if (!body_) return glm::vec2(gameObject()->transform().position());
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return position();
    const b2Vec2 c = body_->GetWorldCenter();
    return {c.x, c.y};
}

float Rigidbody2D::simulatedMass() const { return body_ ? body_->GetMass() : 0.f; }

bool Rigidbody2D::isSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Rigidbody2D, "Rigidbody2D")
