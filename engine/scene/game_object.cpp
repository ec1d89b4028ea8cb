/*
 * Moves objects around the scene tree and answers questions about it. Ownership sits in the
 * parent's children_ vector, or in the world's roots_, so moving an object means moving its
 * unique_ptr between or within those vectors. Changes of parent or active flag end in
 * World::refreshSubtree, while sibling reordering edits the vector alone. Lookups follow parent_
 * upwards or children_ downwards.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

// Members are built in declaration order, so transform_ receives this object before parent_,
// children_ and components_ exist; Transform's constructor must not read them.
GameObject::GameObject(World& world, std::string name)
    : world_(world), alive_(makeAliveToken()), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.refreshSubtree(this);
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    ENGINE_ASSERT(!newParent || &newParent->world_ == &world_, "setParent to an object of another world");
    if (newParent && (newParent == this || newParent->isChildOf(this))) return;  // no cycles
    // Taken before detaching, because the world matrix depends on the old parent.
    const glm::mat4 world = transform_.localToWorld();
    auto self = world_.detach(this);
    world_.insert(std::move(self), newParent);
    if (keepWorldPosition) {
        const glm::mat4 parentInv = newParent ? newParent->transform().worldToLocal() : glm::mat4(1.f);
        // Column 3 holds the translation, so only position is kept; local rotation and scale stay
        // as they were. With world x = 5 and an unrotated, unscaled parent at x = 2, local x
        // becomes 3.
        transform_.setLocalPosition(glm::vec3((parentInv * world)[3]));
    }
    world_.refreshSubtree(this);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_.roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : world_.roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    // The upper bound is the last slot after reinsertion: moving A to 2 in [A, B, C] leaves [B,
    // C], then gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// An empty path yields this object, and ".." above a root yields null. Among children with equal
// names the first wins.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            continue;
        }
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before registration, so the world receives a component that already knows
    // its object.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    world_.registerComponent(raw);
    return raw;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->isDestroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

}  // namespace engine
