/*
 * Moves the guide, the panel and the spotlight's hole between recorded start and end values. Step
 * records them and resets the progress, then Tick has to be called each frame to advance it and
 * write the positions. The hole's end is not recorded but measured again on each Tick, which lets
 * it track a moving object. Close drops the object and parks the hole without an animation.
 */
#include "tutorial/lesson_moves.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/spot_placement.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {
namespace {

// Where a closed spotlight waits (far below every screen).
constexpr glm::vec2 kParked{0.f, -20000.f};

engine::RectTransform* rectOf(engine::GameObject* o) {
    return o ? o->getComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void LessonMoves::Step(const Targets& t, const glm::vec3* guideTo, const glm::vec3* panelTo,
                       engine::GameObject* spot) {
    guide_.reset(t.guide);
    panel_.reset(t.panel);
    hole_.reset(t.hole);
    spot_.reset(spot);
    // A move needs both a destination and a rect. Without either, the flag is false and Tick
    // leaves that object alone.
    moveGuide_ = guideTo && rectOf(t.guide);
    movePanel_ = panelTo && rectOf(t.panel);
    if (moveGuide_) {
        // Starting from the current position lets a step that arrives in mid-move continue from
        // there without a jump.
        guideFrom_ = rectOf(t.guide)->anchoredPosition;
        guideTo_ = glm::vec2(*guideTo);
    }
    if (movePanel_) {
        panelFrom_ = rectOf(t.panel)->anchoredPosition;
        panelTo_ = glm::vec2(*panelTo);
    }
    // A hole counts as closed when its y is at or below half the parked height, -10000. One at y
    // -300 is open, so it slides on from its present place and size.
    if (auto* h = rectOf(t.hole)) {
        // A closed hole opens where its object is, growing from nothing.
        const bool closed = h->anchoredPosition.y <= kParked.y * 0.5f;
        holeFrom_ = h->anchoredPosition;
        holeSizeFrom_ = closed ? glm::vec2(0.f) : h->sizeDelta;
        if (closed && spot && t.hole->parent()) {
            glm::vec2 c, s;
            if (spot::ObjectBox(*t.hole->parent(), *spot, c, s)) holeFrom_ = c;
        }
    }
    progress_ = 0.f;
    // Places everything for progress 0 now, so the new step does not wait for the next frame.
    Tick(0.f);
}

void LessonMoves::placeHole(float k) {
    engine::GameObject* hole = hole_.get();
    auto* h = rectOf(hole);
    if (!h) return;
    glm::vec2 centre = kParked, size{0.f};
    // The margin scales the measured box: an object of 200 by 100 gets a hole of 240 by 120. If
    // the box cannot be measured, the hole keeps its last place and size for this frame.
    if (engine::GameObject* s = spot_.get(); s && hole->parent()) {
        if (!spot::ObjectBox(*hole->parent(), *s, centre, size)) return;  // laid out next frame
        size *= kMargin;
    }
    // This also applies when the object disappears during a step, because the reference is read
    // again each time. A hole 240 wide is 60 wide at k = 0.75 and is parked once k reaches 1.
    if (!spot_.get()) {
        // Closing: the hole shrinks where it is, then parks.
        centre = k >= 1.f ? kParked : holeFrom_;
        size = holeSizeFrom_ * (1.f - k);
        h->anchoredPosition = centre;
        h->sizeDelta = size;
        return;
    }
    h->anchorMin = h->anchorMax = {0.5f, 0.5f};
    h->anchoredPosition = holeFrom_ + (centre - holeFrom_) * k;
    h->sizeDelta = holeSizeFrom_ + (size - holeSizeFrom_) * k;
}

void LessonMoves::Tick(float dt) {
    // A frame of 0.05 s adds 0.1 to the progress, which is capped at 1. The writes below go on
    // after that, and this keeps the hole on its object.
    if (progress_ < 1.f) progress_ = std::min(1.f, progress_ + dt / kSeconds);
    const float k = MathAnimFunction::EasingInverseSquare(progress_);
    if (moveGuide_)
        if (auto* g = rectOf(guide_.get())) g->anchoredPosition = guideFrom_ + (guideTo_ - guideFrom_) * k;
    if (movePanel_)
        if (auto* p = rectOf(panel_.get())) p->anchoredPosition = panelFrom_ + (panelTo_ - panelFrom_) * k;
    placeHole(k);
}

void LessonMoves::Close() {
    spot_.reset();
    if (auto* h = rectOf(hole_.get())) {
        h->anchoredPosition = kParked;
        h->sizeDelta = glm::vec2(0.f);
    }
    // Marks the moves as ended, so moving() is false even when the part closes halfway through
    // one.
    progress_ = 1.f;
}

}  // namespace tavelle
