#pragma once
// Class-wide fields of the game reset themselves: each class that has some
// registers one reset function next to them, in its own .cpp file:
//
//     TAVELLE_CLASS_RESET(SceneSwitcher, &SceneSwitcher::ResetStatics)
//
// ResetAllClassFields() runs every registered reset. The game calls it at
// each start (a restart in the headless runner rebuilds the engine in the
// same process), and every test fixture that builds scenes calls it before
// and after, so no test sees what another left behind.

namespace tavelle {

using ClassResetFn = void (*)();

// Adds `fn` under `owner` (the class name, for the log of a double entry).
// Returns true so it can initialise a static.
bool RegisterClassReset(const char* owner, ClassResetFn fn);

// Runs every registered reset, in the order they registered.
void ResetAllClassFields();

}  // namespace tavelle

#define TAVELLE_CLASS_RESET_CAT2(a, b) a##b
#define TAVELLE_CLASS_RESET_CAT(a, b) TAVELLE_CLASS_RESET_CAT2(a, b)
#define TAVELLE_CLASS_RESET(Type, fn)                                                                    \
    namespace {                                                                                          \
    [[maybe_unused]] const bool TAVELLE_CLASS_RESET_CAT(classReset_,                                     \
                                                        __LINE__) = ::tavelle::RegisterClassReset(#Type, \
                                                                                                  fn);   \
    }
