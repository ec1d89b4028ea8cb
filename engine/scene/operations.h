#pragma once
// Operations: methods of components callable by name, so data files
// (animation events, and anything else that names an action) can reach
// code. A component type lists its operations once, in its .cpp:
//
//   class Door : public engine::Component {
//   public:
//       void Open();
//       void PlaySound(const std::string& name);
//   };
//   ENGINE_COMPONENT(Door, "Door")
//   ENGINE_OPERATION(Door, "Open", &Door::Open)
//   ENGINE_OPERATION(Door, "PlaySound", &Door::PlaySound)
//
// or at run time: engine::Operations::add<Door>("Open", &Door::Open).
// A method takes no argument or one: std::string (or const std::string&),
// float, double, int or bool. The argument comes as JSON; a missing one
// reads as the type's default ("" / 0 / false), a wrong kind is logged and
// the call is skipped. Operations registered for a base class are found on
// derived components too.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

enum class OperationResult { Called, NotFound, BadArgument };

class Operations {
public:
    struct Entry {
        std::function<bool(const Component&)> matches;  // is the component of the type?
        // Runs the method; returns false when the argument has the wrong kind.
        std::function<bool(Component&, const Json& arg)> invoke;
    };
    static void addRaw(std::string name, Entry entry);

    template <class T>
    static void add(const std::string& name, void (T::*method)()) {
        addRaw(name, {isA<T>, [method](Component& c, const Json&) {
                          (static_cast<T&>(c).*method)();
                          return true;
                      }});
    }

    template <class T, class A>
    static void add(const std::string& name, void (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        static_assert(std::is_same_v<Arg, std::string> || std::is_same_v<Arg, float> ||
                          std::is_same_v<Arg, double> || std::is_same_v<Arg, int> ||
                          std::is_same_v<Arg, bool>,
                      "operations take no argument, or a string, float, double, int or bool");
        addRaw(name, {isA<T>, [method](Component& c, const Json& arg) {
                          Arg value{};
                          if (!convert(arg, value)) return false;
                          (static_cast<T&>(c).*method)(value);
                          return true;
                      }});
    }

    // Calls `name` on this component.
    static OperationResult call(Component& component, std::string_view name, const Json& arg = {});
    // Calls `name` on the first enabled component of `object` that has it
    // (only components of type `typeName` when that is not empty).
    static OperationResult call(GameObject& object, std::string_view name, const Json& arg = {},
                                std::string_view typeName = {});
    static bool has(const Component& component, std::string_view name);

private:
    template <class T>
    static bool isA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    static bool convert(const Json& j, std::string& out);
    static bool convert(const Json& j, float& out);
    static bool convert(const Json& j, double& out);
    static bool convert(const Json& j, int& out);
    static bool convert(const Json& j, bool& out);
};

}  // namespace engine

#define ENGINE_OPERATION_CAT2(a, b) a##b
#define ENGINE_OPERATION_CAT(a, b) ENGINE_OPERATION_CAT2(a, b)
#define ENGINE_OPERATION(Type, Name, Method)                                  \
    namespace {                                                               \
    [[maybe_unused]] const bool ENGINE_OPERATION_CAT(kOperation_, __LINE__) = \
        (::engine::Operations::add<Type>(Name, Method), true);                \
    }
