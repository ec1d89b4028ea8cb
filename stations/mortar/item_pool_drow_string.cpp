/*
 * Opens and closes a ring of buttons by scaling them, and hands the board's preset to the bowl on
 * the way. Both pointer handlers end in SetPos, which flips the state, blocks touches and starts
 * one animation. The end of that animation sets taped and gives the touches back. Until then a
 * release changes nothing, so the ring cannot be toggled by a release halfway through.
 */
#include "stations/mortar/item_pool_drow_string.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "stations/mortar/buttons_of_selestor.h"
#include "stations/mortar/ingridient_logoc.h"
#include "stations/mortar/tabloid_of_selector.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

void ItemPoolDrowString::describe(engine::TypeBuilder<ItemPoolDrowString>& t) {
    t.field("tablo", &ItemPoolDrowString::tablo)
        .field("objects", &ItemPoolDrowString::objects)
        .field("scaleObjects", &ItemPoolDrowString::scaleObjects)
        .field("mainButton", &ItemPoolDrowString::mainButton)
        .field("buttonsOfSelestor", &ItemPoolDrowString::buttonsOfSelestor)
        .field("open", &ItemPoolDrowString::open)
        .field("isIn", &ItemPoolDrowString::isIn)
        .field("taped", &ItemPoolDrowString::taped)
        .field("count", &ItemPoolDrowString::count);
}

namespace {

engine::Image* imageOf(engine::GameObject* o) { return o ? o->getComponent<engine::Image>() : nullptr; }

}  // namespace

void ItemPoolDrowString::awake() {
    poolRadius.clear();
    if (scaleObjects.size() != objects.size())
        engine::log("ItemPoolDrowString " + gameObject()->path() + ": " + std::to_string(objects.size()) +
                    " buttons but " + std::to_string(scaleObjects.size()) + " scales; the others open to 1");
    // A button beyond the end of scaleObjects gets 1; extra scales are ignored.
    for (size_t k = 0; k < objects.size(); ++k)
        if (objects[k]) poolRadius[objects[k].get()] = k < scaleObjects.size() ? scaleObjects[k] : 1.f;
    if (!objects.empty() && objects[0] && mainButton) {
        auto* to = objects[0]->getComponent<engine::RectTransform>();
        auto* from = mainButton->getComponent<engine::RectTransform>();
        if (to && from) to->anchoredPosition = from->anchoredPosition;
        else objects[0]->transform().setLocalPosition(mainButton->transform().localPosition());
    }
}

void ItemPoolDrowString::setTouches(bool on) {
    if (engine::Image* centre = imageOf(mainButton.get()))
        // A hidden centre takes no touches.
        centre->raycastTarget = on && centre->enabled();
    for (auto& o : objects) {
        if (!o) continue;
        std::vector<engine::Image*> images;
        o->getComponentsInChildren(images, true);
        // The button's own image is left as it is; just the images below it are switched.
        for (auto* i : images)
            if (i->gameObject() != o.get()) i->raycastTarget = on;
    }
}

// The order matters: the pieces are taken from the board before the animation starts, because a
// closing animation clears the board at its end. The centre is hidden first, so that the later
// setTouches(true) sees it disabled and keeps it untouchable.
void ItemPoolDrowString::SetPos() {
    taped = false;
    open = !open;
    setTouches(false);
    if (tablo && tablo->selected) {
        if (engine::Image* centre = imageOf(mainButton.get())) centre->setEnabled(false);
        SetInGameIngrid();
    }
    if (tablo && tablo->image) tablo->image->setEnabled(open);
    // A running animation is dropped, so two never write the same scales. The new one starts from
    // t 0, not from the scale reached so far.
    stopRoutine(anim_);
    anim_ = startRoutine(animate(open));
}

void ItemPoolDrowString::SetInGameIngrid() {
    if (!tablo || !tablo->ingridient || !tablo->image) {
        engine::log("ItemPoolDrowString " + gameObject()->path() + ": no board or bowl; no pieces");
        return;
    }
    tablo->ingridient->SetIngrid(tablo->image->sprite, tablo->image->color, tablo->WorldPosition(),
                                 buttonsOfSelestor.get());
}

engine::Routine ItemPoolDrowString::animate(bool opening) {
    for (double t = 0;;) {
        // t is capped at 1, so the last pass uses exactly 1 however long the frame was. A frame of
        // 0.1 s adds 0.275, which ends the animation on the fourth step.
        t = std::min(1.0, t + kRate * world().time().deltaTime);
        const float k = MathAnimFunction::EasingInverseSquare(static_cast<float>(t));
        for (auto& o : objects) {
            if (!o) continue;
            const float full = poolRadius.count(o.get()) ? poolRadius[o.get()] : 1.f;
            // With a full scale of 0.8 and k 0.75, an opening button stands at 0.6 and a closing
            // one at 0.2.
            const float s = opening ? full * k : full * (1.f - k);
            o->transform().setLocalScale({s, s, 1.f});
        }
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    taped = true;
    setTouches(true);
    if (!opening && tablo) tablo->Clear();
}

// A centre that takes no touches, either hidden or during an animation, is ignored here, so the
// board is not cleared then. SetPos runs just when isIn is set; otherwise the ring waits for the
// release.
void ItemPoolDrowString::onPointerEnter(const engine::PointerEvent&) {
    if (engine::Image* centre = imageOf(mainButton.get()); centre && !centre->raycastTarget) return;
    if (tablo) tablo->Clear();
    ++count;
    if (isIn) {
        isIn = false;
        SetPos();
    }
}

// A quick tap released before the opening ends leaves the ring open, with isIn still false. The
// next release after the animation then closes it and sets isIn for the next opening.
void ItemPoolDrowString::onPointerUp(const engine::PointerEvent&) {
    count = 0;
    if (!taped) return;
    isIn = !isIn;
    SetPos();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ItemPoolDrowString, "ItemPoolDrowString")
