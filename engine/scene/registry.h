#pragma once
// Component types by name, each with its fields declared once. The scene
// loader, the object dump and World::instantiate all read this table.
//
// Writing a component:
//
//   class Spin : public engine::Component {
//   public:
//       float speed = 90.f;
//       engine::Ref<engine::GameObject> target;
//       static void describe(engine::TypeBuilder<Spin>& t) {
//           t.field("speed", &Spin::speed).field("target", &Spin::target);
//       }
//       void update() override;
//   };
//   ENGINE_COMPONENT(Spin, "Spin")   // in the .cpp
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

class GameObject;

// State shared while one file is being turned into objects.
struct LoadContext {
    std::string source;              // file name, for errors
    std::string objectPath;          // object being read, for errors
    GameObject* fileRoot = nullptr;  // template root (null for scenes: paths start at a root)
    class World* world = nullptr;
    int errors = 0;
    std::vector<std::function<void()>> fixups;  // reference resolution after the tree is built

    void error(const std::string& message);
    // Resolves a reference path of this file: "A/B" from the scene roots (or
    // from the template root), "." for the template root itself.
    GameObject* resolve(std::string_view path) const;
};

// Maps originals to copies while an object tree is cloned.
struct CopyContext {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    std::vector<std::function<void()>> fixups;
    GameObject* map(GameObject* o) const {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    Component* map(Component* c) const {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&)> write;
    std::function<void(const Component& src, Component& dst, CopyContext&)> copy;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    void add(ComponentType type);
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    std::vector<const ComponentType*> all() const;

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
};

// Copies `original` and its subtree under `parent`; references are fixed up
// by running ctx.fixups afterwards.
GameObject* cloneTree(const GameObject& original, GameObject* parent, CopyContext& ctx);
// The fields of a component as JSON (for dumps and tools).
Json dumpComponent(const Component& c);

}  // namespace engine

#include "engine/scene/field_codec.h"

namespace engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class M, class C>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field must belong to the component or a base");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component& c, const Json& j, LoadContext& ctx) {
            FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx);
        };
        f.write = [member](const Component& c) {
            return FieldCodec<M>::write(static_cast<const T&>(c).*member);
        };
        f.copy = [member](const Component& src, Component& dst, CopyContext& ctx) {
            FieldCodec<M>::copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, ctx);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }

private:
    ComponentType& type_;
};

template <class T>
bool registerComponentType(const char* name) {
    ComponentType type;
    type.name = name;
    type.type = typeid(T);
    type.create = [] { return std::make_unique<T>(); };
    TypeBuilder<T> builder(type);
    if constexpr (requires { T::describe(builder); }) T::describe(builder);
    ComponentRegistry::instance().add(std::move(type));
    return true;
}

}  // namespace engine

#define ENGINE_COMPONENT_CAT2(a, b) a##b
#define ENGINE_COMPONENT_CAT(a, b) ENGINE_COMPONENT_CAT2(a, b)
#define ENGINE_COMPONENT(Type, Name)                                           \
    namespace {                                                                \
    [[maybe_unused]] const bool ENGINE_COMPONENT_CAT(kRegistered_, __LINE__) = \
        ::engine::registerComponentType<Type>(Name);                           \
    }
