#pragma once
// Game time of the current frame. `time` and `deltaTime` are scaled game
// seconds; the headless runner advances them by exactly 1/60 s per frame.
#include <cstdint>

namespace engine {

struct FrameTime {
    double time = 0.0;       // game seconds since start, at the start of this frame
    double deltaTime = 0.0;  // seconds since the previous frame
    double fixedDeltaTime = 0.02;
    double unscaledTime = 0.0;
    double timeScale = 1.0;
    uint64_t frameCount = 0;  // frames started so far (1 during the first frame)
    bool inFixedStep = false;
};

}  // namespace engine
