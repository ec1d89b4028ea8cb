/*
 * Turns pointer events into taps on residents. A press stores its point in startPos and shrinks
 * the placed resident under it; a drag clears dontMoved, which cancels the tap; a release offers
 * the start point to the residents in list order until one takes it. Entry i of tubers belongs to
 * region i of points, so both lists must keep the same order.
 */
#include "story/home/open_speech.h"

#include "engine/scene/game_object.h"
#include "story/home/tubers.h"

namespace tavelle {

void OpenSpeech::describe(engine::TypeBuilder<OpenSpeech>& t) {
    t.field("points", &OpenSpeech::points)
        .field("tubers", &OpenSpeech::tubers)
        .field("mZCoord", &OpenSpeech::mZCoord)
        .field("dontMoved", &OpenSpeech::dontMoved);
}

bool OpenSpeech::Contains(size_t i, const glm::vec3& p) const {
    // With five points, region 2 would need index 5, so it holds nothing.
    if (2 * i + 1 >= points.size() || !points[2 * i] || !points[2 * i + 1]) return false;
    const glm::vec3 lt = points[2 * i]->transform().position();
    const glm::vec3 rb = points[2 * i + 1]->transform().position();
    return p.x >= lt.x && p.x <= rb.x && p.y >= rb.y && p.y <= lt.y;
}

void OpenSpeech::onPointerDown(const engine::PointerEvent& e) {
    startPos = glm::vec3(e.world.x, e.world.y, mZCoord);
    // Restores a press still held; otherwise its scale would be lost, and the same resident would
    // go from 0.94 to 0.8836.
    release();
    for (size_t i = 0; i < tubers.size(); ++i) {
        Tubers* t = tubers[i].get();
        if (!t || !t->gameObject()->activeInHierarchy() || !t->Placed() || !Contains(i, startPos)) continue;
        pressed_ = engine::Ref<engine::GameObject>(t->gameObject());
        pressedScale_ = pressed_->transform().localScale();
        pressed_->transform().setLocalScale(pressedScale_ * kPressedScale);
        break;
    }
}

void OpenSpeech::onDrag(const engine::PointerEvent& e) {
    const glm::vec2 d = glm::vec2(e.world) - glm::vec2(startPos);
    if (glm::dot(d, d) >= 1e-10f) {
        dontMoved = false;
        release();
    }
}

void OpenSpeech::onPointerUp(const engine::PointerEvent&) {
    release();
    if (dontMoved)
        for (size_t i = 0; i < tubers.size(); ++i) {
            Tubers* t = tubers[i].get();
            if (!t || !t->gameObject()->activeInHierarchy() || !Contains(i, startPos)) continue;
            if (t->OpenSpeechPanel()) break;
            // A resident that refused (resting, nothing left to say) has said why.
            if (t->Placed()) break;
        }
    // onPointerDown does not set this, so it is made ready here for the next press.
    dontMoved = true;
}

void OpenSpeech::release() {
    if (pressed_) pressed_->transform().setLocalScale(pressedScale_);
    pressed_ = {};
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenSpeech, "OpenSpeech")
