#pragma once
// The game manager: the start of the game, the calendar day and the sleep.
// For now it holds the first-run defaults; the day and the sleep join it.
#include "engine/scene/component.h"

namespace tavelle {

class GameManager : public engine::Component {
public:
    // Writes the first-run defaults. Constants are written unconditionally;
    // the rest only where the key is absent, so running it again on an
    // existing game changes nothing but the constants.
    static void SetStartInfo();
};

}  // namespace tavelle
