#pragma once
// Assertions for programmer mistakes: an API used the wrong way (a reference
// or a component used after its target was destroyed, a scheduler called from
// inside itself). ENGINE_ASSERT(cond, "why") prints the condition, the reason
// and the place, then aborts. Builds with ENGINE_ASSERTS (Debug and sanitizer
// builds) check them; release builds compile them out, condition included.
//
// Bad data (a broken scene file, a damaged store, a missing text) is never
// asserted: it is logged with what and where, and the game goes on.

namespace engine {

[[noreturn]] void assertFailed(const char* condition, const char* why, const char* file, int line);

}  // namespace engine

#if defined(ENGINE_ASSERTS)
#define ENGINE_ASSERT(cond, why) \
    ((cond) ? static_cast<void>(0) : ::engine::assertFailed(#cond, why, __FILE__, __LINE__))
#else
#define ENGINE_ASSERT(cond, why) static_cast<void>(0)
#endif
