/*
 * Converts component fields to and from JSON and copies them between objects, with one FieldCodec
 * specialization per kind of field, each offering read, write and copy. Plain values are handled
 * on the spot, and input that does not suit is reported through fieldError(). References cannot be
 * settled while objects are still being built, so their codecs queue closures that fill the field
 * later. Vectors hand each element to the element type's codec, so the fields holding queued
 * references must stay at the same address until the closures have run.
 */
#pragma once
// How each kind of component field is read from a scene file, written to a
// dump and copied by World::instantiate. Specialize FieldCodec<T> to add a
// field kind (asset references do this in their own modules).
#include <glm/glm.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/ref.h"

namespace engine {

struct LoadContext;
struct CopyContext;
class GameObject;
class Component;

// Left undefined, so using a field type without a specialization fails at compile time.
template <class T>
struct FieldCodec;

namespace detail {
// Returns void, which lets the void read() functions report and leave in a single return
// statement.
void fieldError(LoadContext& ctx, const std::string& message);
bool readHexColor(const std::string& s, glm::vec4& out);
void deferObjectRef(LoadContext& ctx, std::string path, std::function<void(GameObject*)> assign);
// The result of assign tells whether the component had the field's type; pickDefault chooses one
// from an object when the path names no type.
void deferComponentRef(LoadContext& ctx, std::string path, std::function<bool(Component*)> assign,
                       std::function<Component*(GameObject*)> pickDefault);
Json refPath(const GameObject* o);
Json refPath(const Component* c);
// These two turn a pointer from the source into the one its copy should hold.
GameObject* mapObject(CopyContext& ctx, GameObject* o);
Component* mapComponent(CopyContext& ctx, Component* c);
void deferCopy(CopyContext& ctx, std::function<void()> fn);
}  // namespace detail

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct FieldCodec<T> {
    static void read(const Json& j, T& out, LoadContext& ctx) {
        // bool counts as arithmetic, so it has to be singled out first: it takes true or false,
        // not 0 or 1.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return detail::fieldError(ctx, "expects true or false");
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (!j.is_number_integer()) return detail::fieldError(ctx, "expects an integer");
            std::string why;
            // The check is against the underlying type only. A value that fits is accepted even if
            // no enumerator has it.
            auto v = checkedNumber<std::underlying_type_t<T>>(j, &why);
            if (!v) return detail::fieldError(ctx, why);
            out = static_cast<T>(*v);
        } else {
            if (!j.is_number()) return detail::fieldError(ctx, "expects a number");
            // Without this test an integer field would let 2.5 through to the conversion; it is
            // refused instead of being rounded.
            if constexpr (std::is_integral_v<T>) {
                if (!j.is_number_integer()) return detail::fieldError(ctx, "expects an integer");
            }
            // A number the field cannot hold leaves the field as it was.
            std::string why;
            auto v = checkedNumber<T>(j, &why);
            if (!v) return detail::fieldError(ctx, why);
            out = *v;
        }
    }
    static Json write(const T& v) {
        // Written as an integer, the form read() expects back for an enum.
        if constexpr (std::is_enum_v<T>) return static_cast<long long>(v);
        else return v;
    }
    static void copy(const T& src, T& dst, CopyContext&) { dst = src; }
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) return detail::fieldError(ctx, "expects a string");
        out = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
    static void copy(const std::string& src, std::string& dst, CopyContext&) { dst = src; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void read(const Json& j, V& out, LoadContext& ctx) {
        // Only four-component vectors have a colour form. The branch is decided at compile time
        // because readHexColor() takes a vec4 and would not accept the shorter types.
        if constexpr (N == 4) {
            if (j.is_string()) {
                if (!detail::readHexColor(j.get<std::string>(), out))
                    detail::fieldError(ctx, "expects a colour \"#rrggbb\" or \"#rrggbbaa\"");
                // Leaves in either case, so a bad colour string does not fall through to the array
                // check and get reported twice.
                return;
            }
        }
        // The length must match exactly: two numbers for a vec3 are refused, not padded.
        if (!j.is_array() || j.size() != static_cast<size_t>(N))
            return detail::fieldError(ctx, "expects an array of " + std::to_string(N) + " numbers");
        // This pass only checks. [1, 2, "x"] for a vec3 stops at the third element with the first
        // two still unwritten.
        for (int i = 0; i < N; ++i) {
            if (!j[i].is_number()) return detail::fieldError(ctx, "expects numbers");
            std::string why;
            if (!checkedNumber<float>(j[i], &why)) return detail::fieldError(ctx, why);
        }
        // Every element fits: only then is the field changed.
        for (int i = 0; i < N; ++i) out[i] = *checkedNumber<float>(j[i]);
    }
    static Json write(const V& v) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
    static void copy(const V& src, V& dst, CopyContext&) { dst = src; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) return detail::fieldError(ctx, "expects an array");
        // Clearing first gives each element a fresh default instead of its old value. An element
        // that fails to read is reported and keeps that default while the rest still load: [1,
        // "x", 3] into a vector of int gives 1, 0, 3. A value that is not an array leaves the old
        // contents alone.
        out.clear();
        out.resize(j.size());  // sized first: references fix up element addresses later
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(j[i], out[i], ctx);
    }
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldCodec<T>::write(e));
        return a;
    }
    static void copy(const std::vector<T>& src, std::vector<T>& dst, CopyContext& ctx) {
        dst.clear();
        // Sized before any element is copied, because reference elements queue closures holding
        // their addresses, and a later reallocation would leave those dangling.
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::copy(src[i], dst[i], ctx);
    }
};

// A reference to an object: its path in the same file ("Canvas/Panel"), or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
        // An empty string means the same as null: the reference is cleared at once and nothing is
        // queued.
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out.reset();
            return;
        }
        if (!j.is_string()) return detail::fieldError(ctx, "expects an object path or null");
        // The target may come later in the file, so the lookup waits. The closure holds the field
        // itself by reference, so the component that owns it must not move or go away before then.
        detail::deferObjectRef(ctx, j.get<std::string>(), [&out](GameObject* o) { out.reset(o); });
    }
    static Json write(const Ref<GameObject>& v) { return detail::refPath(v.get()); }
    static void copy(const Ref<GameObject>& src, Ref<GameObject>& dst, CopyContext& ctx) {
        // The source pointer is taken now, but its counterpart is looked up only when the closure
        // runs, since the copied object may not exist yet. The context is captured by reference
        // and must outlive the queue.
        GameObject* target = src.get();
        detail::deferCopy(ctx, [&dst, target, &ctx] { dst.reset(detail::mapObject(ctx, target)); });
    }
};

// A reference to a component: "Path/To/Object" (its first component of the
// field's type) or "Path/To/Object#TypeName".
template <class C>
requires std::is_base_of_v<Component, C>
struct FieldCodec<Ref<C>> {
    static void read(const Json& j, Ref<C>& out, LoadContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out.reset();
            return;
        }
        if (!j.is_string()) return detail::fieldError(ctx, "expects a component path or null");
        // getComponent<C>() is a template defined in game_object.h, so code that instantiates this
        // read() needs that header too.
        detail::deferComponentRef(
            ctx, j.get<std::string>(),
            [&out](Component* c) {
                C* typed = dynamic_cast<C*>(c);
                // A component of another type casts to null, so the field ends up empty and the
                // false returned below reports the mismatch.
                out.reset(typed);
                return typed != nullptr;
            },
            [](GameObject* o) -> Component* { return o->template getComponent<C>(); });
    }
    static Json write(const Ref<C>& v) { return detail::refPath(v.get()); }
    static void copy(const Ref<C>& src, Ref<C>& dst, CopyContext& ctx) {
        C* target = src.get();
        // Queued like an object reference. The mapped component comes back as the base type, so it
        // is cast again; a null or a component of another type leaves the copy's reference empty.
        detail::deferCopy(
            ctx, [&dst, target, &ctx] { dst.reset(dynamic_cast<C*>(detail::mapComponent(ctx, target))); });
    }
};

}  // namespace engine
