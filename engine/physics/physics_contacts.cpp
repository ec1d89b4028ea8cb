// Contacts: found after each step by comparing the touching pairs with the
// previous step, then delivered to the components (never from inside Box2D).
#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

glm::vec2 velocityAt(const b2Fixture* f, const b2Vec2& p) {
    const b2Vec2 v = f->GetBody()->GetLinearVelocityFromWorldPoint(p);
    return {v.x, v.y};
}

// Calls `fn` on every active and enabled component of `o`, on a snapshot of
// the list (hooks may add or remove components).
template <class Fn>
void forEachEnabled(GameObject& o, Fn fn) {
    std::vector<Ref<Component>> comps;
    for (auto& c : o.components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*c);
}

}  // namespace

void PhysicsSystem::Listener::BeginContact(b2Contact* contact) {
    // Only remembers the velocity before the solver changes it.
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    auto* ra = reinterpret_cast<ColliderRecord*>(fa->GetUserData().pointer);
    auto* rb = reinterpret_cast<ColliderRecord*>(fb->GetUserData().pointer);
    if (!ra || !rb || fa->IsSensor() || fb->IsSensor()) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    const b2Vec2 p = n > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    glm::vec2 rel = velocityAt(fb, p) - velocityAt(fa, p);  // B relative to A
    if (ra->id > rb->id) rel = -rel;                        // second of the key relative to first
    system_.beginVelocity_[key(ra->id, rb->id)] = rel;
}

void PhysicsSystem::collectContacts() {
    std::map<PairKey, ContactInfo> now;
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        auto* ra = reinterpret_cast<ColliderRecord*>(fa->GetUserData().pointer);
        auto* rb = reinterpret_cast<ColliderRecord*>(fb->GetUserData().pointer);
        if (!ra || !rb || ra->removed || rb->removed) continue;
        ContactInfo info;
        info.trigger = fa->IsSensor() || fb->IsSensor();
        glm::vec2 normal(0.f), point(0.f);
        if (!info.trigger) {
            b2WorldManifold wm;
            ct->GetWorldManifold(&wm);
            const int n = ct->GetManifold()->pointCount;
            for (int i = 0; i < n; ++i) point += glm::vec2(wm.points[i].x, wm.points[i].y) / float(n);
            normal = glm::vec2(wm.normal.x, wm.normal.y);  // from A to B
        }
        // Store the pair with the older collider first.
        const bool swap = ra->id > rb->id;
        ColliderRecord* first = swap ? rb : ra;
        ColliderRecord* second = swap ? ra : rb;
        info.a = first->object;
        info.b = second->object;
        if (first->body) info.bodyA = first->body->object;
        if (second->body) info.bodyB = second->body->object;
        info.point = point;
        info.normal = swap ? -normal : normal;  // from first to second
        const PairKey k = key(ra->id, rb->id);
        if (auto it = beginVelocity_.find(k); it != beginVelocity_.end()) {
            info.relativeVelocity = it->second;
        } else {
            const b2Vec2 p(point.x, point.y);
            info.relativeVelocity = velocityAt(swap ? fa : fb, p) - velocityAt(swap ? fb : fa, p);
        }
        now[k] = info;
    }
    beginVelocity_.clear();
    addKinematicTriggerOverlaps(now);

    struct Event {
        PairKey key;
        ContactInfo info;
        int kind;
    };
    std::vector<Event> exits, enters, stays;
    for (auto& [k, info] : contacts_) {
        auto it = now.find(k);
        if (it == now.end() || it->second.trigger != info.trigger) exits.push_back({k, info, 2});
    }
    for (auto& [k, info] : now) {
        auto it = contacts_.find(k);
        if (it == contacts_.end() || it->second.trigger != info.trigger) enters.push_back({k, info, 0});
        else if (info.trigger) stays.push_back({k, info, 1});
    }
    contacts_ = std::move(now);

    for (auto& e : exits) deliver(e.info, 2);
    // A callback may end contacts (disabling a collider); those get no more enters or stays.
    for (auto* list : {&enters, &stays})
        for (auto& e : *list)
            if (contacts_.count(e.key)) deliver(e.info, e.kind);
}

void PhysicsSystem::addKinematicTriggerOverlaps(std::map<PairKey, ContactInfo>& now) {
    // Box2D makes no contacts between two bodies that are not dynamic. A
    // kinematic body (a dragged object) should still set off a static or
    // kinematic trigger, so those overlaps are tested here.
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    for (auto& rec : colliders_) {
        if (rec->removed || !rec->fixture || !rec->body) continue;
        b2Body* body = rec->body->body;
        if (body->GetType() != b2_kinematicBody) continue;
        Query q;
        world_->QueryAABB(&q, rec->fixture->GetAABB(0));
        for (b2Fixture* f : q.found) {
            auto* other = reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
            if (!other || other == rec.get() || other->removed || other->body == rec->body) continue;
            const b2BodyType otherType = f->GetBody()->GetType();
            if (otherType == b2_dynamicBody) continue;                           // Box2D handles these
            if (otherType == b2_kinematicBody && other->id < rec->id) continue;  // once per pair
            if (!rec->fixture->IsSensor() && !f->IsSensor()) continue;
            if (!b2TestOverlap(rec->fixture->GetShape(), 0, f->GetShape(), 0, body->GetTransform(),
                               f->GetBody()->GetTransform()))
                continue;
            ColliderRecord* first = rec->id < other->id ? rec.get() : other;
            ColliderRecord* second = first == rec.get() ? other : rec.get();
            ContactInfo info;
            info.trigger = true;
            info.a = first->object;
            info.b = second->object;
            info.bodyA = first->body->object;
            info.bodyB = second->body->object;
            now[key(first->id, second->id)] = info;
        }
    }
}

void PhysicsSystem::endContactsOf(uint64_t colliderId) {
    std::vector<ContactInfo> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->first.first == colliderId || it->first.second == colliderId) {
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& info : ended) deliver(info, 2);
}

void PhysicsSystem::deliver(const ContactInfo& info, int kind) {
    // Each side hears about the other; the normal points from the other
    // collider toward the receiving one, the relative velocity is the
    // other's minus the receiver's.
    auto side = [&](const Ref<GameObject>& self, const Ref<GameObject>& selfBody,
                    const Ref<GameObject>& other, glm::vec2 normalToSelf, glm::vec2 relVel) {
        std::vector<GameObject*> receivers;
        if (GameObject* s = self.get()) receivers.push_back(s);
        if (GameObject* sb = selfBody.get(); sb && sb != self.get()) receivers.push_back(sb);
        for (GameObject* r : receivers) {
            Ref<GameObject> keep(r);
            GameObject* o = other.get();
            if (!o || !keep) return;
            forEachEnabled(*r, [&](Component& c) {
                GameObject* otherNow = other.get();
                if (!otherNow) return;
                if (info.trigger) {
                    if (kind == 0) c.onTriggerEnter2D(*otherNow);
                    else if (kind == 1) c.onTriggerStay2D(*otherNow);
                    else c.onTriggerExit2D(*otherNow);
                } else {
                    Collision2D col;
                    col.other = otherNow;
                    col.point = info.point;
                    col.normal = normalToSelf;
                    col.relativeVelocity = relVel;
                    if (kind == 0) c.onCollisionEnter2D(col);
                    else if (kind == 2) c.onCollisionExit2D(col);
                }
            });
        }
    };
    // info.normal points from a to b; b's velocity relative to a is info.relativeVelocity.
    side(info.a, info.bodyA, info.b, -info.normal, info.relativeVelocity);
    side(info.b, info.bodyB, info.a, info.normal, -info.relativeVelocity);
}

bool PhysicsSystem::touching(const GameObject& a, const GameObject& b) const {
    for (auto& [k, info] : contacts_) {
        const GameObject* x = info.a.get();
        const GameObject* y = info.b.get();
        if ((x == &a && y == &b) || (x == &b && y == &a)) return true;
    }
    return false;
}

}  // namespace engine
