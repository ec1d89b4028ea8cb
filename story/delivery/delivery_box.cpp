/*
 * Switches a delivery box between its packed and empty looks and finds the customer's face by
 * name. The face map is built on the first SetReady that passes a name, and both forms of SetReady
 * end in SetVisual.
 */
#include "story/delivery/delivery_box.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace tavelle {

void DeliveryBox::Asign() {
    characters_.clear();
    if (names.size() != favicons.size())
        engine::logFailure("DeliveryBox " + gameObject()->path() + ": " + std::to_string(names.size()) +
                           " names but " + std::to_string(favicons.size()) + " faces");
    // Pairs stop at the shorter list, and a repeated name keeps its last face.
    for (size_t i = 0; i < names.size() && i < favicons.size(); ++i) characters_[names[i]] = favicons[i];
    assigned_ = true;
}

void DeliveryBox::SetReady(bool b, const std::string& characterName) {
    if (!assigned_) Asign();
    auto it = characters_.find(characterName);
    if (it == characters_.end())
        engine::logFailure("DeliveryBox " + gameObject()->path() + ": no face for the customer \"" +
                           characterName + "\"");
    if (engine::Image* face = faviconOfCharacter.get()) {
        face->sprite = it == characters_.end() ? std::string() : it->second;
        face->setEnabled(!face->sprite.empty());
    }
    SetReady(b);
}

// Leaves the face picture as it was; only the form with a name changes it.
void DeliveryBox::SetReady(bool b) {
    ready = b;
    SetVisual();
}

void DeliveryBox::SetVisual() {
    // Everything is hidden first, so no part of the earlier state stays visible.
    for (auto* part : {box.get(), frame.get(), seal.get()})
        if (part) part->setActive(false);
    if (!ready) {
        if (frame) frame->setActive(true);
        return;
    }
    if (box) box->setActive(true);
    if (seal) seal->setActive(true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DeliveryBox, "DeliveryBox")
