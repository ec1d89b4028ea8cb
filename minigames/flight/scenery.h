#pragma once
// The flight's scenery. Cloud: scrolls left, and once it is off the left edge it
// comes back at its start x at a random height within the screen.
#include "minigames/flight/move_left.h"

namespace tavelle {

class Cloud : public MoveLeft {
public:
    float spriteHalfHeight = 0.f;
    float spriteHeight = 0.f;  // the sprite's width
    glm::vec3 startPosition{0.f};

    static void describe(engine::TypeBuilder<Cloud>& t) { describeBase(t); }
    void start() override;
    void update() override;
};

// Slow drift of a cloud band: every frame a step of frame time x 0.01 x its
// speed, the speed drawn within 0.15 of the set one when it wakes.
class CloudsMoving : public engine::Component {
public:
    float speed = 1.f;
    static void describe(engine::TypeBuilder<CloudsMoving>& t) { t.field("speed", &CloudsMoving::speed); }
    void onEnable() override;
    void update() override;
    float drawnSpeed() const { return speed_; }

private:
    float speed_ = 1.f;
};

// A looping background strip: when it has moved one sprite width left of
// its start it jumps back (its motion comes from a MoveLeft beside it).
class RepitBackground : public engine::Component {
public:
    glm::vec3 startPosition{0.f};
    float spriteLength = 0.f;
    static void describe(engine::TypeBuilder<RepitBackground>& t) {
        t.field("spriteLength", &RepitBackground::spriteLength);
    }
    void start() override;
    void update() override;
};

// A slow background layer that jumps from `_lastPos` back to `_startPos`.
class LeftMooverFon : public engine::Component {
public:
    engine::Ref<engine::GameObject> _startPos, _lastPos;
    float speedLeft = 1.f;
    static void describe(engine::TypeBuilder<LeftMooverFon>& t) {
        t.field("_startPos", &LeftMooverFon::_startPos)
            .field("_lastPos", &LeftMooverFon::_lastPos)
            .field("speedLeft", &LeftMooverFon::speedLeft);
    }
    void update() override;
};

// Frame animation: shows one frame at a time, every `speed` seconds.
class GifAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> slids;
    int count = 0;
    float speed = 1.f;
    static void describe(engine::TypeBuilder<GifAnimation>& t) {
        t.field("slids", &GifAnimation::slids)
            .field("count", &GifAnimation::count)
            .field("speed", &GifAnimation::speed);
    }
    void onEnable() override;
    void UpdateSlide();
    // The same, with the previous frame shown at half opacity as a trail.
    void UpdateSlideShleif();
};

}  // namespace tavelle
