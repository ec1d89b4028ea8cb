/*
 * Connects a component to its surroundings: the transform and world are reached through the owning
 * object, and timers and routines are handed to the world's scheduler with this component as their
 * key. There is no owner until the component is added to an object, so anything that goes through
 * world() must wait until then.
 */
#include "engine/scene/component.h"

#include "engine/core/assert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

Transform& Component::transform() const {
    ENGINE_ASSERT(owner_, "component used before it was added to an object");
    return owner_->transform();
}
World& Component::world() const {
    ENGINE_ASSERT(owner_, "component used before it was added to an object");
    return owner_->world();
}
Engine* Component::engine() const { return world().engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is already stored when the world is told. Without an owner, only the flag
    // changes.
    if (owner_) owner_->world().refreshComponent(this);
}

bool Component::isActiveAndEnabled() const {
    // The owner is tested before it is dereferenced, so a component not yet added simply reports
    // false.
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

const std::string& Component::typeName() const {
    static const std::string none;
    // typeid on a polymorphic object gives its most derived type, so this base method finds the
    // derived class's registration.
    const ComponentType* t = ComponentRegistry::instance().find(std::type_index(typeid(*this)));
    return t ? t->name : none;
}

// A destroyed component is freed at once; a timer kept for it would call
// into freed memory, so none is made.
void Component::invoke(std::string name, double delay, std::function<void()> fn) {
    ENGINE_ASSERT(!destroyed_, "invoke on a destroyed component");
    // Keeps the call without effect wherever the assertion does not stop the program.
    if (destroyed_) return;
    world().scheduler().invoke(this, std::move(name), delay, std::move(fn));
}
void Component::invokeRepeating(std::string name, double delay, double interval, std::function<void()> fn) {
    ENGINE_ASSERT(!destroyed_, "invokeRepeating on a destroyed component");
    if (destroyed_) return;
    world().scheduler().invokeRepeating(this, std::move(name), delay, interval, std::move(fn));
}
void Component::cancelInvoke(std::string_view name) { world().scheduler().cancelInvoke(this, name); }
void Component::cancelInvoke() { world().scheduler().cancelAllInvokes(this); }
bool Component::isInvoking(std::string_view name) const { return world().scheduler().isInvoking(this, name); }
RoutineId Component::startRoutine(Routine routine) {
    // A routine cannot start on an inactive object (it would stop at once).
    ENGINE_ASSERT(!destroyed_, "startRoutine on a destroyed component");
    // A result of 0 means nothing was started and the routine is discarded. The component's own
    // enabled flag is not consulted, so a disabled component on an active object can start
    // routines.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return 0;
    return world().scheduler().startRoutine(this, std::move(routine));
}
// Only the id is passed, so the routine need not belong to this component.
void Component::stopRoutine(RoutineId id) { world().scheduler().stopRoutine(id); }
void Component::stopAllRoutines() { world().scheduler().stopAllRoutines(this); }

}  // namespace engine
