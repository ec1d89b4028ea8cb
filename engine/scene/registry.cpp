/*
 * Holds the component type table and the code that loads, clones and dumps objects through it.
 * Loading and cloning both work in two phases: references met while the tree is being built are
 * queued as fixups in the context, then resolved once their targets exist. Cloning and dumping
 * find a component's type by its runtime class and go through its field list, so a field declared
 * once is covered by both.
 */
#include "engine/scene/registry.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
    // Created on first use, which lets ENGINE_COMPONENT register types from static initializers in
    // any order.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(ComponentType type) {
    for (auto& t : types_) {
        if (t->name == type.name) {
            log("component registry: type \"" + type.name + "\" registered twice; keeping the first");
            return;
        }
    }
    // Each type has its own allocation, so pointers returned by find and all stay valid when the
    // vector grows.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

// Matches the exact class only; a class derived from a registered one is not found unless it is
// registered itself.
const ComponentType* ComponentRegistry::find(std::type_index type) const {
    for (auto& t : types_)
        if (t->type == type) return t.get();
    return nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::all() const {
    std::vector<const ComponentType*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

void LoadContext::error(const std::string& message) {
    ++errors;
    logFailure("scene: " + source + ": object \"" + objectPath + "\": " + message);
}

GameObject* LoadContext::resolve(std::string_view path) const {
    // With a template root, paths are relative to it and "." or an empty path means the root
    // itself. Without one they are looked up from the world.
    if (fileRoot) {
        if (path == "." || path.empty()) return fileRoot;
        return fileRoot->find(path);
    }
    return world ? world->find(path) : nullptr;
}

namespace detail {

void fieldError(LoadContext& ctx, const std::string& message) { ctx.error(message); }

// Accepts "#" plus six or eight hex digits; alpha is 255 when left out. "#ff8000" gives bytes 255,
// 128, 0, 255, hence about (1, 0.5, 0, 1). On failure out is unchanged.
bool readHexColor(const std::string& s, glm::vec4& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char c = s[1 + i * 2 + k];
            // The first digit ends up in the high four bits: "8" then "0" gives 8, then 8 * 16 + 0
            // = 128.
            byte <<= 4;
            if (c >= '0' && c <= '9') byte |= c - '0';
            else if (c >= 'a' && c <= 'f') byte |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') byte |= c - 'A' + 10;
            else return false;
        }
        v[i] = byte;
    }
    out = glm::vec4(v[0], v[1], v[2], v[3]) / 255.f;
    return true;
}

void deferObjectRef(LoadContext& ctx, std::string path, std::function<void(GameObject*)> assign) {
    // Copied now, because objectPath will have moved on to other objects by the time the fixup
    // runs. The fixup also holds ctx by reference, so the context must outlive it.
    std::string where = ctx.objectPath;
    ctx.fixups.push_back([&ctx, path = std::move(path), assign = std::move(assign), where] {
        GameObject* o = ctx.resolve(path);
        if (!o) {
            const std::string saved = ctx.objectPath;
            ctx.objectPath = where;
            ctx.error("unknown object reference \"" + path + "\"");
            ctx.objectPath = saved;
        }
        // Runs after an error too, so an unresolved reference is assigned null.
        assign(o);
    });
}

void deferComponentRef(LoadContext& ctx, std::string path, std::function<bool(Component*)> assign,
                       std::function<Component*(GameObject*)> pickDefault) {
    std::string where = ctx.objectPath;
    ctx.fixups.push_back([&ctx, path = std::move(path), assign = std::move(assign),
                          pickDefault = std::move(pickDefault), where] {
        std::string objPath = path, typeName;
        // "A/B#Door" splits into object path "A/B" and type name "Door". Without "#", pickDefault
        // chooses the component.
        if (auto hash = path.find('#'); hash != std::string::npos) {
            objPath = path.substr(0, hash);
            typeName = path.substr(hash + 1);
        }
        // Reports under the object that held the reference, restores the path, then clears the
        // field.
        auto fail = [&](const std::string& msg) {
            const std::string saved = ctx.objectPath;
            ctx.objectPath = where;
            ctx.error(msg);
            ctx.objectPath = saved;
            assign(nullptr);
        };
        GameObject* o = ctx.resolve(objPath);
        if (!o) return fail("unknown object reference \"" + path + "\"");
        Component* c = typeName.empty() ? pickDefault(o) : o->getComponent(typeName);
        if (!c) return fail("no matching component at \"" + path + "\"");
        if (!assign(c)) fail("component at \"" + path + "\" has the wrong type for this field");
    });
}

Json refPath(const GameObject* o) { return o ? Json(o->path()) : Json(nullptr); }

Json refPath(const Component* c) {
    if (!c || !c->gameObject()) return nullptr;
    return c->gameObject()->path() + "#" + c->typeName();
}

// Objects outside the cloned tree are not in the map and come back unchanged, so copies keep
// pointing at the same external target.
GameObject* mapObject(CopyContext& ctx, GameObject* o) { return ctx.map(o); }
Component* mapComponent(CopyContext& ctx, Component* c) { return ctx.map(c); }
void deferCopy(CopyContext& ctx, std::function<void()> fn) { ctx.fixups.push_back(std::move(fn)); }

}  // namespace detail

// Copies depth first, parent before children. The caller must run ctx.fixups only after the
// outermost call returns, since a reference may point to a part of the tree that is cloned later.
GameObject* cloneTree(const GameObject& original, GameObject* parent, CopyContext& ctx) {
    World& world = original.world();
    GameObject* copy = world.createObject(original.name(), parent);
    ctx.objects[&original] = copy;
    copy->setTag(original.tag());
    copy->setActive(original.activeSelf());
    copy->transform().setLocalPosition(original.transform().localPosition());
    copy->transform().setLocalEulerAngles(original.transform().localEulerAngles());
    copy->transform().setLocalScale(original.transform().localScale());
    for (auto& c : original.components()) {
        if (c->isDestroyed()) continue;
        const Component& component = *c;
        // The reference makes typeid give the component's runtime class, not Component.
        const ComponentType* type = ComponentRegistry::instance().find(std::type_index(typeid(component)));
        if (!type) {
            log("instantiate: \"" + original.path() +
                "\" has a component of an unregistered type; not copied");
            continue;
        }
        std::unique_ptr<Component> fresh = type->create();
        Component* raw = fresh.get();
        // Fields and the enabled flag are set before attach, so the component is registered with
        // the world already filled in.
        for (auto& f : type->fields) f.copy(*c, *raw, ctx);
        raw->setEnabled(c->enabled());
        copy->attach(std::move(fresh));
        ctx.components[c.get()] = raw;
    }
    for (auto& ch : original.children()) cloneTree(*ch, copy, ctx);
    return copy;
}

Json dumpComponent(const Component& c) {
    Json j = Json::object();
    j["type"] = c.typeName();
    if (!c.enabled()) j["enabled"] = false;
    // An unregistered type still yields its name, and "enabled" if it is off, but no fields.
    if (const ComponentType* type = ComponentRegistry::instance().find(std::type_index(typeid(c))))
        for (auto& f : type->fields) j[f.name] = f.write(c);
    return j;
}

}  // namespace engine
