#pragma once
// Weak references to scene objects and components. A reference held by a
// component (often set from a scene file) reads as null once its target is
// destroyed, instead of dangling.
#include <memory>

#include "engine/core/assert.h"

namespace engine {

// Every GameObject and Component owns one token; references watch it.
using AliveToken = std::shared_ptr<char>;
inline AliveToken makeAliveToken() { return std::make_shared<char>(0); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }

    void reset(T* target = nullptr) {
        ptr_ = target;
        watch_ = target ? std::weak_ptr<char>(target->aliveToken()) : std::weak_ptr<char>();
    }
    T* get() const { return (ptr_ && !watch_.expired()) ? ptr_ : nullptr; }
    T* operator->() const {
        ENGINE_ASSERT(get(), "Ref used while its target is destroyed or unset; test it first");
        return get();
    }
    T& operator*() const {
        ENGINE_ASSERT(get(), "Ref used while its target is destroyed or unset; test it first");
        return *get();
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> watch_;
};

}  // namespace engine
